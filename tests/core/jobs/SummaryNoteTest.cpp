/*
 * Tests SummaryNote, which rebuilds the first line of a completion note from RunCounters and keeps
 * the rest of the note after its line break. When nothing went wrong the success line stays;
 * otherwise the line becomes a comma-separated list of counts, with singular or plural wording.
 * The first test takes its wording from MessageTexts defaults. The second points a
 * ConfigEnvironment at the shipped German language file, loads MessageTexts from that Language and
 * takes the note itself from the file.
 */
#include "jobs/SummaryNote.h"
#include "settings/ConfigStore.h"
#include "settings/Language.h"
#include "settings/MessageTexts.h"
#include "support/ConfigEnvironment.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace {

// The double space in the second line is compared verbatim, so it must match the expected text.
const std::string kNote = "The task completed successfully.\r\nBelow you'll  find a statistic of the task.";

// Only Good and the failure counters are set; invalid and notWritten default to zero, so most
// cases give five numbers.
RunCounters Counted(std::int64_t good, std::int64_t bad, std::int64_t skipped, std::int64_t missing,
                    std::int64_t ioErrors, std::int64_t invalid = 0, std::int64_t notWritten = 0)
{
    RunCounters counters;
    counters.Good = good;
    counters.Bad = bad;
    counters.Skipped = skipped;
    counters.MissingFiles = missing;
    counters.IOError = ioErrors;
    counters.InvalidEntries = invalid;
    counters.NotWritten = notWritten;
    return counters;
}

} // namespace

// The success line stands only when every entry came out right; otherwise the first line names
// what went wrong, one and more in their own words.
TEST(SummaryNote, NamesWhatWentWrongInsteadOfSuccess)
{
    // SetDefaultTexts supplies the English count words the cases expect.
    MessageTexts texts;
    texts.SetDefaultTexts();
    struct Case {
        RunCounters counters;
        const char* firstLine;
    } const cases[] = {
        {Counted(3, 0, 0, 0, 0), "The task completed successfully."},
        {Counted(0, 0, 0, 0, 0), "The task completed successfully."},
        {Counted(1, 1, 0, 1, 0), "1 file failed, 1 file missing."},
        {Counted(0, 2, 0, 3, 0), "2 files failed, 3 files missing."},
        {Counted(5, 0, 1, 0, 1), "1 file skipped, 1 I/O error."},
        {Counted(5, 0, 2, 0, 2), "2 files skipped, 2 I/O errors."},
        {Counted(0, 1, 1, 1, 1, 1, 1),
         "1 file failed, 1 file skipped, 1 file missing, 1 I/O error, 1 invalid entry, 1 file not written."},
        {Counted(0, 0, 0, 0, 0, 2, 2), "2 invalid entries, 2 files not written."},
    };
    // The items appear in the order failed, skipped, missing, I/O error, invalid entry, not
    // written, with zero counts left out; Good never appears, and a run with all counts zero still
    // gets the success line.
    for (const Case& c : cases) {
        const std::string note = SummaryNote(c.counters, texts, kNote);
        // Streaming the first line into the failure message names the case that broke.
        EXPECT_EQ(note, c.firstLine + std::string("\r\nBelow you'll  find a statistic of the task.")) << c.firstLine;
    }
    // A note of one line is replaced whole; one with LF alone keeps its second line.
    EXPECT_EQ(SummaryNote(Counted(0, 1, 0, 0, 0), texts, "Done."), "1 file failed.");
    EXPECT_EQ(SummaryNote(Counted(0, 1, 0, 0, 0), texts, "Done.\nMore."), "1 file failed.\nMore.");
}

// The shipped German file words the same counts in German, one and more alike.
TEST(SummaryNote, GermanWordsWithTheShippedFile)
{
    ConfigEnvironment env;
    // ItemIndex and Filename select the German file from the source tree.
    env.WriteConfig(std::string("[Language-Setup]\nItemIndex=2\nFilename=") + QUORVANE_SOURCE_DIR +
                    "/lang/quorvane-german.nls\n");
    TestHost host;
    ConfigStore config{host};
    Language language{config};
    // The assertion stops the test if the file could not be loaded, before any German text is
    // compared.
    language.OpenLanguageFile();
    ASSERT_TRUE(language.LanguageLoaded);
    MessageTexts texts;
    texts.LoadMessageTexts(language);
    // The note comes from the language file, so its second line is the German one expected below.
    const std::string note = language.LangText("Notebook-Page#10", "LabelNote");
    struct Case {
        RunCounters counters;
        const char* firstLine;
    } const cases[] = {
        {Counted(2, 0, 0, 0, 0), "Die Aufgabe wurde erfolgreich abgeschlossen."},
        {Counted(1, 1, 0, 1, 0), "1 Datei fehlerhaft, 1 Datei fehlt."},
        {Counted(0, 2, 2, 3, 2),
         "2 Dateien fehlerhaft, 2 Dateien übersprungen, 3 Dateien fehlen, 2 Ein-/Ausgabefehler."},
        {Counted(0, 0, 0, 0, 1, 1, 2), "1 Ein-/Ausgabefehler, 1 ungültiger Eintrag, 2 Dateien nicht geschrieben."},
    };
    // The first line of each case pairs the counts with the German note's CRLF and second line.
    for (const Case& c : cases)
        EXPECT_EQ(SummaryNote(c.counters, texts, note),
                  c.firstLine + std::string("\r\nUnten finden Sie eine Statistik der Aufgabe."));
    // This checks one message text loaded from the file besides the count words.
    EXPECT_EQ(texts.Text(Msg::ResultCheckedBefore), "bereits früher geprüft");
}
