#include "cli/CliHost.h"

#include "files/PathHelpers.h"

#include "base/Text.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

// The exit code of a command that could not do its job (as for unusable arguments).
constexpr int kExitNotDone = 2;

void PrintLines(const std::string& prefix, const std::string& text)
{
    std::cerr << prefix << ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n") << std::endl;
}

} // namespace

void CliHost::ShowError(const std::string& text)
{
    PrintLines("Error: ", text);
}

void CliHost::ShowInfo(const std::string& text)
{
    PrintLines("Information: ", text);
}

void CliHost::ShowMessage(const std::string& text)
{
    PrintLines("", text);
}

ConfigErrorAnswer CliHost::ShowConfigError(const ConfigErrorReport& report)
{
    std::cerr << "Error: The requested entry was not found.\n"
              << "Please check if it is present in the file.\n"
              << "Filename: " << report.FileName << "\n"
              << "Section : " << report.Section << "\n"
              << "Ident: " << report.Ident << std::endl;
    return ConfigErrorAnswer::Ok;
}

ErrorDialogAnswer CliHost::ShowErrorDialog(const ErrorDialogRequest& request)
{
    // Nobody to ask for a retry: the operation is given up.
    PrintLines("Error: ",
               request.ErrorText + " " + JoinedPath(request.FilePath, request.FileName) + " " + request.CodeLine);
    return ErrorDialogAnswer::Cancel;
}

BugNoticeAnswer CliHost::ShowBugNotice(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) PrintLines("", line);
    return BugNoticeAnswer::Ok;
}

bool CliHost::AskRetryCancel(const std::string& text)
{
    // Nobody to ask: the operation is given up.
    PrintLines("Error: ", text);
    return false;
}

void CliHost::EndProgram(int /*exitCode*/)
{
    // The core ends the program only where it cannot go on. The desktop program then ends
    // with the code it is given; for the command line the job was not done.
    std::cout.flush();
    std::exit(kExitNotDone);
}
