/*
 * Shows a card's sheets before printing and prints them. Each change of layout or back-line box
 * runs ShowCard, which rebuilds the card with MakePrintableCard and writes its HTML into the
 * window's temporary folder. It lets the profile load only that file and the card's pictures, then
 * loads the file; once it has loaded, FitLongPagesScript shrinks long pages and SheetsShown is
 * emitted. Print seeds the desktop dialog from the layout's plan, then PrintTo renders the PDF and
 * either writes it to the dialog's file or sends it to lp. Guarded keeps the window to one command
 * at a time.
 */
#include "PrintPreview.h"

#include "ModFileOps.h"
#include "PrintJob.h"
#include "PrintProfile.h"
#include "SheetDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace {

// Shrinks the sheets on screen so that a whole side fits in the window.
constexpr double kSheetZoom = 0.6;
// Shown only for plans printed on both sides over the short edge, which means the half fold.
const QString kTurnOverHint =
    "The sheet is printed on both sides, turned over its short edge. On a printer that prints one side only, "
    "print page 1 first, put the sheet back in turned over its short edge, then print page 2.";

// The sides the print dialog chose; left to the printer, the layout's own.
Duplex PrinterDuplex(QPrinter::DuplexMode mode, Duplex layouts) {
    // A side choice made in the dialog wins; with DuplexAuto the layout's own duplex is kept, so a
    // half fold prints turned over its short edge.
    switch (mode) {
    case QPrinter::DuplexNone:
        return Duplex::None;
    case QPrinter::DuplexShortSide:
        return Duplex::ShortEdge;
    case QPrinter::DuplexLongSide:
        return Duplex::LongEdge;
    case QPrinter::DuplexAuto:
        break;
    }
    return layouts;
}

} // namespace

QPageSize DesktopPaper() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // Only a default printer with a valid page size counts; otherwise the paper follows the
    // locale's measuring system.
    if (!printer.isNull() && printer.defaultPageSize().isValid())
        return printer.defaultPageSize();
    return PaperForLocale(QLocale());
}

PrintPreview::PrintPreview(const AppState& state, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), dialogs_(dialogs), paper_(DesktopPaper()) {
    setObjectName("PrintPreview");
    setWindowTitle("Print Preview");
    Build();
    resize(900, 760);
}

void PrintPreview::Build() {
    cboLayout_ = new QComboBox(this);
    cboLayout_->setObjectName("cboLayout");
    for (PrintLayout layout : kPrintLayouts)
        cboLayout_->addItem(LayoutName(layout));
    // This index works because the combo's items were added in the order of kPrintLayouts. It is
    // set before the signals are connected, so building the window lays nothing out.
    cboLayout_->setCurrentIndex(int(PrintLayout::HalfFold));
    chkBackLine_ =
        new QCheckBox("Print \u201CThis card was made with Pageloft Studio.\u201D on the back", this);
    chkBackLine_->setObjectName("chkBackLine");
    chkBackLine_->setChecked(true);
    lblPaper_ = new QLabel(this);
    lblHint_ = new QLabel(this);
    lblHint_->setObjectName("lblHint");
    lblHint_->setWordWrap(true);
    lblRefusal_ = new QLabel(this);
    lblRefusal_->setObjectName("lblRefusal");
    lblRefusal_->setWordWrap(true);
    lblRefusal_->setAlignment(Qt::AlignCenter);
    lblLeftOut_ = new QLabel(this);
    lblLeftOut_->setObjectName("lblLeftOut");
    lblLeftOut_->setWordWrap(true);
    cmdPrint_ = new QPushButton("&Print...", this);
    cmdPrint_->setObjectName("cmdPrint");
    cmdSavePdf_ = new QPushButton("Save as P&DF...", this);
    cmdSavePdf_->setObjectName("cmdSavePdf");
    auto* cmdClose = new QPushButton("&Close", this);

    sheets_ = new QWebEngineView(this);
    sheets_->setObjectName("Sheets");
    // The page gets its own print profile, so its file filter and settings do not touch other
    // pages.
    sheets_->setPage(new QWebEnginePage(MakePrintProfile(this), sheets_));
    SetUpSheetsPage(*sheets_->page());
    sheets_->setZoomFactor(kSheetZoom);

    auto* choices = new QHBoxLayout;
    auto* lblLayout = new QLabel("&Layout:", this);
    lblLayout->setBuddy(cboLayout_);
    choices->addWidget(lblLayout);
    choices->addWidget(cboLayout_);
    choices->addWidget(chkBackLine_);
    choices->addStretch();
    choices->addWidget(lblPaper_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint_);
    buttons->addWidget(cmdSavePdf_);
    buttons->addWidget(cmdClose);
    auto* column = new QVBoxLayout(this);
    column->addLayout(choices);
    column->addWidget(lblHint_);
    column->addWidget(lblRefusal_);
    column->addWidget(lblLeftOut_);
    column->addWidget(sheets_, 1);
    column->addLayout(buttons);

    // Both the layout and the back-line box lay the card out again at once.
    connect(cboLayout_, &QComboBox::currentIndexChanged, this, &PrintPreview::ShowCard);
    connect(chkBackLine_, &QCheckBox::toggled, this, &PrintPreview::ShowCard);
    connect(cmdPrint_, &QPushButton::clicked, this, &PrintPreview::Print);
    connect(cmdSavePdf_, &QPushButton::clicked, this, &PrintPreview::SavePdf);
    // Closing only hides the window; its state and its temporary folder stay.
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::hide);
    // loadFinished's success flag is ignored, so SheetsShown follows a failed load too. The fit
    // script runs in the application world, apart from the page's own scripts, which the page
    // settings turn off.
    connect(sheets_, &QWebEngineView::loadFinished, this, [this] {
        sheets_->page()->runJavaScript(FitLongPagesScript(), QWebEngineScript::ApplicationWorld,
                                       [this](const QVariant&) { emit SheetsShown(); });
    });
}

PrintChoice PrintPreview::Choice() const {
    // currentIndex is -1 on an empty combo, so it is clamped to the first layout.
    return {kPrintLayouts[std::max(0, cboLayout_->currentIndex())], paper_,
            chkBackLine_->isChecked() ? BackLine::Shown : BackLine::Left};
}

void PrintPreview::ShowCard() {
    const PrintableCard card = MakePrintableCard(state_, Choice());
    const bool refused = !card.plan.refusal.isEmpty();
    lblPaper_->setText("Paper: " + paper_.name());
    lblHint_->setText(card.plan.duplex == Duplex::ShortEdge ? kTurnOverHint : QString());
    lblHint_->setVisible(card.plan.duplex == Duplex::ShortEdge);
    lblRefusal_->setText(card.plan.refusal);
    lblRefusal_->setVisible(refused);
    lblLeftOut_->setText(LeftOutLine(card.leftOut));
    // Shows what was left out only when there are sheets and something was in fact left out.
    lblLeftOut_->setVisible(!refused && !card.leftOut.IsEmpty());
    sheets_->setVisible(!refused);
    cmdPrint_->setEnabled(!refused);
    cmdSavePdf_->setEnabled(!refused);
    // The back line only has a place on folded layouts.
    chkBackLine_->setEnabled(Choice().layout != PrintLayout::OnePagePerSheet);
    show();
    raise();
    activateWindow();
    // The same file is written over each time and lives as long as the window's folder.
    const QString document = folder_.filePath("sheets.html");
    // With no document to load, SheetsShown is emitted at once so that nobody waiting for it is
    // left waiting. The view keeps whatever it last loaded.
    if (refused || !WriteTextFile(document, card.html)) {
        emit SheetsShown();
        return;
    }
    // Replaces the allowed list before loading, so only the new document and its pictures may be
    // read.
    AllowSheetFiles(*sheets_->page()->profile(), card.pictures + QStringList{document});
    sheets_->load(QUrl::fromLocalFile(document));
}

template <typename Work> void PrintPreview::Guarded(Work work) {
    // Drops a command that comes in while another runs, for instance through a modal dialog's
    // event loop; the disabled window blocks clicks meanwhile.
    if (busy_)
        return;
    busy_ = true;
    setEnabled(false);
    work();
    setEnabled(true);
    busy_ = false;
}

void PrintPreview::SavePdf() {
    Guarded([this] { SaveCardPdf(state_, Choice(), dialogs_, this); });
}

void PrintPreview::Print() {
    QPrinter printer(QPrinter::HighResolution);
    const PrintChoice choice = Choice();
    // The plan here only seeds the dialog with orientation, duplex and page range.
    const SheetPlan plan = MakePrintableCard(state_, choice).plan;
    printer.setPageSize(paper_);
    printer.setPageOrientation(plan.orientation);
    printer.setDuplex(plan.duplex == Duplex::ShortEdge ? QPrinter::DuplexShortSide : QPrinter::DuplexNone);
    QPrintDialog dialog(&printer, this);
    // One page for each side: a half fold offers pages 1 to 2.
    dialog.setMinMax(1, int(plan.sides.size()));
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(printer);
}

void PrintPreview::PrintTo(QPrinter& printer) {
    Guarded([this, &printer] {
        PrintChoice choice = Choice();
        // The card is made again at the paper chosen in the dialog, since panel sizes depend on
        // it.
        choice.paper = printer.pageLayout().pageSize();
        const PrintableCard card = MakePrintableCard(state_, choice);
        // Empty page ranges print every side; the chosen ranges pick sides by number.
        const std::optional<QByteArray> pdf = card.plan.refusal.isEmpty()
                                                  ? RenderCardPdf(card, choice.paper, printer.pageRanges())
                                                  : std::nullopt;
        // A refused layout and a failed render give the same message.
        if (!pdf) {
            dialogs_.MessageBox("The card could not be laid out for printing, so nothing was printed.",
                                MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
        // The dialog's own "print to file" asked about the file already.
        if (!printer.outputFileName().isEmpty()) {
            // The PDF goes straight to the file, without passing through the printer.
            if (!WriteTextFile(printer.outputFileName(), *pdf))
                dialogs_.MessageBox("The PDF could not be written to " + printer.outputFileName() + ".",
                                    MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
        const Duplex duplex = PrinterDuplex(printer.duplex(), card.plan.duplex);
        // The job goes to the dialog's printer by name, with its copy count and the card's title.
        const PrintJobResult sent = SendToPrinter(
            {printer.printerName(), printer.copyCount(), duplex, choice.paper, card.title}, *pdf);
        if (!sent.sent)
            dialogs_.MessageBox("The card was not printed: " + sent.error, MessageButtons::Ok,
                                MessageIcon::Warning);
    });
}
