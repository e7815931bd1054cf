/*
 * Tests the loading of a language file chosen in the [Language-Setup] section of the
 * configuration, and the reading of texts and lists from it through Language and MessageTexts. The
 * fixture builds the store on a TestHost and the Language on that store. UseLanguageFile writes
 * the language file in the temporary folder and points the configuration at it. Tests check
 * LanguageLoaded, the texts returned, and the infos, errors and configuration errors the host
 * records, including a retry after the file is mended.
 */
#include "settings/ConfigStore.h"
#include "settings/Language.h"
#include "settings/MessageTexts.h"
#include "support/ConfigEnvironment.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace {

class LanguageTest : public ::testing::Test {
protected:
    // Configures the custom language choice with a language file of the given content.
    void UseLanguageFile(const std::string& content, const char* itemIndex = "2")
    {
        // Write returns the file's full path, which is stored as Filename and later compared with
        // reported errors.
        m_languagePath = env.Dir().Write("lang.nls", content);
        env.WriteConfig(std::string("[Language-Setup]\nItemIndex=") + itemIndex + "\nFilename=" + m_languagePath +
                        "\n");
    }

    ConfigEnvironment env;
    TestHost host;
    ConfigStore config{host};
    Language language{config};
    std::string m_languagePath;
};

// A header whose version, 2.2, is the only one accepted.
const char* kHeader = "[Info]\nVersion=2.2\n";

} // namespace

TEST_F(LanguageTest, OnlyVersionTwoPointTwoIsAccepted)
{
    struct Case {
        const char* info;
        const char* shownVersion; // nullptr: accepted
    } const cases[] = {
        {"[Info]\nVersion=2.2\n", nullptr},
        {"[Info]\nVersion=2.20\n", "2.20"},
        {"[Info]\nVersion=\" 2.2\"\n", " 2.2"},
        {"[Info]\nLanguage=Deutsch\n", "-1"},
    };
    for (const Case& c : cases) {
        host.Infos.clear();
        UseLanguageFile(c.info);
        language.OpenLanguageFile();
        EXPECT_EQ(language.LanguageLoaded, c.shownVersion == nullptr) << c.info;
        if (c.shownVersion) {
            ASSERT_EQ(host.Infos.size(), 1u);
            EXPECT_EQ(host.Infos[0], std::string("Language file is not compatible with this version of the program.\r\n"
                                                 "Version of language file is : ") +
                                         c.shownVersion + "\r\nProgram version is : 2.2");
        }
    }
}

TEST_F(LanguageTest, BuiltInChoiceOpensNoFileAndMissingFileIsReported)
{
    // Index 0 chooses the built-in texts, so no file is opened and nothing is reported.
    UseLanguageFile(kHeader, "0");
    language.OpenLanguageFile();
    EXPECT_FALSE(language.LanguageLoaded);
    EXPECT_TRUE(host.Errors.empty());

    // Index 1 with a missing file reports the path and leaves configuration checking on.
    env.WriteConfig("[Language-Setup]\nItemIndex=1\nFilename=" + (env.Dir() / "gone.nls") + "\n");
    language.OpenLanguageFile();
    EXPECT_FALSE(language.LanguageLoaded);
    ASSERT_EQ(host.Errors.size(), 1u);
    EXPECT_EQ(host.Errors[0], "Sorry cannot find languagefile\r\n" + (env.Dir() / "gone.nls"));
    EXPECT_TRUE(config.ConfigErrorCheck);

    // Reading while no file is open ends the program.
    EXPECT_THROW(language.LangText("Message", "Any"), ProgramEnded);
    EXPECT_EQ(host.Errors.back(), "Error : Language file must be open before reading !");
}

TEST_F(LanguageTest, AtSignBecomesLineBreakInTextsButNotInLists)
{
    UseLanguageFile(std::string(kHeader) + "[Message]\nTwo=first@second\n[Items]\nItem0=a@b\nItem1=c\nItem3=e\n");
    language.OpenLanguageFile();
    ASSERT_TRUE(language.LanguageLoaded);
    // In LangText each @ becomes CR LF; LangList keeps @ and stops at the missing Item2, so e is
    // never read.
    EXPECT_EQ(language.LangText("message", "TWO"), "first\r\nsecond");
    std::vector<std::string> items;
    language.LangList("Items", "Item", items);
    EXPECT_EQ(items, (std::vector<std::string>{"a@b", "c"}));
}

TEST_F(LanguageTest, MissingKeyEndsTheProgramUnlessRetried)
{
    UseLanguageFile(kHeader);
    language.OpenLanguageFile();
    // A missing key is reported as a configuration error naming the language file, then ends the
    // program.
    EXPECT_THROW(language.LangText("Message", "DupeFound"), ProgramEnded);
    ASSERT_EQ(host.ConfigErrors.size(), 1u);
    EXPECT_EQ(host.ConfigErrors[0].FileName, m_languagePath);
    EXPECT_EQ(host.ConfigErrors[0].Section, "Message");
    EXPECT_EQ(host.ConfigErrors[0].Ident, "DupeFound");

    // The user adds the key while the window is open and presses Retry.
    host.ConfigErrorAnswers = {ConfigErrorAnswer::Retry};
    // This runs before the answer is taken, so the retried read finds the key in the rewritten
    // file.
    host.BeforeConfigErrorAnswer = [&] {
        env.Dir().Write("lang.nls", std::string(kHeader) + "[Message]\nDupeFound=both\n");
    };
    EXPECT_EQ(language.LangText("Message", "DupeFound"), "both");
    EXPECT_TRUE(language.LanguageLoaded);
}

TEST_F(LanguageTest, MessageTableLoadsFromTheFileWithItsLengthRules)
{
    // MsgScanCancel is cut to 255 characters while DupeFound keeps all 300, so the length limit is
    // set per entry.
    const std::string longText(300, 'y');
    std::string content =
        std::string(kHeader) + "[Message]\nMsgScanCancel=" + longText + "\nDupeFound=" + longText + "\n";
    // Every other key of the table, so that loading runs through.
    for (const MessageTextRow& row : MessageTextTable())
        if (std::string(row.Key) != "MsgScanCancel" && std::string(row.Key) != "DupeFound")
            content += std::string("[") + row.Section + "]\n" + row.Key + "=x\n";
    UseLanguageFile(content);
    language.OpenLanguageFile();
    ASSERT_TRUE(language.LanguageLoaded);
    MessageTexts texts;
    texts.LoadMessageTexts(language);
    EXPECT_EQ(texts.Text(Msg::MsgScanCancel), std::string(255, 'y'));
    EXPECT_EQ(texts.Text(Msg::DupeFound), longText);
    EXPECT_TRUE(host.ConfigErrors.empty());

    // SetDefaultTexts replaces the loaded texts with the built-in ones; TooManyFiles has an empty
    // default.
    texts.SetDefaultTexts();
    EXPECT_EQ(texts.Text(Msg::MsgScanCancel), "Are you sure you want to cancel ?");
    EXPECT_EQ(texts.Text(Msg::TooManyFiles), "");
    EXPECT_EQ(texts.Page1.LabelPage1_Caption_common, "File Overview");
}

TEST_F(LanguageTest, LoadingStopsAtAMissingKeyAndRetryContinues)
{
    std::string content = std::string(kHeader);
    // Every key but DupeFound is written; loading stops there once, and after Retry it continues,
    // so later entries such as NewFilter_Caption still load.
    for (const MessageTextRow& row : MessageTextTable())
        if (std::string(row.Key) != "DupeFound") content += std::string("[") + row.Section + "]\n" + row.Key + "=x\n";
    UseLanguageFile(content);
    language.OpenLanguageFile();
    host.ConfigErrorAnswers = {ConfigErrorAnswer::Retry};
    host.BeforeConfigErrorAnswer = [&] { env.Dir().Write("lang.nls", content + "[Message]\nDupeFound=mended\n"); };
    MessageTexts texts;
    texts.LoadMessageTexts(language);
    ASSERT_EQ(host.ConfigErrors.size(), 1u);
    EXPECT_EQ(host.ConfigErrors[0].Ident, "DupeFound");
    EXPECT_EQ(texts.Text(Msg::DupeFound), "mended");
    EXPECT_EQ(texts.Text(Msg::NewFilter_Caption), "x");
}
