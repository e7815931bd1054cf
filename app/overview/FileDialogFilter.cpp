/*
 * Turns filter pairs separated by bars into the filter syntax of Qt's file dialogs, and widens the
 * checksum-file filter with more digest patterns.
 */
#include "overview/FileDialogFilter.h"

#include <QStringList>

QString FileDialogFilter(const QString& pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    // A trailing description without patterns is dropped: "A|*.a|B" gives "A (*.a)".
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2) {
        QStringList patterns = parts.at(index + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
        filters.push_back(QStringLiteral("%1 (%2)").arg(parts.at(index), patterns.join(QLatin1Char(' '))));
    }
    return filters.join(QStringLiteral(";;"));
}

QString ChecksumFileDialogFilter(const QString& pairs)
{
    static const QString digestLists = QStringLiteral("*.sha1;*.sha256;*.sha512;*.b2;SHA*SUMS;B2SUMS");
    QStringList parts = pairs.split(QLatin1Char('|'));
    if (parts.size() < 2) return FileDialogFilter(pairs);
    parts[1] += QLatin1Char(';') + digestLists;
    // With eight parts, that is four pairs, the new pair goes in at index 6, before the last pair;
    // with two or three parts it is added at the end.
    const qsizetype lastPair = parts.size() >= 4 ? (parts.size() & ~qsizetype{1}) - 2 : parts.size();
    parts.insert(lastPair, digestLists);
    parts.insert(lastPair, QStringLiteral("SHA-1 / SHA-256 / SHA-512 / BLAKE2b"));
    return FileDialogFilter(parts.join(QLatin1Char('|')));
}
