/*
 * Maps palette colours to the 4-bit colour indexes of an icon file. A compile-time table puts the
 * cells' colours in file order, FileColour reads that table, NearestFileIndex searches it, and
 * Ico4Table loads the colour table written into files.
 */
#include "IconPalette.h"

#include <QFile>

namespace {

// The cells' colours rearranged into file order.
constexpr std::array<qint32, kPaletteSize> FileOrder() {
    std::array<qint32, kPaletteSize> colours{};
    for (int cell = 0; cell < kPaletteSize; ++cell)
        colours[kFileIndexOfCell[cell]] = kPaletteCells[cell];
    return colours;
}

constexpr std::array<qint32, kPaletteSize> kFileColours = FileOrder();

int DistanceSquared(QRgb a, QRgb b) {
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

} // namespace

QRgb FileColour(int fileIndex) {
    // The mask keeps any index within the 16 entries: 17 reads entry 1.
    return RgbOf(kFileColours[fileIndex & 0x0F]);
}

int NearestFileIndex(QRgb rgb) {
    int nearest = 0;
    // The strict `<` keeps the lowest index when two colours are equally near.
    for (int index = 1; index < kPaletteSize; ++index)
        if (DistanceSquared(rgb, FileColour(index)) < DistanceSquared(rgb, FileColour(nearest)))
            nearest = index;
    return nearest;
}

QByteArray Ico4Table() {
    QFile table(":/icon/ICO4TABLE");
    // Empty when the resource cannot be opened.
    return table.open(QIODevice::ReadOnly) ? table.readAll() : QByteArray();
}
