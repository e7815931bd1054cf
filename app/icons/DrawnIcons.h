#pragma once

#include <QPixmap>
#include <QString>

// The few 16-pixel pictures the program draws itself, for slots that no icon theme it is
// built from fills well: "check", "locked", "unlocked", "info" and "fallback" (the picture
// for an icon that cannot be found). A null picture for any other name.
QPixmap DrawnIcon(const QString& name);
