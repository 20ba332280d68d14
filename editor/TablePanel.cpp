/*
 * Builds the table panel's controls in a grid. A wrapped description runs across the top, followed
 * by the width and height fields, the border check box with its width list and colour swatch, and
 * the padding list. Three groups of three radio buttons set page, in-cell horizontal and in-cell
 * vertical alignment, with OK and Cancel at the bottom right. Each control gets an object name,
 * with indexed controls taking a suffix such as _0 or _1. The border box starts checked, each
 * group's first option starts checked and the swatch starts at 0xFFFFFF.
 */
#include "TablePanel.h"

#include "Swatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TablePanel::TablePanel(QWidget* parent)
    : QGroupBox("  Create new table  ", parent), ckBorder_(new QCheckBox("Table has border.", this)),
      boxBorder_(new QComboBox(this)), boxPadding_(new QComboBox(this)),
      boxColor3_(new Swatch(this, "BoxColor_3")),
      labNewTable_(new QLabel("Create a new table (rectangular frame area) in page. Tables can contain text "
                              "and/or pictures.",
                              this)) {
    setObjectName("FrTool_3");
    ckBorder_->setObjectName("CkBorder");
    ckBorder_->setChecked(true);
    boxBorder_->setObjectName("BoxBorder");
    // The border list holds widths 1 to 12, so item i holds i+1.
    for (int width = 1; width <= 12; ++width)
        boxBorder_->addItem(QString::number(width));
    boxPadding_->setObjectName("BoxPadding");
    // Padding runs from 0 to 40 in steps of 5, nine items, so item i holds 5*i.
    for (int padding = 0; padding <= 40; padding += 5)
        boxPadding_->addItem(QString::number(padding));
    boxColor3_->SetColor(0xFFFFFF);
    labNewTable_->setObjectName("LabNewTable");
    labNewTable_->setWordWrap(true);

    auto* layout = new QGridLayout(this);
    // The description takes row 0 across all four columns.
    layout->addWidget(labNewTable_, 0, 0, 1, 4);
    const char* sizeCaptions[] = {"Width (pixels):", "Height (pixels):"};
    for (int i = 0; i < 2; ++i) {
        tTable_[i] = new QLineEdit(this);
        tTable_[i]->setObjectName(QString("TTable_%1").arg(i));
        // Width's caption and field take columns 0 and 1 of row 1, and height's take columns 2 and
        // 3.
        layout->addWidget(new QLabel(sizeCaptions[i], this), 1, 2 * i);
        layout->addWidget(tTable_[i], 1, 2 * i + 1);
    }
    layout->addWidget(ckBorder_, 2, 0, 1, 2);
    layout->addWidget(boxBorder_, 2, 2);
    layout->addWidget(boxColor3_, 2, 3);
    layout->addWidget(new QLabel("Padding:", this), 3, 0);
    layout->addWidget(boxPadding_, 3, 1);
    layout->addWidget(OptionGroup(" Page Alignment ", "OpH", {"Left", "Center", "Right"}, opH_), 4, 0, 1, 2);
    layout->addWidget(
        OptionGroup(" Internal Horiz. Alignment ", "OpHTD", {"Left", "Center", "Right"}, opHTD_), 4, 2, 1, 2);
    layout->addWidget(OptionGroup(" Internal Vert. Alignment ", "OpVTD", {"Top", "Center", "Bottom"}, opVTD_),
                      5, 0, 1, 2);
    const char* captions[] = {"OK", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        bOKTable_[i] = new QPushButton(captions[i], this);
        bOKTable_[i]->setObjectName(QString("bOKTable_%1").arg(i));
        // OK and Cancel share row 5 with the vertical group, in columns 2 and 3, aligned to the
        // bottom of their cells.
        layout->addWidget(bOKTable_[i], 5, 2 + i, Qt::AlignBottom);
    }
}

QWidget* TablePanel::OptionGroup(const QString& title, const QString& name, const QStringList& captions,
                                 Options& options) {
    auto* group = new QGroupBox(title, this);
    auto* layout = new QHBoxLayout(group);
    // Exactly three buttons are made, so captions must hold at least three entries; they are
    // written into the caller's Options array.
    for (int i = 0; i < 3; ++i) {
        options[i] = new QRadioButton(captions[i], group);
        options[i]->setObjectName(QString("%1_%2").arg(name).arg(i));
        layout->addWidget(options[i]);
    }
    // Radio buttons with the same parent are exclusive by default in Qt, so each group has one
    // choice, starting with the first.
    options[0]->setChecked(true);
    return group;
}
