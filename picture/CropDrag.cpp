/*
 * Turns presses, moves and releases on the picture into the crop corners stored in the shared
 * ModPics fields, together with the flags CropDragging and CropDefined. Press stores the first
 * corner and starts a drag. Move only reports an outline and size text while the drag runs.
 * Release stores the second corner and marks the rectangle defined, unless it has no width or no
 * height.
 */
#include "CropDrag.h"

#include "ModPics.h"

#include <algorithm>
#include <cmath>

namespace {

// The picture pixel under a point: its column and row.
float Cell(double coordinate) {
    // floor rather than truncation, so a point at -0.5 falls in column -1 before clamping.
    return float(std::floor(coordinate));
}

int Whole(float value) {
    return int(std::nearbyint(value));
}

float Clamped(float cell, int extent) {
    // For a picture of width 0, every column clamps to 0.
    return std::clamp(cell, 0.0f, float(std::max(extent - 1, 0)));
}

// Both corner pixels belong to the rectangle.
QRect Outline(float x1, float y1, float x2, float y2) {
    return QRect(QPoint(Whole(x1), Whole(y1)), QPoint(Whole(x2), Whole(y2))).normalized();
}

// Pixels from one corner to the other, both counted; none without extent, as then there is no rectangle.
int Extent(float from, float to) {
    // Example: corners 10 and 129 give 120.
    return from == to ? 0 : Whole(std::abs(from - to)) + 1;
}

} // namespace

CropView CropDrag::Press(QPointF at) {
    pics_.CropDefined = false;
    pics_.CropX2 = pics_.CropY2 = 0;
    pics_.CropX1 = Cell(at.x());
    pics_.CropY1 = Cell(at.y());
    pics_.CropDragging = true;
    return {std::nullopt, QString()};
}

std::optional<CropView> CropDrag::Move(QPointF at, QSize picture) {
    if (!pics_.CropDragging)
        return std::nullopt;
    const float x = Clamped(Cell(at.x()), picture.width()), y = Clamped(Cell(at.y()), picture.height());
    const QString size =
        QString::number(Extent(pics_.CropX1, x)) + " X " + QString::number(Extent(pics_.CropY1, y));
    return CropView{Outline(pics_.CropX1, pics_.CropY1, x, y), size};
}

CropView CropDrag::Release(QPointF at, QSize picture) {
    const float x = Clamped(Cell(at.x()), picture.width()), y = Clamped(Cell(at.y()), picture.height());
    if (x == pics_.CropX1 || y == pics_.CropY1) {
        pics_.CropDragging = false;
        return {};
    }
    if (pics_.CropDragging) {
        pics_.CropX2 = x;
        pics_.CropY2 = y;
    }
    pics_.CropX1 = Clamped(pics_.CropX1, picture.width());
    pics_.CropX2 = Clamped(pics_.CropX2, picture.width());
    pics_.CropY1 = Clamped(pics_.CropY1, picture.height());
    pics_.CropY2 = Clamped(pics_.CropY2, picture.height());
    pics_.CropDragging = false;
    pics_.CropDefined = true;
    return {Outline(pics_.CropX1, pics_.CropY1, pics_.CropX2, pics_.CropY2), std::nullopt};
}
