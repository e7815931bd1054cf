#include "overview/FileDialogFilter.h"

#include <QStringList>

QString FileDialogFilter(const QString& pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2) {
        QStringList patterns = parts.at(index + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
        filters.push_back(QStringLiteral("%1 (%2)").arg(parts.at(index), patterns.join(QLatin1Char(' '))));
    }
    return filters.join(QStringLiteral(";;"));
}
