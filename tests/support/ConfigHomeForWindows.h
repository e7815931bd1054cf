#pragma once

#include <QTemporaryDir>

// Points the program's configuration at the temporary folder, so that a window test never reads
// or writes the user's settings. The language follows LANG, which the caller sets; LC_ALL and
// LC_MESSAGES would override it.
inline void UseConfigHomeKeepingLanguage(const QTemporaryDir& home)
{
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
}

// The same, with the language English.
inline void UseConfigHome(const QTemporaryDir& home)
{
    UseConfigHomeKeepingLanguage(home);
    qputenv("LANG", "C.UTF-8");
}
