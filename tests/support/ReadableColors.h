#pragma once

#include <QColor>
#include <QImage>

// The readability rule of the program's designs: text and links stand out from what is behind them by a
// contrast ratio of kReadableContrast at least (WCAG 2).
inline constexpr double kReadableContrast = 4.5;

// WCAG 2 contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
// The colour a picture shows on the whole: the mean of its pixels.
QColor AverageColor(const QImage& image);
