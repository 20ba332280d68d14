/*
 * Declares the table panel widget. Its constructor creates every control as a child, and its
 * accessors hand those controls out for others to read and connect. The indexed accessors take 0
 * or 1 for the fields and buttons and 0 to 2 for the option groups, and they do not check the
 * index.
 */
#pragma once

#include <QGroupBox>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Swatch;

// The table panel's controls: size, border, background colour, padding and the three alignments. Creating and
// editing tables with them is the table commands' work.
class TablePanel : public QGroupBox {
    Q_OBJECT

public:
    explicit TablePanel(QWidget* parent);

    // Index 0 is the width field and 1 the height field.
    QLineEdit* TTable(int index) const { return tTable_[index]; }
    QCheckBox* CkBorder() const { return ckBorder_; }
    QComboBox* BoxBorder() const { return boxBorder_; }
    QComboBox* BoxPadding() const { return boxPadding_; }
    Swatch* BoxColor3() const { return boxColor3_; }
    QRadioButton* OpH(int index) const { return opH_[index]; }
    QRadioButton* OpHTD(int index) const { return opHTD_[index]; }
    QRadioButton* OpVTD(int index) const { return opVTD_[index]; }
    QLabel* LabNewTable() const { return labNewTable_; }
    // Index 0 is OK and 1 is Cancel.
    QPushButton* bOKTable(int index) const { return bOKTable_[index]; }

private:
    using Options = std::array<QRadioButton*, 3>;
    // Fills options in place and returns the group box for the caller to lay out.
    QWidget* OptionGroup(const QString& title, const QString& name, const QStringList& captions,
                         Options& options);

    // The arrays start null and are filled in by the constructor.
    std::array<QLineEdit*, 2> tTable_{};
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
