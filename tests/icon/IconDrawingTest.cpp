// Drawing in the zoomed view: what a press and a release at cells of the view leave on the icon.
#include "IconMaker.h"
#include "IconTestFiles.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

constexpr qint32 kRed = 0x0000FF;
constexpr qint32 kNavy = 0x800000;

// The middle pixel of a cell of the zoomed view.
QPoint PixelOf(QPoint cell) {
    return cell * kCellPixels + QPoint(3, 3);
}

struct DrawCase {
    const char* name;
    IconTool tool;
    int width;
    QPoint start, end;
    QStringList mask; // the top-left 12 x 12 of the icon after the step
};

class IconDrawingTest : public testing::TestWithParam<DrawCase> {
protected:
    void Draw(QPoint start, QPoint end, Qt::MouseButton button = Qt::LeftButton) {
        maker_.Press(button, PixelOf(start));
        maker_.Drag(button, PixelOf(end));
        maker_.Release(button, PixelOf(end));
    }

    ScriptedDialogs dialogs_;
    IconMaker maker_{dialogs_};
};

TEST_P(IconDrawingTest, StepSetsTheCellsOnAllThreeSurfaces) {
    const DrawCase& step = GetParam();
    maker_.SelectTool(step.tool);
    maker_.SelectLineWidth(step.width);
    maker_.SelectColour(kNavy);
    Draw(step.start, step.end);
    EXPECT_EQ(MaskRows(maker_.Planes(), 12), step.mask);
    EXPECT_TRUE(PlanesAgree(maker_.Planes()));
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x)
            if (maker_.Planes().Pic2.pixel(x, y) == qRgb(0, 0, 0)) {
                ASSERT_EQ(maker_.Planes().Pic1.pixel(x, y), RgbOf(kNavy)) << x << "," << y;
            }
    EXPECT_TRUE(maker_.UndoEnabled());
    EXPECT_EQ(maker_.PicBig(), maker_.Planes().Pic1.scaled(224, 224))
        << "the view shows the icon, no preview";
}

const DrawCase kDrawCases[] = {
    {"DotOfWidth1",
     IconTool::SolidEllipse,
     1,
     {5, 5},
     {5, 5},
     {"............", "............", "............", "............", "............", ".....#......",
      "............", "............", "............", "............", "............", "............"}},
    {"RoundDotOfWidth3",
     IconTool::Line,
     3,
     {5, 5},
     {5, 5},
     {"............", "............", "............", "............", ".....#......", "....###.....",
      ".....#......", "............", "............", "............", "............", "............"}},
    {"RoundDotOfWidth4",
     IconTool::Line,
     4,
     {5, 5},
     {5, 5},
     {"............", "............", "............", "....##......", "...####.....", "...####.....",
      "....##......", "............", "............", "............", "............", "............"}},
    {"VerticalLineIncludesItsEndCell",
     IconTool::Line,
     1,
     {4, 4},
     {4, 9},
     {"............", "............", "............", "............", "....#.......", "....#.......",
      "....#.......", "....#.......", "....#.......", "....#.......", "............", "............"}},
    {"OneCellOffSnapsToTheColumn",
     IconTool::Line,
     1,
     {4, 4},
     {5, 9},
     {"............", "............", "............", "............", "....#.......", "....#.......",
      "....#.......", "....#.......", "....#.......", "....#.......", "............", "............"}},
    {"UpwardLineIncludesItsEndCell",
     IconTool::Line,
     1,
     {4, 9},
     {4, 4},
     {"............", "............", "............", "............", "....#.......", "....#.......",
      "....#.......", "....#.......", "....#.......", "....#.......", "............", "............"}},
    {"HorizontalLineIncludesItsEndCell",
     IconTool::Line,
     1,
     {2, 3},
     {8, 2},
     {"............", "............", "............", "..#######...", "............", "............",
      "............", "............", "............", "............", "............", "............"}},
    {"SlantedLineStopsShortOfItsEndCell",
     IconTool::Line,
     1,
     {2, 2},
     {10, 6},
     {"............", "............", "..#.........", "...##.......", ".....##.....", ".......##...",
      ".........#..", "............", "............", "............", "............", "............"}},
    {"RectangleDraggedDownCoversBothEndCells",
     IconTool::OutlineRectangle,
     1,
     {2, 2},
     {5, 5},
     {"............", "............", "..####......", "..#..#......", "..#..#......", "..####......",
      "............", "............", "............", "............", "............", "............"}},
    {"RectangleDraggedUpLeavesTheStartOut",
     IconTool::OutlineRectangle,
     1,
     {5, 5},
     {2, 2},
     {"............", "............", "..###.......", "..#.#.......", "..###.......", "............",
      "............", "............", "............", "............", "............", "............"}},
    {"SolidRectangle",
     IconTool::SolidRectangle,
     1,
     {2, 2},
     {5, 5},
     {"............", "............", "..####......", "..####......", "..####......", "..####......",
      "............", "............", "............", "............", "............", "............"}},
    {"OutlineEllipse",
     IconTool::OutlineEllipse,
     1,
     {1, 1},
     {8, 8},
     {"............", "...####.....", "..#....#....", ".#......#...", ".#......#...", ".#......#...",
      ".#......#...", "..#....#....", "...####.....", "............", "............", "............"}},
    {"SolidEllipse",
     IconTool::SolidEllipse,
     1,
     {1, 1},
     {8, 8},
     {"............", "...####.....", "..######....", ".########...", ".########...", ".########...",
      ".########...", "..######....", "...####.....", "............", "............", "............"}},
    {"ShapesAtTheEdgeAreClipped",
     IconTool::OutlineRectangle,
     3,
     {0, 0},
     {3, 3},
     {"#####.......", "#####.......", "#####.......", "#####.......", "####........", "............",
      "............", "............", "............", "............", "............", "............"}},
};

INSTANTIATE_TEST_SUITE_P(Steps, IconDrawingTest, testing::ValuesIn(kDrawCases),
                         [](const testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

TEST_F(IconDrawingTest, TransparentColourClearsThePixelsOnEverySurface) {
    maker_.SelectTool(IconTool::SolidRectangle);
    maker_.SelectColour(kRed);
    Draw({0, 0}, {3, 3});
    maker_.SelectColour(TransparentColour);
    maker_.SelectTool(IconTool::Line);
    Draw({1, 1}, {1, 1});
    const IconPlanes& planes = maker_.Planes();
    EXPECT_EQ(planes.Pic1.pixel(1, 1), qRgb(0xE1, 0xE1, 0xE1));
    EXPECT_EQ(planes.Pic2.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(planes.Pic1Black.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(planes.Pic1.pixel(2, 2), RgbOf(kRed));
}

TEST_F(IconDrawingTest, RightButtonNeitherPreviewsNorDraws) {
    const QImage view = maker_.PicBig();
    maker_.Press(Qt::RightButton, PixelOf({2, 2}));
    maker_.Drag(Qt::RightButton, PixelOf({9, 9}));
    EXPECT_EQ(maker_.PicBig(), view);
    maker_.Release(Qt::RightButton, PixelOf({9, 9}));
    EXPECT_EQ(maker_.Planes(), IconPlanes::Blank());
    EXPECT_FALSE(maker_.UndoEnabled());
}

TEST_F(IconDrawingTest, PreviewIsAnInvertedLineFromThePressPointThatTheNextMoveRemoves) {
    const QImage view = maker_.PicBig();
    maker_.Press(Qt::LeftButton, {10, 10});
    maker_.Drag(Qt::LeftButton, {100, 10});
    EXPECT_EQ(maker_.PicBig().pixel(50, 10), qRgb(0x1E, 0x1E, 0x1E)) << "the grey inverted";
    maker_.Drag(Qt::LeftButton, {10, 100});
    EXPECT_EQ(maker_.PicBig().pixel(50, 10), view.pixel(50, 10));
    EXPECT_EQ(maker_.PicBig().pixel(10, 50), qRgb(0x1E, 0x1E, 0x1E));
}

TEST_F(IconDrawingTest, UndoTakesBackOneStep) {
    maker_.SelectColour(kRed);
    Draw({1, 1}, {1, 1});
    const IconPlanes first = maker_.Planes();
    Draw({2, 2}, {2, 2});
    maker_.Undo();
    EXPECT_EQ(maker_.Planes(), first);
    EXPECT_FALSE(maker_.UndoEnabled());
    maker_.Undo();
    EXPECT_EQ(maker_.Planes(), first) << "one level only";
}

TEST_F(IconDrawingTest, MovingRightTwiceEmptiesTheLeftColumnsAndLosesTheRightOnes) {
    maker_.SelectColour(kRed);
    maker_.SelectTool(IconTool::Line);
    for (int column : {0, 29, 30, 31})
        Draw({column, 0}, {column, 0});
    maker_.Move(MoveDirection::Right);
    maker_.Move(MoveDirection::Right);
    EXPECT_EQ(MaskRows(maker_.Planes(), 32).first(), "..#............................#");
    EXPECT_TRUE(PlanesAgree(maker_.Planes()));
    EXPECT_EQ(maker_.Planes().Pic1.pixel(0, 0), qRgb(0xE1, 0xE1, 0xE1));
    EXPECT_FALSE(maker_.UndoEnabled());
    EXPECT_EQ(maker_.PicBig(), maker_.Planes().Pic1.scaled(224, 224));
}

struct MoveCase {
    const char* name;
    MoveDirection direction;
    QPoint from, to;
};

class IconMoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(IconMoveTest, PixelMovesOneCell) {
    IconPlanes planes = IconPlanes::Blank();
    PaintIconPixels(planes, {GetParam().from}, kRed);
    MoveIconImage(planes, GetParam().direction);
    IconPlanes expected = IconPlanes::Blank();
    PaintIconPixels(expected, {GetParam().to}, kRed);
    EXPECT_EQ(planes, expected);
}

const MoveCase kMoves[] = {
    {"Right", MoveDirection::Right, {4, 5}, {5, 5}},
    {"Down", MoveDirection::Down, {4, 5}, {4, 6}},
    {"Left", MoveDirection::Left, {4, 5}, {3, 5}},
    {"Up", MoveDirection::Up, {4, 5}, {4, 4}},
    {"OverTheEdgeIsLost", MoveDirection::Up, {4, 0}, {-1, -1}},
};

INSTANTIATE_TEST_SUITE_P(Directions, IconMoveTest, testing::ValuesIn(kMoves),
                         [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST(SnapToCell, SevenPixelsACellAndTheEdgesForPointsOutside) {
    const std::pair<int, int> pixels[] = {{0, 0}, {6, 0}, {7, 1}, {223, 31}, {-40, 0}, {500, 31}};
    for (auto [pixel, cell] : pixels)
        EXPECT_EQ(SnapToCell(pixel), cell) << pixel;
}

} // namespace
