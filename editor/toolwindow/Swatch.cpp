/*
 * Shows its colour as the background of a 40 by 20 button, starting at 0.
 */
#include "Swatch.h"

#include "ColorText.h"

Swatch::Swatch(QWidget* parent, const QString& name) : QPushButton(parent) {
    setObjectName(name);
    setFixedSize(40, 20);
    SetColor(0);
}

void Swatch::SetColor(qint32 color) {
    color_ = color;
    setStyleSheet("background: " + ColorToHex(color) + ";");
}
