/*
 * Checks that WriteBmp and WriteJpeg report failure when the file size is limited to 1000 bytes,
 * that an existing file at the target path keeps its bytes, and that no other file is left in the
 * folder. The FileSizeLimit lives only for the write's scope, so the checks afterwards run without
 * it.
 */
#include "PictureFile.h"

#include "FileSizeLimit.h"
#include "ModFileOps.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One row of the full disk table: a test name and the write call tried.
struct FullDiskCase {
    const char* name;
    std::function<bool(const QImage& picture, const QString& path)> write;
};

class PictureFileOnAFullDisk : public testing::TestWithParam<FullDiskCase> {};

// A picture small enough to sit in a buffer until the end is still told as not written, and the old file
// stays.
TEST_P(PictureFileOnAFullDisk, SaysSoAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("photo");
    ASSERT_TRUE(WriteTextFile(path, "the old picture"));
    // Each pixel takes a value from a generator seeded by its position, so the noise is the same
    // on each run and too random for either encoder to fit in 1000 bytes.
    QImage noise(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, QRandomGenerator(x * 64 + y).generate());
    }
    // Starts true so the test fails unless the write reports its failure.
    bool written = true;
    {
        const FileSizeLimit fullDisk(1000);
        written = GetParam().write(noise, path);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadWholeFile(path).text, "the old picture");
    EXPECT_EQ(ListFiles(dir.path(), {}), QStringList{"photo"}) << "no temporary file left behind";
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFileOnAFullDisk,
                         testing::Values(FullDiskCase{"Bmp",
                                                      [](const QImage& picture, const QString& path) {
                                                          return WriteBmp(picture, path);
                                                      }},
                                         FullDiskCase{"Jpeg",
                                                      [](const QImage& picture, const QString& path) {
                                                          return WriteJpeg(picture, path, 90);
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
