#include "checksumfile/ChecksumFileReader.h"

#include "base/Text.h"
#include "checksumfile/ChecksumLayout.h"
#include "checksumfile/ChecksumTextFile.h"
#include "checksumfile/FolderListing.h"
#include "checksumfile/LineEncoding.h"
#include "files/AccessTest.h"
#include "files/CheckRecord.h"
#include "files/FileInfo.h"
#include "files/MarkerFiles.h"
#include "files/PathHelpers.h"
#include "platform/FolderHandle.h"
#include "platform/SystemErrorText.h"
#include "program/Program.h"

#include <cerrno>
#include <unordered_map>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool HoldsMissingMarker(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        if (name.ends_with(kMissingMarkerSuffix)) return true;
    return false;
}

bool NotRecognised(Program& program, const std::string& path)
{
    ChecksumList& rec = program.Run.Checksums;
    rec.Layout = ChecksumLayout::None;
    rec.LastError =
        FileError{.Kind = FileErrorKind::Detected, .Note = program.Messages.Text(Msg::ErrorUnknownFileType)};
    program.Log.LogSubject = path;
    program.Log.WriteLog(LogEvent::ChecksumFileNotRecognised);
    return false;
}

// A name of the fourth layout written where "\" separates: when the name as written is not
// there, its "/" form may be.
std::string ResolveBackslashes(int folder, const std::string& name)
{
    if (name.find('\\') == std::string::npos || FileExists(name, folder)) return name;
    std::string slashed = ReplaceAll(name, "\\", "/");
    // ".\sub\a.iso" was given its "./" before: "././sub/a.iso" becomes "./sub/a.iso".
    while (slashed.starts_with("././")) slashed.erase(0, 2);
    return FileExists(slashed, folder) ? slashed : name;
}

// Whether an entry's file is there: the folder listings answer for the files they hold, each
// folder that entries name listed once; plain folders, which listings leave out, are looked up.
class EntryPresence {
public:
    EntryPresence(int folder, const FolderListing& own) : m_folder(folder), m_own(own) {}

    bool Exists(const std::string& name)
    {
        const std::size_t slash = name.rfind('/');
        if (slash == std::string::npos) return m_own.Holds(name) || FileExists(name, m_folder);
        const std::string folder = name.substr(0, slash + 1);
        auto listing = m_others.find(folder);
        if (listing == m_others.end())
            listing = m_others.emplace(folder, FolderListing(ListFolderFiles(folder, m_folder))).first;
        return listing->second.Holds(name.substr(slash + 1)) || FileExists(name, m_folder);
    }

private:
    int m_folder; // the checksum file's, which relative names start from
    const FolderListing& m_own;
    std::unordered_map<std::string, FolderListing> m_others; // by folder, ending with "/"
};

// The lines as read, before their conversion to UTF-8: empty where the conversion changed
// nothing, so that only converted lines cost a second copy.
struct LinesAsRead {
    std::vector<std::string> Lines;
    bool Any = false;
};

// `written` holds the lines as the file has them where `lines` lost the dashes of their digests.
void FillEntries(Program& program, const std::vector<std::string>& lines, std::size_t startLine, int folderHandle,
                 const FolderListing& folder, const LinesAsRead& asRead, const std::vector<std::string>& written)
{
    ChecksumList& rec = program.Run.Checksums;
    EntryPresence presence(folderHandle, folder);
    // At most a name and a checksum per line, held without a grown list's spare room.
    const std::size_t most = rec.FileName.size() + lines.size() - std::min(startLine, lines.size());
    rec.FileName.reserve(most);
    rec.Checksum.reserve(most);
    for (std::size_t index = startLine; index < lines.size(); ++index) {
        if (!IsEntryLine(lines[index])) continue;
        std::string checksum = ToUpperAscii(EntryChecksum(rec.Layout, lines[index], rec.Digest));
        if (!IsWellFormedChecksum(checksum, ListHashKind(rec))) {
            // Whatever such a line seems to name is no entry's file: it is neither looked for nor
            // missing, and it is shown as the line it is.
            rec.InvalidLines[rec.FileName.size()] = program.Messages.Text(Msg::EntryLine) + " " +
                                                    std::to_string(index + 1) + ": " +
                                                    (written.empty() ? lines[index] : written[index]);
            rec.FileName.push_back(EntryName(rec.Layout, lines[index]));
            rec.Checksum.push_back(std::move(checksum));
            continue;
        }
        program.Host.ProcessEvents();
        std::string name = EntryName(rec.Layout, lines[index]);
        if (rec.Layout == ChecksumLayout::Md5Tree) name = ResolveBackslashes(folderHandle, name);
        // A name that is not UTF-8 on disk (written by us, or by md5sum, as the folder holds
        // it) is found by its bytes; only a name the folder lacks goes through the encoding.
        if (asRead.Any && !asRead.Lines[index].empty()) {
            std::string bytes = EntryName(rec.Layout, asRead.Lines[index]);
            if (rec.Layout == ChecksumLayout::Md5Tree) bytes = ResolveBackslashes(folderHandle, bytes);
            if (presence.Exists(bytes)) name = std::move(bytes);
        }
        // The folder's spelling is the file the entry stands for, so it decides what is missing.
        std::string spelled = folder.FolderSpelling(name);
        if (!presence.Exists(spelled)) {
            rec.MissingFiles = true;
            rec.MissingFileList.push_back(name);
        }
        rec.FileName.push_back(std::move(spelled));
        rec.Checksum.push_back(std::move(checksum));
    }
}

void SetModeFlags(Program& program)
{
    JobFlags& flags = program.Run.Flags;
    const ChecksumLayout fileType = program.Run.Checksums.Layout;
    if (fileType == ChecksumLayout::Sfv) flags.Family = ListFamily::Sfv;
    else if (fileType >= ChecksumLayout::Md5Plain && fileType <= ChecksumLayout::DigestTagged)
        flags.Family = ListFamily::Digest;
}

} // namespace

void InitChecksumLists(ChecksumList& rec)
{
    ResetChecksumList(rec);
    rec.Initialized = true;
}

void FreeChecksumLists(ChecksumList& rec)
{
    ResetChecksumList(rec);
    rec.Initialized = false;
}

void ResetChecksumList(ChecksumList& rec)
{
    rec.FileName.clear();
    rec.Checksum.clear();
    rec.Comments.clear();
    rec.MissingFileList.clear();
    rec.InvalidLines.clear();
    rec.ChecksumFileName.clear();
    rec.ChecksumFileFolder.clear();
    rec.LastError.reset();
    rec.MissingFiles = false;
    rec.HasComment = false;
    rec.JobFileEntries = 0;
    rec.AlreadyChecked = false;
    rec.Layout = ChecksumLayout::None;
    rec.Digest = HashKind::Md5;
    rec.DigestTakenByLength = false;
}

bool LoadChecksumFile(Program& program, const std::string& path, CheckRecordInfo& checkInfo)
{
    ChecksumList& rec = program.Run.Checksums;
    if (!AccessTest(path, kAccessRead)) {
        rec.LastError = FileError{.Kind = FileErrorKind::FileAccessRefused,
                                  .Note = program.Messages.Text(Msg::ErrorChecksumFileOpenDenied)};
        rec.ChecksumFileName = path;
        program.Log.WriteLog(LogEvent::ChecksumFileDenied);
        return false;
    }
    ResetChecksumList(rec);
    if (!rec.Initialized) {
        program.Host.ShowError("Internal Error ! Function NewReadChecksum not initialized !");
        EndProgram(program.Host, 0);
    }
    rec.ChecksumFileFolder = ExcludeTrailingDelimiter(FolderOf(path));
    rec.ChecksumFileName = path;
    const std::string name = FileNameOf(path);

    // The file's folder is held while it is read: the file and the names it lists are reached
    // relative to it.
    FolderHandle held;
    if (!held.Hold(rec.ChecksumFileFolder)) {
        const int error = errno;
        const std::string message = SystemErrorText(error);
        rec.LastError = FileError{
            .Kind = FileErrorKind::System,
            .Errno = error,
            .Message = message,
            .Note = program.Messages.Text(Msg::ErrorChdir) + " " + message + "\r\n" + rec.ChecksumFileFolder,
        };
        return false;
    }
    const int folderHandle = held.Descriptor();
    const FolderListing folder(ListFolderFiles("", folderHandle));
    program.Run.MarkerFreeFolder =
        HoldsMissingMarker(folder.Names()) ? std::string() : IncludeTrailingDelimiter(rec.ChecksumFileFolder);
    program.Run.MarkerFreeSubfolders.clear();

    if (!IsTextFile(name, folderHandle)) return NotRecognised(program, path);
    if (IsFileEmpty(name, folderHandle)) {
        rec.LastError =
            FileError{.Kind = FileErrorKind::Detected, .Note = program.Messages.Text(Msg::ErrorZeroFileSize)};
        return false;
    }
    std::string content;
    const FileBytesResult read = ReadFileBytes(name, content, folderHandle);
    if (read.OpenError != 0) {
        rec.LastError = FileError{
            .Kind = FileErrorKind::System,
            .Errno = read.OpenError,
            .Note = program.Messages.Text(Msg::ErrorOpenFile) + "  " + SystemErrorText(read.OpenError),
        };
        return false;
    }
    if (read.ReadError != 0) {
        // A read that breaks off would leave a list that looks complete but is not.
        rec.LastError = FileError{
            .Kind = FileErrorKind::System, .Errno = read.ReadError, .Note = program.Messages.Text(Msg::ErrorReading)};
        return false;
    }
    // A UTF-8 byte-order mark is no part of the first line, whatever the encoding setting.
    if (std::string_view(content).starts_with(kUtf8Mark)) content.erase(0, kUtf8Mark.size());

    LineEncodingConverter converter(program.Config.Get<CharacterEncoding>(Setting::CharacterEncoding));
    std::vector<std::string> lines = SplitTextLines(content);
    content.clear();
    LinesAsRead asRead;
    asRead.Lines.resize(lines.size());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        program.Host.ProcessEvents();
        std::string before = lines[index];
        converter.Convert(lines[index]);
        if (before == lines[index]) continue;
        asRead.Lines[index] = std::move(before);
        asRead.Any = true;
    }

    rec.AlreadyChecked = ReadCheckRecord(program.Config, IncludeTrailingDelimiter(rec.ChecksumFileFolder), checkInfo);

    const RecognizedList recognized = DetectList(lines, name);
    rec.Layout = recognized.Layout;
    rec.Digest = recognized.Digest;
    rec.DigestTakenByLength = recognized.TakenByLength;
    if (rec.Layout == ChecksumLayout::None) return NotRecognised(program, path);
    // A dashed digest loses its dashes, in the bytes as read too; a line that holds no checksum
    // is still shown as the file has it.
    std::vector<std::string> written;
    if (rec.Layout == ChecksumLayout::Md5Dashed) {
        written = lines;
        RemoveDigestDashes(lines);
        if (asRead.Any) RemoveDigestDashes(asRead.Lines);
    }
    std::size_t startLine = 0;
    if (rec.Layout == ChecksumLayout::Sfv) {
        SfvComments comments = CollectSfvComments(lines);
        rec.Comments = std::move(comments.Comments);
        rec.HasComment = comments.HasComment;
        startLine = comments.StartLine;
    }
    FillEntries(program, lines, startLine, folderHandle, folder, asRead, written);
    SetModeFlags(program);
    return true;
}
