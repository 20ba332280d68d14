/*
 * Walks the folder recursively with QDirIterator, turns each entry into one line of path, size and
 * change time, and sorts the lines because the iterator's order is not fixed.
 */
#include "FolderSnapshot.h"

#include <QDateTime>
#include <QDirIterator>

QStringList FolderSnapshot(const QString& folder) {
    QStringList entries;
    // Hidden and system entries are included, so a written dot-file also changes the snapshot.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Milliseconds in the time let a write within the same second still change the line.
        entries << info.filePath() + ' ' + QString::number(info.size()) + ' ' +
                       info.lastModified().toString(Qt::ISODateWithMs);
    }
    entries.sort();
    return entries;
}
