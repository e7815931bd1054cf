/*
 * Tests the bug notice's lines and what each answer to it does.
 */
#include "host/BugNotice.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

TEST(BugNotice, NumberNineteenHasFiveLinesOthersOne)
{
    // Number 19 adds four lines to the number line, the last of which shows the value passed in;
    // other numbers give the number line alone.
    EXPECT_EQ(BugNoticeLines(19, 7),
              (std::vector<std::string>{"Fehlernummer : 19", "Unit Checkfileunit_md5",
                                        "Problem : ItemIndex wert für \"Buffergröße\" hat einen ungültigen Wert !",
                                        "Programm Ini muß einen Eintrag \"Buffersize\" mit Wert von 0 - 3 besitzen !",
                                        "ItemIndex Wert von \"Buffersize\" : 7"}));
    EXPECT_EQ(BugNoticeLines(3, 7), std::vector<std::string>{"Fehlernummer : 3"});
}

TEST(BugNotice, OkEndsTheProgramTheWindowFrameDoesNot)
{
    TestHost host;
    host.BugNoticeAnswerToGive = BugNoticeAnswer::Closed;
    // Closing the window returns normally after the notice has been recorded.
    ShowBugNotice(host, 19, -1);
    EXPECT_EQ(host.BugNotices.size(), 1u);
    host.BugNoticeAnswerToGive = BugNoticeAnswer::Ok;
    // An Ok answer ends the program by throwing ProgramEnded.
    EXPECT_THROW(ShowBugNotice(host, 19, 4), ProgramEnded);
}
