/*
 * Turns language-file captions into accessible names and sets them on every child widget with a
 * matching object name.
 */
#include "shell/AccessibleNames.h"

#include "shell/WindowText.h"
#include "settings/Language.h"

#include <QRegularExpression>
#include <QWidget>

QString AccessibleNameOf(QString caption)
{
    // Removes each "&" that is not followed by another: "&File name:" gives "File name:", and
    // "Save && Quit" gives "Save & Quit".
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    caption = caption.trimmed();
    // Only one trailing colon is cut, and the second trim removes a space before it: "Name :"
    // becomes "Name".
    if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
    return caption.trimmed();
}

void ApplyAccessibleNames(QWidget& window, Language& language, const std::string& prefix,
                          std::span<const char* const> controls)
{
    for (const char* control : controls) {
        const QString name = AccessibleNameOf(WindowText(language.LangText("AccessibleNames", prefix + control)));
        // Every descendant with this object name gets the same name; when none has it, nothing
        // happens.
        for (QWidget* widget : window.findChildren<QWidget*>(QString::fromLatin1(control)))
            widget->setAccessibleName(name);
    }
}
