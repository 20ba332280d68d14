#include "fBitmap.h"

#include "WindowFit.h"
#include "WindowHelpers.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

// The surface `Pic`: its picture, with the crop outline painted over it in inverted colours, so the outline
// shows on any picture and the picture's pixels stay untouched.
class PicSurface : public QLabel {
public:
    using QLabel::QLabel;

    std::optional<QRect> outline;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!outline)
            return;
        QPainter painter(this);
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // A stroked rectangle spans one pixel more than its size: this one passes through both corners.
        painter.drawRect(outline->adjusted(0, 0, -1, -1));
    }
};

namespace {

void Prepare(QLabel* surface, const char* name) {
    surface->setObjectName(name);
    surface->setFrameStyle(QFrame::NoFrame);
    surface->move(0, 0);
}

void Hold(QLabel* surface, const QImage& picture) {
    surface->setPixmap(QPixmap::fromImage(picture));
    surface->resize(picture.size());
}

} // namespace

fBitmap::fBitmap(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), picLabel_(new PicSurface(this)),
      picXLabel_(new QLabel(this)) {
    setObjectName("fBitmap");
    Prepare(picLabel_, "Pic");
    Prepare(picXLabel_, "PicX");
    picXLabel_->hide();
    picLabel_->installEventFilter(this);
}

void fBitmap::SetPic(const QImage& picture) {
    pic_ = picture;
    picLabel_->outline.reset();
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
    setFixedSize(fit.client(frame));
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
        MakeTopmost(this);
}

void fBitmap::SendToBottom() {
    ::SendToBottom(this);
}

void fBitmap::ShowCropOutline(std::optional<QRect> outline) {
    picLabel_->outline = outline;
    picLabel_->update();
}

std::optional<QRect> fBitmap::CropOutline() const {
    return picLabel_->outline;
}

void fBitmap::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}

bool fBitmap::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picLabel_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            emit picturePressed(static_cast<QMouseEvent*>(event)->position());
            return true;
        case QEvent::MouseMove:
            emit pictureMoved(static_cast<QMouseEvent*>(event)->position());
            return true;
        case QEvent::MouseButtonRelease:
            emit pictureReleased(static_cast<QMouseEvent*>(event)->position());
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
