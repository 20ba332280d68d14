/*
 * Tests ShrinkForSending, which writes a JPEG copy whose longer side is at most 1600 pixels, and
 * IsHeavyForSending, which flags pictures above 1600 pixels on a side or over 1 Mb. Each shrink
 * case writes its source bytes into a temporary folder, shrinks into copy.jpg, and checks the
 * copy's format, size, byte counts, top left colour and that the source is unchanged. Damaged
 * input makes no copy and counts as not heavy.
 */
#include "PictureShrink.h"

#include "ModFileOps.h"
#include "TestPictures.h"

#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A camera's photo: colour fields with grain, which no encoder squeezes to nothing.
QImage Photo(int width, int height) {
    // Channels rise across and down the picture, with up to 31 of shared random grain per pixel;
    // the fixed seed 7 makes every run alike.
    QImage photo(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grain = int(random.bounded(32));
            line[x] =
                qRgb((x * 200 / width + grain) & 255, (y * 200 / height + grain) & 255, (90 + grain) & 255);
        }
    }
    return photo;
}

QImage SeeThrough(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    // Every pixel fully transparent, for the case where transparency must turn white.
    picture.fill(Qt::transparent);
    return picture;
}

// One row of the shrink table: test name, source file name, source bytes, expected size of the
// copy, and expected top left colour.
struct ShrinkCase {
    const char* name;
    const char* file;
    QByteArray bytes;
    QSize expected; // of the copy, as shown
    QColor topLeft; // of the copy; invalid when any colour will do
};

class ShrinkForSendingTest : public testing::TestWithParam<ShrinkCase> {};

TEST_P(ShrinkForSendingTest, MakesALightJpegCopyAndLeavesTheOriginal) {
    const ShrinkCase& c = GetParam();
    QTemporaryDir dir;
    const QString source = dir.filePath(c.file);
    WritePictureFile(source, c.bytes);
    const QString target = dir.filePath("copy.jpg");

    const ShrinkOutcome made = ShrinkForSending(source, target);

    ASSERT_TRUE(made.written);
    EXPECT_EQ(ReadWholeFile(source).text, c.bytes) << "the original is only read";
    QImageReader copy(target);
    EXPECT_EQ(copy.format(), "jpeg");
    const QImage shown = copy.read();
    EXPECT_EQ(shown.size(), c.expected);
    EXPECT_EQ(QSize(made.width, made.height), c.expected);
    // bytesBefore is the size of the source file, bytesAfter that of the copy.
    EXPECT_EQ(made.bytesBefore, c.bytes.size());
    EXPECT_EQ(made.bytesAfter, FileSize(target));
    EXPECT_LT(made.bytesAfter, kSendingFileBytes);
    if (c.topLeft.isValid()) {
        // Comparing by name (#rrggbb) ignores alpha and small differences in the colour values;
        // (2, 2) stays clear of the edge.
        EXPECT_EQ(shown.pixelColor(2, 2).name(), c.topLeft.name());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Picture, ShrinkForSendingTest,
    testing::Values(ShrinkCase{"Photo4000x3000Becomes1600x1200", "photo.jpg",
                               JpegBytes(Photo(4000, 3000), 95), QSize(1600, 1200), QColor()},
                    // Stored on its side as a phone writes it; the copy is upright and needs no EXIF note.
                    ShrinkCase{"PortraitPhotoTurnedUpright", "portrait.jpg",
                               WithExifOrientation(JpegBytes(Photo(4000, 3000), 95), 6), QSize(1200, 1600),
                               QColor()},
                    ShrinkCase{"HeavyFileOfFewPixelsKeepsItsSize", "grain.png",
                               PictureBytes(Photo(1200, 900), "PNG"), QSize(1200, 900), QColor()},
                    ShrinkCase{"SeeThroughPartsTurnWhite", "sticker.png",
                               PictureBytes(SeeThrough(3200, 800), "PNG"), QSize(1600, 400),
                               QColor(Qt::white)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShrinkForSending, ADamagedPictureMakesNoCopy) {
    QTemporaryDir dir;
    const QString source = dir.filePath("broken.jpg");
    WritePictureFile(source, DamagedJpeg());
    EXPECT_FALSE(ShrinkForSending(source, dir.filePath("copy.jpg")).written);
    EXPECT_FALSE(FileExists(dir.filePath("copy.jpg")));
    // The damaged source is only read, never changed.
    EXPECT_EQ(ReadWholeFile(source).text, DamagedJpeg());
}

struct HeavyCase {
    const char* name;
    QByteArray bytes;
    bool heavy;
};

class IsHeavyForSendingTest : public testing::TestWithParam<HeavyCase> {};

// A side of 1601 is heavy, either way round, while 1600 is not; a grainy 1200 x 900 PNG is heavy
// by its bytes, and bytes that decode to no picture are not heavy.
TEST_P(IsHeavyForSendingTest, LongSideOver1600PixelsOrFileOver1Mb) {
    QTemporaryDir dir;
    const QString path = dir.filePath("picture");
    WritePictureFile(path, GetParam().bytes);
    EXPECT_EQ(IsHeavyForSending(path), GetParam().heavy);
}

INSTANTIATE_TEST_SUITE_P(
    Picture, IsHeavyForSendingTest,
    testing::Values(HeavyCase{"LongSideOf1601", JpegBytes(FilledPicture(1601, 20, Qt::red)), true},
                    HeavyCase{"TallSideOf1601", JpegBytes(FilledPicture(20, 1601, Qt::red)), true},
                    HeavyCase{"LongSideOf1600", JpegBytes(FilledPicture(1600, 1200, Qt::red)), false},
                    HeavyCase{"FileOver1Mb", PictureBytes(Photo(1200, 900), "PNG"), true},
                    HeavyCase{"NoPicture", DamagedJpeg(), false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
