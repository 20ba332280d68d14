/*
 * An overlay covering the whole parent, with a mask leaving only the eight handle squares to take
 * the mouse. A press on a handle starts a drag: the mask is lifted, and each move derives the new
 * size from the box as it was at the press and the total movement since then. On release the box
 * takes the dragged outline and `resized` is sent if the size changed. While a drag lasts, Follow
 * is ignored, so the page's reports cannot move the box under the pointer.
 */
#include "PictureHandles.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

PictureHandles::PictureHandles(QWidget* parent) : QWidget(parent) {
    setObjectName("PictureHandles");
    // The widget paints no background, so the page shows through outside the handles.
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void PictureHandles::Follow(const std::optional<QRect>& box) {
    if (Dragging())
        return;
    // A box of zero width or height is treated as none.
    box_ = box && box->width() > 0 && box->height() > 0 ? box : std::nullopt;
    setGeometry(parentWidget()->rect());
    MaskToHandles();
    setVisible(box_.has_value());
    if (box_)
        raise();
    update();
}

void PictureHandles::MaskToHandles() {
    if (!box_) {
        clearMask();
        return;
    }
    QRegion handles;
    for (int i = 0; i < 8; ++i)
        handles += HandleSquare(*box_, Handle(i)).adjusted(-2, -2, 2, 2);
    setMask(handles);
}

QRect PictureHandles::Shown() const {
    return handle_ ? DraggedBox(*box_, *handle_, dragged_) : *box_;
}

void PictureHandles::paintEvent(QPaintEvent*) {
    if (!box_)
        return;
    QPainter painter(this);
    const QRect shown = Shown();
    painter.setPen(QPen(QColor(0, 90, 200), 1, Qt::DashLine));
    // Shrunk by one because a one-pixel pen draws a rectangle one pixel wider and taller than the
    // QRect.
    painter.drawRect(shown.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(0, 90, 200));
    for (int i = 0; i < 8; ++i) {
        const QRect square = HandleSquare(shown, Handle(i));
        painter.fillRect(square, Qt::white);
        painter.drawRect(square.adjusted(0, 0, -1, -1));
    }
    if (!handle_)
        return;
    const QString size = QString("%1 x %2").arg(dragged_.width()).arg(dragged_.height());
    const QRect label = painter.fontMetrics().boundingRect(size).adjusted(-4, -2, 4, 2);
    // Beside the pointer and inside the view, wherever the picture's far corner is.
    QRect at = label.translated(pointer_ + QPoint(16, 16) - label.topLeft());
    at.moveTo(std::clamp(at.left(), 0, std::max(0, width() - at.width())),
              std::clamp(at.top(), 0, std::max(0, height() - at.height())));
    painter.fillRect(at, QColor(255, 255, 225));
    painter.drawRect(at);
    painter.setPen(Qt::black);
    painter.drawText(at, Qt::AlignCenter, size);
}

void PictureHandles::mousePressEvent(QMouseEvent* event) {
    if (!box_ || event->button() != Qt::LeftButton)
        return;
    // A press beside every handle starts no drag.
    handle_ = HandleAt(*box_, event->position().toPoint());
    if (!handle_)
        return;
    pressedAt_ = event->position().toPoint();
    pointer_ = pressedAt_;
    dragged_ = box_->size();
    // Without the mask the whole widget takes the moves and shows the outline wherever it is
    // dragged.
    clearMask();
    update();
}

void PictureHandles::mouseMoveEvent(QMouseEvent* event) {
    if (!handle_)
        return;
    const Proportions proportions =
        event->modifiers().testFlag(Qt::ShiftModifier) ? Proportions::Free : Proportions::Kept;
    pointer_ = event->position().toPoint();
    // The size comes from the box at the press and the whole movement since then, not from the
    // last move.
    dragged_ = DraggedSize(box_->size(), *handle_, pointer_ - pressedAt_, proportions);
    update();
}

void PictureHandles::mouseReleaseEvent(QMouseEvent* event) {
    if (!handle_ || event->button() != Qt::LeftButton)
        return;
    // The release point is taken as a last move, so the size sent is where the button went up.
    mouseMoveEvent(event);
    const QSize before = box_->size();
    // Stands where the page will draw it, until the page reports its place.
    box_ = Shown();
    handle_.reset();
    MaskToHandles();
    update();
    // A press and release without a change in size sends nothing.
    if (dragged_ != before)
        emit resized(dragged_);
}
