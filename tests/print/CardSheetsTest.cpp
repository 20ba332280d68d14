// Where each page of a card goes on paper, for every layout, read as a person folding the sheet would say it.
#include "CardSheets.h"

#include "PrintJob.h"

#include <gtest/gtest.h>

namespace {

// Names a panel by its fractions. Full height gives no row word, and full width gives "whole". For
// example, (0.5, 0.5, 0.5, 0.5) reads "bottom right" and (0, 0, 0.5, 1) reads "left". The
// comparisons are exact, so other fractions fall into "bottom" or "right".
QString Quarter(const QRectF& area) {
    const QString row = area.height() == 1 ? "" : (area.top() == 0 ? "top " : "bottom ");
    const QString column = area.width() == 1 ? "whole" : (area.left() == 0 ? "left" : "right");
    return row + column;
}

// Words for what a panel holds, such as "page 2". A value outside these cases gives an empty
// string.
QString Shown(const Panel& panel) {
    switch (panel.shows) {
    case PanelShows::Page:
        return QString("page %1").arg(panel.page);
    case PanelShows::MadeWithLine:
        return "line";
    case PanelShows::Nothing:
        return "blank";
    }
    return {};
}

// "sheet 1 outside: back (left) = line; front (right) = page 1 | ..."
std::string Described(const SheetPlan& plan) {
    // Each side becomes "sheet N name: panel; panel", with sides joined by " | ". An upside-down
    // panel gets ", upside down" inside its brackets.
    QStringList sides;
    for (const SheetSide& side : plan.sides) {
        QStringList panels;
        for (const Panel& panel : side.panels)
            panels << panel.name + " (" + Quarter(panel.area) + (panel.upsideDown ? ", upside down" : "") +
                          ") = " + Shown(panel);
        // The side name and its leading space are left out when the name is empty, so a
        // single-sided sheet reads "sheet 1: ...".
        sides << QString("sheet %1%2: ").arg(side.sheet).arg(side.name.isEmpty() ? "" : " " + side.name) +
                     panels.join("; ");
    }
    return sides.join(" | ").toStdString();
}

// The expected plan for one layout and page count: its orientation, its duplex and the whole plan
// as Described words it.
struct PlanCase {
    const char* name;
    PrintLayout layout;
    int pages;
    BackLine backLine;
    QPageLayout::Orientation orientation;
    Duplex duplex;
    const char* expected;
};

class PlanSheetsTest : public testing::TestWithParam<PlanCase> {};

TEST_P(PlanSheetsTest, PutsEachPageOnItsSheetSideAndPanel) {
    const PlanCase& c = GetParam();
    const SheetPlan plan = PlanSheets(c.layout, c.pages, c.backLine);
    // None of these cases may be refused, so the refusal must be empty.
    EXPECT_EQ(plan.refusal.toStdString(), "");
    EXPECT_EQ(plan.orientation, c.orientation);
    EXPECT_EQ(plan.duplex, c.duplex);
    EXPECT_EQ(Described(plan), c.expected);
}

// Half folds are always landscape, duplexed on the short edge, with the last of four pages on the
// back. With fewer pages, the back shows the line or a blank per BackLine, and inside left is
// blank before inside right. Quarter folds are one portrait sheet with no duplex.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PlanSheetsTest,
    testing::Values(
        PlanCase{"OnePagePerSheetInOrder", PrintLayout::OnePagePerSheet, 3, BackLine::Shown,
                 QPageLayout::Portrait, Duplex::None,
                 "sheet 1: page (whole) = page 1 | sheet 2: page (whole) = page 2 | sheet 3: page (whole) = "
                 "page 3"},
        PlanCase{"HalfFoldOfFourPagesHasTheLastOnTheBack", PrintLayout::HalfFold, 4, BackLine::Shown,
                 QPageLayout::Landscape, Duplex::ShortEdge,
                 "sheet 1 outside: back (left) = page 4; front (right) = page 1 | "
                 "sheet 1 inside: inside left (left) = page 2; inside right (right) = page 3"},
        PlanCase{"HalfFoldOfThreePagesHasTheLineOnTheBack", PrintLayout::HalfFold, 3, BackLine::Shown,
                 QPageLayout::Landscape, Duplex::ShortEdge,
                 "sheet 1 outside: back (left) = line; front (right) = page 1 | "
                 "sheet 1 inside: inside left (left) = page 2; inside right (right) = page 3"},
        PlanCase{"HalfFoldWithoutTheLine", PrintLayout::HalfFold, 3, BackLine::Left, QPageLayout::Landscape,
                 Duplex::ShortEdge,
                 "sheet 1 outside: back (left) = blank; front (right) = page 1 | "
                 "sheet 1 inside: inside left (left) = page 2; inside right (right) = page 3"},
        PlanCase{"HalfFoldOfTwoPagesWritesInsideRight", PrintLayout::HalfFold, 2, BackLine::Shown,
                 QPageLayout::Landscape, Duplex::ShortEdge,
                 "sheet 1 outside: back (left) = line; front (right) = page 1 | "
                 "sheet 1 inside: inside left (left) = blank; inside right (right) = page 2"},
        PlanCase{"HalfFoldOfOnePage", PrintLayout::HalfFold, 1, BackLine::Shown, QPageLayout::Landscape,
                 Duplex::ShortEdge,
                 "sheet 1 outside: back (left) = line; front (right) = page 1 | "
                 "sheet 1 inside: inside left (left) = blank; inside right (right) = blank"},
        PlanCase{"QuarterFoldTurnsTheInsideUpsideDown", PrintLayout::QuarterFold, 4, BackLine::Shown,
                 QPageLayout::Portrait, Duplex::None,
                 "sheet 1: front (bottom right) = page 1; inside left (top right, upside down) = page 2; "
                 "inside right (top left, upside down) = page 3; back (bottom left) = page 4"},
        PlanCase{"QuarterFoldOfThreePages", PrintLayout::QuarterFold, 3, BackLine::Shown,
                 QPageLayout::Portrait, Duplex::None,
                 "sheet 1: front (bottom right) = page 1; inside left (top right, upside down) = page 2; "
                 "inside right (top left, upside down) = page 3; back (bottom left) = line"}),
    [](const testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

// Five pages are refused by both folds, leaving no sides, while one page per sheet simply gives
// five sheets.
TEST(PlanSheets, RefusesToFoldMoreThanFourPagesNamingTheCount) {
    for (PrintLayout layout : {PrintLayout::HalfFold, PrintLayout::QuarterFold}) {
        const SheetPlan plan = PlanSheets(layout, 5, BackLine::Shown);
        EXPECT_TRUE(plan.sides.isEmpty());
        EXPECT_EQ(
            plan.refusal.toStdString(),
            "A folded card holds at most 4 pages; this card has 5. Choose \"One page per sheet\", or move "
            "the pages to print into a card of their own.");
    }
    EXPECT_EQ(PlanSheets(PrintLayout::OnePagePerSheet, 5, BackLine::Shown).sides.size(), 5);
}

TEST(PlanSheets, RefusesACardWithoutPages) {
    // An empty card is refused in every layout in kPrintLayouts.
    for (PrintLayout layout : kPrintLayouts)
        EXPECT_EQ(PlanSheets(layout, 0, BackLine::Shown).refusal.toStdString(),
                  "The card has no page to print.");
}

TEST(PaperForLocale, IsLetterWhereTheLocaleMeasuresInUsUnits) {
    // Paper follows the country, not the language. es_US gets Letter like en_US, and the other
    // locales here get A4.
    const std::pair<const char*, QPageSize::PageSizeId> cases[] = {{"en_US", QPageSize::Letter},
                                                                   {"es_US", QPageSize::Letter},
                                                                   {"en_GB", QPageSize::A4},
                                                                   {"de_DE", QPageSize::A4},
                                                                   {"ja_JP", QPageSize::A4}};
    for (const auto& [locale, paper] : cases)
        EXPECT_EQ(PaperForLocale(QLocale(locale)).id(), paper) << locale;
}

// The order holds queue, copies, duplex, paper and title. Copies of 0 become "-n 1", an empty
// title becomes "Card", and "--" keeps the file path from being read as an option.
TEST(LpArguments, AskTheQueueForThePaperCopiesAndSides) {
    const PrinterOrder order{"Office", 2, Duplex::ShortEdge, QPageSize(QPageSize::Letter), "Für Ana 😀"};
    EXPECT_EQ(LpArguments(order, "/tmp/x/card.pdf").join(' ').toStdString(),
              "-d Office -n 2 -t Für Ana 😀 -o media=Letter -o sides=two-sided-short-edge -- /tmp/x/card.pdf");
    const PrinterOrder longEdge{"Office", 1, Duplex::LongEdge, QPageSize(QPageSize::A5), "Card"};
    EXPECT_EQ(LpArguments(longEdge, "c.pdf").join(' ').toStdString(),
              "-d Office -n 1 -t Card -o media=A5 -o sides=two-sided-long-edge -- c.pdf");
    const PrinterOrder single{"Office", 0, Duplex::None, QPageSize(QPageSize::A4), ""};
    EXPECT_EQ(LpArguments(single, "c.pdf").join(' ').toStdString(),
              "-d Office -n 1 -t Card -o media=A4 -o sides=one-sided -- c.pdf");
}

} // namespace
