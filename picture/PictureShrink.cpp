#include "PictureShrink.h"

#include "ModFileOps.h"
#include "PictureFile.h"

#include <QImageReader>
#include <QPainter>

bool IsHeavyForSending(const QString& path) {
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
    // JPEG has no transparency: what was see-through shows the white of a page, not black.
    QImage copy(size, QImage::Format_RGB32);
    copy.fill(Qt::white);
    QPainter painter(&copy);
    painter.drawImage(0, 0, picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.end();
    if (!WriteJpeg(copy, target, kSendingQuality))
        return {};
    return {true, size.width(), size.height(), FileSize(source), FileSize(target)};
}
