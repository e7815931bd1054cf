#pragma once

class ImageList;
class Language;
class MessageTexts;
class QWidget;

// Puts the language file's texts onto the main window's controls, found by their object names.
// The message texts are loaded first.
void ApplyMainWindowTexts(QWidget& window, Language& language, MessageTexts& messages);

// Puts the icon set's pictures onto the main window's buttons, legend pictures and menus.
void ApplyMainWindowIcons(QWidget& window, const ImageList& images);
