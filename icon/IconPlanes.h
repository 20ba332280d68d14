#pragma once

#include <QImage>
#include <QPoint>
#include <vector>

constexpr int kIconSize = 32;

// The icon in memory: three 32 x 32 surfaces changed together, so that for every pixel `Pic2` is black
// exactly when it is opaque, and then `Pic1` and `Pic1Black` hold the same palette colour.
struct IconPlanes {
    QImage Pic1;      // the display image: a pixel drawn transparent shows TransparentColour
    QImage Pic1Black; // the colour plane of the file: transparent pixels black
    QImage Pic2;      // the mask of the file: opaque black, transparent white

    // The blank icon: every pixel transparent.
    static IconPlanes Blank();
    bool operator==(const IconPlanes& other) const = default;
};

// Sets the pixels on the three surfaces in `colour` (a colour number), or transparent when it is
// TransparentColour. Pixels outside the icon are left out.
void PaintIconPixels(IconPlanes& planes, const std::vector<QPoint>& pixels, qint32 colour);

enum class MoveDirection { Right = 0, Down = 1, Left = 2, Up = 3 };

// Shifts the icon one pixel; the vacated edge becomes transparent, what is pushed over the other edge is
// lost.
void MoveIconImage(IconPlanes& planes, MoveDirection direction);
