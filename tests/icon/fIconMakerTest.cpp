// The icon editor window as the user works it: buttons, menus, the mouse in the zoomed view.
#include "fIconMaker.h"

#include "IconTestFiles.h"
#include "ModFileOps.h"
#include "ModIcons2.h"
#include "ScriptedDialogs.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The background a tool button shows while its tool is selected, read from the button's grabbed
// picture.
const QRgb kSelectedBack = qRgb(0x99, 0x9B, 0xFF);

// Each test gets a fresh window already shown as the editor, scripted dialogs for file choices,
// and a counter of help requests.
class fIconMakerTest : public testing::Test {
protected:
    fIconMakerTest() : window_(dialogs_, [this] { ++helpOpened_; }) { window_.ShowEditor(); }

    // Looks a child up by object name, and records a failed expectation naming it when none is
    // found.
    template <typename T> T* Child(const QString& name) {
        T* child = window_.findChild<T*>(name);
        EXPECT_TRUE(child) << name.toStdString();
        return child;
    }
    QWidget* PicBig() { return Child<QWidget>("PicBig"); }
    void Click(const QString& name) { QTest::mouseClick(Child<QWidget>(name), Qt::LeftButton); }
    void Trigger(const QString& item) { Child<QAction>(item)->trigger(); }
    // A drag in the zoomed view from one cell to another, as the mouse does it.
    void Drag(QPoint from, QPoint to) {
        // Each icon pixel is a 7-pixel cell in the zoomed view, so adding 3 lands in the cell's
        // middle: cell (2, 2) is pressed at (17, 17).
        const QPoint start = from * 7 + QPoint(3, 3), end = to * 7 + QPoint(3, 3);
        QTest::mousePress(PicBig(), Qt::LeftButton, {}, start);
        // A move halfway gives the view a move event between press and release, as a real drag
        // would.
        QTest::mouseMove(PicBig(), (start + end) / 2);
        QTest::mouseMove(PicBig(), end);
        QTest::mouseRelease(PicBig(), Qt::LeftButton, {}, end);
    }
    // The colour the button shows at its edge.
    QRgb BackOf(const QString& button) { return Child<QWidget>(button)->grab().toImage().pixel(3, 3); }
    QImage ShownIcon() {
        // Converted to RGB32 so comparisons ignore alpha. Transparent pixels show as grey 0xE1
        // here.
        return Child<QLabel>("Pic1")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir dir_;
    // Declared before `window_`, which takes it in its constructor, so it is built first and
    // destroyed last.
    ScriptedDialogs dialogs_;
    int helpOpened_ = 0;
    fIconMaker window_;
};

TEST_F(fIconMakerTest, PersonDrawsSavesAndOpensTheSameIconAgain) {
    Click("PCols_12"); // red
    Click("bOps_2");   // solid rectangle
    // The points checked later lie inside each shape: (3, 3) in this rectangle, (10, 20) on the
    // width-3 line, and (22, 8) in the yellow shape.
    Drag({2, 2}, {12, 10});
    Click("PCols_9"); // blue
    Click("bOps_0");
    Click("OpW_2"); // width 3
    Drag({4, 20}, {28, 20});
    Click("PCols_14"); // yellow
    Click("bOps_4");
    Click("LabLine_0");
    Drag({16, 2}, {28, 14});
    Click("bTrans");
    Click("bOps_0");
    // A press and release on one cell paints just that cell with the transparent colour.
    Drag({5, 5}, {5, 5});
    const QImage drawn = ShownIcon();
    EXPECT_EQ(drawn.pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(drawn.pixel(10, 20), qRgb(0, 0, 255));
    EXPECT_EQ(drawn.pixel(22, 8), qRgb(255, 255, 0));
    EXPECT_EQ(drawn.pixel(5, 5), qRgb(0xE1, 0xE1, 0xE1));

    // A name with a space and a non-ASCII letter shows whether the path reaches both the file and
    // the title unchanged.
    const QString path = dir_.filePath("card icon ñ.ico");
    dialogs_.Answer(path);
    Trigger("mSavePlain");
    EXPECT_EQ(window_.windowTitle(), "Icon Editor - " + path);
    // Clearing first makes the final equality prove that opening read the file, not that the
    // picture stayed.
    Click("bclear");
    EXPECT_EQ(ShownIcon().pixel(3, 3), qRgb(0xE1, 0xE1, 0xE1));
    dialogs_.Answer(path);
    Trigger("mOpen");

    EXPECT_EQ(ShownIcon(), drawn) << "transparent shows as it did when drawn";
    EXPECT_EQ(window_.windowTitle(), "Icon Editor - " + path);
    // Writing the opened planes again must give exactly the bytes saved.
    EXPECT_EQ(IconFileBytes(window_.Maker().Planes()), ReadWholeFile(path).text);
}

TEST_F(fIconMakerTest, ReopeningStartsWithTheLineToolWidthOneAndABlankIcon) {
    Click("bOps_4");
    Click("OpW_2");
    Drag({3, 3}, {9, 9});
    EXPECT_EQ(BackOf("bOps_4"), kSelectedBack);
    EXPECT_NE(BackOf("bOps_0"), kSelectedBack);
    Trigger("mExit");
    EXPECT_FALSE(window_.isVisible());

    // Showing again must reset the tool, width, picture, undo state and title left by the first
    // session.
    window_.ShowEditor();

    EXPECT_EQ(BackOf("bOps_0"), kSelectedBack);
    for (const char* other : {"bOps_1", "bOps_2", "bOps_3", "bOps_4"})
        EXPECT_NE(BackOf(other), kSelectedBack) << other;
    EXPECT_TRUE(Child<QRadioButton>("OpW_0")->isChecked());
    EXPECT_FALSE(Child<QRadioButton>("OpW_2")->isChecked());
    EXPECT_EQ(window_.Maker().LineWidth(), 1);
    EXPECT_EQ(window_.Maker().Planes(), IconPlanes::Blank());
    EXPECT_FALSE(Child<QWidget>("bUndo")->isEnabled());
    EXPECT_EQ(window_.windowTitle(), "Icon Editor");
}

TEST_F(fIconMakerTest, CloseBoxHidesTheWindowInsteadOfClosingIt) {
    // The close is refused, so close() returns false, yet the window ends up hidden.
    EXPECT_FALSE(window_.close());
    EXPECT_FALSE(window_.isVisible());
}

TEST_F(fIconMakerTest, EachToolHasItsOwnCursor) {
    QList<QImage> cursors;
    for (int tool = 0; tool < 5; ++tool) {
        Click(QString("bOps_%1").arg(tool));
        const QCursor cursor = PicBig()->cursor();
        ASSERT_FALSE(cursor.pixmap().isNull()) << tool;
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
        EXPECT_EQ(cursor.hotSpot(), QPoint(7, 7));
        // Comparing pictures catches two tools that share a cursor image.
        EXPECT_FALSE(cursors.contains(cursor.pixmap().toImage())) << tool;
        cursors.append(cursor.pixmap().toImage());
    }
}

TEST_F(fIconMakerTest, UndoButtonFollowsTheDrawing) {
    EXPECT_FALSE(Child<QWidget>("bUndo")->isEnabled());
    Click("PCols_0");
    Drag({1, 1}, {1, 1});
    EXPECT_TRUE(Child<QWidget>("bUndo")->isEnabled());
    EXPECT_EQ(ShownIcon().pixel(1, 1), qRgb(0, 0, 0));
    Click("bUndo");
    EXPECT_FALSE(Child<QWidget>("bUndo")->isEnabled());
    EXPECT_EQ(ShownIcon().pixel(1, 1), qRgb(0xE1, 0xE1, 0xE1));
    Drag({1, 1}, {1, 1});
    // Moving the picture leaves nothing to undo, and the black dot moves one pixel right, to (2,
    // 1).
    Click("bMoveIm_0");
    EXPECT_FALSE(Child<QWidget>("bUndo")->isEnabled());
    EXPECT_EQ(ShownIcon().pixel(2, 1), qRgb(0, 0, 0));
}

TEST_F(fIconMakerTest, SwatchShowsTheChosenColour) {
    Click("PCols_12");
    EXPECT_EQ(Child<QWidget>("PicColor")->grab().toImage().pixel(8, 8), qRgb(255, 0, 0));
    Click("bTrans");
    EXPECT_EQ(Child<QWidget>("PicColor")->grab().toImage().pixel(8, 8), qRgb(0xE1, 0xE1, 0xE1));
}

TEST_F(fIconMakerTest, PaletteCellLeftBeforeTheButtonComesUpChoosesNothing) {
    Click("PCols_12");
    QWidget* lime = Child<QWidget>("PCols_10");
    QTest::mousePress(lime, Qt::LeftButton, {}, QPoint(5, 5));
    // The release lands 60 pixels outside the cell, so it is not a click. The colour stays the red
    // chosen by PCols_12, held as 0x0000FF.
    QTest::mouseRelease(lime, Qt::LeftButton, {}, QPoint(60, 5));
    EXPECT_EQ(window_.Maker().CurrentColour(), 0x0000FF);
}

TEST_F(fIconMakerTest, HelpMenuOpensTheHelpPage) {
    Trigger("mIcoHelp");
    EXPECT_EQ(helpOpened_, 1);
}

} // namespace
