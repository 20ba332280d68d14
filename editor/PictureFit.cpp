/*
 * Sizes for pictures going into a page: the widest allowed from the settings, a proportional fit
 * to that width, and the size after the file's orientation.
 */
#include "PictureFit.h"

#include "SettingsStore.h"

#include <QImageIOHandler>
#include <QImageReader>
#include <algorithm>

int FitWidth(const SettingsStore& settings) {
    bool number = false;
    const int width = settings.read(SettingsStore::kSettings, kFitWidthKey, "").toInt(&number);
    // Text that is no number, zero or negative gives 640.
    return number && width > 0 ? width : kDefaultFitWidth;
}

QSize FittedSize(const QSize& natural, int maxWidth) {
    if (natural.width() <= maxWidth)
        return natural;
    // Rounded, in 64 bits: 1000 x 750 into 640 gives (750 * 640 + 500) / 1000 = 480.
    const qint64 height = (qint64(natural.height()) * maxWidth + natural.width() / 2) / natural.width();
    // A 10000 x 3 picture would round to height 0, so it is kept at 1.
    return {maxWidth, int(std::max<qint64>(1, height))};
}

std::optional<QSize> ShownSize(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize stored = reader.size();
    if (!stored.isValid())
        return std::nullopt;
    // Orientations 5 to 8 stand the picture on its side.
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? stored.transposed()
                                                                                     : stored;
}
