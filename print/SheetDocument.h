#pragma once

#include "CardSheets.h"

#include <QByteArray>
#include <QList>
#include <QPageSize>
#include <QSizeF>

// The sheets of a plan as one HTML document for the browser engine to print: each side a block of the
// paper's size (one PDF page), each panel holding its page as the card shows it, scaled from the width the
// page is laid out at and turned where the plan says. Vector text and pictures at their own resolution stay
// as they are; only the scale changes. On screen the sheets show on grey with a caption each, as a preview.

// The width a page is laid out at before it is scaled into its panel, in CSS pixels: a page's widest
// picture (640) with the page's margin.
inline constexpr double kPageLayoutWidth = 660;

struct SheetPages {
    QByteArray css;          // what the pages' tables need
    QList<QByteArray> pages; // each page of the card as its table, in order
};

// The side's size in millimetres: the paper turned as the plan's orientation says.
QSizeF SideSizeMm(const QPageSize& paper, QPageLayout::Orientation orientation);

QByteArray SheetDocumentHtml(const SheetPages& card, const SheetPlan& plan, const QPageSize& paper);

// The script, run once the document is laid out, that shrinks a page longer than its panel until it fits
// whole (a page is never cut).
QString FitLongPagesScript();
