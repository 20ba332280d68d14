/*
 * Builds pictures and icon files for the icon tests, and compares an icon's surfaces with each
 * other and with a saved file. `PlanesAgree` and `MaskRows` read `Pic2` as a black-and-white mask
 * that decides how `Pic1` and `Pic1Black` must match. `WhereFileAndViewDiffer` reads a saved icon
 * back through Qt's ICO reader and matches it, pixel by pixel, against the on-screen view.
 */
#include "IconTestFiles.h"

#include "IconPalette.h"

#include <QColor>
#include <QImageReader>
#include <QtEndian>

QImage PalettePicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, RgbOf(kPaletteCells[(x / 4 + y / 4) % kPaletteSize]));
    return picture;
}

QStringList MaskRows(const IconPlanes& planes, int rows) {
    QStringList text;
    for (int y = 0; y < rows; ++y) {
        QString row;
        // Columns also run to `rows`, so the mask is read as a square from its top-left corner.
        for (int x = 0; x < rows; ++x)
            row += planes.Pic2.pixel(x, y) == qRgb(0, 0, 0) ? '#' : '.';
        text.append(row);
    }
    return text;
}

bool PlanesAgree(const IconPlanes& planes) {
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const QRgb mask = planes.Pic2.pixel(x, y);
            const bool opaque = mask == qRgb(0, 0, 0);
            if (!opaque && mask != qRgb(255, 255, 255))
                return false;
            if (opaque && planes.Pic1.pixel(x, y) != planes.Pic1Black.pixel(x, y))
                return false;
            if (!opaque && planes.Pic1Black.pixel(x, y) != qRgb(0, 0, 0))
                return false;
        }
    return true;
}

QByteArray WithSmallImageFirst(const QByteArray& icon) {
    QImage lime(16, 16, QImage::Format_ARGB32);
    lime.fill(qRgb(0, 255, 0));
    const QByteArray small = PictureBytes(lime, "ICO");
    // In a saved ICO, bytes 18 to 21 are the last four bytes of the first directory entry, after
    // the 6-byte header and 12 bytes of that entry, and hold the offset of that image's data.
    const QByteArray smallImage = small.mid(qFromLittleEndian<quint32>(small.constData() + 18));
    // `icon` is taken to hold one image, so its data starts just after its 6-byte header and
    // single 16-byte entry.
    const QByteArray image = icon.mid(22);
    auto offset = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    // Each entry keeps its own first 12 bytes and gets a new offset. The small image starts at 38
    // = 6 + 2 * 16, and the large one starts right after the small image's bytes.
    return QByteArray("\0\0\1\0\2\0", 6) + small.mid(6, 12) + offset(38) + icon.mid(6, 12) +
           offset(38 + smallImage.size()) + smallImage + image;
}

QStringList WhereFileAndViewDiffer(const QString& path, const QImage& view) {
    QImageReader reader(path, "ico");
    const QImage saved = reader.read();
    if (saved.size() != QSize(kIconSize, kIconSize))
        return {"no 32 x 32 icon in " + path};
    QStringList differences;
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const QRgb file = saved.pixel(x, y), shown = view.pixel(x, y);
            const bool clear = shown == RgbOf(TransparentColour);
            // A pixel the view shows transparent only needs zero alpha in the file. Any other
            // pixel must match exactly, with the view's alpha forced to opaque.
            if (clear ? qAlpha(file) != 0 : file != (shown | 0xFF000000))
                differences << QString("(%1, %2): file %3, view %4")
                                   .arg(x)
                                   .arg(y)
                                   .arg(qAlpha(file) == 0 ? "transparent" : QColor(file).name())
                                   .arg(clear ? "transparent" : QColor(shown).name());
        }
    return differences;
}
