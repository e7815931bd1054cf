#pragma once

#include "base/Text.h"

#include <QString>

#include <string>

// A text of the program (built in or from the language file) as a widget shows it: Qt breaks
// lines at LF alone, and the CR of a CR LF would show as a blank.
inline QString WindowText(const std::string& text)
{
    return QString::fromStdString(ReplaceAll(text, "\r\n", "\n"));
}
