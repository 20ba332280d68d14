#include "WindowFit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    QSize picture;
    QString caption;
    QRect window;
    bool limited;
    std::optional<QString> shownCaption;
};

class WindowFitTest : public testing::TestWithParam<FitCase> {};

// A 1280 x 800 screen, 100 pixels kept free at the bottom, a frame of 8 x 30 pixels around the picture.
TEST_P(WindowFitTest, PictureWindowFitsAboveTheReservedStrip) {
    const FitCase& c = GetParam();
    const FitResult fit = FitPictureWindow({c.picture, 100, c.caption, QRect(0, 0, 1280, 800), QSize(8, 30)});
    EXPECT_EQ(fit.window, c.window);
    EXPECT_EQ(fit.limited, c.limited);
    EXPECT_EQ(fit.caption, c.shownCaption);
}

INSTANTIATE_TEST_SUITE_P(
    Picture, WindowFitTest,
    testing::Values(
        // Too high and too wide: 400 twips from the top down to the strip, 90% of the width.
        FitCase{"LargerThanTheScreen",
                {2000, 1500},
                "big.jpg",
                QRect(64, 27, 1152, 673),
                true,
                kCroppedToFitNote},
        // Only too wide: centred in the space above the strip.
        FitCase{"OnlyWiderThanNinetyPercent",
                {1200, 300},
                "wide.jpg",
                QRect(64, 185, 1152, 330),
                false,
                kCroppedToFitNote},
        FitCase{"FitsAndShowsItsCaption", {300, 200}, "a.jpg", QRect(486, 235, 308, 230), false, "a.jpg"},
        FitCase{
            "FitsAndKeepsTheCaptionItHad", {300, 200}, "", QRect(486, 235, 308, 230), false, std::nullopt}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

} // namespace
