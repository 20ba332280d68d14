#pragma once

#include <QPoint>
#include <vector>

// The cells that the editor's tools set, by the old platform's raster rules: a line leaves out its end point;
// a box covers from the smaller to the larger coordinate with the larger edge left out.

constexpr int kCellPixels = 7; // screen pixels per icon cell in the zoomed view

enum class IconTool {
    Line = 0,
    OutlineRectangle = 1,
    SolidRectangle = 2,
    OutlineEllipse = 3,
    SolidEllipse = 4
};

// The icon cell of a pixel of the zoomed view, per axis; points outside the view go to the nearest edge cell.
int SnapToCell(int pixel);

// What a press at cell `start` and a release at cell `end` draw with `tool` and a pen of `width` (1 to 4): a
// dot when both are the same cell, otherwise the tool's shape. The cells may reach outside the icon.
std::vector<QPoint> ShapeCells(IconTool tool, QPoint start, QPoint end, int width);
