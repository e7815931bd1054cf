#include "checksumfile/ChecksumFileWriter.h"

#include "checksumfile/ChecksumLayout.h"
#include "checksumfile/ChecksumLine.h"
#include "files/DateTimeText.h"
#include "platform/SystemErrorText.h"
#include "platform/WriteAll.h"
#include "program/Program.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kLineEnd = "\r\n";

struct OpenedFile {
    int Fd = -1;
    bool Created = false;
    int Error = 0;
};

OpenedFile OpenForAppend(const std::string& path)
{
    OpenedFile file;
    file.Fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (file.Fd >= 0) {
        file.Created = true;
        return file;
    }
    if (errno == EEXIST) file.Fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file.Fd < 0) file.Error = errno;
    return file;
}

// True when the file is empty or its last byte ends a line; a file that cannot be read is
// taken as ending well.
bool EndsWithLineEnd(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return true;
    struct stat facts {};
    char last = '\n';
    if (::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_size > 0)
        if (::pread(fd, &last, 1, facts.st_size - 1) != 1) last = '\n';
    ::close(fd);
    return last == '\n' || last == '\r';
}

// The layout the job writes: SFV, or the MD5 layout of FileType; none without a mode.
std::uint8_t JobLayout(const Program& program)
{
    const TCheckTypeRecord& checkType = program.Run.CheckTypeRec;
    if (checkType.Mode_SFV) return kFileTypeSfv;
    if (checkType.Mode_MD5) return program.Run.ChecksumRec.FileType;
    return kFileTypeNone;
}

} // namespace

ChecksumWriteResult WriteChecksumLine(Program& program, const std::string& checksum, const std::string& name)
{
    TChecksumRec& rec = program.Run.ChecksumRec;
    const std::string& path = rec.ChecksumFileFileName;
    const std::uint8_t layout = JobLayout(program);
    const std::string& destination = program.Run.CheckTypeRec.MD5V4DestPathanme;
    const EntryNameProblem problem = CheckEntryName(layout, name, destination);
    if (problem != EntryNameProblem::None) {
        rec.IOResult = -1;
        rec.IOMessage = EntryNameProblemText(problem);
        return ChecksumWriteResult::NameNotHeld;
    }
    OpenedFile file;
    while (true) {
        file = OpenForAppend(path);
        if (file.Fd >= 0) break;
        const std::string question = "Failed to write back the checksumfile !\r\nError No :" + std::to_string(file.Error)
                                   + kLineEnd + SystemErrorText(file.Error) + kLineEnd + "Filename : " + path;
        if (!program.Host.AskRetryCancel(question)) {
            program.Run.CheckTypeRec.Message_Request_Cancel = true;
            return ChecksumWriteResult::Cancelled;
        }
    }

    std::string text;
    if (file.Created && rec.FileType == kFileTypeSfv) {
        DateTimeParts now;
        GetCurrentDateTime(program.Config, kDateTimeBoth, now);
        for (const std::string& line : SfvHeaderLines(now.DateText, now.TimeText, rec.HasComment, rec.Comments))
            text += line + kLineEnd;
    }
    // An old file whose last line has no line end would glue the new entry onto it.
    if (!file.Created && !EndsWithLineEnd(path)) text += kLineEnd;
    const std::string line = ComposeEntryLine(layout, checksum, name, destination);
    if (!line.empty()) text += line + kLineEnd;

    const bool written = WriteAll(file.Fd, text);
    const int writeError = errno;
    const bool closed = ::close(file.Fd) == 0;
    if (written && closed) return ChecksumWriteResult::Written;
    rec.IOResult = written ? errno : writeError;
    rec.IOMessage = SystemErrorText(rec.IOResult);
    return ChecksumWriteResult::Failed;
}
