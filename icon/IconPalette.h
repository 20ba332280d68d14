#pragma once

#include <QByteArray>
#include <QRgb>
#include <array>

// The icon editor's colours. Colours here are colour numbers 0x00BBGGRR; the surfaces hold QRgb values.

// Drawing with it makes pixels transparent; the display image shows transparent pixels in it.
constexpr qint32 TransparentColour = 0xE1E1E1;
constexpr int kPaletteSize = 16;

// The palette in the order of the editor's colour cells.
constexpr std::array<qint32, kPaletteSize> kPaletteCells = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// For each cell, the colour's index in an icon file's colour table (the 16-colour palette of 4-bit bitmaps).
constexpr std::array<int, kPaletteSize> kFileIndexOfCell = {0, 4,  2,  6,  1, 5,  3,  7,
                                                            8, 12, 10, 14, 9, 13, 11, 15};

constexpr QRgb RgbOf(qint32 colour) {
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}
constexpr qint32 ColourOf(QRgb rgb) {
    return qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16;
}

// The colour of a file index.
QRgb FileColour(int fileIndex);
// The file index of the palette colour nearest to `rgb`; each palette colour maps onto itself.
int NearestFileIndex(QRgb rgb);
// The colour table of icon files: the program's resource ICO4TABLE, 16 entries of blue, green, red, 0.
QByteArray Ico4Table();
