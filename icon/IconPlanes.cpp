/*
 * Keeps the three IconPlanes surfaces in step. Blank fills them transparent, PaintIconPixels
 * writes each pixel on all three at once, and MoveIconImage shifts all three by the same step,
 * filling the vacated edge with each surface's own transparent value.
 */
#include "IconPlanes.h"

#include "IconPalette.h"

namespace {

QImage Surface(QRgb fill) {
    QImage surface(kIconSize, kIconSize, QImage::Format_RGB32);
    surface.fill(fill);
    return surface;
}

bool InsideIcon(QPoint pixel) {
    return pixel.x() >= 0 && pixel.y() >= 0 && pixel.x() < kIconSize && pixel.y() < kIconSize;
}

// Moves the surface's pixels by (dx, dy) and fills the vacated edge.
void Shift(QImage& surface, int dx, int dy, QRgb vacated) {
    // Reads come from the copy, because reading the surface while it is written would pick up
    // pixels already moved.
    const QImage before = surface.copy();
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            // Example: step Right (1, 0) makes x = 0 read from x = -1, which lies outside the
            // icon, so that column gets the vacated fill.
            const QPoint from(x - dx, y - dy);
            surface.setPixel(x, y, InsideIcon(from) ? before.pixel(from) : vacated);
        }
}

} // namespace

IconPlanes IconPlanes::Blank() {
    return {Surface(RgbOf(TransparentColour)), Surface(qRgb(0, 0, 0)), Surface(qRgb(255, 255, 255))};
}

void PaintIconPixels(IconPlanes& planes, const std::vector<QPoint>& pixels, qint32 colour) {
    const bool transparent = colour == TransparentColour;
    const QRgb shown = RgbOf(colour);
    // A transparent pixel keeps TransparentColour on Pic1, black on Pic1Black and white on Pic2.
    // An opaque one is the colour on both colour planes and black on Pic2.
    const QRgb plane = transparent ? qRgb(0, 0, 0) : shown;
    const QRgb mask = transparent ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    for (QPoint pixel : pixels) {
        if (!InsideIcon(pixel))
            continue;
        planes.Pic1.setPixel(pixel, shown);
        planes.Pic1Black.setPixel(pixel, plane);
        planes.Pic2.setPixel(pixel, mask);
    }
}

void MoveIconImage(IconPlanes& planes, MoveDirection direction) {
    // Indexed by the MoveDirection values 0 to 3, in the order Right, Down, Left, Up.
    constexpr QPoint kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const QPoint step = kSteps[static_cast<int>(direction)];
    Shift(planes.Pic1, step.x(), step.y(), RgbOf(TransparentColour));
    Shift(planes.Pic1Black, step.x(), step.y(), qRgb(0, 0, 0));
    Shift(planes.Pic2, step.x(), step.y(), qRgb(255, 255, 255));
}
