#include "CardSheets.h"

namespace {

constexpr int kFoldedPanels = 4;

// The panels of a folded card, front to back: front, inside left, inside right, back. A card of fewer than
// four pages keeps its last page for the inside right, where a card's words go, and its back for the line.
QList<Panel> FoldedPanels(int pageCount, BackLine backLine) {
    QList<Panel> panels = {{"front", PanelShows::Page, 1, {}, false},
                           {"inside left", PanelShows::Nothing, 0, {}, false},
                           {"inside right", PanelShows::Nothing, 0, {}, false},
                           {"back", PanelShows::Nothing, 0, {}, false}};
    auto show = [&panels](int index, int page) {
        panels[index].shows = PanelShows::Page;
        panels[index].page = page;
    };
    if (pageCount == 2)
        show(2, 2);
    if (pageCount >= 3) {
        show(1, 2);
        show(2, 3);
    }
    if (pageCount == kFoldedPanels)
        show(3, 4);
    else if (backLine == BackLine::Shown)
        panels[3].shows = PanelShows::MadeWithLine;
    return panels;
}

Panel Placed(Panel panel, QRectF area, bool upsideDown) {
    panel.area = area;
    panel.upsideDown = upsideDown;
    return panel;
}

// A landscape sheet folded once down the middle, printed on both sides: the outside holds the back (left) and
// the front (right); turned over its short edge, the inside holds the two inside panels, left and right.
SheetPlan HalfFold(const QList<Panel>& panels) {
    const QRectF left(0, 0, 0.5, 1), right(0.5, 0, 0.5, 1);
    SheetPlan plan;
    plan.orientation = QPageLayout::Landscape;
    plan.duplex = Duplex::ShortEdge;
    plan.paddingMm = 8;
    plan.sides = {{1, "outside", {Placed(panels[3], left, false), Placed(panels[0], right, false)}},
                  {1, "inside", {Placed(panels[1], left, false), Placed(panels[2], right, false)}}};
    return plan;
}

// A portrait sheet printed on one side, folded top behind bottom, then left behind right. The bottom half is
// the outside: back (left) and front (right). The top half turns over twice into the inside, so it is printed
// upside down: its right quarter is the inside left and its left quarter the inside right.
SheetPlan QuarterFold(const QList<Panel>& panels) {
    SheetPlan plan;
    plan.paddingMm = 6;
    plan.sides = {
        {1,
         "",
         {Placed(panels[0], {0.5, 0.5, 0.5, 0.5}, false), Placed(panels[1], {0.5, 0, 0.5, 0.5}, true),
          Placed(panels[2], {0, 0, 0.5, 0.5}, true), Placed(panels[3], {0, 0.5, 0.5, 0.5}, false)}}};
    return plan;
}

SheetPlan Refused(const QString& why) {
    SheetPlan plan;
    plan.refusal = why;
    return plan;
}

SheetPlan OnePagePerSheet(int pageCount) {
    SheetPlan plan;
    plan.marginMm = 12;
    for (int page = 1; page <= pageCount; ++page)
        plan.sides << SheetSide{page, "", {{"page", PanelShows::Page, page, {0, 0, 1, 1}, false}}};
    return plan;
}

} // namespace

QString LayoutName(PrintLayout layout) {
    switch (layout) {
    case PrintLayout::OnePagePerSheet:
        return "One page per sheet";
    case PrintLayout::HalfFold:
        return "Folded card (half fold)";
    case PrintLayout::QuarterFold:
        return "Folded card (quarter fold)";
    }
    return {};
}

SheetPlan PlanSheets(PrintLayout layout, int pageCount, BackLine backLine) {
    if (pageCount < 1)
        return Refused("The card has no page to print.");
    if (layout == PrintLayout::OnePagePerSheet)
        return OnePagePerSheet(pageCount);
    if (pageCount > kFoldedPanels)
        return Refused(
            QString("A folded card holds at most 4 pages; this card has %1. Choose \"%2\", or move "
                    "the pages to print into a card of their own.")
                .arg(pageCount)
                .arg(LayoutName(PrintLayout::OnePagePerSheet)));
    const QList<Panel> panels = FoldedPanels(pageCount, backLine);
    return layout == PrintLayout::HalfFold ? HalfFold(panels) : QuarterFold(panels);
}

QPageSize PaperForLocale(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}
