// The handles around a picture: which one is under the pointer, and the size a drag of it makes.
#include "HandleDrag.h"

#include <gtest/gtest.h>

namespace {

// One drag, always from the box at (100, 50) of 200 x 100: the handle pulled, how far the pointer
// moved, and the size and box DraggedSize and DraggedBox must give.
struct DragCase {
    const char* name;
    Handle handle;
    QPoint moved;
    Proportions proportions;
    QSize size;
    QRect box; // where the picture then stands, started at (100, 50) 200 x 100
};

class HandleDragTest : public testing::TestWithParam<DragCase> {};

TEST_P(HandleDragTest, SizeAndPlace) {
    const DragCase& c = GetParam();
    const QRect start(100, 50, 200, 100);
    // DraggedBox is given the computed size, not the expected one, so a wrong size also shows up
    // as a wrong box.
    const QSize size = DraggedSize(start.size(), c.handle, c.moved, c.proportions);
    EXPECT_EQ(size, c.size);
    EXPECT_EQ(DraggedBox(start, c.handle, size), c.box);
}

// With the corner and proportions kept, {60, 10} makes the width 260 and the height half of that,
// 130; {10, 50} lets the height win at 150, and the width follows at 300. The top left corner
// moved by 100 shrinks the box to 100 x 50 and moves it so the far corner stays at (300, 150). An
// edge changes only its own side, whether proportions are kept or not, and a shrink past zero
// stops at 1 x 1.
INSTANTIATE_TEST_SUITE_P(
    Editor, HandleDragTest,
    testing::Values(
        DragCase{"CornerKeepsProportions",
                 Handle::BottomRight,
                 {60, 10},
                 Proportions::Kept,
                 {260, 130},
                 {100, 50, 260, 130}},
        DragCase{"CornerFollowsTheFurtherSide",
                 Handle::BottomRight,
                 {10, 50},
                 Proportions::Kept,
                 {300, 150},
                 {100, 50, 300, 150}},
        DragCase{"ShiftFreesTheCorner",
                 Handle::BottomRight,
                 {60, 10},
                 Proportions::Free,
                 {260, 110},
                 {100, 50, 260, 110}},
        DragCase{"TopLeftCornerSmaller",
                 Handle::TopLeft,
                 {100, 0},
                 Proportions::Kept,
                 {100, 50},
                 {200, 100, 100, 50}},
        DragCase{
            "RightEdgeOneSide", Handle::Right, {50, 30}, Proportions::Kept, {250, 100}, {100, 50, 250, 100}},
        DragCase{
            "TopEdgeOneSide", Handle::Top, {40, -20}, Proportions::Kept, {200, 120}, {100, 30, 200, 120}},
        DragCase{
            "LeftEdgeOneSide", Handle::Left, {-30, 0}, Proportions::Free, {230, 100}, {70, 50, 230, 100}},
        DragCase{"NeverBelowAPixel",
                 Handle::BottomRight,
                 {-500, -500},
                 Proportions::Free,
                 {1, 1},
                 {100, 50, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HandleAt, FindsTheHandleUnderThePointer) {
    const QRect box(100, 50, 200, 100);
    // (300, 150) lies one pixel past QRect::bottomRight(), which is (299, 149) here, so the corner
    // handle is found at the box's outer edge.
    EXPECT_EQ(HandleAt(box, {300, 150}), Handle::BottomRight);
    EXPECT_EQ(HandleAt(box, {101, 51}), Handle::TopLeft);
    EXPECT_EQ(HandleAt(box, {200, 150}), Handle::Bottom);
    EXPECT_EQ(HandleAt(box, {300, 100}), Handle::Right);
    EXPECT_EQ(HandleAt(box, {200, 100}), std::nullopt) << "the middle of the picture is no handle";
}

} // namespace
