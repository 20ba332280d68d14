#pragma once

#include <QByteArray>
#include <QRgb>
#include <algorithm>
#include <array>
#include <functional>
#include <utility>

// The 16 colours of an icon file's colour table, in file order.
inline constexpr std::array<QRgb, 16> kIconFileColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// A 32 x 32 icon of 16 colours in the 766-byte ICO layout the icon editor writes: the directory of one image,
// the 40-byte bitmap header, the colour table, the colour bits (bottom row first, two pixels a byte, the left
// one in the high half) and the mask (a set bit is transparent). `pixel(x, y)` gives the colour's index in
// the table, or -1 for a transparent pixel, which the colour bits hold as black.
inline QByteArray DrawnIconFile(const std::function<int(int x, int y)>& pixel) {
    QByteArray file;
    auto put = [&file](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.append(char((value >> (8 * i)) & 0xFF));
    };
    // The directory with its one entry, then the bitmap header: sizes, planes, bits per pixel, no
    // compression.
    const std::pair<quint32, int> header[] = {
        {0, 2},  {1, 2},  {1, 2},  {32, 1}, {32, 1}, {16, 1}, {0, 1}, {1, 2}, {4, 2}, {744, 4}, {22, 4},
        {40, 4}, {32, 4}, {64, 4}, {1, 2},  {4, 2},  {0, 4},  {0, 4}, {0, 4}, {0, 4}, {0, 4},   {0, 4}};
    for (const auto& [value, bytes] : header)
        put(value, bytes);
    for (QRgb colour : kIconFileColours)
        put(qBlue(colour) | qGreen(colour) << 8 | qRed(colour) << 16, 4);
    for (int y = 31; y >= 0; --y) {
        for (int x = 0; x < 32; x += 2)
            file.append(char(std::max(pixel(x, y), 0) << 4 | std::max(pixel(x + 1, y), 0)));
    }
    for (int y = 31; y >= 0; --y) {
        for (int x = 0; x < 32; x += 8) {
            int bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                bits |= (pixel(x + bit, y) < 0 ? 1 : 0) << (7 - bit);
            file.append(char(bits));
        }
    }
    return file;
}
