#pragma once

#include <QWidget>

class IconMaker;

// `PicBig`: the zoomed view of the icon, 224 x 224 pixels, where the mouse draws. It shows what the icon
// maker holds and hands it the mouse; `changed` follows every finished step.
class IconView : public QWidget {
    Q_OBJECT

public:
    IconView(IconMaker& maker, QWidget* parent);

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    IconMaker& maker_;
};
