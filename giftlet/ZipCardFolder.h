#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// The archive writer's results. Every value but Written is a failure; FileNotReadable is the one the user is
// told about apart from the others.
enum class ZipResult : int {
    Written = 0,
    WriteFailed = 14,
    TooManyFiles = 16,
    FileNotReadable = 18,
    Cancelled = 32,
    WriterUnavailable = 100,
};

// Told how far the archive is written (0 to 1, reaching 1 when it is complete) and asked, as often, whether
// to stop. Either may be empty.
struct ZipProgress {
    std::function<void(double)> advanced;
    std::function<bool()> cancelled;
};

// At most this many files go into one archive.
constexpr int kMaxArchiveFiles = 99;

// Writes `projectFolder`/card.zip holding each file of `names` (bare names in that folder) as one entry of
// the same name: Deflate at the highest level, or stored where a trial on the file's start saves less than 1%
// (pictures, mostly); no encryption, nothing that
// needs more than version 2.0 to extract (PKWARE APPNOTE). A failed or cancelled write leaves no card.zip
// behind.
ZipResult ZipCardFolder(const QString& projectFolder, const QStringList& names,
                        const ZipProgress& progress = {});

// What ZipCardFolder makes of a file, in bytes of card.zip: its local and central headers with the name, and
// the data stored or deflated as ZipCardFolder decides. The end record comes once, kArchiveEndRecordSize.
qint64 ArchivedFileSize(const QString& name, const QString& path);
qint64 ArchivedDataSize(const QString& name, const QByteArray& data);
constexpr qint64 kArchiveEndRecordSize = 22;
