#pragma once

class Language;
class QWidget;

// Puts the language file's texts onto the settings dialog (sections "Setup", "Setup-TAB#0" to
// "Setup-Tab#7"). The character-encoding list and the language information are the dialog's own.
void ApplySettingsDialogTexts(QWidget& dialog, Language& language);
