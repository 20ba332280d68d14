#pragma once

#include <QList>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

// Where the pages of a card go on paper, for each layout: which sheet and side, which panel, and which way
// up. Plain data, worked out without the browser engine, so that a fold can be checked by reading it.

enum class PrintLayout { OnePagePerSheet, HalfFold, QuarterFold };
inline constexpr PrintLayout kPrintLayouts[] = {PrintLayout::OnePagePerSheet, PrintLayout::HalfFold,
                                                PrintLayout::QuarterFold};
// The layout's name as the user chooses it.
QString LayoutName(PrintLayout layout);

// Whether a folded card's back shows "This card was made with Pageloft Studio." when no page of the card goes
// there.
enum class BackLine { Shown, Left };

enum class PanelShows { Page, MadeWithLine, Nothing };

struct Panel {
    QString name; // "front", "inside left", ... ; "page" on a sheet of its own
    PanelShows shows = PanelShows::Nothing;
    int page = 0; // the card's page, counted from 1, when it shows a page
    QRectF area;  // the part of the side it takes, in fractions of the side's width and height
    bool upsideDown = false;
};

// One side of one sheet: one page of the PDF.
struct SheetSide {
    int sheet = 1;
    QString name; // "outside", "inside", "" for a sheet printed on one side
    QList<Panel> panels;
};

// Both sides of a sheet printed, turned over its short or its long edge.
enum class Duplex { None, ShortEdge, LongEdge };

struct SheetPlan {
    QString refusal; // when not empty, why the layout cannot take the card; no sides then
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    Duplex duplex = Duplex::None;
    double marginMm = 0;  // white paper around each panel
    double paddingMm = 0; // room inside a panel before the page's own margin, for a printer's unprinted edge
    QList<SheetSide> sides;
};

SheetPlan PlanSheets(PrintLayout layout, int pageCount, BackLine backLine);

// The desktop's paper: Letter where the locale measures in US units, else A4.
QPageSize PaperForLocale(const QLocale& locale);
