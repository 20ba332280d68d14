#pragma once

#include "ToolContext.h"

#include <QGroupBox>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class Swatch;

namespace pls::page {
class Element;
}

// The panel that makes a new table or changes one: size, rows and columns, border, background colour, padding
// and the three alignments. In create mode `LabNewTable` shows, and OK adds a table at the end of the page;
// in edit mode OK changes the edit surface's current table and all its cells.
class TablePanel : public QGroupBox {
    Q_OBJECT

public:
    TablePanel(QWidget* parent, ToolContext context);

    QLineEdit* TTable(int index) const { return tTable_[index]; }
    QSpinBox* SpinRows() const { return spinRows_; }
    QSpinBox* SpinColumns() const { return spinColumns_; }
    QCheckBox* CkBorder() const { return ckBorder_; }
    QComboBox* BoxBorder() const { return boxBorder_; }
    QComboBox* BoxPadding() const { return boxPadding_; }
    Swatch* BoxColor3() const { return boxColor3_; }
    QRadioButton* OpH(int index) const { return opH_[index]; }
    QRadioButton* OpHTD(int index) const { return opHTD_[index]; }
    QRadioButton* OpVTD(int index) const { return opVTD_[index]; }
    QLabel* LabNewTable() const { return labNewTable_; }
    QPushButton* bOKTable(int index) const { return bOKTable_[index]; }

    // Fills the panel from the table, makes it the current element and shows the panel in edit mode.
    void EditTableProperties(pls::page::Element& table);

private:
    using Options = std::array<QRadioButton*, 3>;
    QWidget* OptionGroup(const QString& title, const QString& name, const QStringList& captions,
                         Options& options);

    void OnOKTable(int index);
    void ChooseColor();
    void TakeBorder(const std::string& border);
    void TakePadding(const std::string& padding);

    ToolContext context_;
    std::array<QLineEdit*, 2> tTable_{};
    QSpinBox* spinRows_;
    QSpinBox* spinColumns_;
    QCheckBox* ckBorder_;
    QComboBox* boxBorder_;
    QComboBox* boxPadding_;
    Swatch* boxColor3_;
    Options opH_{};
    Options opHTD_{};
    Options opVTD_{};
    QLabel* labNewTable_;
    std::array<QPushButton*, 2> bOKTable_{};
};
