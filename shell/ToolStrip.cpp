/*
 * A strip of picture labels that act as toolbar buttons, with hover and press borders drawn by
 * hand. The constructor builds the labels and separators from kOrder and files each label in
 * pictures_ under its index. An event filter on each label gives a flat border on hover and a
 * sunken one on press. On release inside the label it emits pictureClicked(index). hoverTool_
 * holds the index with the hover border, or -1 for none, and mouse moves over the strip itself
 * clear it.
 */
#include "ToolStrip.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

// index is the label's slot in pictures_ and the number pictureClicked sends, apart from its place
// left to right; separators carry -1 and never reach pictures_.
struct Picture {
    int index;
    const char* file;
    const char* tooltip;
};

// Left to right; a null file is a separator.
constexpr Picture kOrder[] = {
    {1, "newproject", "New project."},
    {2, "openproject", "Open saved project"},
    {-1, nullptr, nullptr},
    {0, "newpage", "New page."},
    {3, "savepage", "Save current page"},
    // Apart from "save", so that a slip of the hand does not delete a page.
    {-1, nullptr, nullptr},
    {4, "deletepage", "Delete current page"},
    {-1, nullptr, nullptr},
    {5, "pictureeditor", "Open Picture Editor"},
    {6, "iconeditor", "Open Icon Editor"},
    {7, "email", "Send this page as email"},
    {8, "giftlet", "Create giftlet file"},
};

} // namespace

ToolStrip::ToolStrip(QWidget* parent) : QFrame(parent) {
    setObjectName("FrTool");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);
    int separator = 0;
    for (const Picture& picture : kOrder) {
        if (!picture.file) {
            auto* line = new QFrame(this);
            // Separators are named Line2_0, Line2_1 and Line2_2 in order.
            line->setObjectName(QString("Line2_%1").arg(separator++));
            line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
            layout->addWidget(line);
            continue;
        }
        auto* label = new QLabel(this);
        // For example, the save label is named ImTool_3.
        label->setObjectName(QString("ImTool_%1").arg(picture.index));
        // The picture is scaled into 20 by 20 keeping its aspect, inside a 26 by 26 label that
        // leaves room for the border.
        label->setPixmap(QPixmap(QString(":/pictures/%1.png").arg(picture.file))
                             .scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        label->setToolTip(picture.tooltip);
        label->setFixedSize(26, 26);
        label->setAlignment(Qt::AlignCenter);
        // Mouse tracking lets MouseMove reach the filter with no button held.
        label->setMouseTracking(true);
        label->installEventFilter(this);
        pictures_[picture.index] = label;
        layout->addWidget(label);
    }
    // The strip tracks the mouse too, so moving from a label onto the strip's own space clears the
    // hover border.
    setMouseTracking(true);
}

void ToolStrip::SetBorder(int index, Border border) {
    QLabel* label = pictures_[index];
    switch (border) {
    case Border::None:
        label->setFrameStyle(QFrame::NoFrame);
        break;
    case Border::Flat:
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case Border::Sunken:
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
}

void ToolStrip::ClearToolHover() {
    // The check keeps -1 from being used as an index into pictures_.
    if (hoverTool_ >= 0)
        SetBorder(hoverTool_, Border::None);
    hoverTool_ = -1;
}

void ToolStrip::mouseMoveEvent(QMouseEvent* event) {
    // A move over the strip itself, not over a label, means no label is hovered.
    ClearToolHover();
    QFrame::mouseMoveEvent(event);
}

bool ToolStrip::eventFilter(QObject* watched, QEvent* event) {
    const auto it = std::find(pictures_.begin(), pictures_.end(), watched);
    // Events of disabled labels and of other objects get no border changes and emit nothing.
    if (it == pictures_.end() || !(*it)->isEnabled())
        return QFrame::eventFilter(watched, event);
    const int index = int(it - pictures_.begin());
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        // The borders change only when the mouse reaches another label, not on every move within
        // one.
        if (hoverTool_ != index) {
            ClearToolHover();
            SetBorder(index, Border::Flat);
            hoverTool_ = index;
        }
        break;
    case QEvent::MouseButtonPress:
        SetBorder(index, Border::Sunken);
        break;
    case QEvent::MouseButtonRelease:
        SetBorder(index, Border::None);
        // The position is in the label's own coordinates, so releasing after dragging off the
        // label emits nothing.
        if (pictures_[index]->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            emit pictureClicked(index);
        break;
    default:
        break;
    }
    // The event is passed on in every case, so the labels still get it.
    return QFrame::eventFilter(watched, event);
}
