/*
 * Reads pictures with their EXIF turn applied, and writes BMP, JPEG and PNG through one helper
 * that writes to a QSaveFile and calls CommitWhole only after the encoder succeeded.
 */
#include "PictureFile.h"

#include "ModFileOps.h"

#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>

namespace {

bool WritePicture(const QImage& picture, const QString& path, const char* format, int quality) {
    if (picture.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    // PNG keeps transparency; the other formats get the picture flattened onto white first.
    if (!writer.write(qstrcmp(format, "png") == 0 ? picture : OnWhite(picture))) {
        file.cancelWriting();
        return false;
    }
    return CommitWhole(file);
}

} // namespace

QImage DecodePicture(const QString& path) {
    QImageReader reader(path);
    // The format comes from the bytes, so a file with the wrong extension still decodes.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader.read();
}

QImage OnWhite(const QImage& picture) {
    if (!picture.hasAlphaChannel())
        return picture;
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

bool WriteBmp(const QImage& picture, const QString& path) {
    return WritePicture(picture, path, "bmp", -1);
}

bool WriteJpeg(const QImage& picture, const QString& path, int quality) {
    return WritePicture(picture, path, "jpeg", quality);
}

bool WritePng(const QImage& picture, const QString& path) {
    return WritePicture(picture, path, "png", -1);
}

QString SizeInKb(const QString& path) {
    // 2047 bytes show as 1 KB, 2048 as 2, and an empty file as 1.
    return QString::number(std::max<qint64>(1, FileSize(path) / 1024));
}
