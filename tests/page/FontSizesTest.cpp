/*
 * Tests for the two mappings between HTML font size numbers and CSS size keywords. cssFontSize
 * turns a number from 1 to 7 into a keyword and gives "medium" for anything else. htmlFontSize
 * reads keywords in any case and pixel sizes, including fractions, and gives "3" for what it
 * cannot read.
 */
#include "FontSizes.h"

#include <gtest/gtest.h>

using namespace pls::page;

namespace {

// name labels the test instance; in is the input and out the expected string.
struct SizeCase {
    const char* name;
    const char* in;
    const char* out;
};

class CssFontSizeTest : public testing::TestWithParam<SizeCase> {};

// Only the exact digits 1 to 7 map; "8", an empty string and a trailing space all give "medium".
TEST_P(CssFontSizeTest, NumberGivesTheSizeAFontOfThatNumberShows) {
    EXPECT_EQ(cssFontSize(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Page, CssFontSizeTest,
                         testing::Values(SizeCase{"One", "1", "x-small"}, SizeCase{"Two", "2", "small"},
                                         SizeCase{"Three", "3", "medium"}, SizeCase{"Four", "4", "large"},
                                         SizeCase{"Five", "5", "x-large"}, SizeCase{"Six", "6", "xx-large"},
                                         SizeCase{"Seven", "7", "xxx-large"},
                                         SizeCase{"EmptyIsTheDefault", "", "medium"},
                                         SizeCase{"EightIsNoSize", "8", "medium"},
                                         SizeCase{"SpaceAfterIsNoSize", "3 ", "medium"}),
                         [](const auto& info) { return std::string(info.param.name); });

class HtmlFontSizeTest : public testing::TestWithParam<SizeCase> {};

// Pixel sizes go to the number whose size is closest, so 15px gives 3 and 23.5px gives 5, while
// 48px and xxx-large both give 7.
TEST_P(HtmlFontSizeTest, SizeGivesTheNumberThatLooksTheSame) {
    EXPECT_EQ(htmlFontSize(GetParam().in), GetParam().out);
}

// Points, negative pixels and unknown words such as "big" are not read and fall back to 3, as does
// an empty string.
INSTANTIATE_TEST_SUITE_P(
    Page, HtmlFontSizeTest,
    testing::Values(SizeCase{"XSmall", "x-small", "1"}, SizeCase{"Small", "small", "2"},
                    SizeCase{"Medium", "medium", "3"}, SizeCase{"Large", "large", "4"},
                    SizeCase{"XLarge", "x-large", "5"}, SizeCase{"XXLarge", "xx-large", "6"},
                    SizeCase{"XXXLarge", "xxx-large", "7"}, SizeCase{"FortyEightPixels", "48px", "7"},
                    SizeCase{"OlderPagesSmallest", "xx-small", "1"}, SizeCase{"AnyCase", "Small", "2"},
                    SizeCase{"NearestPixels", "15px", "3"}, SizeCase{"FractionOfPixels", "23.5px", "5"},
                    SizeCase{"NoneIsTheDefault", "", "3"}, SizeCase{"UnreadableIsTheDefault", "big", "3"},
                    SizeCase{"PointsAreNotRead", "12pt", "3"}, SizeCase{"NegativePixels", "-4px", "3"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
