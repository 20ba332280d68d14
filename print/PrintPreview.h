#pragma once

#include "AppState.h"
#include "CardPdf.h"
#include "Dialogs.h"

#include <QPageSize>
#include <QTemporaryDir>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QWebEngineView;

// The "Print Preview" window: the card's sheets as they will come out, the layout choice, and the ways out,
// "Print..." (the desktop's print dialog) and "Save as PDF...". Its close box only hides it.
class PrintPreview : public QWidget {
    Q_OBJECT

public:
    PrintPreview(const AppState& state, Dialogs& dialogs, QWidget* parent = nullptr);

    // Lays the card out again as it is now and shows the window in front.
    void ShowCard();
    PrintChoice Choice() const;

    // The desktop's print dialog, then the card to the chosen printer.
    void Print();
    // The card to a printer set up already, as the print dialog leaves it.
    void PrintTo(QPrinter& printer);
    void SavePdf();

    QComboBox* cboLayout() const { return cboLayout_; }
    QCheckBox* chkBackLine() const { return chkBackLine_; }
    QLabel* lblRefusal() const { return lblRefusal_; }
    QLabel* lblHint() const { return lblHint_; }
    QLabel* lblLeftOut() const { return lblLeftOut_; }
    QPushButton* cmdPrint() const { return cmdPrint_; }
    QPushButton* cmdSavePdf() const { return cmdSavePdf_; }
    QWebEngineView* Sheets() const { return sheets_; }

signals:
    // The sheets are laid out and shown (or the layout was refused).
    void SheetsShown();

private:
    void Build();
    // Runs `work` unless another command of the window runs.
    template <typename Work> void Guarded(Work work);

    const AppState& state_;
    Dialogs& dialogs_;
    QPageSize paper_;
    QTemporaryDir folder_;
    bool busy_ = false;
    QComboBox* cboLayout_ = nullptr;
    QCheckBox* chkBackLine_ = nullptr;
    QLabel* lblPaper_ = nullptr;
    QLabel* lblHint_ = nullptr; // how a sheet printed on both sides goes through the printer
    QLabel* lblRefusal_ = nullptr;
    QLabel* lblLeftOut_ = nullptr; // what the pages name that the sheets leave out
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdSavePdf_ = nullptr;
    QWebEngineView* sheets_ = nullptr;
};

// The paper of the desktop's default printer; without one, the locale's.
QPageSize DesktopPaper();
