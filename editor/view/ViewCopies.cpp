/*
 * Serves the view each file it asks for, with a JPEG whose longer side is over 1600 pixels
 * replaced by a scaled copy re-encoded at quality 90. Copies are cached under the MD5 of the
 * file's content. One thread makes a given copy while others that want it wait on the condition
 * variable and then take it from the cache. When a copy cannot be made, the file is served as it
 * is.
 */
#include "ViewCopies.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeDatabase>
#include <algorithm>

namespace {

// The longest side a photo shows with in the view: more than any screen shows of it, a page included.
constexpr int kViewLongSide = 1600;
// Larger than any photo a camera makes; a larger file is shown as a broken picture, never read.
constexpr qint64 kLargestPicture = 64LL * 1024 * 1024;

// Only the header is read for the size; content that cannot be read gives an invalid size and
// counts as not large.
bool IsLargeJpeg(const QByteArray& content) {
    QBuffer buffer;
    buffer.setData(content);
    QImageReader reader(&buffer);
    const QSize stored = reader.size();
    return reader.format() == "jpeg" && std::max(stored.width(), stored.height()) > kViewLongSide;
}

std::optional<QByteArray> MakeCopy(const QByteArray& content) {
    QBuffer source;
    source.setData(content);
    QImageReader reader(&source, "jpeg");
    reader.setAutoTransform(true);
    // The aspect ratio is kept: a 4000×3000 photo is read as 1600×1200.
    reader.setScaledSize(reader.size().scaled(kViewLongSide, kViewLongSide, Qt::KeepAspectRatio));
    const QImage picture = reader.read();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    // When a copy fails, Serve falls back to the original file.
    if (picture.isNull() || !writer.write(picture))
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<ViewCopies::Served> ViewCopies::Serve(const QString& path) {
    QFile file(path);
    // A missing file has size 0, passes the size test, and then fails to open.
    if (file.size() > kLargestPicture || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (IsLargeJpeg(content)) {
        if (std::optional<QByteArray> copy =
                CopyOf(QCryptographicHash::hash(content, QCryptographicHash::Md5), content))
            return Served{std::move(*copy), "image/jpeg"};
    }
    QByteArray type = QMimeDatabase().mimeTypeForFileNameAndData(path, content).name().toUtf8();
    return Served{std::move(content), std::move(type)};
}

std::optional<QByteArray> ViewCopies::CopyOf(const QByteArray& key, const QByteArray& content) {
    {
        std::unique_lock lock(mutex_);
        // After another thread finishes the same key, the cache is checked again, so the copy is
        // made only once.
        made_.wait(lock, [&] { return !making_.contains(key); });
        if (const QByteArray* kept = copies_.object(key))
            return *kept;
        making_.insert(key);
    }
    // The copy is made without the lock held, so copies of other content go on in parallel.
    std::optional<QByteArray> copy = MakeCopy(content);
    std::lock_guard lock(mutex_);
    making_.remove(key);
    if (copy)
        copies_.insert(key, new QByteArray(*copy), std::max<qsizetype>(1, copy->size() / 1024));
    made_.notify_all();
    return copy;
}
