// The theme pictures as the page shows them: tiles without seams, small enough to mail, with the theme's text
// colour readable on them.
#include "ReadableColors.h"
#include "ThemeTable.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Every theme of the menu and of its Stationery submenu, as the Themes menu applies them.
std::vector<ThemeRow> AllThemes() {
    // Stationery rows follow the menu rows, so the parameter list holds both tables in that order.
    std::vector<ThemeRow> rows(kThemeRows.begin(), kThemeRows.end());
    rows.insert(rows.end(), kStationeryRows.begin(), kStationeryRows.end());
    return rows;
}

// Joins the folder PLS_SAMPLES_DIR names and the file name with one slash.
QString SamplePath(const char* name) {
    return QString(PLS_SAMPLES_DIR) + "/" + name;
}

// Mean difference per colour channel between two rows or columns of pixels, 0 to 255.
double EdgeDifference(const QImage& image, bool columns) {
    // With columns set, pixel (0, i) is compared with (width - 1, i) down the height, the left
    // edge against the right; otherwise (i, 0) against (i, height - 1) across the width.
    const int count = columns ? image.height() : image.width();
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        const QColor a = columns ? image.pixelColor(0, i) : image.pixelColor(i, 0);
        const QColor b =
            columns ? image.pixelColor(image.width() - 1, i) : image.pixelColor(i, image.height() - 1);
        // A black pixel against a white one adds 3 × 255 = 765 to the sum.
        sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    }
    // Divided by three channels and the pixel count: a left column all black against a right
    // column all white gives 765n / 3n = 255, equal edges give 0.
    return sum / (3.0 * count);
}

// The mean channel difference must stay below 8 of 255 for the tile to repeat without a visible
// seam.
constexpr double kSeamThreshold = 8;

class ThemePicture : public testing::TestWithParam<ThemeRow> {};

TEST_P(ThemePicture, IsASmallJpegTileWithoutSeamsAndReadableText) {
    const ThemeRow& theme = GetParam();
    const QString path = SamplePath(theme.picture);
    QImageReader reader(path);
    // format() reads only the header, so a PNG saved under a .jpg name fails here even though it
    // would load.
    EXPECT_EQ(reader.format(), "jpeg") << theme.picture;
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << theme.picture;
    // 60 × 1024 = 61440 bytes.
    EXPECT_LT(QFileInfo(path).size(), 60 * 1024);
    EXPECT_GE(image.width(), 64);
    EXPECT_GE(image.height(), 64);
    EXPECT_LT(EdgeDifference(image, true), kSeamThreshold) << "left and right edges";
    EXPECT_LT(EdgeDifference(image, false), kSeamThreshold) << "top and bottom edges";
    // The text colour is checked against the picture's average colour, not each pixel.
    EXPECT_GE(ContrastRatio(QColor(theme.textColor), AverageColor(image)), kReadableContrast);
}

// Links stay readable on the picture and on the theme's colour that stands for it.
TEST_P(ThemePicture, LinksAreReadableOnIt) {
    const ThemeRow& theme = GetParam();
    const QImage image(SamplePath(theme.picture));
    ASSERT_FALSE(image.isNull()) << theme.picture;
    EXPECT_GE(ContrastRatio(QColor(theme.linkColor), AverageColor(image)), kReadableContrast)
        << theme.linkColor;
    // The back colour also has to carry the links, for whatever shows it in place of the picture.
    EXPECT_GE(ContrastRatio(QColor(theme.linkColor), QColor(theme.backColor)), kReadableContrast)
        << theme.backColor;
}

// Test names may hold only letters, digits and underscores, so the generator keeps the
// alphanumerics of each theme name: "Sea & Sky" would become "SeaSky". Two names that differ only
// in other characters would clash, which gtest rejects.
INSTANTIATE_TEST_SUITE_P(Themes, ThemePicture, testing::ValuesIn(AllThemes()),
                         [](const testing::TestParamInfo<ThemeRow>& info) {
                             std::string name;
                             // The cast keeps bytes above 127, negative as a signed char, inside
                             // the range isalnum accepts.
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

TEST(HeartPicture, Is400By80GifWithTransparentBackgroundAndHearts) {
    QImageReader reader(SamplePath("hearttop.gif"));
    EXPECT_EQ(reader.format(), "gif");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(400, 80));
    // The corner at (0, 0) must be fully transparent and the middle at (200, 40) fully opaque and
    // strongly red.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "the corner shows the page behind";
    EXPECT_EQ(image.pixelColor(200, 40).alpha(), 255) << "the middle heart is solid";
    EXPECT_GT(image.pixelColor(200, 40).red(), 200);
}

TEST(ContrastRatio, MatchesTheKnownValues) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    // Grey #777777 on white lands at 4.48, just under 4.5, a close check of the luminance
    // arithmetic.
    EXPECT_NEAR(ContrastRatio(QColor("#777777"), Qt::white), 4.48, 0.01);
}

} // namespace
