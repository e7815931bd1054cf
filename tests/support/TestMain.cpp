#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The tests never see the user's home: HOME and XDG_CONFIG_HOME point into a temporary
// folder for the whole run, and each test that needs a configuration makes its own.
int main(int argc, char** argv)
{
    TempDir home;
    ::setenv("HOME", home.Path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    ::setenv("LANG", "C.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
