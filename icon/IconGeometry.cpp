#include "IconGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kViewPixels = 32 * kCellPixels;

using Cells = std::vector<QPoint>;

void SortUnique(Cells& cells) {
    auto before = [](QPoint a, QPoint b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    };
    std::sort(cells.begin(), cells.end(), before);
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
}

// The cells a round pen of `width` covers around `cell`. In half-cell units, a cell's centre lies at an even
// offset from an odd pen's centre and at an odd one from an even pen's, whose centre is the cell's top-left
// corner.
void AddPenDot(Cells& cells, QPoint cell, int width) {
    const int reach = width / 2 + 1;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const int u = 2 * dx + (width % 2 == 0 ? 1 : 0);
            const int v = 2 * dy + (width % 2 == 0 ? 1 : 0);
            if (u * u + v * v < width * width - 1)
                cells.push_back(cell + QPoint(dx, dy));
        }
}

// The cells drawn with a pen of `width` along `path`.
Cells WithPen(const Cells& path, int width) {
    if (width <= 1)
        return path;
    Cells cells;
    for (QPoint cell : path)
        AddPenDot(cells, cell, width);
    return cells;
}

// Bresenham's line from `from` towards `to`, leaving out `to`.
Cells LineCells(QPoint from, QPoint to) {
    Cells cells;
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint cell = from;
    while (cell != to) {
        cells.push_back(cell);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            cell.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            cell.ry() += stepY;
        }
    }
    return cells;
}

// The line tool's end: a difference of one cell snaps to the start's column or row, and a vertical or
// horizontal line is lengthened by one so that it includes the end cell.
QPoint LineEnd(QPoint start, QPoint end) {
    if (std::abs(end.x() - start.x()) <= 1)
        end.setX(start.x());
    if (std::abs(end.y() - start.y()) <= 1)
        end.setY(start.y());
    if (end.x() == start.x())
        end.ry() += end.y() <= start.y() ? -1 : 1;
    if (end.y() == start.y())
        end.rx() += end.x() <= start.x() ? -1 : 1;
    return end;
}

// The cells of the box with the corners `start` and `end` of a rectangle or ellipse tool: dragged right or
// down, the end cell is included.
struct Box {
    int left, top, right, bottom; // right and bottom left out

    static Box Of(QPoint start, QPoint end) {
        if (end.x() > start.x())
            end.rx() += 1;
        if (end.y() > start.y())
            end.ry() += 1;
        return {std::min(start.x(), end.x()), std::min(start.y(), end.y()), std::max(start.x(), end.x()),
                std::max(start.y(), end.y())};
    }
};

Cells RectangleBorder(const Box& box) {
    Cells cells;
    if (box.right <= box.left || box.bottom <= box.top)
        return cells;
    for (int x = box.left; x < box.right; ++x) {
        cells.push_back({x, box.top});
        cells.push_back({x, box.bottom - 1});
    }
    for (int y = box.top; y < box.bottom; ++y) {
        cells.push_back({box.left, y});
        cells.push_back({box.right - 1, y});
    }
    return cells;
}

Cells RectangleInside(const Box& box) {
    Cells cells;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            cells.push_back({x, y});
    return cells;
}

// Whether the centre of the cell lies in the ellipse inscribed in the box.
bool InEllipse(const Box& box, int x, int y) {
    if (x < box.left || x >= box.right || y < box.top || y >= box.bottom)
        return false;
    const double radiusX = (box.right - box.left) / 2.0;
    const double radiusY = (box.bottom - box.top) / 2.0;
    const double nx = (x + 0.5 - (box.left + radiusX)) / radiusX;
    const double ny = (y + 0.5 - (box.top + radiusY)) / radiusY;
    return nx * nx + ny * ny <= 1.0;
}

Cells EllipseInside(const Box& box) {
    Cells cells;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (InEllipse(box, x, y))
                cells.push_back({x, y});
    return cells;
}

// The cells of the ellipse that touch a cell outside it.
Cells EllipseBorder(const Box& box) {
    Cells cells;
    for (QPoint cell : EllipseInside(box)) {
        const int x = cell.x();
        const int y = cell.y();
        if (!InEllipse(box, x - 1, y) || !InEllipse(box, x + 1, y) || !InEllipse(box, x, y - 1) ||
            !InEllipse(box, x, y + 1))
            cells.push_back(cell);
    }
    return cells;
}

Cells Joined(Cells first, const Cells& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Cells Shape(IconTool tool, QPoint start, QPoint end, int width) {
    const Box box = Box::Of(start, end);
    switch (tool) {
    case IconTool::Line:
        return WithPen(LineCells(start, LineEnd(start, end)), width);
    case IconTool::OutlineRectangle:
        return WithPen(RectangleBorder(box), width);
    case IconTool::SolidRectangle:
        return Joined(RectangleInside(box), WithPen(RectangleBorder(box), width));
    case IconTool::OutlineEllipse:
        return WithPen(EllipseBorder(box), width);
    case IconTool::SolidEllipse:
        return Joined(EllipseInside(box), WithPen(EllipseBorder(box), width));
    }
    return {};
}

} // namespace

int SnapToCell(int pixel) {
    return std::clamp(pixel, 0, kViewPixels - 1) / kCellPixels;
}

std::vector<QPoint> ShapeCells(IconTool tool, QPoint start, QPoint end, int width) {
    // A zero-length line, whose round pen ends make a dot of the pen's width.
    Cells cells = start == end ? WithPen({start}, width) : Shape(tool, start, end, width);
    SortUnique(cells);
    return cells;
}
