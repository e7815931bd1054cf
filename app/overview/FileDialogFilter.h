#pragma once

#include <QString>

// A chooser's file-type filter as the designer files and language files write it, pairs of a
// description and its patterns separated by bars ("Text Files|*.txt;*.TXT|All Files|*.*"), in
// the form Qt's file dialogs take ("Text Files (*.txt *.TXT);;All Files (*)"). "*.*" means every
// file, also one without a dot in its name.
QString FileDialogFilter(const QString& pairs);

// The checksum-file chooser's filter: FileDialogFilter of the language's pairs, with the lists of
// the longer digests (which the language files predate) added to the first pair, that of every
// supported file, and as a pair of their own before the last, that of every file.
QString ChecksumFileDialogFilter(const QString& pairs);
