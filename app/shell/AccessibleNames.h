#pragma once

#include <QString>

#include <span>
#include <string>

class Language;
class QWidget;

// A caption as a name: without its shortcut mark and the colon that leads to a field.
QString AccessibleNameOf(QString caption);

// Gives the named controls below `window` the names that the language file holds for them in
// section "AccessibleNames", under `prefix` followed by the control's object name.
void ApplyAccessibleNames(QWidget& window, Language& language, const std::string& prefix,
                          std::span<const char* const> controls);
