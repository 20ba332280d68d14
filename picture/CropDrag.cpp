#include "CropDrag.h"

#include "ModPics.h"

#include <algorithm>
#include <cmath>

namespace {

// Halves go to the even neighbour, as the toolbar's figures always showed them.
int Whole(float value) {
    return int(std::nearbyint(value));
}

QRect Outline(float x1, float y1, float x2, float y2) {
    return QRect(QPoint(Whole(x1), Whole(y1)), QPoint(Whole(x2), Whole(y2))).normalized();
}

float Clamped(float value, int extent) {
    return std::clamp(value, 0.0f, float(std::max(extent - 1, 0)));
}

} // namespace

CropView CropDrag::Press(QPointF at) {
    pics_.CropDefined = false;
    pics_.CropX2 = pics_.CropY2 = 0;
    pics_.CropX1 = float(at.x());
    pics_.CropY1 = float(at.y());
    pics_.CropDragging = true;
    return {std::nullopt, QString()};
}

std::optional<CropView> CropDrag::Move(QPointF at) {
    if (!pics_.CropDragging)
        return std::nullopt;
    const float x = float(at.x()), y = float(at.y());
    const QString size = QString::number(Whole(std::abs(pics_.CropX1 - x))) + " X " +
                         QString::number(Whole(std::abs(pics_.CropY1 - y)));
    return CropView{Outline(pics_.CropX1, pics_.CropY1, x, y), size};
}

CropView CropDrag::Release(QPointF at, QSize picture) {
    const float x = float(at.x()), y = float(at.y());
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
