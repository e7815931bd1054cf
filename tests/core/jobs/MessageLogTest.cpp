#include "program/MessageLog.h"
#include "program/RunState.h"
#include "settings/ConfigStore.h"
#include "settings/Language.h"
#include "support/ConfigEnvironment.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class RecordingSink : public LogSink {
public:
    void AppendLine(const std::string& text) override { Lines.push_back(text); }
    void Clear() override { Lines.clear(); }
    std::vector<std::string> Lines;
};

class CountingHost : public TestHost {
public:
    void ProcessEvents() override { ++EventCalls; }
    int EventCalls = 0;
};

class MessageLogTest : public ::testing::Test {
protected:
    MessageLogTest()
    {
        log.SetSink(&sink);
        run.ChecksumRec.ChecksumFileFileName = "disc.sfv";
        run.ChecksumRec.ChecksumFileFilepath = "/data/disc";
        run.FileInfoRec.FullName = "/data/disc/a.bin";
        log.LogSubject = "/data/disc/[ABC] - Complete";
        log.LogFolder = "/data/locked";
        log.LogErrorCode = 13;
    }

    void LoadLanguage(const std::string& messageLogSection)
    {
        const std::string path = env.Dir().Write("l.nls", "[Info]\nVersion=2.2\n[MessageLog]\n" + messageLogSection);
        env.WriteConfig("[Language-Setup]\nItemIndex=2\nFilename=" + path + "\n");
        language.OpenLanguageFile();
        ASSERT_TRUE(language.LanguageLoaded);
    }

    ConfigEnvironment env;
    CountingHost host;
    ConfigStore config{host};
    Language language{config};
    RunState run;
    MessageLog log{language, host, run};
    RecordingSink sink;
};

} // namespace

TEST_F(MessageLogTest, BuiltInLinesWithTheirSubjects)
{
    struct Case {
        std::uint16_t number;
        std::string line;
    } const cases[] = {
        {81, "*** BAD File ***"},
        {87, "Current File : /data/disc/a.bin\r\nFile is missing"},
        {10, "Filename for new checksumfile : disc.sfv"},
        {110, "<Error> I/O Error creating  directory tag message\r\n/data/disc/[ABC] - Complete\r\n13 "
                  + std::string(std::strerror(13))},
        {150, "Note : Duplicate checksumfile found !\r\ndisc.sfv\r\n/data/disc"},
        {160, "<ERROR> No permission to change into this directory :/data/locked"},
        {0, std::string(118, '-')},
    };
    for (const Case& c : cases) {
        sink.Lines.clear();
        log.WriteLog(c.number);
        EXPECT_EQ(sink.Lines, std::vector<std::string>{c.line}) << c.number;
    }
    // A number outside the table writes nothing, yet the user interface still gets its turn.
    sink.Lines.clear();
    const int before = host.EventCalls;
    log.WriteLog(99);
    EXPECT_TRUE(sink.Lines.empty());
    EXPECT_EQ(host.EventCalls, before + 1);
}

TEST_F(MessageLogTest, LanguageLinesJoinTheTextAndTheSubject)
{
    LoadLanguage("40=Nicht erlaubt\n10=Neue Datei :\n161=Fehler beim Entfernen\n0=x\n");
    log.WriteLog(40);
    log.WriteLog(10);
    log.WriteLog(161);
    log.WriteLog(0);
    log.WriteLog(99);
    EXPECT_EQ(sink.Lines, (std::vector<std::string>{"Nicht erlaubt", "Neue Datei : disc.sfv",
                                                    "Fehler beim Entfernen /data/disc/[ABC] - Complete\r\n13 "
                                                        + std::string(std::strerror(13)),
                                                    std::string(118, '-')}));
    EXPECT_EQ(host.EventCalls, 0);

    // A key the file lacks goes through the language file's missing-key handling.
    EXPECT_THROW(log.WriteLog(81), ProgramEnded);
    ASSERT_EQ(host.ConfigErrors.size(), 1u);
    EXPECT_EQ(host.ConfigErrors[0].Section, "MessageLog");
    EXPECT_EQ(host.ConfigErrors[0].Ident, "81");
}
