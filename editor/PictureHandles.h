#pragma once

#include "HandleDrag.h"

#include <QWidget>
#include <optional>

// The handles around the selected picture, drawn over the browser view (never part of the page). Only the
// handles take the mouse; the rest of the page is clicked as ever. While a handle is dragged the new outline
// and its size ("320 x 240") show, and `resized` tells the size when the button goes up.
class PictureHandles : public QWidget {
    Q_OBJECT

public:
    explicit PictureHandles(QWidget* parent);

    // Shows the handles around the picture's box, in the parent's pixels; none hides them.
    void Follow(const std::optional<QRect>& box);
    std::optional<QRect> Box() const { return box_; }
    bool Dragging() const { return handle_.has_value(); }

signals:
    void resized(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Only the handles take the mouse and are drawn, except during a drag, when the new outline shows too.
    void MaskToHandles();
    QRect Shown() const;

    std::optional<QRect> box_;
    std::optional<Handle> handle_; // the handle being dragged
    QPoint pressedAt_;
    QPoint pointer_;
    QSize dragged_;
};
