/*
 * Derives names for new checksum files. The extension comes from the layout, and the stem comes
 * from the first file, the folder or a custom text.
 */
#include "jobs/ChecksumFileNames.h"

#include "files/PathHelpers.h"
#include "records/RunRecords.h"

namespace {

std::string LastName(const std::string& path)
{
    // The trailing slash is removed first, so "/a/Album/" gives "Album" rather than the empty
    // text.
    const std::string folder = ExcludeTrailingDelimiter(path);
    const std::size_t slash = folder.rfind('/');
    return slash == std::string::npos ? folder : folder.substr(slash + 1);
}

// The name without its extension; a name whose only "." leads it keeps it.
std::string Stem(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    // For example, "x.tar.gz" gives "x.tar", while ".md5" stays ".md5".
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

} // namespace

std::string DefaultChecksumFileName(FileNaming naming, const std::string& path, bool sfvChosen,
                                    const std::string& checksumFileFolder)
{
    const std::string extension = sfvChosen ? ".sfv" : ".md5";
    if (naming == FileNaming::AfterFirstFile) return Stem(LastName(path)) + extension;
    // Any other naming, including Custom, yields the empty text.
    if (naming == FileNaming::AfterFolder) return Stem(LastName(checksumFileFolder)) + extension;
    return {};
}

std::string MultiChecksumFileName(const JobChoices& choices, const JobEntry& node, const std::string& digestExtension)
{
    const ChecksumLayout layout = choices.Layout;
    // The tree layout ignores naming: its one file is TreeFileName in TreeFileFolder.
    if (layout == ChecksumLayout::Md5Tree)
        return IncludeTrailingDelimiter(choices.TreeFileFolder) + choices.TreeFileName;
    // The layout names the list: SFV, one of the MD5 layouts, or a layout of the longer digests.
    const std::string extension = layout == ChecksumLayout::Sfv          ? ".sfv"
                                  : layout < ChecksumLayout::DigestPlain ? ".md5"
                                                                         : digestExtension;
    // Layouts declared before DigestPlain count as MD5, so this relies on the enum's order.
    if (choices.Naming == FileNaming::AfterFirstFile) return Stem(LastName(node.Name)) + extension;
    if (choices.Naming == FileNaming::Custom && !choices.CustomFileName.empty()) return choices.CustomFileName;
    // Folder naming, and Custom with an empty name, fall here. A FilePath of "/m/Album/" gives
    // "Album.md5".
    return LastName(node.FilePath) + extension;
}
