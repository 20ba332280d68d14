#pragma once

#include <QString>
#include <QStringList>

// Every file and folder below a folder, with size and time of change, sorted: two snapshots are equal when
// nothing below the folder was written.
QStringList FolderSnapshot(const QString& folder);
