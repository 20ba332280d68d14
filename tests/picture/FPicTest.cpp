/*
 * Drives the picture editor FPic through its real widgets, found by object name, with QTest
 * clicks, typing and drags. ModPics keeps its working files in a temporary folder of the fixture.
 * ScriptedDialogs answers the file and message dialogs from answers queued in advance and records
 * every question. Open queues a path before clicking Open File, and Messages keeps only the
 * message questions for comparison with NumberedText entries. Parameterized tables cover typed
 * numbers, crop rectangles and the replace question; single tests cover layout, zoom, turning,
 * undo, failed saves, closing and a whole photo session.
 */
#include "FPic.h"

#include "FileSizeLimit.h"
#include "ModFileOps.h"
#include "ModPics.h"
#include "NumberedTexts.h"
#include "PictureFile.h"
#include "ScriptedDialogs.h"
#include "TestPictures.h"
#include "fBitmap.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The numbered text as a QString, read from UTF-8.
QString Text(int id) {
    return QString::fromUtf8(NumberedText(id));
}

// The picture editor as the user sees it: the real windows under the offscreen platform, the working files
// in a program folder of the test's own, the dialogs answered from a script.
class FPicTest : public testing::Test {
protected:
    // Members are built in declaration order, so pics_ and editor_ get a folder, picture window
    // and dialogs that already exist. The help callback only counts its calls, and OpenEditor
    // shows the editor before every test.
    FPicTest()
        : pics_(dir_.path(), picture_, dialogs_),
          editor_(nullptr, pics_, picture_, dialogs_, [this] { ++helpOpened_; }) {
        editor_.OpenEditor();
    }

    QPushButton* Button(const char* name) { return editor_.findChild<QPushButton*>(name); }
    QLineEdit* Box(const char* name) { return editor_.findChild<QLineEdit*>(name); }
    QString BoxText(const char* name) { return Box(name)->text(); }
    QString LabelText(const char* name) { return editor_.findChild<QLabel*>(name)->text(); }
    QLabel* Pic() { return picture_.findChild<QLabel*>("Pic"); }
    // toInt gives 0 for an empty or non-numeric box, so an emptied figure reads as 0.
    QSize Figures() { return QSize(BoxText("tWd").toInt(), BoxText("tHt").toInt()); }
    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
    // The box is cleared first so the typed text replaces what is there. The text goes in as key
    // clicks, so a box's length limit applies as it would for a user.
    void Type(const char* box, const QString& text) {
        Box(box)->clear();
        QTest::keyClicks(Box(box), text);
    }

    // The save result is not checked; a failed write shows up later as a picture that does not
    // open.
    QString WritePng(const QString& name, const QImage& picture) {
        const QString path = dir_.filePath(name);
        picture.save(path, "PNG");
        return path;
    }
    // Open File with the picture chosen in the dialog.
    void Open(const QString& path) {
        // The answer has to be queued before the click, since the dialog takes its answer during
        // the click.
        dialogs_.Answer(path);
        Click("bGetPic");
    }
    // Press, move and release of the left button on the picture, in picture pixels.
    void Drag(QPoint from, QPoint to) {
        // Coordinates are in the Pic label's pixels, which equal picture pixels only at 100% zoom.
        QTest::mousePress(Pic(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Pic(), to);
        QTest::mouseRelease(Pic(), Qt::LeftButton, {}, to);
    }
    QStringList Messages() const {
        QStringList texts;
        // Other questions, such as file dialogs, are left out, so a test sees only the messages
        // shown.
        for (const ScriptedDialogs::Asked& asked : dialogs_.asked())
            if (asked.kind == "message")
                texts << asked.text;
        return texts;
    }
    QByteArray Bytes(const QString& path) { return ReadWholeFile(path).text; }

    // Declared first, so the folder exists before ModPics is given its path.
    QTemporaryDir dir_;
    fBitmap picture_;
    ScriptedDialogs dialogs_;
    ModPics pics_;
    // Counts calls of the help callback handed to the editor.
    int helpOpened_ = 0;
    FPic editor_;
};

TEST_F(FPicTest, OpensMaximizedWithItsToolbarAtTheBottomCentre) {
    EXPECT_EQ(editor_.windowTitle(), "Pageloft Picture Editor");
    EXPECT_TRUE(editor_.isVisible());
    EXPECT_TRUE(editor_.isMaximized());
    const QFrame* toolbar = editor_.findChild<QFrame*>("FrPicEdit");
    ASSERT_TRUE(toolbar);
    // The window is restored and resized to two sizes; the toolbar is checked at the bottom edge
    // and centred within one pixel at each.
    for (const QSize size : {QSize(1000, 700), QSize(900, 650)}) {
        editor_.showNormal();
        editor_.resize(size);
        // The window system applies the size asynchronously, so the comparison is retried for up
        // to 5000 ms.
        QTRY_COMPARE_WITH_TIMEOUT(editor_.size(), size, 5000);
        EXPECT_EQ(toolbar->geometry().bottom(), editor_.height() - 1);
        EXPECT_LE(std::abs(toolbar->geometry().center().x() - editor_.width() / 2), 1);
    }
    EXPECT_EQ(BoxText("tPercSize"), "100");
    EXPECT_EQ(BoxText("tPercComp"), "100");
    EXPECT_EQ(Box("tPercSize")->maxLength(), 3);
    EXPECT_TRUE(Box("tWd")->isReadOnly());
    EXPECT_EQ(Button("bSaveJPG")->toolTip(), "Save image as JPG file.");
    EXPECT_EQ(editor_.findChild<QGroupBox*>("FrPicOps")->title(), "  Operations:");
    EXPECT_EQ(editor_.findChild<QLabel*>("Label10")->text(), "   Picture Editor Toolbar");
}

TEST_F(FPicTest, EveryPictureButtonWithoutAPictureAsksForOne) {
    for (const char* button :
         {"bSaveJPG", "bCrop", "bResize", "bCompress", "bRotateLeft", "bRotateRight", "bFlip", "bZoom100"}) {
        SCOPED_TRACE(button);
        // New dialogs for each button, so Messages holds only what that button asked.
        dialogs_ = ScriptedDialogs();
        Click(button);
        EXPECT_EQ(Messages(), QStringList{Text(102)});
    }
}

struct NumberCase {
    const char* name;
    const char* box;
    const char* button;
    QString typed;
    QString message; // "" when accepted
    // A refused number leaves it at 300 x 200.
    QSize size;      // of the 300 x 200 picture afterwards
};

class FPicNumberTest : public FPicTest, public testing::WithParamInterface<NumberCase> {};

// Each row opens a 300 x 200 picture, types one number and clicks one button.
TEST_P(FPicNumberTest, TypedNumbersAreCheckedBeforeTheyAreUsed) {
    const NumberCase& c = GetParam();
    Open(WritePng("photo.png", PositionPicture(300, 200)));
    Type(c.box, c.typed);
    Click(c.button);
    EXPECT_EQ(Messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    EXPECT_EQ(picture_.Pic().size(), c.size);
    EXPECT_EQ(Figures(), c.size);
    const bool compressed = c.message.isEmpty() && QString(c.button) == "bCompress";
    // tKVz is filled only after an accepted compression.
    EXPECT_EQ(BoxText("tKVz").isEmpty(), !compressed);
    // The undo copy is written only when a change was made, so a refused number leaves no BmpFile.
    EXPECT_EQ(FileExists(pics_.BmpFile()), c.message.isEmpty()) << "an undo copy only of a change";
}

// Worked rows: 10% of 300 x 200 is 30 x 20, and 150% is 450 x 300. "9.5" is taken as 10 and gives
// 30 x 20, while 9 and 100 are refused with Text(101). Compression accepts 5 to 100 and refuses 4,
// 101 and letters with Text(103).
INSTANTIATE_TEST_SUITE_P(
    Rows, FPicNumberTest,
    testing::Values(NumberCase{"ResizeHundred", "tPercSize", "bResize", "100", Text(101), {300, 200}},
                    NumberCase{"ResizeTen", "tPercSize", "bResize", "10", "", {30, 20}},
                    NumberCase{"ResizeNine", "tPercSize", "bResize", "9", Text(101), {300, 200}},
                    NumberCase{"ResizeLetters", "tPercSize", "bResize", "abc", Text(101), {300, 200}},
                    NumberCase{"ResizeEmpty", "tPercSize", "bResize", "", Text(101), {300, 200}},
                    NumberCase{"ResizeHundredFifty", "tPercSize", "bResize", "150", "", {450, 300}},
                    NumberCase{"ResizeNineAndAHalfRoundsToTen", "tPercSize", "bResize", "9.5", "", {30, 20}},
                    NumberCase{"CompressFour", "tPercComp", "bCompress", "4", Text(103), {300, 200}},
                    NumberCase{"CompressHundredOne", "tPercComp", "bCompress", "101", Text(103), {300, 200}},
                    NumberCase{"CompressFive", "tPercComp", "bCompress", "5", "", {300, 200}},
                    NumberCase{"CompressHundred", "tPercComp", "bCompress", "100", "", {300, 200}},
                    NumberCase{"CompressLetters", "tPercComp", "bCompress", "x", Text(103), {300, 200}}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

struct DragCase {
    const char* name;
    QPoint from, to;
    QString shownWhileDragging; // `LabCropSize` after the move
    // An empty size means Crop refuses, since no rectangle was dragged.
    QSize cropped;              // none: Crop says a rectangle must first be dragged
};

class FPicDragTest : public FPicTest, public testing::WithParamInterface<DragCase> {};

// The drag rows count press and release pixels inclusively: (10,5) to (40,25) keeps 31 x 21. Equal
// coordinates on one axis give 0 there, so "41 X 0" is refused. A drag past the edge stops at the
// last column and row of the 301 x 201 picture: from x 10 it keeps 300 - 10 + 1 = 291. (299,199)
// to (300,200) keeps 2 x 2.
TEST_P(FPicDragTest, TheDraggedRectangleIsWhatCropKeeps) {
    const DragCase& c = GetParam();
    const QImage original = PositionPicture(301, 201);
    Open(WritePng("grid.png", original));
    // At 100% widget pixels are picture pixels, so the rows' coordinates apply unscaled.
    ASSERT_EQ(LabelText("LabZoom"), "100%");
    Drag(c.from, c.to);
    EXPECT_EQ(editor_.findChild<QLabel*>("LabCropSize")->text(), c.shownWhileDragging);
    Click("bCrop");
    if (c.cropped.isEmpty()) {
        EXPECT_EQ(Messages(), QStringList{Text(188)});
        EXPECT_EQ(picture_.Pic(), original);
        return;
    }
    EXPECT_EQ(Messages(), QStringList());
    EXPECT_EQ(picture_.Pic().size(), c.cropped);
    EXPECT_EQ(Figures(), c.cropped);
    // The kept area starts at the smaller coordinate on each axis, whichever way the drag went.
    const QPoint topLeft(std::min(c.from.x(), c.to.x()), std::min(c.from.y(), c.to.y()));
    // Comparing whole images also checks that no outline pixels were written into the picture.
    EXPECT_EQ(picture_.Pic(), original.copy(QRect(topLeft, c.cropped))) << "no outline in the picture";
    EXPECT_EQ(editor_.findChild<QLabel*>("LabCropSize")->text(), "");
    // The rectangle is used up by the crop, so a second Crop asks for a new drag.
    Click("bCrop");
    EXPECT_EQ(Messages(), QStringList{Text(188)}) << "a rectangle crops once";
}

// The pixels under the press and under the release both stay, so a crop reaches the last column and row.
INSTANTIATE_TEST_SUITE_P(
    Rows, FPicDragTest,
    testing::Values(DragCase{"Inside", {10, 5}, {40, 25}, "31 X 21", {31, 21}},
                    DragCase{"UpAndLeft", {30, 40 - 1}, {10, 15}, "21 X 25", {21, 25}},
                    DragCase{"OnlyHorizontal", {10, 20}, {50, 20}, "41 X 0", {}},
                    DragCase{"OnlyVertical", {10, 5}, {10, 30}, "0 X 26", {}},
                    DragCase{"BeyondTheRightEdge", {10, 10}, {400, 30}, "291 X 21", {291, 21}},
                    DragCase{"PastTheLowerRightCorner", {10, 10}, {400, 300}, "291 X 191", {291, 191}},
                    DragCase{"OntoTheLastPixel", {299, 199}, {300, 200}, "2 X 2", {2, 2}}),
    [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// A photo larger than the screen shows whole, smaller, with its zoom; 100% shows its own pixels, Fit again
// the whole.
TEST_F(FPicTest, ALargePictureIsShownFittedWithItsZoom) {
    // The picture is 3000 x 2000, larger than the offscreen screen.
    const QString path = WritePng("large.png", PositionPicture(3000, 2000));
    Open(path);
    EXPECT_EQ(Figures(), QSize(3000, 2000)) << "the figures describe the whole picture";
    const QSize shown = Pic()->size();
    ASSERT_LT(shown.width(), 3000);
    EXPECT_LE(std::abs(shown.height() - shown.width() * 2 / 3), 1) << "in proportion";
    // The zoom is the shown width over 3000 in percent: a width of 1500 shows "50%".
    EXPECT_EQ(LabelText("LabZoom"), QString::number(qRound(shown.width() / 30.0)) + "%");
    EXPECT_NE(LabelText("LabZoom"), "100%");
    // The window is sized to the shown picture, and its title is the path while nothing is cut
    // off.
    EXPECT_EQ(picture_.size(), shown) << "the whole picture in the window, no scroll bars";
    EXPECT_EQ(picture_.windowTitle(), path) << "nothing is cut off";
    const QRect screen = picture_.screen()->geometry();
    // The picture window's frame ends above the height of the editor's toolbar from the screen
    // bottom.
    EXPECT_LE(picture_.frameGeometry().bottom(),
              screen.bottom() - editor_.findChild<QFrame*>("FrPicEdit")->height());

    Click("bZoom100");
    EXPECT_EQ(LabelText("LabZoom"), "100%");
    EXPECT_EQ(Pic()->size(), QSize(3000, 2000));
    // At 100% the picture keeps its 3000 pixels while the window stays narrower and scrolls.
    EXPECT_LT(picture_.width(), 3000) << "the window scrolls over the picture";
    Click("bZoomFit");
    EXPECT_EQ(Pic()->size(), shown);
    EXPECT_EQ(picture_.windowTitle(), path);
    EXPECT_EQ(Messages(), QStringList());
}

// On a picture shown smaller the rectangle is dragged on what is shown and crops the picture's own pixels,
// up to its last column and row.
TEST_F(FPicTest, ACropOnAFittedPictureTakesThePicturesPixels) {
    // The drag happens on the fitted picture, and the crop is checked in the picture's own pixels.
    const QImage original = PositionPicture(3000, 2000);
    Open(WritePng("large.png", original));
    const QSize shown = Pic()->size();
    ASSERT_LT(shown.width(), 3000);
    const QPoint from(shown.width() / 2, shown.height() / 3);
    // The press point scaled to picture pixels: shown 1500 x 1000 makes (750, 333) into (1500,
    // 999).
    const QPoint first(from.x() * 3000 / shown.width(), from.y() * 2000 / shown.height());
    // The screen pixel under the press is read before the drag, so its change shows that the
    // outline is drawn there.
    const QRgb beforeDrag = Pic()->grab().toImage().pixel(from);
    // The release lies 50 pixels past the shown picture, so the crop reaches its last column and
    // row.
    Drag(from, QPoint(shown.width() + 50, shown.height() + 50));
    // With the numbers above, 3000 - 1500 by 2000 - 999 gives 1500 x 1001.
    const QSize kept(3000 - first.x(), 2000 - first.y());
    EXPECT_EQ(LabelText("LabCropSize"), QString("%1 X %2").arg(kept.width()).arg(kept.height()));
    EXPECT_NE(Pic()->grab().toImage().pixel(from), beforeDrag)
        << "the outline's corner is drawn where the press was";
    Click("bCrop");
    EXPECT_EQ(Figures(), kept);
    EXPECT_EQ(picture_.Pic(), original.copy(QRect(first, kept)));
}

TEST_F(FPicTest, TurnButtonsTurnThePictureEachOneStepOfUndo) {
    const QImage original = PositionPicture(60, 40);
    Open(WritePng("grid.png", original));
    // 60 x 40 turns to 40 x 60, and the top-left pixel ends at the top right, column 39.
    Click("bRotateRight");
    EXPECT_EQ(Figures(), QSize(40, 60));
    EXPECT_EQ(picture_.Pic().pixel(39, 0), original.pixel(0, 0));
    Click("bRotateLeft");
    EXPECT_EQ(picture_.Pic(), original);
    Click("bFlip");
    // Flip mirrors left to right: the new (0,0) is the old (59,0).
    EXPECT_EQ(picture_.Pic().pixel(0, 0), original.pixel(59, 0));
    // Undo after three changes restores the original only because the turn right and back already
    // left it equal.
    Click("bUndo");
    EXPECT_EQ(picture_.Pic(), original);
    EXPECT_EQ(Figures(), QSize(60, 40));
    EXPECT_EQ(Messages(), QStringList());
}

TEST_F(FPicTest, CropWithoutADraggedRectangleAsksForOne) {
    Open(WritePng("grid.png", PositionPicture(60, 40)));
    Click("bCrop");
    EXPECT_EQ(Messages(), QStringList{Text(188)});
}

TEST_F(FPicTest, TheDragOutlineInvertsThePictureOnScreenOnly) {
    // A white picture, so the outline shows as black where the picture is inverted.
    const QImage original = FilledPicture(200, 150, Qt::white);
    Open(WritePng("white.png", original));
    QTest::mousePress(Pic(), Qt::LeftButton, {}, QPoint(20, 30));
    QTest::mouseMove(Pic(), QPoint(140, 110));
    // (20,30) to (140,110) counts both ends: 121 x 81.
    EXPECT_EQ(editor_.findChild<QLabel*>("LabCropSize")->text(), "121 X 81");
    const QImage onScreen = Pic()->grab().toImage();
    EXPECT_EQ(QColor(onScreen.pixel(20, 30)), QColor(Qt::black)) << "the outline's corner";
    EXPECT_EQ(QColor(onScreen.pixel(80, 110)), QColor(Qt::black)) << "the outline's lower edge";
    EXPECT_EQ(QColor(onScreen.pixel(80, 70)), QColor(Qt::white)) << "inside stays";
    // The picture data stays white; only the screen shows the outline.
    EXPECT_EQ(picture_.Pic(), original);
    QTest::mouseRelease(Pic(), Qt::LeftButton, {}, QPoint(140, 110));
    EXPECT_EQ(QColor(Pic()->grab().toImage().pixel(140, 110)), QColor(Qt::black))
        << "the rectangle stays shown";
    // A new press starts a new rectangle and erases the old outline from the screen.
    QTest::mousePress(Pic(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QColor(Pic()->grab().toImage().pixel(20, 30)), QColor(Qt::white)) << "a new press erases it";
}

struct ReplaceCase {
    const char* name;
    MessageAnswer answer;
    // Whether the existing file is expected to have been overwritten.
    bool replaced;
};

class FPicReplaceTest : public FPicTest, public testing::WithParamInterface<ReplaceCase> {};

TEST_P(FPicReplaceTest, SavingOntoAnExistingFileAsksFirst) {
    const ReplaceCase& c = GetParam();
    Open(WritePng("grid.png", PositionPicture(60, 40)));
    const QString target = dir_.filePath("card.jpg");
    // The target holds bytes that are no picture, so an untouched file is told apart from a
    // written JPEG.
    WritePictureFile(target, "the user's own picture");
    dialogs_.Answer(target);
    // The answers are taken in order: the save dialog's path, then the answer to the one message,
    // Text(105).
    dialogs_.Answer(c.answer);
    Click("bSaveJPG");
    EXPECT_EQ(Messages(), QStringList{Text(105)});
    if (c.replaced)
        EXPECT_EQ(DecodePicture(target).size(), QSize(60, 40));
    else
        EXPECT_EQ(Bytes(target), "the user's own picture");
    // Both answers end with the picture window shown again.
    EXPECT_TRUE(picture_.isVisible()) << "the picture window returns";
}

INSTANTIATE_TEST_SUITE_P(Rows, FPicReplaceTest,
                         testing::Values(ReplaceCase{"Cancel", MessageAnswer::Cancel, false},
                                         ReplaceCase{"Ok", MessageAnswer::Ok, true}),
                         [](const testing::TestParamInfo<ReplaceCase>& info) {
                             return std::string(info.param.name);
                         });

// A full disk in the middle of the save: the file that was there stays whole, and the user is told.
TEST_F(FPicTest, AFailedSaveLeavesTheFileThereAsItWas) {
    // Run twice: once saving a new JPEG, once copying a compressed working picture.
    for (const bool compressedFirst : {false, true}) {
        SCOPED_TRACE(compressedFirst ? "compressed picture copied" : "new JPEG written");
        dialogs_ = ScriptedDialogs();
        Open(WritePng("noise.png", PositionPicture(400, 300)));
        if (compressedFirst) {
            Type("tPercComp", "90");
            Click("bCompress");
            ASSERT_FALSE(BoxText("tKVz").isEmpty());
        }
        const QString target = dir_.filePath("card.jpg");
        // The target holds a valid 50 x 50 red JPEG, so an overwrite that stops halfway would
        // change its bytes.
        const QByteArray before = JpegBytes(FilledPicture(50, 50, Qt::red));
        WritePictureFile(target, before);
        dialogs_.Answer(target);
        dialogs_.Answer(MessageAnswer::Ok);
        {
            // The braces end fullDisk right after the click, so the checks below run outside its
            // limit of the old file's size plus 100 bytes.
            const FileSizeLimit fullDisk(before.size() + 100);
            Click("bSaveJPG");
        }
        // The replace question is message 0, so the failure message is 1; value() gives an empty
        // string when there is none, and the check fails instead of reading out of range.
        EXPECT_EQ(Messages().value(1), Text(104));
        EXPECT_EQ(Bytes(target), before);
        EXPECT_TRUE(picture_.isVisible());
    }
}

// 999% of 1500 x 1400 is 14985 x 13986, which the editor refuses before resizing.
TEST_F(FPicTest, AResizeTooLargeToHoldIsRefused) {
    Open(WritePng("large.png", FilledPicture(1500, 1400, Qt::gray)));
    Type("tPercSize", "999");
    Click("bResize");
    EXPECT_EQ(Messages(), QStringList{"At 999% the picture would be 14985 x 13986 pixels, too large to edit. "
                                      "Choose a smaller size."});
    EXPECT_EQ(Figures(), QSize(1500, 1400));
    EXPECT_EQ(picture_.Pic().size(), QSize(1500, 1400));
}

// Something in the way of the working JPEG (here a folder of its name): the picture stays on show, and a
// save makes a new JPEG of it.
TEST_F(FPicTest, ACompressionThatMakesNoJpegKeepsThePictureShown) {
    const QImage original = PositionPicture(60, 40);
    Open(WritePng("grid.png", original));
    // A folder with the name of the working JPEG, so the compression cannot write it.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("vxtemp.jpg"));
    Type("tPercComp", "50");
    Click("bCompress");
    EXPECT_EQ(picture_.Pic(), original);
    EXPECT_EQ(Figures(), QSize(60, 40));
    // No compressed size is shown, since no compressed file was made.
    EXPECT_EQ(BoxText("tKVz"), "");
    const QString target = dir_.filePath("card.jpg");
    dialogs_.Answer(target);
    Click("bSaveJPG");
    // No message: the save writes a new JPEG of the picture on show.
    EXPECT_EQ(Messages(), QStringList());
    EXPECT_EQ(DecodePicture(target).size(), QSize(60, 40));
}

TEST_F(FPicTest, CloseImageWindowEmptiesTheFiguresAndKeepsTheUndoCopy) {
    Open(WritePng("grid.png", PositionPicture(60, 40)));
    Type("tPercSize", "50");
    Click("bResize");
    Type("tPercComp", "80");
    Click("bCompress");
    // The resize makes the undo copy and the compression fills tKVz, so closing has both to act
    // on.
    ASSERT_FALSE(BoxText("tKVz").isEmpty());
    EXPECT_FALSE(BoxText("tSz").isEmpty());
    Click("bCloseIm");
    EXPECT_FALSE(picture_.isVisible());
    for (const char* box : {"tWd", "tHt", "tSz", "tKVz"})
        EXPECT_EQ(BoxText(box), "") << box;
    // Closing the picture window keeps the undo copy; only closing the editor deletes it.
    EXPECT_TRUE(FileExists(pics_.BmpFile()));
    EXPECT_TRUE(editor_.isVisible());
}

TEST_F(FPicTest, UndoTakesBackOneStepOnly) {
    Open(WritePng("grid.png", PositionPicture(60, 40)));
    Type("tPercSize", "50");
    Click("bResize");
    EXPECT_EQ(Figures(), QSize(30, 20));
    Click("bUndo");
    EXPECT_EQ(Figures(), QSize(60, 40));
    EXPECT_EQ(picture_.Pic(), PositionPicture(60, 40));
    Click("bUndo");
    // After one undo there is nothing more to take back, and the second undo says so.
    EXPECT_EQ(Messages(), QStringList{"Only one level of undo."});
}

TEST_F(FPicTest, ClosingTheEditorHidesBothWindowsAndDeletesTheWorkingFiles) {
    // The Close button and the window's close box are both checked to do the same.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Close button",
         [this] {
             Click("bClosePicEdit");
         }},
        {"close box",
         [this] {
             editor_.close();
         }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        // The editor is opened again each round, since the previous round closed it.
        editor_.OpenEditor();
        Open(WritePng("grid.png", PositionPicture(60, 40)));
        Type("tPercComp", "80");
        Click("bCompress");
        // Compression made the working JPEG, so its deletion on close can be checked.
        ASSERT_TRUE(FileExists(pics_.JpgFile()));
        close();
        EXPECT_FALSE(editor_.isVisible());
        EXPECT_FALSE(picture_.isVisible());
        EXPECT_FALSE(FileExists(pics_.BmpFile()));
        EXPECT_FALSE(FileExists(pics_.JpgFile()));
    }
}

TEST_F(FPicTest, OpeningTheEditorAgainForgetsTheCompressedPicture) {
    Open(WritePng("grid.png", PositionPicture(60, 40)));
    Type("tPercComp", "10");
    Click("bCompress");
    // JpgReady is set once a compression has made the working JPEG.
    ASSERT_TRUE(pics_.JpgReady);
    // Reopening without closing first still resets the state and deletes the working files.
    editor_.OpenEditor();
    EXPECT_FALSE(pics_.JpgReady);
    EXPECT_FALSE(FileExists(pics_.BmpFile()));
    EXPECT_FALSE(FileExists(pics_.JpgFile()));
}

TEST_F(FPicTest, ThePictureWindowsCloseBoxOnlyHidesIt) {
    Open(WritePng("grid.png", PositionPicture(60, 40)));
    // close() returns false, so the close event was refused; the window is hidden all the same and
    // the picture kept.
    EXPECT_FALSE(picture_.close());
    EXPECT_FALSE(picture_.isVisible());
    EXPECT_TRUE(editor_.isVisible());
    EXPECT_EQ(picture_.Pic().size(), QSize(60, 40));
}

TEST_F(FPicTest, APictureThatCannotBeDecodedIsNamedInAMessage) {
    // A good picture is opened first, so the failed open can be checked to leave it in place.
    Open(WritePng("grid.png", PositionPicture(60, 40)));
    const QString broken = dir_.filePath("broken.jpg");
    WritePictureFile(broken, DamagedJpeg());
    Open(broken);
    ASSERT_EQ(Messages().size(), 1);
    // The message starts with the file name and not the full path.
    EXPECT_TRUE(Messages()[0].startsWith("broken.jpg cannot be opened")) << Messages()[0].toStdString();
    EXPECT_EQ(picture_.Pic().size(), QSize(60, 40)) << "the picture before stays";
    EXPECT_EQ(Figures(), QSize(60, 40));
    EXPECT_TRUE(picture_.isVisible());
}

TEST_F(FPicTest, APortraitPhotoOpensUpright) {
    const QString photo = dir_.filePath("phone.jpg");
    // A 40 x 20 JPEG with EXIF orientation 6 opens as 20 x 40, turned upright.
    WritePictureFile(photo, WithExifOrientation(JpegBytes(PositionPicture(40, 20)), 6));
    Open(photo);
    EXPECT_EQ(Figures(), QSize(20, 40));
    EXPECT_EQ(picture_.Pic().size(), QSize(20, 40));
}

TEST_F(FPicTest, OpenFileAsksWithThePictureFilter) {
    // No answer is queued, so only the question is recorded: its title, and the filter in its
    // text.
    Click("bGetPic");
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_EQ(dialogs_.asked()[0].title, "Select Picture");
    EXPECT_EQ(dialogs_.asked()[0].text, "Picture Files(*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.ico)");
    EXPECT_FALSE(picture_.isVisible()) << "nothing chosen, nothing shown";
}

TEST_F(FPicTest, HelpOpensTheHelpFile) {
    Click("bQPicEdit");
    EXPECT_EQ(helpOpened_, 1);
}

// A dialog that lets the user click another toolbar button while it is open.
class ClickingDialogs : public ScriptedDialogs {
public:
    // Called each time the file dialog opens; it must be set first, since calling an empty
    // std::function throws.
    std::function<void()> whileOpen;
    QString OpenFileDialog(QWidget* owner, const QString& title, const QString& filterName,
                           const QString& filterPattern, const QString& startFolder) override {
        whileOpen();
        return ScriptedDialogs::OpenFileDialog(owner, title, filterName, filterPattern, startFolder);
    }
};

TEST(FPicBusyTest, AClickWhileAFlowRunsIsIgnored) {
    QTemporaryDir dir;
    fBitmap picture;
    ClickingDialogs dialogs;
    ModPics pics(dir.path(), picture, dialogs);
    FPic editor(nullptr, pics, picture, dialogs, [] {});
    editor.OpenEditor();
    // The click on Crop comes while the Open File dialog is still open.
    dialogs.whileOpen = [&] {
        QTest::mouseClick(editor.findChild<QPushButton*>("bCrop"), Qt::LeftButton);
    };
    QTest::mouseClick(editor.findChild<QPushButton*>("bGetPic"), Qt::LeftButton);
    // Only the file question was asked, so the Crop click during the dialog had no effect.
    EXPECT_EQ(dialogs.askedTexts(), QStringList{"Picture Files(*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.ico)"})
        << "Crop would have said that a picture must be open";
    // No path was given, so there is still no picture, and this Crop answers with Text(102).
    QTest::mouseClick(editor.findChild<QPushButton*>("bCrop"), Qt::LeftButton);
    EXPECT_EQ(dialogs.askedTexts().value(1), Text(102)) << "after the flow the toolbar answers again";
}

// What a person does with a photo for a card: open it, crop it, shrink it, compress it and save it.
TEST_F(FPicTest, APhotoCroppedShrunkCompressedAndSaved) {
    const QImage photo = PositionPicture(640, 480);
    const QString path = dir_.filePath("holiday.jpg");
    // A 640 x 480 JPEG at quality 95 stands in for a camera photo.
    WritePictureFile(path, JpegBytes(photo, 95));
    Open(path);
    EXPECT_EQ(Figures(), QSize(640, 480));
    // The size box shows whole kilobytes, file size divided by 1024 with a minimum of 1.
    EXPECT_EQ(BoxText("tSz"), QString::number(std::max<qint64>(1, FileSize(path) / 1024)));
    EXPECT_EQ(picture_.windowTitle(), path);

    Click("bZoom100");
    // At 100% the inclusive drag from (100,50) to (499,349) keeps exactly 400 x 300.
    Drag({100, 50}, {499, 349});
    EXPECT_EQ(editor_.findChild<QLabel*>("LabCropSize")->text(), "400 X 300");
    Click("bCrop");
    EXPECT_EQ(Figures(), QSize(400, 300));
    Type("tPercSize", "50");
    Click("bResize");
    // 50% of 400 x 300 is 200 x 150.
    EXPECT_EQ(Figures(), QSize(200, 150));
    Type("tPercComp", "70");
    Click("bCompress");
    // tKVz shows the working JPEG's size in whole kilobytes, at least 1.
    EXPECT_EQ(BoxText("tKVz"), QString::number(std::max<qint64>(1, FileSize(pics_.JpgFile()) / 1024)));

    // The name holds a space, so saving to a path with a space is covered.
    const QString target = dir_.filePath("card picture.jpg");
    dialogs_.Answer(target);
    Click("bSaveJPG");
    EXPECT_EQ(Messages(), QStringList());
    EXPECT_EQ(dialogs_.asked().back().title, "Save AS JPG File");
    EXPECT_EQ(DecodePicture(target).size(), QSize(200, 150));
    // The saved file has the same bytes as the working JPEG, so saving after a compression copies
    // it and does not encode again.
    EXPECT_EQ(Bytes(target), Bytes(pics_.JpgFile())) << "the compression the user looked at";
    EXPECT_TRUE(picture_.isVisible());
}

} // namespace
