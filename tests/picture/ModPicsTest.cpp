/*
 * Tests ModPics picture editing against a real fBitmap window and scripted dialogs, in a fresh
 * temporary folder per test that also holds the working JPEG and the undo BMP. Each test loads a
 * file first, then crops, resizes, compresses, turns, undoes or saves, and checks the returned
 * Figures, the picture the window shows and the bytes of the files written. A compressed JPEG is
 * saved as a byte copy only while nothing has changed since. A resize or a new load makes the save
 * encode the shown picture afresh.
 */
#include "ModPics.h"

#include "ModFileOps.h"
#include "PictureFile.h"
#include "ScriptedDialogs.h"
#include "TestPictures.h"
#include "WindowFit.h"
#include "fBitmap.h"

#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Passed to every call that sizes the window; the large-picture test checks that the window's
// bottom stays at least this far above the screen's bottom.
constexpr int kReserved = 60;

// The picture operations on the real picture window, with the working files in a program folder of its own.
class ModPicsTest : public testing::Test {
protected:
    // pics_ is built from dir_, window_ and dialogs_, so it must stay declared after them: members
    // are initialised in declaration order.
    ModPicsTest() : pics_(dir_.path(), window_, dialogs_) {}

    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        WritePictureFile(path, bytes);
        return path;
    }
    QString WritePng(const QString& name, const QImage& picture) {
        const QString path = dir_.filePath(name);
        picture.save(path, "PNG");
        return path;
    }
    ModPics::Figures Load(const QString& path) {
        // EXPECT rather than ASSERT lets the test go on, with default Figures, so later checks
        // report what else went wrong.
        const std::optional<ModPics::Figures> figures = pics_.LoadPictureForEditing(path, kReserved);
        EXPECT_TRUE(figures) << path.toStdString();
        return figures.value_or(ModPics::Figures{});
    }
    QByteArray Bytes(const QString& path) { return ReadWholeFile(path).text; }

    QTemporaryDir dir_;
    fBitmap window_;
    ScriptedDialogs dialogs_;
    ModPics pics_;
};

TEST_F(ModPicsTest, CropKeepsBothCorners) {
    const QImage original = PositionPicture(60, 60);
    Load(WritePng("grid.png", original));
    // The corners are given bottom right first; both are kept, so the width is 30 - 10 + 1 = 21
    // and the height is 40 - 15 + 1 = 26.
    pics_.CropX1 = 30, pics_.CropY1 = 40, pics_.CropX2 = 10, pics_.CropY2 = 15;
    const ModPics::Figures figures = pics_.CropPicture(kReserved);
    EXPECT_EQ(figures.width, 21);
    EXPECT_EQ(figures.height, 26);
    const QImage cropped = window_.Pic();
    ASSERT_EQ(cropped.size(), QSize(21, 26));
    EXPECT_EQ(cropped.pixel(0, 0), original.pixel(10, 15));
    EXPECT_EQ(cropped.pixel(20, 25), original.pixel(30, 40));
    EXPECT_EQ(window_.findChild<QLabel*>("Pic")->size(), QSize(21, 26))
        << "the surface takes the picture's size";
}

TEST_F(ModPicsTest, CropWithoutAreaKeepsThePicture) {
    Load(WritePng("grid.png", PositionPicture(60, 60)));
    // Equal x corners leave no area, so the crop changes nothing.
    pics_.CropX1 = 59, pics_.CropY1 = 10, pics_.CropX2 = 59, pics_.CropY2 = 50;
    const ModPics::Figures figures = pics_.CropPicture(kReserved);
    EXPECT_EQ(QSize(figures.width, figures.height), QSize(60, 60));
    EXPECT_EQ(window_.Pic().size(), QSize(60, 60));
    // No undo copy is written for a crop that did nothing.
    EXPECT_FALSE(FileExists(pics_.BmpFile())) << "nothing to undo";
}

TEST_F(ModPicsTest, ResizeRoundsHalvesToEven) {
    Load(WritePng("odd.png", FilledPicture(301, 201, Qt::green)));
    // 301 x 50% = 150.5 and 201 x 50% = 100.5; both halves round to the even neighbour, 150 and
    // 100.
    const ModPics::Figures figures = pics_.ResizePicture(50, kReserved);
    EXPECT_EQ(figures.width, 150);
    EXPECT_EQ(figures.height, 100);
    EXPECT_EQ(window_.Pic().size(), QSize(150, 100));
}

TEST_F(ModPicsTest, CompressThenSaveIsAByteCopyOfTheCompressedPicture) {
    Load(WritePng("grid.png", PositionPicture(80, 60)));
    const ModPics::Figures figures = pics_.CompressPicture(20);
    ASSERT_TRUE(pics_.JpgReady);
    EXPECT_FALSE(figures.jpegSizeKb.isEmpty());
    const QString target = dir_.filePath("saved.jpg");
    ASSERT_TRUE(pics_.SavePictureAsJpeg(target));
    // With nothing changed since compressing, the save copies the working JPEG rather than
    // encoding again.
    EXPECT_EQ(Bytes(target), Bytes(pics_.JpgFile()));
    // Saving uses up the compressed JPEG, so JpgReady drops.
    EXPECT_FALSE(pics_.JpgReady);
}

TEST_F(ModPicsTest, CompressResizeSaveMakesANewJpegOfTheResizedPicture) {
    Load(WritePng("grid.png", PositionPicture(80, 60)));
    pics_.CompressPicture(20);
    pics_.ResizePicture(50, kReserved);
    const QString target = dir_.filePath("saved.jpg");
    ASSERT_TRUE(pics_.SavePictureAsJpeg(target));
    // The resize after compressing makes the working JPEG stale, so the save encodes the resized
    // 40 x 30 picture instead of copying.
    EXPECT_NE(Bytes(target), Bytes(pics_.JpgFile()));
    EXPECT_EQ(DecodePicture(target).size(), QSize(40, 30));
    EXPECT_TRUE(FileExists(pics_.BmpFile())) << "the picture saved is the undo copy";
}

TEST_F(ModPicsTest, CompressOnePictureLoadAnotherSaveShowsTheOther) {
    Load(WritePng("red.png", FilledPicture(30, 30, Qt::red)));
    // The red JPEG made here must not be what a save after the next load writes.
    pics_.CompressPicture(50);
    Load(WritePng("blue.png", FilledPicture(50, 40, Qt::blue)));
    const QString target = dir_.filePath("saved.jpg");
    ASSERT_TRUE(pics_.SavePictureAsJpeg(target));
    const QImage saved = DecodePicture(target);
    ASSERT_EQ(saved.size(), QSize(50, 40));
    // Blue high and red low at the centre proves that the save wrote the second picture, not the
    // compressed red one.
    EXPECT_GT(qBlue(saved.pixel(25, 20)), 200);
    EXPECT_LT(qRed(saved.pixel(25, 20)), 50);
}

TEST_F(ModPicsTest, OnlyOneLevelOfUndo) {
    Load(WritePng("grid.png", PositionPicture(60, 60)));
    pics_.CropX1 = 0, pics_.CropY1 = 0, pics_.CropX2 = 10, pics_.CropY2 = 10;
    pics_.CropPicture(kReserved);
    // The crop stored the 60 x 60 picture as the single undo copy.
    const std::optional<ModPics::Figures> undone = pics_.UndoPicture(kReserved);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->width, 60);
    EXPECT_EQ(window_.Pic().size(), QSize(60, 60));
    // A second undo is refused with a dialog, and the picture stays as the first undo left it.
    EXPECT_FALSE(pics_.UndoPicture(kReserved));
    EXPECT_EQ(dialogs_.askedTexts(), QStringList{"Only one level of undo."});
    EXPECT_EQ(window_.Pic().size(), QSize(60, 60));
}

// A phone writes a portrait photo as a landscape picture with an EXIF note to turn it.
TEST_F(ModPicsTest, RotatedPhotoShowsUprightEverywhere) {
    // EXIF orientation 6 turns the stored 40 x 20 picture into an upright 20 x 40 one; a 50%
    // resize then gives 10 x 20.
    const QString photo = Write("phone.jpg", WithExifOrientation(JpegBytes(PositionPicture(40, 20)), 6));
    const ModPics::Figures figures = Load(photo);
    EXPECT_EQ(QSize(figures.width, figures.height), QSize(20, 40));
    EXPECT_EQ(window_.Pic().size(), QSize(20, 40));
    pics_.CompressPicture(80);
    EXPECT_EQ(DecodePicture(pics_.JpgFile()).size(), QSize(20, 40)) << "the JPEG written is upright itself";
    pics_.ResizePicture(50, kReserved);
    const QString target = dir_.filePath("saved.jpg");
    ASSERT_TRUE(pics_.SavePictureAsJpeg(target));
    EXPECT_EQ(DecodePicture(target).size(), QSize(10, 20));
}

TEST_F(ModPicsTest, DamagedPictureLoadsNothing) {
    Load(WritePng("grid.png", PositionPicture(60, 60)));
    // Both failed loads must leave the picture already shown in place.
    EXPECT_FALSE(pics_.LoadPictureForEditing(Write("broken.jpg", DamagedJpeg()), kReserved));
    EXPECT_FALSE(pics_.ShowPicturePreview(Write("text.jpg", "not a picture at all"), kReserved));
    EXPECT_EQ(window_.Pic().size(), QSize(60, 60)) << "the picture shown stays";
}

TEST_F(ModPicsTest, PictureLargerThanTheScreenIsDescribedWhole) {
    const QRect screen = window_.screen()->geometry();
    // Twice the screen in each direction, so the window cannot show it whole at actual size.
    const QSize huge = screen.size() * 2;
    const QString path = WritePng("huge.png", FilledPicture(huge.width(), huge.height(), Qt::gray));
    window_.SetZoom(PictureWindow::Zoom::Actual);
    const ModPics::Figures figures = Load(path);
    // The figures describe the whole picture, not the part that fits on the screen.
    EXPECT_EQ(QSize(figures.width, figures.height), huge);
    EXPECT_EQ(window_.Pic().size(), huge);
    EXPECT_EQ(window_.ZoomText(), "100%");
    EXPECT_EQ(window_.windowTitle(), kCroppedToFitNote);
    EXPECT_LE(window_.frameGeometry().bottom(), screen.bottom() - kReserved) << "the strip stays free";
    // At 15 twips per pixel, 400 twips is 26.7, rounded to 27.
    EXPECT_EQ(window_.frameGeometry().top(), screen.top() + 27) << "400 twips from the top";
    EXPECT_TRUE(window_.isVisible());
}

// One row of the turn table: a test name and the turns applied in order.
struct TurnCase {
    const char* name;
    std::vector<PictureTurn> turns;
};

class ModPicsTurnTest : public ModPicsTest, public testing::WithParamInterface<TurnCase> {};

// Turned and turned back, the picture saves as the very same JPEG it did before.
TEST_P(ModPicsTurnTest, TurningBackGivesTheSameBytes) {
    // The odd width of 61 checks that no column is lost when turned and turned back; "before" is
    // saved before any turn, for comparison.
    Load(WritePng("grid.png", PositionPicture(61, 40)));
    const QString before = dir_.filePath("before.jpg"), after = dir_.filePath("after.jpg");
    ASSERT_TRUE(pics_.SavePictureAsJpeg(before));
    QSize size(61, 40);
    for (const PictureTurn turn : GetParam().turns) {
        const ModPics::Figures figures = pics_.TurnPicture(turn, kReserved);
        // Left and Right swap width and height; Flip keeps them.
        if (turn != PictureTurn::Flip)
            size.transpose();
        EXPECT_EQ(QSize(figures.width, figures.height), size);
        EXPECT_EQ(window_.Pic().size(), size);
    }
    ASSERT_TRUE(pics_.SavePictureAsJpeg(after));
    EXPECT_EQ(Bytes(after), Bytes(before));
}

// Each row turns the picture back to where it started, so the saved bytes must match.
INSTANTIATE_TEST_SUITE_P(Rows, ModPicsTurnTest,
                         testing::Values(TurnCase{"LeftThenRight", {PictureTurn::Left, PictureTurn::Right}},
                                         TurnCase{"RightThenLeft", {PictureTurn::Right, PictureTurn::Left}},
                                         TurnCase{"FourTimesRight",
                                                  {PictureTurn::Right, PictureTurn::Right, PictureTurn::Right,
                                                   PictureTurn::Right}},
                                         TurnCase{"FlipTwice", {PictureTurn::Flip, PictureTurn::Flip}}),
                         [](const testing::TestParamInfo<TurnCase>& info) {
                             return std::string(info.param.name);
                         });

// One row of the corner table: a test name, the turn applied, and which original pixel ends up at
// the top left.
struct TurnedCornerCase {
    const char* name;
    PictureTurn turn;
    QPoint topLeftFrom; // the pixel of the 61 x 40 picture that is the top left one afterwards
};

class ModPicsTurnedCornerTest : public ModPicsTest, public testing::WithParamInterface<TurnedCornerCase> {};

TEST_P(ModPicsTurnedCornerTest, EachTurnIsOneStepOfUndo) {
    const QImage original = PositionPicture(61, 40);
    Load(WritePng("grid.png", original));
    pics_.TurnPicture(GetParam().turn, kReserved);
    EXPECT_EQ(window_.Pic().pixel(0, 0), original.pixel(GetParam().topLeftFrom));
    ASSERT_TRUE(pics_.UndoPicture(kReserved));
    // The shown picture may be held in another format, so it is converted before an exact compare:
    // the undo must restore every pixel.
    EXPECT_EQ(window_.Pic().convertToFormat(QImage::Format_RGB32), original);
    EXPECT_FALSE(pics_.UndoPicture(kReserved));
    EXPECT_EQ(dialogs_.askedTexts(), QStringList{"Only one level of undo."});
}

// Left brings the top right pixel (60, 0) to the corner, Right the bottom left one (0, 39), and
// Flip mirrors so the top right one comes to the top left.
INSTANTIATE_TEST_SUITE_P(Rows, ModPicsTurnedCornerTest,
                         testing::Values(TurnedCornerCase{"Left", PictureTurn::Left, {60, 0}},
                                         TurnedCornerCase{"Right", PictureTurn::Right, {0, 39}},
                                         TurnedCornerCase{"Flip", PictureTurn::Flip, {60, 0}}),
                         [](const testing::TestParamInfo<TurnedCornerCase>& info) {
                             return std::string(info.param.name);
                         });

// Red on the left half, see-through on the right.
QImage HalfTransparent() {
    // A 40 x 30 picture whose 20 left columns are opaque red and the rest fully transparent.
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    return picture;
}

QByteArray PngBytes(const QImage& picture) {
    return PictureBytes(picture, "PNG");
}

// Converting to RGB32 makes the transparent pixels black, which the palette maps to index 0, the
// see-through colour.
QByteArray TransparentGif(const QImage& picture) {
    // Index 0 is the see-through colour.
    const QList<QRgb> colours = {qRgb(0, 0, 0), qRgb(255, 0, 0)};
    return GifBytes(picture.convertToFormat(QImage::Format_RGB32), colours, 0);
}

bool WhiteAt(const QImage& picture, QPoint at) {
    const QRgb pixel = picture.pixel(at);
    // A margin below 255 allows for JPEG noise around pure white.
    return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245;
}

// One row of the transparency table: a test name, the file name written, and the function that
// encodes the picture.
struct TransparentCase {
    const char* name;
    const char* file;
    std::function<QByteArray(const QImage&)> bytes;
};

class ModPicsTransparentTest : public ModPicsTest, public testing::WithParamInterface<TransparentCase> {};

// JPEG and BMP keep no transparency: wherever the picture becomes one, what was see-through is white, as on
// a page, never black.
TEST_P(ModPicsTransparentTest, SeeThroughPartsBecomeWhite) {
    const QString path = Write(GetParam().file, GetParam().bytes(HalfTransparent()));
    // Checks that the encoder kept the transparency, so that the white checks below mean
    // something.
    ASSERT_EQ(qAlpha(DecodePicture(path).pixel(30, 15)), 0) << "the file is see-through on the right";
    Load(path);
    const QString saved = dir_.filePath("saved.jpg");
    ASSERT_TRUE(pics_.SavePictureAsJpeg(saved));
    EXPECT_TRUE(WhiteAt(DecodePicture(saved), {30, 15})) << "saved as JPEG";
    EXPECT_TRUE(WhiteAt(DecodePicture(pics_.BmpFile()), {30, 15})) << "the undo copy";
    EXPECT_GT(qRed(DecodePicture(saved).pixel(5, 15)), 200) << "the red stays";

    // Reloading gives each phase a fresh picture and working files.
    Load(path);
    pics_.CompressPicture(80);
    EXPECT_TRUE(WhiteAt(window_.Pic(), {30, 15})) << "the compressed picture shown";
    EXPECT_TRUE(WhiteAt(DecodePicture(pics_.JpgFile()), {30, 15})) << "the working JPEG";
    ASSERT_TRUE(pics_.SavePictureAsJpeg(saved));
    EXPECT_TRUE(WhiteAt(DecodePicture(saved), {30, 15})) << "the compression saved";

    Load(path);
    pics_.ResizePicture(50, kReserved);
    ASSERT_TRUE(pics_.UndoPicture(kReserved));
    // Alpha is set to opaque before comparing, so only the colour that the undo copy restored
    // counts.
    EXPECT_EQ(window_.Pic().pixel(30, 15) | 0xFF000000, qRgb(255, 255, 255)) << "the picture undone";
}

INSTANTIATE_TEST_SUITE_P(Rows, ModPicsTransparentTest,
                         testing::Values(TransparentCase{"Gif", "clear.gif", TransparentGif},
                                         TransparentCase{"Png", "clear.png", PngBytes}),
                         [](const testing::TestParamInfo<TransparentCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
