/*
 * Builds the font strip: a page box, face and size drop-downs, two colour swatch buttons and three
 * style toggles, each under a small caption in a two-row grid. The controls are only made and
 * handed out through the getters; other code connects their signals. SetSwatch keeps the colour
 * number next to the button's style sheet so Swatch can give it back, and ShowPages refills the
 * page box without letting it signal.
 */
#include "FontControls.h"

#include "ColorText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QComboBox* DropDown(QWidget* parent, const char* name, const QStringList& items, const char* tooltip) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    box->setToolTip(tooltip);
    return box;
}

// A button that turns a style of the selected text on and off, its letter shown in that style.
QPushButton* StyleButton(QWidget* parent, const char* name, const char* letter, const char* style,
                         void (QFont::*setStyle)(bool)) {
    auto* button = new QPushButton(letter, parent);
    button->setObjectName(name);
    button->setToolTip(QString("Selected text - toggle %1.").arg(style));
    QFont font("Verdana", 10);
    (font.*setStyle)(true);
    button->setFont(font);
    button->setFixedSize(28, 22);
    return button;
}

// Numbers(6) gives "1" to "6"; a `last` below 1 gives an empty list.
QStringList Numbers(int last) {
    QStringList numbers;
    for (int i = 1; i <= last; ++i)
        numbers << QString::number(i);
    return numbers;
}

} // namespace

FontControls::FontControls(QWidget* parent) : QFrame(parent) {
    setObjectName("FrFont");
    // Starts as ShowPages(1, 1) would leave it: page "1" shown, the new-page entry after it.
    boxPage_ = DropDown(this, "BoxPage", {"1", kNewPageEntry}, "Current Page control.");
    // Tab goes on inside the page (from cell to cell), never out into the page box.
    boxPage_->setFocusPolicy(Qt::ClickFocus);
    boxFace_ = DropDown(this, "BoxFace",
                        {"Arial, Helvetica", "Verdana, Arial, Helvetica", "Times New Roman", "Comic Sans MS",
                         "Courier New", "Tahoma"},
                        "Font face for selected text.");
    // The size entries "1" to "6" sit at indices 0 to 5, one below the size they name.
    boxSize_ = DropDown(this, "BoxSize", Numbers(6), "Font size for selected text.");
    boxPage_->setFixedWidth(96);
    boxFace_->setFixedWidth(180);
    boxSize_->setFixedWidth(50);
    const char* colorTips[] = {"Text color for selected text.", "Background color for selected text."};
    for (int i = 0; i < 2; ++i) {
        boxColor_[i] = new QPushButton(this);
        boxColor_[i]->setObjectName(QString("BoxColor_%1").arg(i));
        boxColor_[i]->setToolTip(colorTips[i]);
        boxColor_[i]->setFixedSize(40, 22);
    }
    // Black text on a white background at the start; both swatches keep their number in swatches_
    // as well.
    SetSwatch(0, 0x000000);
    SetSwatch(1, 0xFFFFFF);
    bBold_ = StyleButton(this, "bBold", "B", "bold", &QFont::setBold);
    bItalic_ = StyleButton(this, "bItalic", "I", "italic", &QFont::setItalic);
    bUnderline_ = StyleButton(this, "bUnderline", "U", "underline", &QFont::setUnderline);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 0, 4, 2);
    grid->setVerticalSpacing(0);
    // The three style buttons get an empty caption so they still take a grid column and line up
    // with the captioned controls; the columns run 0 to 7.
    const std::pair<const char*, QWidget*> columns[] = {
        {"Cur. page", boxPage_},     {"Font", boxFace_}, {"Size", boxSize_}, {"Color", boxColor_[0]},
        {"Back col.", boxColor_[1]}, {"", bBold_},       {"", bItalic_},     {"", bUnderline_}};
    int column = 0;
    for (const auto& [caption, control] : columns) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(QString("Label1_%1").arg(column));
        QFont small = label->font();
        // Captions at 85% of the label's default size keep the caption row low above the controls.
        small.setPointSizeF(small.pointSizeF() * 0.85);
        label->setFont(small);
        grid->addWidget(label, 0, column);
        grid->addWidget(control, 1, column, Qt::AlignLeft);
        ++column;
    }
}

void FontControls::SetSwatch(int index, qint32 color) {
    swatches_[index] = color;
    boxColor_[index]->setStyleSheet(
        QString("background-color: %1; border: 1px solid #808080;").arg(ColorToHex(color)));
}

void FontControls::ShowPages(int pages, int current) {
    // Blocks the box's signals until the end of the method, so clearing and refilling it does not
    // report passing index changes as a page chosen by the user.
    const QSignalBlocker quiet(boxPage_);
    boxPage_->clear();
    boxPage_->addItems(Numbers(pages));
    boxPage_->addItem(kNewPageEntry);
    // `current` counts from 1: with pages 3 and current 2 the box holds "1", "2", "3", "New page"
    // and index 1 shows "2"; current 4 would show "New page".
    boxPage_->setCurrentIndex(current - 1);
}

void FontControls::SelectEntry(QComboBox* box, int index) {
    // An index that is negative or past the last entry changes nothing rather than clearing the
    // selection.
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}
