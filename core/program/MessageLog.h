#pragma once

#include "records/LogEvent.h"

#include <string>
#include <vector>

class Language;
class UiHost;
struct RunState;

// Where the log lines go: the log window's memo, the command line's output, a test's list.
class LogSink {
public:
    virtual ~LogSink() = default;
    // One entry; a text holding CR LF shows as several lines.
    virtual void AppendLine(const std::string& text) = 0;
    virtual void Clear() = 0;
};

// The protocol of what a job does. Every part reports an event only; the line's text comes
// from the language file (section "MessageLog", key = the event's number) or from the
// built-in English table, with the subject fields that the caller filled before.
class MessageLog {
public:
    MessageLog(Language& language, UiHost& host, RunState& run);

    void SetSink(LogSink* sink) { m_sink = sink; }
    // Lines of the events that report a problem also go here (the timer's log area).
    void SetProblemSink(LogSink* sink) { m_problemSink = sink; }
    void WriteLog(LogEvent event);
    void Clear();
    // What a question or error box would have said where nobody watches the run: an error line
    // with the text and the folder.
    void WriteUnattendedProblem(const std::string& text, const std::string& folder);

    // Subjects besides the checksum file's name and folder and the file facts' path.
    std::string LogSubject;
    std::string LogFolder;
    int LogErrorCode = 0;
    std::string CheckRecordDate; // of the folder's check record
    std::string CheckRecordTime;

    // The events that have a line, for the language file's completeness.
    static const std::vector<LogEvent>& LoggedEvents();

private:
    std::string BuiltInLine(LogEvent event) const;
    std::string LanguageLine(LogEvent event, const std::string& text) const;
    std::string CodeLine() const;
    void Append(LogEvent event, const std::string& line);

    Language& m_language;
    UiHost& m_host;
    RunState& m_run;
    LogSink* m_sink = nullptr;
    LogSink* m_problemSink = nullptr;
};
