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

constexpr int kReserved = 60;

// The picture operations on the real picture window, with the working files in a program folder of its own.
class ModPicsTest : public testing::Test {
protected:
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

TEST_F(ModPicsTest, CropLeavesTheFarEdgesOut) {
    const QImage original = PositionPicture(60, 60);
    Load(WritePng("grid.png", original));
    pics_.CropX1 = 30, pics_.CropY1 = 40, pics_.CropX2 = 10, pics_.CropY2 = 15;
    const ModPics::Figures figures = pics_.CropPicture(kReserved);
    EXPECT_EQ(figures.width, 20);
    EXPECT_EQ(figures.height, 25);
    const QImage cropped = window_.Pic();
    ASSERT_EQ(cropped.size(), QSize(20, 25));
    EXPECT_EQ(cropped.pixel(0, 0), original.pixel(10, 15));
    EXPECT_EQ(cropped.pixel(19, 24), original.pixel(29, 39));
    EXPECT_EQ(window_.findChild<QLabel*>("Pic")->size(), QSize(20, 25))
        << "the surface takes the picture's size";
}

TEST_F(ModPicsTest, CropWithoutAreaKeepsThePicture) {
    Load(WritePng("grid.png", PositionPicture(60, 60)));
    pics_.CropX1 = 59, pics_.CropY1 = 10, pics_.CropX2 = 59, pics_.CropY2 = 50;
    const ModPics::Figures figures = pics_.CropPicture(kReserved);
    EXPECT_EQ(QSize(figures.width, figures.height), QSize(60, 60));
    EXPECT_EQ(window_.Pic().size(), QSize(60, 60));
    EXPECT_FALSE(FileExists(pics_.BmpFile())) << "nothing to undo";
}

TEST_F(ModPicsTest, ResizeRoundsHalvesToEven) {
    Load(WritePng("odd.png", FilledPicture(301, 201, Qt::green)));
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
    EXPECT_EQ(Bytes(target), Bytes(pics_.JpgFile()));
    EXPECT_FALSE(pics_.JpgReady);
}

TEST_F(ModPicsTest, CompressResizeSaveMakesANewJpegOfTheResizedPicture) {
    Load(WritePng("grid.png", PositionPicture(80, 60)));
    pics_.CompressPicture(20);
    pics_.ResizePicture(50, kReserved);
    const QString target = dir_.filePath("saved.jpg");
    ASSERT_TRUE(pics_.SavePictureAsJpeg(target));
    EXPECT_NE(Bytes(target), Bytes(pics_.JpgFile()));
    EXPECT_EQ(DecodePicture(target).size(), QSize(40, 30));
    EXPECT_TRUE(FileExists(pics_.BmpFile())) << "the picture saved is the undo copy";
}

TEST_F(ModPicsTest, CompressOnePictureLoadAnotherSaveShowsTheOther) {
    Load(WritePng("red.png", FilledPicture(30, 30, Qt::red)));
    pics_.CompressPicture(50);
    Load(WritePng("blue.png", FilledPicture(50, 40, Qt::blue)));
    const QString target = dir_.filePath("saved.jpg");
    ASSERT_TRUE(pics_.SavePictureAsJpeg(target));
    const QImage saved = DecodePicture(target);
    ASSERT_EQ(saved.size(), QSize(50, 40));
    EXPECT_GT(qBlue(saved.pixel(25, 20)), 200);
    EXPECT_LT(qRed(saved.pixel(25, 20)), 50);
}

TEST_F(ModPicsTest, OnlyOneLevelOfUndo) {
    Load(WritePng("grid.png", PositionPicture(60, 60)));
    pics_.CropX1 = 0, pics_.CropY1 = 0, pics_.CropX2 = 10, pics_.CropY2 = 10;
    pics_.CropPicture(kReserved);
    const std::optional<ModPics::Figures> undone = pics_.UndoPicture(kReserved);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->width, 60);
    EXPECT_EQ(window_.Pic().size(), QSize(60, 60));
    EXPECT_FALSE(pics_.UndoPicture(kReserved));
    EXPECT_EQ(dialogs_.askedTexts(), QStringList{"Only one level of undo."});
    EXPECT_EQ(window_.Pic().size(), QSize(60, 60));
}

// A phone writes a portrait photo as a landscape picture with an EXIF note to turn it.
TEST_F(ModPicsTest, RotatedPhotoShowsUprightEverywhere) {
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
    EXPECT_FALSE(pics_.LoadPictureForEditing(Write("broken.jpg", DamagedJpeg()), kReserved));
    EXPECT_FALSE(pics_.ShowPicturePreview(Write("text.jpg", "not a picture at all"), kReserved));
    EXPECT_EQ(window_.Pic().size(), QSize(60, 60)) << "the picture shown stays";
}

TEST_F(ModPicsTest, PictureLargerThanTheScreenIsDescribedWhole) {
    const QRect screen = window_.screen()->geometry();
    const QSize huge = screen.size() * 2;
    const ModPics::Figures figures =
        Load(WritePng("huge.png", FilledPicture(huge.width(), huge.height(), Qt::gray)));
    EXPECT_EQ(QSize(figures.width, figures.height), huge);
    EXPECT_EQ(window_.Pic().size(), huge);
    EXPECT_EQ(window_.windowTitle(), kCroppedToFitNote);
    EXPECT_LE(window_.frameGeometry().bottom(), screen.bottom() - kReserved) << "the strip stays free";
    EXPECT_EQ(window_.frameGeometry().top(), screen.top() + 27) << "400 twips from the top";
    EXPECT_TRUE(window_.isVisible());
}

} // namespace
