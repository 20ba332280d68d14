/*
 * Tests whether a picture is heavy to send and writes a smaller JPEG copy of it.
 */
#include "PictureShrink.h"

#include "ModFileOps.h"
#include "PictureFile.h"

#include <QImageReader>

bool IsHeavyForSending(const QString& path) {
    // The size comes from the header without decoding; a quarter turn from EXIF would not change
    // the long side.
    const QSize size = QImageReader(path).size();
    return std::max(size.width(), size.height()) > kSendingLongSide || FileSize(path) > kSendingFileBytes;
}

ShrinkOutcome ShrinkForSending(const QString& source, const QString& target) {
    const QImage picture = DecodePicture(source);
    if (picture.isNull())
        return {};
    QSize size = picture.size();
    if (std::max(size.width(), size.height()) > kSendingLongSide)
        size.scale(kSendingLongSide, kSendingLongSide, Qt::KeepAspectRatio);
    if (!WriteJpeg(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), target,
                   kSendingQuality))
        return {};
    return {true, size.width(), size.height(), FileSize(source), FileSize(target)};
}
