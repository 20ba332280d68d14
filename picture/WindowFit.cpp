#include "WindowFit.h"

namespace {

// 400 twips from the top of the screen when the height is limited.
constexpr int kLimitedTop = (400 + kTwipsPerPixel / 2) / kTwipsPerPixel;

} // namespace

FitResult FitPictureWindow(const FitRequest& request) {
    FitResult result;
    const int available = request.screen.height() - request.reservedHeight;
    if (!request.caption.isEmpty())
        result.caption = request.caption;
    int width = request.picture.width() + request.frame.width();
    int height = request.picture.height() + request.frame.height();
    if (height > available) {
        // Placed 400 twips down, the window ends where the reserved strip begins, so it never covers the
        // toolbar there.
        height = available - kLimitedTop;
        result.limited = true;
        result.caption = kCroppedToFitNote;
    }
    const int widest = int(request.screen.width() * 0.9);
    if (width > widest) {
        width = widest;
        result.caption = kCroppedToFitNote;
    }
    const int left = (request.screen.width() - width) / 2;
    const int top = result.limited ? kLimitedTop : (available - height) / 2;
    result.window = QRect(request.screen.topLeft() + QPoint(left, top), QSize(width, height));
    return result;
}
