/*
 * Translates between FONT SIZE numbers and CSS font sizes through one table that gives each number
 * its keyword and pixel size. Keywords map both ways exactly, and a pixel size maps to the number
 * with the nearest pixel size.
 */
#include "FontSizes.h"

#include "AsciiCase.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>

namespace pls::page {

namespace {

struct Size {
    std::string_view number;
    std::string_view keyword;
    int pixels; // at the browsers' default of 16 pixels for "medium"
};

constexpr std::array<Size, 7> kSizes{{{"1", "x-small", 10},
                                      {"2", "small", 13},
                                      {"3", "medium", 16},
                                      {"4", "large", 18},
                                      {"5", "x-large", 24},
                                      {"6", "xx-large", 32},
                                      {"7", "xxx-large", 48}}};

constexpr std::string_view kDefault = "3";

// "13px" as 13; none for anything else.
std::optional<double> pixelsOf(std::string_view css) {
    // Lower case lets "13PX" be read, and at least one character must come before "px".
    const std::string lower = toLowerAscii(css);
    if (lower.size() <= 2 || !lower.ends_with("px"))
        return std::nullopt;
    double pixels = 0;
    const char* end = lower.data() + lower.size() - 2;
    // from_chars must consume everything before "px", so "13 px" and "1x3px" are refused;
    // from_chars also refuses a leading space or plus sign.
    const auto [stop, error] = std::from_chars(lower.data(), end, pixels);
    if (error != std::errc() || stop != end || pixels <= 0)
        return std::nullopt;
    return pixels;
}

} // namespace

std::string cssFontSize(std::string_view number) {
    for (const Size& size : kSizes)
        if (size.number == number)
            return std::string(size.keyword);
    return "medium";
}

std::string htmlFontSize(std::string_view css) {
    // "xx-small" is not in the table, so it is matched before the table is searched.
    if (equalsIgnoringCase(css, "xx-small"))
        return "1";
    for (const Size& size : kSizes)
        if (equalsIgnoringCase(size.keyword, css))
            return std::string(size.number);
    const std::optional<double> pixels = pixelsOf(css);
    if (!pixels)
        return std::string(kDefault);
    const Size* nearest = &kSizes[0];
    // The strict comparison keeps the smaller number on a tie: 14.5px is 1.5 from both 13 and 16
    // and gives "2". 20px is nearest to 18 and gives "4".
    for (const Size& size : kSizes)
        if (std::abs(size.pixels - *pixels) < std::abs(nearest->pixels - *pixels))
            nearest = &size;
    return std::string(nearest->number);
}

} // namespace pls::page
