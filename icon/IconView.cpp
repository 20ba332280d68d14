/*
 * Shows the maker's zoomed view and hands it each mouse event in view pixels. It repaints after
 * every drag and release, and emits `changed` after every release, including ones the maker
 * ignores.
 */
#include "IconView.h"

#include "IconMaker.h"

#include <QMouseEvent>
#include <QPainter>

IconView::IconView(IconMaker& maker, QWidget* parent) : QWidget(parent), maker_(maker) {
    setObjectName("PicBig");
    // The size is taken from the 224 x 224 image that the maker's constructor already built.
    setFixedSize(maker_.PicBig().size());
    setFocusPolicy(Qt::StrongFocus);
}

void IconView::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, maker_.PicBig());
}

void IconView::mousePressEvent(QMouseEvent* event) {
    maker_.Press(event->button(), event->position().toPoint());
}

void IconView::mouseMoveEvent(QMouseEvent* event) {
    maker_.Drag(event->buttons(), event->position().toPoint());
    update();
}

void IconView::mouseReleaseEvent(QMouseEvent* event) {
    maker_.Release(event->button(), event->position().toPoint());
    update();
    emit changed();
}
