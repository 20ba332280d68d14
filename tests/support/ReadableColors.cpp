/*
 * Computes WCAG 2 contrast from relative luminance, and a picture's mean colour so that text can
 * be checked against a whole background image.
 */
#include "ReadableColors.h"

#include <algorithm>
#include <cmath>

namespace {

// WCAG 2 relative luminance.
double Luminance(const QColor& c) {
    auto channel = [](double v) {
        // Each channel from 0 to 1 is linearised: small values scale linearly, the rest follow the
        // power curve.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The 0.05 terms keep the ratio finite for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor AverageColor(const QImage& image) {
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red(), g += c.green(), b += c.blue();
        }
    const double n = double(image.width()) * image.height();
    // Adding 0.5 before truncating rounds each mean to the nearest integer.
    return QColor(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5));
}
