#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// The sizing of a picture by the handles around it, without a window: which handle lies at a point, and the
// size a drag of one makes. A corner keeps the picture's proportions unless they are freed (Shift); an edge
// changes its one side.

enum class Handle { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };
enum class Proportions { Kept, Free };

constexpr int kHandleSide = 8;

// The square of a handle on the picture's box.
QRect HandleSquare(const QRect& box, Handle handle);
std::optional<Handle> HandleAt(const QRect& box, const QPoint& point);

// The size after the pointer moved by `moved` from where the drag of `handle` began; at least a pixel a side.
QSize DraggedSize(const QSize& start, Handle handle, const QPoint& moved, Proportions proportions);

// Where the picture of that size stands while the handle is dragged: the opposite corner or edge stays.
QRect DraggedBox(const QRect& start, Handle handle, const QSize& size);
