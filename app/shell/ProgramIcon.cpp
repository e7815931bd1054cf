#include "shell/ProgramIcon.h"

#include <QDirIterator>

QIcon ProgramIcon()
{
    // The pictures live in the library's resources, which a static library must load by name.
    Q_INIT_RESOURCE(programicon);
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/programicon"));
    while (pictures.hasNext()) icon.addFile(pictures.next());
    return icon;
}
