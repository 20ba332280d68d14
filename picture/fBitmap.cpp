#include "fBitmap.h"

#include "WindowFit.h"
#include "WindowHelpers.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

// The surface `Pic`: its picture at the size shown, with the crop outline painted over it in inverted
// colours, so the outline shows on any picture and the picture's pixels stay untouched.
class PicSurface : public QLabel {
public:
    using QLabel::QLabel;

    std::optional<QRect> outline; // in picture pixels
    QSize picture;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!outline || picture.isEmpty())
            return;
        QPainter painter(this);
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // A stroked rectangle spans one pixel more than its size: this one passes through both corners.
        painter.drawRect(Shown(*outline).adjusted(0, 0, -1, -1));
    }

private:
    // The screen pixels that show the picture pixels of `cells`.
    QRect Shown(const QRect& cells) const {
        const double sx = double(width()) / picture.width(), sy = double(height()) / picture.height();
        const QPoint first(int(std::floor(cells.left() * sx)), int(std::floor(cells.top() * sy)));
        const QPoint last(int(std::ceil((cells.right() + 1) * sx)) - 1,
                          int(std::ceil((cells.bottom() + 1) * sy)) - 1);
        return QRect(first, QPoint(std::max(last.x(), first.x()), std::max(last.y(), first.y())));
    }
};

namespace {

void Prepare(QLabel* surface, const char* name) {
    surface->setObjectName(name);
    surface->setFrameStyle(QFrame::NoFrame);
    surface->move(0, 0);
}

} // namespace

fBitmap::fBitmap(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), scroll_(new QScrollArea(this)),
      picLabel_(new PicSurface), picXLabel_(new QLabel(this)) {
    setObjectName("fBitmap");
    Prepare(picLabel_, "Pic");
    Prepare(picXLabel_, "PicX");
    picLabel_->setScaledContents(true);
    picXLabel_->hide();
    picLabel_->installEventFilter(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidget(picLabel_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
}

void fBitmap::SetPic(const QImage& picture) {
    pic_ = picture;
    picLabel_->outline.reset();
    picLabel_->picture = picture.size();
    picLabel_->setPixmap(QPixmap::fromImage(picture));
    // A picture of the size fitted (a compression) is shown as that was; another one is fitted next.
    picLabel_->resize(picture.size() == fitted_ ? shown_ : picture.size());
}

void fBitmap::SetPicX(const QImage& picture) {
    picXLabel_->setPixmap(QPixmap::fromImage(picture));
    picXLabel_->resize(picture.size());
}

void fBitmap::FitPictureWindow(int width, int height, int reservedHeight, const QString& caption) {
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    fitted_ = QSize(width, height);
    reservedHeight_ = reservedHeight;
    if (!caption.isEmpty())
        caption_ = caption;
    const QSize frame = FrameSize();
    frame_ = frame;
    FitRequest request{fitted_, reservedHeight, caption, screen->geometry(), frame};
    shown_ = zoom_ == Zoom::Fit ? FittedSize(request) : fitted_;
    request.picture = shown_;
    const FitResult fit = ::FitPictureWindow(request);
    // A note of a window that had to be cut off gives way to the caption when the picture fits again.
    setWindowTitle(fit.caption.value_or(caption_));
    picLabel_->resize(shown_);
    setFixedSize(fit.client(frame));
    move(fit.window.topLeft());
    picXLabel_->move(0, 0);
}

void fBitmap::SetZoom(Zoom zoom) {
    zoom_ = zoom;
    if (!fitted_.isEmpty())
        FitPictureWindow(fitted_.width(), fitted_.height(), reservedHeight_, {});
}

QString fBitmap::ZoomText() const {
    return ::ZoomText(pic_.size(), picLabel_->size());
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

QPointF fBitmap::InPicture(QPointF shown) const {
    const QSize size = picLabel_->size();
    if (size.isEmpty())
        return shown;
    return {shown.x() * pic_.width() / size.width(), shown.y() * pic_.height() / size.height()};
}

void fBitmap::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A window manager puts its frame around the window some time after it is shown: fitted without it, the
    // window would reach over the toolbar below.
    if (!fitted_.isEmpty() && FrameSize() != frame_)
        FitPictureWindow(fitted_.width(), fitted_.height(), reservedHeight_, {});
}

void fBitmap::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}

bool fBitmap::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picLabel_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            emit picturePressed(InPicture(static_cast<QMouseEvent*>(event)->position()));
            return true;
        case QEvent::MouseMove:
            emit pictureMoved(InPicture(static_cast<QMouseEvent*>(event)->position()));
            return true;
        case QEvent::MouseButtonRelease:
            emit pictureReleased(InPicture(static_cast<QMouseEvent*>(event)->position()));
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
