#pragma once

class ImageList;
class Language;
class MessageTexts;
class QWidget;

// Both routines find the controls among the window's descendants by object name (widgets,
// menus as QMenu, menu items as QAction) and set every control of the name; a name the window
// does not hold is passed over.

// Puts the language file's texts onto the main window's controls. The message texts are loaded
// first. Every text is read whether or not its control is there, so a file lacking one is
// reported the same way in every window state.
// Texts that are no control's caption are kept in `messages` for the code that shows them:
// the File Overview's captions and notes in `Page1`, the file dialogs' titles and filter in
// `Dialogs`. A list view's column captions go to its model's horizontal header data (a tree
// widget's header item); a choice box's items are replaced without a change signal.
void ApplyMainWindowTexts(QWidget& window, Language& language, MessageTexts& messages);

// Puts the icon set's pictures onto the main window's buttons, legend pictures and menu items.
void ApplyMainWindowIcons(QWidget& window, const ImageList& images);
