#include "checksumfile/ChecksumFileWriter.h"

#include "checksumfile/ChecksumLayout.h"
#include "checksumfile/ChecksumLine.h"
#include "files/DateTimeText.h"
#include "platform/CreateWholeFile.h"
#include "platform/FileAttributes.h"
#include "platform/SystemErrorText.h"
#include "platform/WriteAll.h"
#include "program/Program.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kLineEnd = "\r\n";

// An open that found something else than a regular file where the checksum file should be.
constexpr int kNotRegularFile = -1;

// An existing checksum file opened for appending.
struct AppendTarget {
    int Fd = -1;
    int Error = 0;               // of the open; ENOENT: there is no file yet
    off_t Length = 0;            // before this append, which a failure cuts the file back to
    bool EndsWithLineEnd = true; // its last byte ends a line (an empty or unreadable file counts)
};

// A checksum file is written only where it lies: a link is not followed (ELOOP), and a FIFO,
// device or socket is never written to (kNotRegularFile).
AppendTarget OpenForAppend(int folder, const std::string& path)
{
    constexpr int kFlags = O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    AppendTarget target;
    // Reading too lets the last byte be looked at through the same descriptor.
    target.Fd = ::openat(folder, path.c_str(), O_RDWR | kFlags);
    if (target.Fd < 0 && errno == EACCES) target.Fd = ::openat(folder, path.c_str(), O_WRONLY | kFlags);
    if (target.Fd < 0) {
        target.Error = errno;
        return target;
    }
    struct stat facts {};
    const bool looked = ::fstat(target.Fd, &facts) == 0;
    if (!looked || !S_ISREG(facts.st_mode)) {
        target.Error = looked ? kNotRegularFile : errno;
        ::close(target.Fd);
        target.Fd = -1;
        return target;
    }
    target.Length = facts.st_size;
    char last = '\n';
    if (facts.st_size > 0 && ::pread(target.Fd, &last, 1, facts.st_size - 1) == 1)
        target.EndsWithLineEnd = last == '\n' || last == '\r';
    return target;
}

// Appends whole lines or nothing: a write that fails part way is cut back to the old length.
// 0 or the errno of the failure.
int AppendWhole(AppendTarget& target, const std::string& text)
{
    int error = WriteAll(target.Fd, text) ? 0 : errno;
    if (error == 0) error = WriteBackError(target.Fd);
    if (error != 0 && ::ftruncate(target.Fd, target.Length) != 0) {
        // The cut failed as well; the error that made it necessary is the one to report.
    }
    if (::close(target.Fd) != 0 && error == 0) error = errno;
    target.Fd = -1;
    return error;
}

// Why the checksum file could not be opened, in the user's words.
std::string OpenErrorText(int error, int folder, const std::string& path)
{
    if (error == kNotRegularFile) return "Not a regular file";
    if (error == ELOOP && IsSymbolicLink(path, folder)) return "Is a symbolic link, which is not followed";
    return SystemErrorText(error);
}

// The layout the job writes: SFV, or the digest layout of the checksum list; none without a mode.
ChecksumLayout JobLayout(const Program& program)
{
    const JobFlags& flags = program.Run.Flags;
    if (flags.Family == ListFamily::Sfv) return ChecksumLayout::Sfv;
    if (flags.Family == ListFamily::Digest) return program.Run.Checksums.Layout;
    return ChecksumLayout::None;
}

} // namespace

ChecksumWriteResult WriteChecksumLine(Program& program, const std::string& checksum, const std::string& name)
{
    ChecksumList& rec = program.Run.Checksums;
    const std::string& path = rec.ChecksumFileName;
    const ChecksumLayout layout = JobLayout(program);
    const std::string& destination = program.Run.Flags.MD5V4DestinationFolder;
    const EntryNameProblem problem = CheckEntryName(layout, name, destination);
    if (problem != EntryNameProblem::None) {
        rec.LastError = FileError{.Kind = FileErrorKind::Detected, .Message = EntryNameProblemText(problem)};
        return ChecksumWriteResult::NameNotHeld;
    }
    std::string line = ComposeEntryLine(layout, checksum, name, destination, rec.Digest);
    // The lists of the longer digests end their lines as sha256sum does: shasum reads a "\r" as
    // part of the name.
    const std::string lineEnd = layout == ChecksumLayout::DigestPlain || layout == ChecksumLayout::DigestTagged
                                    ? std::string("\n")
                                    : std::string(kLineEnd);
    if (!line.empty()) line += lineEnd;

    int writeError = 0;
    while (true) {
        // A name without a folder lies in the checksum record's folder.
        const int folder = program.Run.HoldEntryFolder().Descriptor();
        AppendTarget target = OpenForAppend(folder, path);
        int openError = target.Error;
        if (target.Fd >= 0) {
            // An old file whose last line has no line end would glue the new entry onto it.
            writeError = AppendWhole(target, target.EndsWithLineEnd ? line : lineEnd + line);
            break;
        }
        if (openError == ENOENT) {
            // A new file appears complete, its header and first entry written at once, or not at all.
            std::string text;
            if (rec.Layout == ChecksumLayout::Sfv) {
                DateTimeParts now;
                GetCurrentDateTime(program.Config, kDateTimeBoth, now);
                for (const std::string& header :
                     SfvHeaderLines(now.DateText, now.TimeText, rec.HasComment, rec.Comments))
                    text += header + kLineEnd;
            }
            const CreateWholeFileResult created = CreateWholeFile(path, text + line, folder);
            openError = created.OpenError;
            writeError = created.WriteError;
            if (openError == 0) break;
        }
        const std::string question =
            "Failed to write back the checksumfile !\r\nError No :" + std::to_string(openError) + kLineEnd +
            OpenErrorText(openError, folder, path) + kLineEnd + "Filename : " + path;
        if (!program.Host.AskRetryCancel(question)) {
            program.Run.Flags.CancelRequested = true;
            return ChecksumWriteResult::Cancelled;
        }
    }
    if (writeError == 0) return ChecksumWriteResult::Written;
    rec.LastError =
        FileError{.Kind = FileErrorKind::System, .Errno = writeError, .Message = SystemErrorText(writeError)};
    return ChecksumWriteResult::Failed;
}
