/*
 * Turns the current card into sheets of HTML and prints them to PDF with a web engine page.
 * MakePrintableCard gathers the card's parts, with ProjectFiles resolving picture names to local
 * file addresses, then plans the sheets and builds the HTML unless the plan refuses. RenderCardPdf
 * writes that HTML to a temporary folder and lets the print profile read only it and the pictures.
 * It then waits in a local event loop for the load, the fitting script and printToPdf.
 */
#include "CardPdf.h"

#include "ArrivalCheck.h"
#include "ModFileOps.h"
#include "PrintProfile.h"
#include "SaveTarget.h"
#include "SheetDocument.h"
#include "SingleFileCard.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>

namespace {

// When the load, the script or the printing takes longer, the loop quits with no PDF and the
// render counts as failed.
constexpr int kRenderTimeoutMs = 60000;

// The pictures stay the project's files, named by their file addresses: the engine reads each at its own
// resolution, and nothing is copied or encoded on the way. The sheets may load these files and no others.
class ProjectFiles : public CardFiles {
public:
    explicit ProjectFiles(const QString& folder) : folder_(folder) {}

    // A missing file gets an empty address and is left off the allowed list; a name asked for
    // twice is recorded twice.
    QByteArray Address(const QString& name) override {
        const QString path = folder_ + '/' + name;
        if (name.isEmpty() || !FileExists(path))
            return {};
        paths_ << path;
        return QUrl::fromLocalFile(path).toEncoded();
    }
    QByteArray Policy() const override { return {}; }
    // Paper loads nothing from outside.
    WebPictures Web() const override { return WebPictures::LeftOut; }

    const QStringList& Paths() const { return paths_; }

private:
    QString folder_;
    QStringList paths_;
};

} // namespace

PrintableCard MakePrintableCard(const AppState& state, const PrintChoice& choice) {
    ProjectFiles files(state.ProjectFolder);
    const CardParts parts = SingleFileCardParts(state, files, NextPageLinks::Left);
    PrintableCard card{PlanSheets(choice.layout, int(parts.pages.size()), choice.backLine),
                       {},
                       parts.title,
                       files.Paths(),
                       parts.leftOut};
    // The HTML is built only for a plan with no refusal, so a refused card has none.
    if (card.plan.refusal.isEmpty())
        card.html = SheetDocumentHtml({parts.css, parts.pages}, card.plan, choice.paper);
    return card;
}

std::optional<QByteArray> RenderCardPdf(const PrintableCard& card, const QPageSize& paper,
                                        const QPageRanges& sides) {
    // The temporary folder and the document in it last until this function returns, after the
    // event loop has ended.
    QTemporaryDir folder;
    const QString document = folder.filePath("sheets.html");
    if (!folder.isValid() || !WriteTextFile(document, card.html))
        return std::nullopt;
    // Locals are destroyed in reverse order, so the page goes before owner, with which the profile
    // was made.
    QObject owner;
    QWebEngineProfile* profile = MakePrintProfile(&owner);
    AllowSheetFiles(*profile, card.pictures + QStringList{document});
    QWebEnginePage page(profile);
    SetUpSheetsPage(page);
    std::optional<QByteArray> pdf;
    QEventLoop loop;
    QObject::connect(&page, &QWebEnginePage::loadFinished, &loop, [&](bool loaded) {
        // A failed load quits with pdf still empty.
        if (!loaded)
            return loop.quit();
        page.runJavaScript(FitLongPagesScript(), QWebEngineScript::ApplicationWorld, [&](const QVariant&) {
            page.printToPdf(
                [&](const QByteArray& bytes) {
                    // Empty bytes are a failed print and leave pdf empty.
                    if (!bytes.isEmpty())
                        pdf = bytes;
                    loop.quit();
                },
                QPageLayout(paper, card.plan.orientation, QMarginsF()), sides);
        });
    });
    // Tied to the loop, the timer does nothing once the loop is gone.
    QTimer::singleShot(kRenderTimeoutMs, &loop, &QEventLoop::quit);
    // The load starts only after every handler is connected, and exec blocks until one of them or
    // the timer quits.
    page.load(QUrl::fromLocalFile(document));
    loop.exec();
    return pdf;
}

PdfOutcome WriteCardPdf(const AppState& state, const PrintChoice& choice, const QString& target) {
    const PrintableCard card = MakePrintableCard(state, choice);
    if (!card.plan.refusal.isEmpty())
        return {PdfResult::Refused};
    const std::optional<QByteArray> pdf = RenderCardPdf(card, choice.paper);
    if (!pdf)
        return {PdfResult::RenderFailed};
    if (!WriteTextFile(target, *pdf))
        return {PdfResult::WriteFailed};
    return {PdfResult::Written, pdf->size()};
}

PdfOutcome SaveCardPdf(const AppState& state, const PrintChoice& choice, Dialogs& dialogs, QWidget* owner) {
    // Checked before the file dialog, so the user is not asked for a name for a card that cannot
    // be printed; WriteCardPdf builds the card again.
    const QString refusal = MakePrintableCard(state, choice).plan.refusal;
    if (!refusal.isEmpty()) {
        dialogs.MessageBox(refusal, MessageButtons::Ok, MessageIcon::Information);
        return {PdfResult::Refused};
    }
    const QString target =
        ChooseSaveTarget(dialogs, owner, "Save as PDF", "PDF document(*.pdf)", "*.pdf", "pdf");
    if (target.isEmpty())
        return {PdfResult::Cancelled};
    const PdfOutcome outcome = WriteCardPdf(state, choice, target);
    switch (outcome.result) {
    case PdfResult::Cancelled:
    case PdfResult::Refused:
        break;
    case PdfResult::Written:
        dialogs.MessageBox("Card saved as PDF:\n" + target +
                               "\nSize of file is: " + SizeForPeople(outcome.size) + ".",
                           MessageButtons::Ok, MessageIcon::Information);
        break;
    case PdfResult::RenderFailed:
        dialogs.MessageBox("The card could not be laid out for printing, so no PDF was saved.",
                           MessageButtons::Ok, MessageIcon::Warning);
        break;
    case PdfResult::WriteFailed:
        dialogs.MessageBox("The PDF could not be written to " + target +
                               ". Nothing was changed there; choose another folder or make room on the disk.",
                           MessageButtons::Ok, MessageIcon::Warning);
        break;
    }
    return outcome;
}
