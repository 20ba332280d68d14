/*
 * Builds test pictures whose pixels are fixed by their position, a colour or a seeded generator,
 * so every run gets the same pixels, and encodes them as JPEG, PNG or GIF bytes.
 * WithExifOrientation, DamagedJpeg and NoiseStartingAs then shape encoded bytes, and GifBytes
 * writes a four-colour GIF by hand, packing its codes through BitWriter.
 */
#include "TestPictures.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

QImage PositionPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 4) % 256, (y * 4) % 256, 0));
    }
    return picture;
}

QImage FilledPicture(int width, int height, QColor color) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

QImage NoisePicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    // A fixed seed gives the same noise on every call.
    quint32 seed = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top 24 bits of the state become the RGB value.
            picture.setPixel(x, y, seed >> 8);
        }
    }
    return picture;
}

QImage PhotoPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // Seed 7 makes the grain the same on every run.
    QRandomGenerator random{7};
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grain = int(random.bounded(32));
            // Each channel is a gradient plus grain from 0 to 31, wrapped by & 255: with width
            // 100, x = 99 gives 252, and a grain of 10 gives 262 & 255 = 6.
            line[x] = qRgb((x * 255 / width + grain) & 255, (y * 255 / height + grain) & 255,
                           ((x + y) * 127 / (width + height) + grain) & 255);
        }
    }
    return image;
}

QByteArray PictureBytes(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

QByteArray JpegBytes(const QImage& picture, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The quality lets tests choose how strongly the picture is compressed.
    picture.save(&buffer, "JPEG", quality);
    return bytes;
}

QByteArray WithExifOrientation(const QByteArray& jpeg, int orientation) {
    // APP1 "Exif": a little-endian TIFF header and one IFD with the Orientation tag (0x0112, SHORT).
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("II\x2A\x00\x08\x00\x00\x00", 8);
    exif += QByteArray("\x01\x00", 2);
    exif += QByteArray("\x12\x01\x03\x00\x01\x00\x00\x00", 8);
    exif += char(orientation);
    exif += QByteArray(3, '\0');
    exif += QByteArray(4, '\0');
    QByteArray segment("\xFF\xE1", 2);
    // The length counts the exif data plus its own two bytes, big-endian as JPEG segments require.
    const quint16 length = qToBigEndian<quint16>(quint16(exif.size() + 2));
    segment += QByteArray(reinterpret_cast<const char*>(&length), 2) + exif;
    // The segment goes right after the file's first two bytes, so it comes before every segment
    // the encoder wrote.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray DamagedJpeg() {
    QByteArray bytes("\xFF\xD8\xFF\xE0", 4);
    for (int i = 0; i < 400; ++i)
        bytes += char((i * 37) % 251);
    return bytes;
}

void WritePictureFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

namespace {

// Packs codes of `width` bits, least significant bit first, as GIF's LZW data does.
class BitWriter {
public:
    // A new byte is appended whenever used_ reaches a byte boundary, and each bit goes to position
    // used_ % 8: Put(4, 3) then Put(1, 3) gives one byte 0x0C.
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

QByteArray GifBytes(const QImage& picture, const QList<QRgb>& colours, std::optional<int> transparent) {
    QByteArray gif("GIF89a");
    Put16(gif, picture.width());
    Put16(gif, picture.height());
    gif.append(char(0x91)).append('\0').append('\0'); // a table of four colours
    for (int index = 0; index < 4; ++index)
        gif.append(char(qRed(colours.value(index))))
            .append(char(qGreen(colours.value(index))))
            .append(char(qBlue(colours.value(index))));
    if (transparent) // a graphic control extension naming the see-through colour
        gif.append("\x21\xF9\x04\x01\0\0", 6).append(char(*transparent)).append('\0');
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
            // Each pixel costs 6 bits: a 10 by 10 picture needs 600 bits plus 3 for the end code,
            // which makes 76 bytes in one block.
            codes.Put(kClear, 3);
            codes.Put(static_cast<int>(colours.indexOf(picture.pixel(x, y))), 3);
        }
    codes.Put(kEnd, 3);
    // Image data goes out in sub-blocks of at most 255 bytes, each led by its size.
    for (qsizetype start = 0; start < codes.Bytes().size(); start += 255) {
        const QByteArray block = codes.Bytes().mid(start, 255);
        gif.append(char(block.size())).append(block);
    }
    // The zero-length block ends the image data and ';' ends the file.
    gif.append('\0').append(';');
    return gif;
}

QByteArray NoiseStartingAs(const char* format, int size, quint32 seed) {
    QByteArray bytes(size, '\0');
    // Only size / 4 whole words are filled: with size 10, 8 bytes get noise and the last 2 stay
    // zero.
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    const QByteArray start =
        qstrcmp(format, "PNG") == 0 ? QByteArray("\x89PNG\r\n\x1a\n") : QByteArray("\xFF\xD8\xFF");
    // The format's opening bytes overwrite the start, so the data looks like that format at first.
    return bytes.replace(0, start.size(), start);
}
