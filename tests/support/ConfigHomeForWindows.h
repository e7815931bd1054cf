#pragma once

#include <QTemporaryDir>

// Points the program's configuration at the temporary folder and its language at English, so
// that a window test never reads or writes the user's settings.
inline void UseConfigHome(const QTemporaryDir& home)
{
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("LANG", "C.UTF-8");
}
