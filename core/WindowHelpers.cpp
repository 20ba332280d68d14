/*
 * Small window helpers: frame styles chosen by name, raising and lowering a window, and a standard
 * OK row that hides its window.
 */
#include "WindowHelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

void SetFrameStyle(QWidget* window, const QString& style) {
    auto* frame = qobject_cast<QFrame*>(window);
    // Widgets that are not frames are left as they are.
    if (!frame)
        return;
    if (style == "raised") {
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(1);
    } else if (style == "sunken") {
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(1);
    } else if (style == "framed") {
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(2);
    } else {
        frame->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
        frame->setLineWidth(3);
    }
}

void MakeTopmost(QWidget* window) {
    window->raise();
}

void SendToBottom(QWidget* window) {
    window->lower();
}

CloseButtonRow MakeCloseButtonRow(QWidget* window) {
    auto* button = new QPushButton("OK", window);
    button->setObjectName("bClose");
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, window, &QWidget::hide);
    // The button belongs to the window, but the row has no parent: the caller must put it into a
    // layout, which then owns it.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(button);
    return {button, row};
}
