/*
 * Works out, from sizes alone and with no widget involved, where the picture window goes and how
 * large the picture is shown. FitPictureWindow places and limits the outer window, FittedSize
 * scales the picture down for the Fit zoom, and ZoomText gives the ratio of the two sizes as a
 * percentage.
 */
#include "WindowFit.h"

#include <algorithm>

namespace {

// 400 twips from the top of the screen when the height is limited.
constexpr int kLimitedTop = (400 + kTwipsPerPixel / 2) / kTwipsPerPixel;

} // namespace

namespace {

int Widest(const QRect& screen) {
    // On a 1920-pixel screen, 1728.
    return int(screen.width() * 0.9);
}

} // namespace

FitResult FitPictureWindow(const FitRequest& request) {
    FitResult result;
    const int available = request.screen.height() - request.reservedHeight;
    if (!request.caption.isEmpty())
        result.caption = request.caption;
    int width = request.picture.width() + request.frame.width();
    int height = request.picture.height() + request.frame.height();
    // Example: a screen of 1080 with 100 reserved gives 980 available. A taller window becomes 980
    // - 27 = 953 high at top 27, the 400 twips rounded to whole pixels.
    if (height > available) {
        // Placed 400 twips down, the window ends where the reserved strip begins, so it never covers the
        // toolbar there.
        height = available - kLimitedTop;
        result.limited = true;
        result.caption = kCroppedToFitNote;
    }
    const int widest = Widest(request.screen);
    if (width > widest) {
        width = widest;
        result.caption = kCroppedToFitNote;
    }
    const int left = (request.screen.width() - width) / 2;
    // Otherwise centred in the room: a window 600 high in 980 gets top 190.
    const int top = result.limited ? kLimitedTop : (available - height) / 2;
    result.window = QRect(request.screen.topLeft() + QPoint(left, top), QSize(width, height));
    return result;
}

QSize FittedSize(const FitRequest& request) {
    const QSize room(Widest(request.screen) - request.frame.width(),
                     request.screen.height() - request.reservedHeight - request.frame.height());
    const QSize picture = request.picture;
    if (picture.isEmpty() || (picture.width() <= room.width() && picture.height() <= room.height()))
        return picture;
    const QSize shown = picture.scaled(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
    return shown.expandedTo(QSize(1, 1));
}

QString ZoomText(QSize picture, QSize shown) {
    // The longer side measures the zoom: 3000 x 2000 shown at 1500 x 1000 reads 50%.
    const bool wide = picture.width() >= picture.height();
    const double zoom = wide ? double(shown.width()) / std::max(picture.width(), 1)
                             : double(shown.height()) / std::max(picture.height(), 1);
    return QString::number(qRound(zoom * 100)) + "%";
}
