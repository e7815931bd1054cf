/*
 * Checks the system's text for an errno value, the rule that a name is hidden when its last part
 * (trailing slashes aside) starts with a dot and is not . or .., and conversion of a Unix time to
 * a local DOS date and time.
 */
#include "platform/FileAttributes.h"
#include "platform/LocalClock.h"
#include "platform/SystemErrorText.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(SystemErrorText, TheSystemsTextForErrno)
{
    EXPECT_EQ(SystemErrorText(ENOENT), "No such file or directory");
    EXPECT_EQ(SystemErrorText(EACCES), "Permission denied");
    EXPECT_FALSE(SystemErrorText(99999).empty());
}

TEST(FileAttributes, HiddenMeansALeadingDot)
{
    for (const char* path : {".x", "/a/.x", "/a/.x/", ".x//"}) EXPECT_TRUE(IsHiddenName(path)) << path;
    for (const char* path : {"x", "/a/x", "/.a/x", ".", "..", "/a/..", "/", ""})
        EXPECT_FALSE(IsHiddenName(path)) << path;
}

TEST(LocalClock, DosStampHoldsOnly1980To2107)
{
    LocalDateTime moment;
    EXPECT_FALSE(DosLocalTime(0, moment)); // 1970
    // Mid-1990 and mid-2090 are inside the range in every time zone.
    ASSERT_TRUE(DosLocalTime(646747203, moment));
    EXPECT_EQ(moment.Year, 1990);
    // A DOS time keeps seconds in two-second steps, so every converted second is even.
    EXPECT_EQ(moment.Second % 2, 0);
    EXPECT_TRUE(DosLocalTime(3802000000, moment));
    EXPECT_FALSE(DosLocalTime(4420000000, moment)); // 2110
}

} // namespace
