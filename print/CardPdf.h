#pragma once

#include "AppState.h"
#include "CardReferences.h"
#include "CardSheets.h"
#include "Dialogs.h"

#include <QByteArray>
#include <QPageRanges>
#include <QPageSize>
#include <QString>
#include <optional>

class QWidget;

// The card printed to PDF by the browser engine that shows it in the editor, in one of the layouts.

struct PrintChoice {
    PrintLayout layout = PrintLayout::OnePagePerSheet;
    QPageSize paper = QPageSize(QPageSize::A4);
    BackLine backLine = BackLine::Shown;
};

// The card's sheets as a document, with the plan it follows; `plan.refusal` says why there is none.
struct PrintableCard {
    SheetPlan plan;
    QByteArray html;      // the sheets, its pictures named by file addresses into the project folder
    QString title;        // the first page's
    QStringList pictures; // the files the sheets show: the only files they may load
    LeftOut leftOut;      // what the pages name that the sheets leave out
};
PrintableCard MakePrintableCard(const AppState& state, const PrintChoice& choice);

// The PDF of the sheets (one PDF page a side; only the sides `sides` names, when it names any); none when the
// engine could not make it in a minute.
std::optional<QByteArray> RenderCardPdf(const PrintableCard& card, const QPageSize& paper,
                                        const QPageRanges& sides = {});

enum class PdfResult { Cancelled, Written, Refused, RenderFailed, WriteFailed };
struct PdfOutcome {
    PdfResult result;
    qint64 size = 0; // bytes, when written
};

// Writes the PDF to `target` in one step: the file holds its old content or the whole PDF, never a part.
PdfOutcome WriteCardPdf(const AppState& state, const PrintChoice& choice, const QString& target);

// Asks for a file ("File exists. Replace it?" before an existing one is replaced), writes the PDF there and
// tells the user its size, or why nothing was written.
PdfOutcome SaveCardPdf(const AppState& state, const PrintChoice& choice, Dialogs& dialogs, QWidget* owner);
