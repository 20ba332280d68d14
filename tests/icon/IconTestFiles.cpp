#include "IconTestFiles.h"

#include "IconPalette.h"

namespace {

// Packs codes of `width` bits, least significant bit first, as GIF's LZW data does.
class BitWriter {
public:
    void Put(int code, int width) {
        for (int bit = 0; bit < width; ++bit) {
            if (used_ % 8 == 0)
                bytes_.append('\0');
            if (code >> bit & 1)
                bytes_[bytes_.size() - 1] = char(bytes_.back() | 1 << (used_ % 8));
            ++used_;
        }
    }
    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    int used_ = 0;
};

void Put16(QByteArray& out, int value) {
    out.append(char(value & 0xFF)).append(char(value >> 8 & 0xFF));
}

} // namespace

QByteArray GifBytes(const QImage& picture, const QList<QRgb>& colours) {
    QByteArray gif("GIF89a");
    Put16(gif, picture.width());
    Put16(gif, picture.height());
    gif.append(char(0x91)).append('\0').append('\0'); // a table of four colours
    for (int index = 0; index < 4; ++index)
        gif.append(char(qRed(colours.value(index))))
            .append(char(qGreen(colours.value(index))))
            .append(char(qBlue(colours.value(index))));
    gif.append(',');
    Put16(gif, 0);
    Put16(gif, 0);
    Put16(gif, picture.width());
    Put16(gif, picture.height());
    gif.append('\0').append(char(2)); // no local table; codes start at 3 bits
    // A clear code before every pixel keeps the code table from growing, so every code stays 3 bits wide.
    constexpr int kClear = 4, kEnd = 5;
    BitWriter codes;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            codes.Put(kClear, 3);
            codes.Put(static_cast<int>(colours.indexOf(picture.pixel(x, y))), 3);
        }
    codes.Put(kEnd, 3);
    for (qsizetype start = 0; start < codes.Bytes().size(); start += 255) {
        const QByteArray block = codes.Bytes().mid(start, 255);
        gif.append(char(block.size())).append(block);
    }
    gif.append('\0').append(';');
    return gif;
}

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
