/*
 * Turns a text pixel map into an ARGB32 image. The file is split at each newline, and blank lines
 * and "#" lines are dropped. The first kept line sets the width and the number of kept lines sets
 * the height. PixelColour maps each character to a colour. An unreadable file, a row of another
 * length or an unknown character (a "\r" left by CRLF line ends too) gives a null image.
 */
#include "PixelMap.h"

#include "IconPalette.h"

#include <QFile>
#include <QList>

namespace {

// The colour of one character of the map; false for a character that is no pixel.
bool PixelColour(char pixel, QRgb& colour) {
    if (pixel == '.') {
        colour = qRgba(0, 0, 0, 0);
        return true;
    }
    // Only lower-case hex digits count: "A" to "F" fall to -1 and make the whole map malformed.
    const int index = pixel >= '0' && pixel <= '9'   ? pixel - '0'
                      : pixel >= 'a' && pixel <= 'f' ? pixel - 'a' + 10
                                                     : -1;
    if (index < 0)
        return false;
    colour = FileColour(index);
    return true;
}

} // namespace

QImage PixelMapImage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> rows;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            rows.append(line);
    if (rows.isEmpty())
        return {};
    QImage picture(static_cast<int>(rows.first().size()), static_cast<int>(rows.size()),
                   QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        if (rows[y].size() != picture.width())
            return {};
        for (int x = 0; x < picture.width(); ++x) {
            QRgb colour;
            if (!PixelColour(rows[y][x], colour))
                return {};
            picture.setPixel(x, y, colour);
        }
    }
    return picture;
}
