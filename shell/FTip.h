#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The Quick Tips window: one short tip at a time, chosen from the Quick Tips menu. A second tip replaces the
// first in the same window, which keeps its place until its OK button hides it.
class FTip : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTipCount = 12;

    explicit FTip(QWidget* owner);

    // The tip's text: each of its numbered texts indented by two blanks, joined by an empty line; "" for an
    // index outside the menu.
    static QString TipText(int index);
    void ShowTip(int index, const QString& title);

    QLabel* LabTitle() const { return labTitle_; }
    QPlainTextEdit* TTip() const { return tTip_; }
    QPushButton* bClose() const { return bClose_; }

private:
    QLabel* labTitle_;
    QPlainTextEdit* tTip_;
    QPushButton* bClose_;
    bool placed_ = false;
};
