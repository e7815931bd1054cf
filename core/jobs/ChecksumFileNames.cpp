#include "jobs/ChecksumFileNames.h"

#include "checksumfile/ChecksumLayout.h"
#include "files/PathHelpers.h"
#include "jobs/JobChoices.h"
#include "records/RunRecords.h"

namespace {

std::string LastName(const std::string& path)
{
    const std::string folder = ExcludeTrailingDelimiter(path);
    const std::size_t slash = folder.rfind('/');
    return slash == std::string::npos ? folder : folder.substr(slash + 1);
}

// The name without its extension; a name whose only "." leads it keeps it.
std::string Stem(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

} // namespace

std::string DefaultChecksumFileName(int mode, const std::string& path, bool radioSFV,
                                    const std::string& checksumFileFolder)
{
    const std::string extension = radioSFV ? ".sfv" : ".md5";
    if (mode == 1) return Stem(LastName(path)) + extension;
    if (mode == 2) return Stem(LastName(checksumFileFolder)) + extension;
    return {};
}

std::string MultiChecksumFileName(int option, const JobChoices& choices, const JobEntry& node,
                                  const std::string& digestExtension)
{
    if (choices.FileTypeBox == LayoutChoiceIndex(ChecksumLayout::Md5Tree))
        return IncludeTrailingDelimiter(choices.MD5V4DestinationPath) + choices.MD5v4FileName;
    // The layout choice names the list: SFV, one of the MD5 layouts, or a layout of the longer digests.
    const int box = choices.FileTypeBox;
    const std::string extension = box == LayoutChoiceIndex(ChecksumLayout::Sfv)          ? ".sfv"
                                  : box < LayoutChoiceIndex(ChecksumLayout::DigestPlain) ? ".md5"
                                                                                         : digestExtension;
    if (option == 0) return Stem(LastName(node.Name)) + extension;
    if (option == 2 && !choices.CustomFileName.empty()) return choices.CustomFileName;
    return LastName(node.FilePath) + extension;
}
