/*
 * Loads the message texts from the given language for the main window.
 */
#include "MainWindowTexts.h"

#include "settings/Language.h"
#include "settings/MessageTexts.h"

void ApplyMainWindowTexts(QWidget& /*window*/, Language& language, MessageTexts& messages)
{
    messages.LoadMessageTexts(language);
}

void ApplyMainWindowIcons(QWidget& /*window*/, const ImageList& /*images*/) {}
