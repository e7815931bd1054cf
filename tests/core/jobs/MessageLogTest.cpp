/*
 * Tests the lines MessageLog writes for each LogEvent. It checks the built-in text of each event,
 * the language-file key read instead once a language is loaded, and the subject appended after the
 * text: the checksum file name, a folder, or the tag path with its error code and strerror text.
 * The fixture connects a MessageLog to a RecordingSink that collects every appended line and to a
 * CountingHost that counts ProcessEvents calls, and it fills RunState and the log's subject
 * fields. LoadLanguage must run before any WriteLog call that should produce translated text.
 */
#include "program/MessageLog.h"
#include "program/RunState.h"
#include "settings/ConfigStore.h"
#include "settings/Language.h"
#include "support/ConfigEnvironment.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

namespace {

// Keeps every line the log appends, in order, so a test can compare the exact output of one
// WriteLog call.
class RecordingSink : public LogSink {
public:
    void AppendLine(const std::string& text) override { Lines.push_back(text); }
    void Clear() override { Lines.clear(); }
    std::vector<std::string> Lines;
};

// Counts the turns the log gives the host's event loop, so a test can see whether a write yields
// to the user interface.
class CountingHost : public TestHost {
public:
    void ProcessEvents() override { ++EventCalls; }
    int EventCalls = 0;
};

class MessageLogTest : public ::testing::Test {
protected:
    // These subject values let the expected lines be written out in full; error code 13 is
    // followed in the output by std::strerror(13), so those tests do not depend on the platform's
    // wording.
    MessageLogTest()
    {
        log.SetSink(&sink);
        run.Checksums.ChecksumFileName = "disc.sfv";
        run.Checksums.ChecksumFileFolder = "/data/disc";
        run.LastFileFacts.FullName = "/data/disc/a.bin";
        log.LogSubject = "/data/disc/[ABC] - Complete";
        log.LogFolder = "/data/locked";
        log.LogErrorCode = 13;
    }

    // Writes a language file holding the given [MessageLog] entries and a config whose language
    // setup names that file, then opens it. The ASSERT inside this void helper only returns from
    // the helper, so a caller keeps running after a failed load.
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
    // Members are built in declaration order, so config, language and run exist before log binds
    // to them; sink is declared after log, but the constructor body runs only after every member
    // is built.
    MessageLog log{language, host, run};
    RecordingSink sink;
};

} // namespace

// Every event: the key of its text in the language files (its number), and the start of its
// built-in line.
TEST_F(MessageLogTest, EveryEventHasItsNumberAndItsText)
{
    // Each row ties an event to its language key and to the opening of its built-in line; any
    // subject text that may follow is not part of the row.
    struct Case {
        LogEvent event;
        std::string key;
        std::string builtIn;
    } const cases[] = {
        {LogEvent::Separator, "0", std::string(118, '-')},
        {LogEvent::NewChecksumFileName, "10", "Filename for new checksumfile : "},
        {LogEvent::Error, "11", "** Error ** "},
        {LogEvent::FolderCheckedBefore, "12", "This directory was already scanned before."},
        {LogEvent::DeletingChecksumFile, "13", "<Info > Deleting checksumfile :"},
        {LogEvent::DeleteFailed, "14", "<Error> Delete file failed !"},
        {LogEvent::DeleteDone, "15", "<Info> Delete OK"},
        {LogEvent::ChecksumFileExists, "20", "Checksum file exists !"},
        {LogEvent::OverwriteAllowed, "30", "Overwriting of exiting file allowed by user"},
        {LogEvent::OverwriteRefused, "40", "Overwriting not permitted by user, skipping directory"},
        {LogEvent::ProcessAborted, "50", "Process aborted by user"},
        {LogEvent::VerifyJobStarted, "60", "Executing Job : Verifying files "},
        {LogEvent::CreateJobStarted, "61", "Executing Job : Creating checksum"},
        {LogEvent::ReadingFile, "70", "Reading File : "},
        {LogEvent::FileCorrect, "80", "File is Ok "},
        {LogEvent::FileWrong, "81", "*** BAD File ***"},
        {LogEvent::FileSkipped, "82", "File skipped"},
        {LogEvent::ChecksumWritten, "83", "Checksum wrote"},
        {LogEvent::IOError, "84", "I/O Error appeart"},
        {LogEvent::FullModeReading, "85", "Using \"Full Mode\" for file reading"},
        {LogEvent::QuickModeReading, "86", "Using \"Quick Mode\" for file reading"},
        {LogEvent::FileMissing, "87", "Current File : "},
        {LogEvent::ChecksumNotWritten, "88", "<Error> Checksum not written : "},
        {LogEvent::CreatingCompleteTag, "100", "Creating directory tag message ..."},
        {LogEvent::CompleteTagFilesMissing, "101", "<Info> One ore more files is missing ... No directory tag created"},
        {LogEvent::CompleteTagDisabled, "105", "Creating of directory tag message is disabled in settings"},
        {LogEvent::CompleteTagIOError, "110", "<Error> I/O Error creating  directory tag message\r\n"},
        {LogEvent::CompleteTagCreated, "111", "<Complete> "},
        {LogEvent::CompleteTagExists, "112", "<Complete> "},
        {LogEvent::CreatingMissingFilesTag, "115", "Creating missing file directory tag message"},
        {LogEvent::MissingMarkerFound, "120", "Found a \" -missing \" file"},
        {LogEvent::MissingMarkerRemoved, "121", "Successfully removed file \"-missing\""},
        {LogEvent::MissingMarkerNotRemoved, "122", "I/O Error appeart : unable to remove \"-missing\" file entry"},
        {LogEvent::LinkFound, "130", "Found a (incomplete) link :"},
        {LogEvent::LinkRemoved, "131", "Successfully removed link "},
        {LogEvent::LinkNotRemoved, "132", "Error : Unable to remove link "},
        {LogEvent::NoLinkFound, "133", "No (incomplete) link found "},
        {LogEvent::DuplicateChecksumFile, "150", "Note : Duplicate checksumfile found !\r\n"},
        {LogEvent::FolderNotEnterable, "160", "<ERROR> No permission to change into this directory :"},
        {LogEvent::TagFolderNotRemoved, "161", "<ERROR> Error removing directory "},
        {LogEvent::CheckRecordUnreadable, "170", "<Info> Permission prevents reading quick scan file"},
        {LogEvent::CheckRecordUnwritable, "171", "<Info> Permission prevents writing quick scan file"},
        {LogEvent::CheckRecordFolderUnwritable, "172",
         "<Info> Directory permission prevents writing Quick scan file (Write access denied)"},
        {LogEvent::VerifiedDateNotSavedUnwritable, "173",
         "<Info> Verification date&time information can not be saved , since quick info file can not be "
         "opened (write permission denied)"},
        {LogEvent::VerifiedDateNotSavedUnreadable, "174",
         "<Info> Verification date&time information can not be saved , since quick info file can not be "
         "opened (read permission denied)"},
        {LogEvent::ChecksumFileDenied, "200", "<Error> Checksum file can not be opened (Permission denied) \r\n"},
        {LogEvent::ChecksumFileNotRecognised, "210", "<Error> Unknown or not supported SFV/MD5 file detected : "},
    };
    // The table must cover every event MessageLog logs, so an event added there without a row here
    // fails at once.
    ASSERT_EQ(std::size(cases), MessageLog::LoggedEvents().size());
    std::string section;
    for (const Case& c : cases) {
        sink.Lines.clear();
        log.WriteLog(c.event);
        ASSERT_EQ(sink.Lines.size(), 1u) << c.key;
        // A prefix check is used because the event's subject may follow the text, as with
        // "Filename for new checksumfile : " followed by disc.sfv.
        EXPECT_TRUE(sink.Lines[0].starts_with(c.builtIn)) << c.key << ": " << sink.Lines[0];
        // Maps each key to its own bracketed key, e.g. "10=[10]", so the second pass shows which
        // key each line was read from.
        section += c.key + "=[" + c.key + "]\n";
    }
    LoadLanguage(section);
    for (const Case& c : cases) {
        sink.Lines.clear();
        log.WriteLog(c.event);
        ASSERT_EQ(sink.Lines.size(), 1u) << c.key;
        // The separator is the dash line in every language.
        const std::string start = c.event == LogEvent::Separator ? c.builtIn : "[" + c.key + "]";
        EXPECT_TRUE(sink.Lines[0].starts_with(start)) << c.key << ": " << sink.Lines[0];
    }
}

// Whole lines are compared here, so the exact joins show: "\r\n" between the parts of multi-part
// lines, and no separator after ":" for FolderNotEnterable.
TEST_F(MessageLogTest, BuiltInLinesWithTheirSubjects)
{
    struct Case {
        LogEvent event;
        std::string line;
    } const cases[] = {
        {LogEvent::FileWrong, "*** BAD File ***"},
        {LogEvent::FileMissing, "Current File : /data/disc/a.bin\r\nFile is missing"},
        {LogEvent::NewChecksumFileName, "Filename for new checksumfile : disc.sfv"},
        {LogEvent::CompleteTagIOError,
         "<Error> I/O Error creating  directory tag message\r\n/data/disc/[ABC] - Complete\r\n13 " +
             std::string(std::strerror(13))},
        {LogEvent::DuplicateChecksumFile, "Note : Duplicate checksumfile found !\r\ndisc.sfv\r\n/data/disc"},
        {LogEvent::FolderNotEnterable, "<ERROR> No permission to change into this directory :/data/locked"},
        {LogEvent::Separator, std::string(118, '-')},
    };
    for (const Case& c : cases) {
        sink.Lines.clear();
        log.WriteLog(c.event);
        // The one-element vector also proves that each event writes exactly one line; the failure
        // message names the event's number.
        EXPECT_EQ(sink.Lines, std::vector<std::string>{c.line}) << LogNumber(c.event);
    }
    // A value outside the table writes nothing, yet the user interface still gets its turn.
    sink.Lines.clear();
    const int before = host.EventCalls;
    // 99 is not a key in the event table, so the table lookup finds nothing.
    log.WriteLog(static_cast<LogEvent>(99));
    EXPECT_TRUE(sink.Lines.empty());
    // The host's turn is counted even though no line was written.
    EXPECT_EQ(host.EventCalls, before + 1);
}

TEST_F(MessageLogTest, LanguageLinesJoinTheTextAndTheSubject)
{
    // With "0=x" present the separator still comes out as dashes. Event 40 has no subject, while
    // 10 and 161 get a space and then their subject appended to the translated text.
    LoadLanguage("40=Nicht erlaubt\n10=Neue Datei :\n161=Fehler beim Entfernen\n0=x\n");
    log.WriteLog(LogEvent::OverwriteRefused);
    log.WriteLog(LogEvent::NewChecksumFileName);
    log.WriteLog(LogEvent::TagFolderNotRemoved);
    log.WriteLog(LogEvent::Separator);
    log.WriteLog(static_cast<LogEvent>(99));
    EXPECT_EQ(sink.Lines, (std::vector<std::string>{"Nicht erlaubt", "Neue Datei : disc.sfv",
                                                    "Fehler beim Entfernen /data/disc/[ABC] - Complete\r\n13 " +
                                                        std::string(std::strerror(13)),
                                                    std::string(118, '-')}));
    // With a language loaded, none of these five writes calls ProcessEvents, not even the unknown
    // value 99, which did call it on the built-in path.
    EXPECT_EQ(host.EventCalls, 0);

    // A key the file lacks goes through the language file's missing-key handling.
    EXPECT_THROW(log.WriteLog(LogEvent::FileWrong), ProgramEnded);
    // The missing key is reported to the host once, naming the [MessageLog] section and key 81,
    // before ProgramEnded ends the call.
    ASSERT_EQ(host.ConfigErrors.size(), 1u);
    EXPECT_EQ(host.ConfigErrors[0].Section, "MessageLog");
    EXPECT_EQ(host.ConfigErrors[0].Ident, "81");
}
