#pragma once

#include "program/MessageLog.h"
#include "program/Program.h"
#include "support/ChildProcess.h"
#include "support/ConfigEnvironment.h"
#include "support/TestHost.h"

#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

// Hands a path to the user that RunInChild(check, true) runs the check as: "nobody" when the
// tests run as root, else the tester, who owns it already.
inline bool HandToChildUser(const std::string& path)
{
    return ::geteuid() != 0 || ::chown(path.c_str(), kNobodyId, kNobodyId) == 0;
}

// The log's lines as a list.
class RecordingLogSink : public LogSink {
public:
    void AppendLine(const std::string& text) override { Lines.push_back(text); }
    void Clear() override { Lines.clear(); }
    std::vector<std::string> Lines;
};

// A whole program for the parts that take Program&: a configuration of its own holding every
// default, the built-in English texts, and a log that keeps its lines. The current folder
// is restored afterwards, for the tests that move the process on purpose.
class TestProgram {
public:
    TestProgram() : m_startFolder(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        LoadSettingsAtStartup(Prog.Config, Prog.Lang, Prog.Startup);
        Prog.Messages.SetDefaultTexts();
        Prog.Log.SetSink(&Log);
        Host.Messages.clear();
    }
    ~TestProgram()
    {
        if (m_startFolder >= 0) {
            [[maybe_unused]] const int ignored = ::fchdir(m_startFolder);
            ::close(m_startFolder);
        }
    }
    TestProgram(const TestProgram&) = delete;
    TestProgram& operator=(const TestProgram&) = delete;

private:
    int m_startFolder;

public:
    ConfigEnvironment Environment;
    TestHost Host;
    Program Prog{Host};
    RecordingLogSink Log;
};
