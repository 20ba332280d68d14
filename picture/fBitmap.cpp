#include "fBitmap.h"

#include "WindowFit.h"

#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace {

QLabel* Surface(QWidget* window, const char* name) {
    auto* surface = new QLabel(window);
    surface->setObjectName(name);
    surface->setFrameStyle(QFrame::NoFrame);
    surface->move(0, 0);
    return surface;
}

void Hold(QLabel* surface, const QImage& picture) {
    surface->setPixmap(QPixmap::fromImage(picture));
    surface->resize(picture.size());
}

} // namespace

fBitmap::fBitmap(QWidget* owner)
    : QWidget(owner, Qt::Window), picLabel_(Surface(this, "Pic")), picXLabel_(Surface(this, "PicX")) {
    setObjectName("fBitmap");
    picXLabel_->hide();
}

void fBitmap::SetPic(const QImage& picture) {
    pic_ = picture;
    Hold(picLabel_, picture);
    picLabel_->raise();
}

void fBitmap::SetPicX(const QImage& picture) {
    Hold(picXLabel_, picture);
}

void fBitmap::FitPictureWindow(int width, int height, int reservedHeight, const QString& caption) {
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    fitted_ = QSize(width, height);
    reservedHeight_ = reservedHeight;
    const QSize frame = FrameSize();
    const FitResult fit =
        ::FitPictureWindow({{width, height}, reservedHeight, caption, screen->geometry(), frame});
    if (fit.caption)
        setWindowTitle(*fit.caption);
    resize(fit.client(frame));
    move(fit.window.topLeft());
    picLabel_->move(0, 0);
    picXLabel_->move(0, 0);
}

QSize fBitmap::FrameSize() const {
    return isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
}

void fBitmap::ShowModeless(Order order) {
    const bool shown = isVisible();
    show();
    // The frame is known only once the window is on the screen; the fit must count it.
    if (!shown && !fitted_.isEmpty())
        FitPictureWindow(fitted_.width(), fitted_.height(), reservedHeight_, {});
    if (order == Order::Topmost)
        raise();
}
