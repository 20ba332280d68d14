// The Print Preview window: the layout choice, the refusal of a fold for a long card, and its ways out.
#include "PrintPreview.h"

#include "ArrivalCheck.h"
#include "PdfReading.h"
#include "PrintProject.h"
#include "ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

// Milliseconds to wait for the preview to show its sheets.
constexpr int kTimeout = 30000;

class PrintPreviewTest : public testing::Test {
protected:
    // preview_ is built from state_ and dialogs_, so both are declared, and therefore constructed,
    // before it.
    PrintPreviewTest() : state_(dir_.path()), preview_(state_, dialogs_) {}

    // Shows the card's sheets with the layout chosen as a user chooses it.
    void ShowWith(PrintLayout layout) {
        {
            // The blocker stops the combo's signals while the index is set, so the card is shown
            // only by the ShowCard call below. The index assumes the combo lists layouts in enum
            // order.
            const QSignalBlocker quiet(preview_.cboLayout());
            preview_.cboLayout()->setCurrentIndex(int(layout));
        }
        // The spy is made before ShowCard, so a SheetsShown sent during that call is still caught.
        QSignalSpy shown(&preview_, &PrintPreview::SheetsShown);
        preview_.ShowCard();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, kTimeout)) << "the sheets never showed";
    }

    QTemporaryDir dir_;
    AppState state_;
    ScriptedDialogs dialogs_;
    PrintPreview preview_;
};

TEST_F(PrintPreviewTest, RefusesToFoldAFivePageCardAndOffersOnePagePerSheet) {
    // A fold of five pages hides nothing silently: the refusal is shown and both ways to print are
    // disabled. Switching the same card to one page per sheet clears the refusal and enables them
    // again.
    WritePrintProject(state_, 5);
    ShowWith(PrintLayout::HalfFold);
    EXPECT_EQ(preview_.windowTitle(), "Print Preview");
    EXPECT_TRUE(preview_.lblRefusal()->isVisible());
    EXPECT_TRUE(preview_.lblRefusal()->text().contains("this card has 5"));
    EXPECT_FALSE(preview_.cmdPrint()->isEnabled());
    EXPECT_FALSE(preview_.cmdSavePdf()->isEnabled());

    ShowWith(PrintLayout::OnePagePerSheet);
    EXPECT_FALSE(preview_.lblRefusal()->isVisible());
    EXPECT_TRUE(preview_.Sheets()->isVisible());
    EXPECT_TRUE(preview_.cmdPrint()->isEnabled());
    EXPECT_TRUE(preview_.cmdSavePdf()->isEnabled());
    EXPECT_EQ(preview_.cboLayout()->currentText(), "One page per sheet");
}

TEST_F(PrintPreviewTest, SavesThePdfOfTheChosenLayoutAndTellsItsSize) {
    WritePrintProject(state_, 3);
    ShowWith(PrintLayout::QuarterFold);
    // Three pages in a quarter fold would put the made-with line on the back, so turning it off
    // must leave no "made with" text on the single side.
    preview_.chkBackLine()->setChecked(false);
    const QString target = dir_.filePath("Card für Ana.pdf");
    // The queued file name answers the save dialog, and the last text shown is the message with
    // the saved file's size.
    dialogs_.Answer(target);
    preview_.cmdSavePdf()->click();
    ASSERT_TRUE(FileExists(target));
    EXPECT_EQ(dialogs_.askedTexts().last(), "Card saved as PDF:\n" + target + "\nSize of file is: " +
                                                SizeForPeople(FileSize(target)) + ".");
    EXPECT_EQ(ReadPdfInfo(target).pages, 1);
    EXPECT_EQ(PdfText(target, 1).toStdString().find("made with"), std::string::npos)
        << "the back line was taken off";
}

// The print dialog's own "print to file" takes the same sheets, on the paper chosen there.
TEST_F(PrintPreviewTest, PrintsToTheFileThePrintDialogNamesOnItsPaper) {
    // PrintTo uses the printer's own paper, so a half fold on Letter comes out as two landscape
    // Letter sides. No dialog is shown on this path.
    WritePrintProject(state_, 3);
    ShowWith(PrintLayout::HalfFold);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir_.filePath("printed.pdf"));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    preview_.PrintTo(printer);
    const PdfInfo info = ReadPdfInfo(printer.outputFileName());
    EXPECT_EQ(info.pages, 2);
    EXPECT_EQ(info.pageSize.toStdString(), "792 x 612 pts (letter)");
    EXPECT_EQ(PdfText(printer.outputFileName(), 1, {0.5, 0, 0.5, 1}).toStdString(),
              PageWords(1).toStdString());
    EXPECT_TRUE(dialogs_.asked().empty());
}

// A printer that prints one side only takes the folded card one side at a time, as the preview tells.
TEST_F(PrintPreviewTest, PrintsOnlyTheSidesThePrintDialogNames) {
    WritePrintProject(state_, 3);
    ShowWith(PrintLayout::HalfFold);
    // The hint is shown for the two-sided half fold and tells how to turn the sheet.
    EXPECT_TRUE(preview_.lblHint()->isVisible());
    EXPECT_TRUE(preview_.lblHint()->text().contains("turned over its short edge"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir_.filePath("inside.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    // A range of 2 to 2 gives only the inside side, with page 2 on its left half and page 3 on its
    // right.
    printer.setFromTo(2, 2);
    preview_.PrintTo(printer);
    EXPECT_EQ(ReadPdfInfo(printer.outputFileName()).pages, 1);
    EXPECT_EQ(PdfText(printer.outputFileName(), 1, {0, 0, 0.5, 1}).toStdString(), PageWords(2).toStdString());
    EXPECT_EQ(PdfText(printer.outputFileName(), 1, {0.5, 0, 0.5, 1}).toStdString(),
              PageWords(3).toStdString());

    // A quarter fold is printed on a single side, so the hint is hidden.
    ShowWith(PrintLayout::QuarterFold);
    EXPECT_FALSE(preview_.lblHint()->isVisible());
}

} // namespace
