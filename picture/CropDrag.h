#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class ModPics;

// What the picture window shows of a crop rectangle being dragged: its outline on the picture, through both
// corners (none: nothing drawn) and the size text of `LabCropSize` (none: the text stays as it is).
struct CropView {
    std::optional<QRect> outline;
    std::optional<QString> sizeText;
};

// The mouse on the picture `Pic` defines the crop rectangle that `CropPicture` takes. Positions are in
// picture pixels (fractions where the picture is shown smaller); the pixel under the press and the one under
// the release both belong to the rectangle, so it reaches the last column and row. Any mouse button drags.
class CropDrag {
public:
    explicit CropDrag(ModPics& pics) : pics_(pics) {}

    // Forgets the rectangle before and starts a new one at `at`.
    CropView Press(QPointF at);
    // None while no drag runs; otherwise the outline to `at` and the size a crop would keep, "120 X 80".
    std::optional<CropView> Move(QPointF at, QSize picture);
    // Defines the rectangle, its corners clamped into the picture, unless the drag had no extent in one
    // direction: then there is none.
    CropView Release(QPointF at, QSize picture);

private:
    ModPics& pics_;
};
