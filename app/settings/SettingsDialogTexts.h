#pragma once

class Language;
class QWidget;

// Puts the language file's texts onto the settings dialog (sections "Setup", "Setup-TAB#0" to
// "Setup-Tab#7"). The character-encoding list, the language information and the file choosers'
// titles and filters are the dialog's own.
void ApplySettingsDialogTexts(QWidget& dialog, Language& language);
