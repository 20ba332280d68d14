#pragma once

#include <QPushButton>

// A colour swatch of the tool window: a button that shows its colour number (0x00BBGGRR) as its background.
class Swatch : public QPushButton {
    Q_OBJECT

public:
    Swatch(QWidget* parent, const QString& name);

    qint32 Color() const { return color_; }
    void SetColor(qint32 color);

private:
    qint32 color_ = 0;
};
