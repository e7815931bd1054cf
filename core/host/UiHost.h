#pragma once

#include <string>
#include <vector>

// What the core must ask of whoever shows it to the user: the desktop program answers with
// windows, the command line with printed lines, a test with scripted answers.

// How the configuration error window was closed.
enum class ConfigErrorAnswer { Ok, Retry, Closed };

// What the configuration error window shows.
struct ConfigErrorReport {
    std::string FileName;
    std::string Section;
    std::string Ident;
};

// How the internal-error notice was closed: "Ok" ends the program, the window frame does not.
enum class BugNoticeAnswer { Ok, Closed };

// What the I/O error dialog shows after a failed file operation.
struct ErrorDialogRequest {
    std::string ErrorText; // the error sentence
    std::string FileName;
    std::string FilePath; // the file's folder
    std::string CodeLine; // "Code : " + code + " (" + system text + ")"
};

// Answers of the I/O error dialog.
enum class ErrorDialogAnswer { Retry, Cancel, Abort };

class UiHost {
public:
    virtual ~UiHost() = default;

    // Modal message box with the error caption of the program's language, the error icon and
    // one OK button.
    virtual void ShowError(const std::string& text) = 0;
    // The same with caption "Information" and the information icon.
    virtual void ShowInfo(const std::string& text) = 0;
    // A plain message box without icon.
    virtual void ShowMessage(const std::string& text) = 0;
    // The configuration error window, shown modally.
    virtual ConfigErrorAnswer ShowConfigError(const ConfigErrorReport& report) = 0;
    // The I/O error dialog, modally.
    virtual ErrorDialogAnswer ShowErrorDialog(const ErrorDialogRequest& request) = 0;
    // The internal-error notice with its lines appended to those of earlier notices.
    virtual BugNoticeAnswer ShowBugNotice(const std::vector<std::string>& lines) = 0;
    // Ends the program after a fatal condition: the core asks, the host ends the process. It
    // never returns; a test host throws so that the test can observe the end.
    [[noreturn]] virtual void EndProgram(int exitCode) = 0;
    // Lets the user interface handle what is pending (clicks, repaints) during long work.
    virtual void ProcessEvents() {}
    // A modal error box with the buttons Cancel and Retry; true when Retry was chosen.
    // Where nobody can answer, the answer is Cancel.
    virtual bool AskRetryCancel(const std::string& /*text*/) { return false; }
};

// Ends the program through the host.
[[noreturn]] void EndProgram(UiHost& host, int exitCode = 0);
