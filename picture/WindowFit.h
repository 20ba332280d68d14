#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

inline constexpr int kTwipsPerPixel = 15;
inline const QString kCroppedToFitNote = QStringLiteral("Note: Image has been cropped to fit screen.");

// Where the picture window goes so that a picture of `picture` pixels shows whole where the screen allows:
// above the reserved strip at the bottom and within 90% of the screen's width. All sizes in pixels.
struct FitRequest {
    QSize picture;
    int reservedHeight = 0;
    QString caption; // "" keeps the window's caption
    QRect screen;
    QSize frame; // what the window's frame adds to its client area
};

struct FitResult {
    QRect window; // the outer frame
    bool limited = false;
    std::optional<QString> caption;

    QSize client(const QSize& frame) const { return window.size() - frame; }
};

FitResult FitPictureWindow(const FitRequest& request);

// The size at which the picture is shown whole in a window that `FitPictureWindow` need not limit: the
// picture's own size when it fits, else scaled down keeping its proportions, at least a pixel each way.
QSize FittedSize(const FitRequest& request);

// The zoom of a picture of `picture` pixels shown at `shown`, as the toolbar shows it: "33%".
QString ZoomText(QSize picture, QSize shown);
