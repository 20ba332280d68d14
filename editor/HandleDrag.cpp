/*
 * Computes picture resizing from box geometry alone. Each Handle maps to a pull that says which
 * edges it moves, and every function here reads that same pull. A caller finds the handle under
 * the pointer, turns the pointer's movement into a size, and then places a box of that size so
 * that the side opposite the handle stays put.
 */
#include "HandleDrag.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Which way a handle moves the box's edges: -1 the left or top edge, 1 the right or bottom, 0 neither.
struct Pull {
    int x;
    int y;
};

Pull PullOf(Handle handle) {
    // The rows follow the order of the Handle enum, whose value is the index.
    static constexpr std::array<Pull, 8> kPulls = {
        {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}};
    return kPulls[std::size_t(handle)];
}

int AtLeastOne(double value) {
    return std::max(1, int(std::lround(value)));
}

} // namespace

QRect HandleSquare(const QRect& box, Handle handle) {
    const Pull pull = PullOf(handle);
    // right()+1 is the outer edge, because QRect's right() is one pixel inside: a box at x 10 with
    // width 100 puts its right handles centred on 110.
    const int x = pull.x < 0 ? box.left() : pull.x > 0 ? box.right() + 1 : box.center().x();
    const int y = pull.y < 0 ? box.top() : pull.y > 0 ? box.bottom() + 1 : box.center().y();
    return {x - kHandleSide / 2, y - kHandleSide / 2, kHandleSide, kHandleSide};
}

std::optional<Handle> HandleAt(const QRect& box, const QPoint& point) {
    for (int i = 0; i < 8; ++i) {
        // Each square is widened by 2 pixels on every side; where squares overlap on a small box,
        // the first in enum order wins.
        if (HandleSquare(box, Handle(i)).adjusted(-2, -2, 2, 2).contains(point))
            return Handle(i);
    }
    return std::nullopt;
}

QSize DraggedSize(const QSize& start, Handle handle, const QPoint& moved, Proportions proportions) {
    const Pull pull = PullOf(handle);
    // The pull's sign turns pointer movement into growth: moving right grows a right-pulled side
    // and shrinks a left-pulled one.
    const double width = std::max(1, start.width()) + pull.x * moved.x();
    const double height = std::max(1, start.height()) + pull.y * moved.y();
    if (pull.x == 0 || pull.y == 0 || proportions == Proportions::Free)
        return {AtLeastOne(pull.x ? width : start.width()), AtLeastOne(pull.y ? height : start.height())};
    // The side pulled further leads, and the other follows in proportion.
    const double xFactor = width / std::max(1, start.width());
    const double yFactor = height / std::max(1, start.height());
    // Example: 100×50 dragged BottomRight by (30, 5) gives factors 1.3 and 1.1; 1.3 is further
    // from 1, so the result is 130×65.
    const double factor = std::abs(xFactor - 1) >= std::abs(yFactor - 1) ? xFactor : yFactor;
    return {AtLeastOne(start.width() * factor), AtLeastOne(start.height() * factor)};
}

QRect DraggedBox(const QRect& start, Handle handle, const QSize& size) {
    const Pull pull = PullOf(handle);
    // Pulled edges move and the opposite ones stay: a TopLeft drag of box (10, 20, 100×50) to
    // 130×65 starts at (-20, 5).
    const int left = pull.x < 0 ? start.right() + 1 - size.width() : start.left();
    const int top = pull.y < 0 ? start.bottom() + 1 - size.height() : start.top();
    return {QPoint(left, top), size};
}
