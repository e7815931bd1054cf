#pragma once

#include <QString>

// A chooser's file-type filter as the designer files and language files write it, pairs of a
// description and its patterns separated by bars ("Text Files|*.txt;*.TXT|All Files|*.*"), in
// the form Qt's file dialogs take ("Text Files (*.txt *.TXT);;All Files (*)"). "*.*" means every
// file, also one without a dot in its name.
QString FileDialogFilter(const QString& pairs);
