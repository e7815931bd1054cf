/*
 * Builds the job protocol's lines and delivers them. A caller fills the subject fields
 * (LogSubject, LogFolder, LogErrorCode, the check record's date and time) and the run state's
 * checksum list and file facts, then calls WriteLog with an event. WriteLog accepts only events of
 * LoggedEvents. While no language is loaded it takes the English line from BuiltInLine; otherwise
 * it takes the language file's text for the event's number, completed by LanguageLine with the
 * same subjects. Append hands each line to the main sink and, for problem events, to the problem
 * sink too; with no sink set a line goes nowhere.
 */
#include "program/MessageLog.h"

#include "host/UiHost.h"
#include "platform/SystemErrorText.h"
#include "program/RunState.h"
#include "settings/Language.h"

#include <algorithm>

namespace {

// Line break inside one entry; a sink shows a text holding it as several lines.
const std::string kCrLf = "\r\n";

} // namespace

// Only references are kept, so the language, host and run state must outlive the log; both sinks
// start unset, so lines are dropped until SetSink.
MessageLog::MessageLog(Language& language, UiHost& host, RunState& run) : m_language(language), m_host(host), m_run(run)
{}

const std::vector<LogEvent>& MessageLog::LoggedEvents()
{
    using enum LogEvent;
    // Built once on first call. The list is both the filter WriteLog applies and the set of
    // MessageLog keys TableLanguageKeys demands of a language file, so an event left out here is
    // never written and never asked for.
    static const std::vector<LogEvent> events{Separator,
                                              NewChecksumFileName,
                                              Error,
                                              FolderCheckedBefore,
                                              DeletingChecksumFile,
                                              DeleteFailed,
                                              DeleteDone,
                                              ChecksumFileExists,
                                              OverwriteAllowed,
                                              OverwriteRefused,
                                              ProcessAborted,
                                              VerifyJobStarted,
                                              CreateJobStarted,
                                              ReadingFile,
                                              FileCorrect,
                                              FileWrong,
                                              FileSkipped,
                                              ChecksumWritten,
                                              IOError,
                                              FullModeReading,
                                              QuickModeReading,
                                              FileMissing,
                                              ChecksumNotWritten,
                                              CreatingCompleteTag,
                                              CompleteTagFilesMissing,
                                              CompleteTagDisabled,
                                              CompleteTagIOError,
                                              CompleteTagCreated,
                                              CompleteTagExists,
                                              CreatingMissingFilesTag,
                                              MissingMarkerFound,
                                              MissingMarkerRemoved,
                                              MissingMarkerNotRemoved,
                                              LinkFound,
                                              LinkRemoved,
                                              LinkNotRemoved,
                                              NoLinkFound,
                                              DuplicateChecksumFile,
                                              FolderNotEnterable,
                                              TagFolderNotRemoved,
                                              CheckRecordUnreadable,
                                              CheckRecordUnwritable,
                                              CheckRecordFolderUnwritable,
                                              VerifiedDateNotSavedUnwritable,
                                              VerifiedDateNotSavedUnreadable,
                                              ChecksumFileDenied,
                                              ChecksumFileNotRecognised};
    return events;
}

std::string MessageLog::CodeLine() const
{
    // The error number and the system's text for it, e.g. LogErrorCode 13 gives "13 " followed by
    // that text; used by the two events that report a failed removal or tag write.
    return std::to_string(LogErrorCode) + " " + SystemErrorText(LogErrorCode);
}

// The English line of an event while no language file is loaded. Subjects are read at call time
// from the fields and from the run state's checksum list and last file facts, so they must be set
// before WriteLog; several texts glue the subject on with no space between.
std::string MessageLog::BuiltInLine(LogEvent event) const
{
    using enum LogEvent;
    const ChecksumList& rec = m_run.Checksums;
    const std::string& filePath = m_run.LastFileFacts.FullName;
    switch (event) {
    // A line of 118 dashes, the same with or without a language.
    case Separator: return std::string(118, '-');
    case NewChecksumFileName: return "Filename for new checksumfile : " + rec.ChecksumFileName;
    case Error: return "** Error ** " + LogSubject + " " + LogFolder;
    case FolderCheckedBefore:
        return "This directory was already scanned before." + CheckRecordDate + " " + CheckRecordTime;
    case DeletingChecksumFile: return "<Info > Deleting checksumfile :" + rec.ChecksumFileName;
    case DeleteFailed: return "<Error> Delete file failed !" + LogSubject;
    case DeleteDone: return "<Info> Delete OK";
    case ChecksumFileExists: return "Checksum file exists !" + rec.ChecksumFileName;
    case OverwriteAllowed: return "Overwriting of exiting file allowed by user";
    case OverwriteRefused: return "Overwriting not permitted by user, skipping directory";
    case ProcessAborted: return "Process aborted by user";
    case VerifyJobStarted: return "Executing Job : Verifying files ";
    case CreateJobStarted: return "Executing Job : Creating checksum";
    case ReadingFile: return "Reading File : " + filePath;
    case FileCorrect: return "File is Ok ";
    case FileWrong: return "*** BAD File ***";
    case FileSkipped: return "File skipped";
    case ChecksumWritten: return "Checksum wrote";
    case IOError: return "I/O Error appeart";
    case FullModeReading: return "Using \"Full Mode\" for file reading";
    case QuickModeReading: return "Using \"Quick Mode\" for file reading";
    // Two lines in one entry: the file's path, then the note.
    case FileMissing: return "Current File : " + filePath + kCrLf + "File is missing";
    case ChecksumNotWritten: return "<Error> Checksum not written : " + LogSubject;
    case CreatingCompleteTag: return "Creating directory tag message ...";
    case CompleteTagFilesMissing: return "<Info> One ore more files is missing ... No directory tag created";
    case CompleteTagDisabled: return "Creating of directory tag message is disabled in settings";
    case CompleteTagIOError:
        // Three lines: the text, the subject, and the error code with its system text.
        return "<Error> I/O Error creating  directory tag message\r\n" + LogSubject + kCrLf + CodeLine();
    case CompleteTagCreated: return "<Complete> " + LogSubject;
    case CompleteTagExists: return "<Complete> " + LogSubject + kCrLf + "Directory already exists";
    case CreatingMissingFilesTag: return "Creating missing file directory tag message";
    case MissingMarkerFound: return "Found a \" -missing \" file";
    case MissingMarkerRemoved: return "Successfully removed file \"-missing\"";
    case MissingMarkerNotRemoved: return "I/O Error appeart : unable to remove \"-missing\" file entry";
    case LinkFound: return "Found a (incomplete) link :" + LogSubject;
    case LinkRemoved: return "Successfully removed link " + LogSubject;
    case LinkNotRemoved: return "Error : Unable to remove link " + LogSubject;
    case NoLinkFound: return "No (incomplete) link found " + LogSubject;
    case DuplicateChecksumFile:
        return "Note : Duplicate checksumfile found !\r\n" + rec.ChecksumFileName + kCrLf + rec.ChecksumFileFolder;
    case FolderNotEnterable: return "<ERROR> No permission to change into this directory :" + LogFolder;
    case TagFolderNotRemoved: return "<ERROR> Error removing directory " + LogSubject + kCrLf + CodeLine();
    case CheckRecordUnreadable: return "<Info> Permission prevents reading quick scan file";
    case CheckRecordUnwritable: return "<Info> Permission prevents writing quick scan file";
    case CheckRecordFolderUnwritable:
        return "<Info> Directory permission prevents writing Quick scan file (Write access denied)";
    case VerifiedDateNotSavedUnwritable:
        return "<Info> Verification date&time information can not be saved , since quick info file can not be "
               "opened (write permission denied)";
    case VerifiedDateNotSavedUnreadable:
        return "<Info> Verification date&time information can not be saved , since quick info file can not be "
               "opened (read permission denied)";
    case ChecksumFileDenied:
        return "<Error> Checksum file can not be opened (Permission denied) \r\n" + rec.ChecksumFileName;
    case ChecksumFileNotRecognised: return "<Error> Unknown or not supported SFV/MD5 file detected : " + LogSubject;
    // An event with no case gives an empty line.
    default: return {};
    }
}

// Completes a text from the language file with the same subjects as BuiltInLine, mostly after one
// space; e.g. ChecksumFileExists with the text "Exists:" and the checksum file name "a.md5" gives
// "Exists: a.md5".
std::string MessageLog::LanguageLine(LogEvent event, const std::string& text) const
{
    using enum LogEvent;
    const ChecksumList& rec = m_run.Checksums;
    switch (event) {
    // The separator ignores the language text.
    case Separator: return std::string(118, '-');
    case NewChecksumFileName:
    case DeletingChecksumFile:
    case ChecksumFileExists: return text + " " + rec.ChecksumFileName;
    case Error: return text + " " + LogSubject + " " + LogFolder;
    case FolderCheckedBefore: return text + " " + CheckRecordDate + " " + CheckRecordTime;
    case DeleteFailed:
    case ChecksumNotWritten:
    case CompleteTagCreated:
    case CompleteTagExists:
    case LinkFound:
    case LinkRemoved:
    case LinkNotRemoved:
    case NoLinkFound:
    case ChecksumFileNotRecognised: return text + " " + LogSubject;
    case ReadingFile:
    case FileMissing: return text + " " + m_run.LastFileFacts.FullName;
    case CompleteTagIOError: return text + kCrLf + LogSubject + kCrLf + CodeLine();
    // The text ends with a space before the line break; the file name and the folder follow on
    // lines of their own.
    case DuplicateChecksumFile: return text + " " + kCrLf + rec.ChecksumFileName + kCrLf + rec.ChecksumFileFolder;
    case FolderNotEnterable: return text + " " + LogFolder;
    case TagFolderNotRemoved: return text + " " + LogSubject + kCrLf + CodeLine();
    case ChecksumFileDenied: return text + " " + kCrLf + rec.ChecksumFileName;
    // Events with no subject use the language text unchanged.
    default: return text;
    }
}

void MessageLog::WriteLog(LogEvent event)
{
    const auto& events = LoggedEvents();
    // Membership is checked by a linear search through the table before any line is made.
    const bool known = std::find(events.begin(), events.end(), event) != events.end();
    // Without a language file the built-in English line is used, and the host is given a turn to
    // process its pending events whether or not the event is known.
    if (!m_language.LanguageLoaded) {
        if (known) Append(event, BuiltInLine(event));
        m_host.ProcessEvents();
        return;
    }
    // Only events of the table are looked up: any other value has no line in any language.
    if (!known) return;
    // The language text lies in section "MessageLog" under the event's number as a decimal key.
    Append(event, LanguageLine(event, m_language.LangText("MessageLog", std::to_string(LogNumber(event)))));
}

void MessageLog::Append(LogEvent event, const std::string& line)
{
    // Every line goes to the main sink when one is set.
    if (m_sink) m_sink->AppendLine(line);
    using enum LogEvent;
    // These four events report a problem, so their lines also go to the problem sink.
    const bool problem = event == Error || event == FolderNotEnterable || event == ChecksumFileDenied ||
                         event == ChecksumFileNotRecognised;
    if (problem && m_problemSink) m_problemSink->AppendLine(line);
}

void MessageLog::WriteUnattendedProblem(const std::string& text, const std::string& folder)
{
    // The fields keep these values afterwards, so a later event that reads LogSubject or LogFolder
    // shows them unless its caller sets new ones.
    LogSubject = text;
    LogFolder = folder;
    WriteLog(LogEvent::Error);
}

void MessageLog::Clear()
{
    // Only the main sink is cleared; the problem sink keeps its lines.
    if (m_sink) m_sink->Clear();
}
