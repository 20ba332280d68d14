#include "ModIcons2.h"

#include "IcoMaskReader.h"
#include "IconPalette.h"

#include <QFile>
#include <QImageReader>
#include <QSaveFile>
#include <QtEndian>

namespace {

constexpr int kColourPlaneBytes = kIconSize * kIconSize / 2;
constexpr int kMaskBytes = kIconSize * kIconSize / 8;
constexpr int kBitmapHeaderBytes = 40;
constexpr int kImageBytes = kBitmapHeaderBytes + 64 + kColourPlaneBytes + kMaskBytes;

void Put16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void Put32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void PutDirectory(QByteArray& out) {
    Put16(out, 0);
    Put16(out, 1); // an icon
    Put16(out, 1); // one image
    out.append(char(kIconSize)).append(char(kIconSize)).append(char(16)).append(char(0));
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, kImageBytes);
    Put32(out, 22);
}

void PutBitmapHeader(QByteArray& out) {
    Put32(out, kBitmapHeaderBytes);
    Put32(out, kIconSize);
    Put32(out, 2 * kIconSize); // colour plane and mask
    Put16(out, 1);
    Put16(out, 4);
    for (int field = 0; field < 6; ++field)
        Put32(out, 0);
}

// 2 pixels a byte, the left one in the high half; file indexes; bottom row first.
void PutColourPlane(QByteArray& out, const QImage& plane) {
    for (int y = kIconSize - 1; y >= 0; --y)
        for (int x = 0; x < kIconSize; x += 2)
            out.append(
                char(NearestFileIndex(plane.pixel(x, y)) << 4 | NearestFileIndex(plane.pixel(x + 1, y))));
}

// 1 bit a pixel, the left one in the most significant bit; white (transparent) is 1; bottom row first.
void PutMask(QByteArray& out, const QImage& mask) {
    for (int y = kIconSize - 1; y >= 0; --y)
        for (int x = 0; x < kIconSize; x += 8) {
            int bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                bits = bits << 1 | (qGray(mask.pixel(x + bit, y)) >= 128 ? 1 : 0);
            out.append(char(bits));
        }
}

QImage Surface(QRgb fill) {
    QImage surface(kIconSize, kIconSize, QImage::Format_RGB32);
    surface.fill(fill);
    return surface;
}

// The picture's pixels at the top left of the icon: opaque in their palette colour where `mask` is black,
// transparent where it is white; pixels the picture does not reach stay as they were.
void PaintPicture(IconPlanes& planes, const QImage& picture, const QImage& mask) {
    // Colours as they are, not darkened by their own transparency.
    const QImage straight = picture.copy(0, 0, kIconSize, kIconSize).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < std::min(kIconSize, picture.height()); ++y)
        for (int x = 0; x < std::min(kIconSize, picture.width()); ++x) {
            const QRgb colour = FileColour(NearestFileIndex(straight.pixel(x, y)));
            const bool opaque = qGray(mask.pixel(x, y)) < 128;
            PaintIconPixels(planes, {{x, y}}, opaque ? ColourOf(colour) : TransparentColour);
        }
}

QImage MaskOf(const IcoMask& read) {
    QImage mask = Surface(qRgb(0, 0, 0));
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x)
            if (read.transparent[y * kIconSize + x])
                mask.setPixel(x, y, qRgb(255, 255, 255));
    return mask;
}

// A PNG-stored icon image keeps its mask in its alpha channel.
QImage MaskOfAlpha(const QImage& picture) {
    QImage mask = Surface(qRgb(255, 255, 255));
    for (int y = 0; y < std::min(kIconSize, picture.height()); ++y)
        for (int x = 0; x < std::min(kIconSize, picture.width()); ++x)
            if (qAlpha(picture.pixel(x, y)) >= 128)
                mask.setPixel(x, y, qRgb(0, 0, 0));
    return mask;
}

// A BMP file shorter than its headers say, or a GIF file without its closing byte: the decoder would fill the
// missing pixels and say nothing.
bool CutShortPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray head = file.read(34);
    if (head.startsWith("GIF8"))
        return file.seek(file.size() - 1) && file.read(1) != ";";
    if (!head.startsWith("BM"))
        return false;
    if (head.size() < 34)
        return true;
    auto u32 = [&head](int offset) {
        return qFromLittleEndian<quint32>(head.constData() + offset);
    };
    const quint16 bits = qFromLittleEndian<quint16>(head.constData() + 28);
    const qint64 width = static_cast<qint32>(u32(18));
    const qint64 height = std::abs(static_cast<qint64>(static_cast<qint32>(u32(22))));
    const quint32 compression = u32(30);
    if (compression != 0 && compression != 3) // run-length coded rows have no fixed length
        return false;
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    return file.size() < qint64{u32(10)} + rowBytes * height;
}

IcoMask ReadMaskOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return ReadIcoMask(reinterpret_cast<const unsigned char*>(bytes.constData()),
                       static_cast<std::size_t>(bytes.size()));
}

// The image of an icon file that its mask is read from.
QImage ReadIconImage(const QString& path, int index) {
    QImageReader reader(path, "ico");
    if (index > 0 && !reader.jumpToImage(index))
        return {};
    return reader.read();
}

QString UnreadableMessage(const QString& path) {
    return "The file could not be opened as a picture:\r\n" + path;
}

} // namespace

QByteArray IconFileBytes(const IconPlanes& planes) {
    QByteArray out;
    out.reserve(22 + kImageBytes);
    PutDirectory(out);
    PutBitmapHeader(out);
    out.append(Ico4Table());
    PutColourPlane(out, planes.Pic1Black);
    PutMask(out, planes.Pic2);
    return out;
}

bool WriteIconFile(const IconPlanes& planes, const QString& path) {
    const QByteArray bytes = IconFileBytes(planes);
    if (bytes.size() != 22 + kImageBytes)
        return false;
    QSaveFile file(path);
    // A short write can show only at the flush: commit alone would put the cut file in place.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
           file.commit();
}

void NormalizeMask(QImage& mask) {
    for (int x = 0; x < kIconSize; ++x)
        for (int y = 0; y < kIconSize; ++y)
            mask.setPixel(x, y, ColourOf(mask.pixel(x, y)) < 0xFEFEFF ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
}

std::optional<QImage> LoadIconMask(const QString& path) {
    const IcoMask read = ReadMaskOfFile(path);
    QImage mask;
    if (read.kind == IcoMaskKind::Mask)
        mask = MaskOf(read);
    else if (read.kind == IcoMaskKind::PngImage)
        mask = MaskOfAlpha(ReadIconImage(path, read.imageIndex));
    if (mask.isNull())
        return std::nullopt;
    NormalizeMask(mask);
    return mask;
}

OpenedPicture OpenIconPicture(const QString& path) {
    const bool isIcon = path.right(3).toUpper() == "ICO";
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QImage picture = isIcon ? ReadIconImage(path, ReadMaskOfFile(path).imageIndex) : reader.read();
    if (picture.isNull() || CutShortPicture(path))
        return {std::nullopt, UnreadableMessage(path)};
    // The picture's own transparency is the icon's, so the view shows what the saved icon will be.
    const std::optional<QImage> mask = isIcon ? LoadIconMask(path) : MaskOfAlpha(picture);
    IconPlanes planes = IconPlanes::Blank();
    if (!mask)
        return {planes, kIconMaskMessage};
    PaintPicture(planes, picture, *mask);
    return {planes, {}};
}

IconPlanes PasteIcon(const IconPlanes& planes, const QImage& bitmap) {
    IconPlanes pasted = planes;
    PaintPicture(pasted, bitmap, MaskOfAlpha(bitmap));
    return pasted;
}

bool IsRicherIcon(const QString& path) {
    QImageReader reader(path, "ico");
    if (reader.imageCount() > 1)
        return true;
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    if (image.size() != QSize(kIconSize, kIconSize))
        return true;
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool partly = qAlpha(pixel) != 0 && qAlpha(pixel) != 255;
            if (partly ||
                (qAlpha(pixel) == 255 && FileColour(NearestFileIndex(pixel)) != (pixel | 0xFF000000)))
                return true;
        }
    return false;
}
