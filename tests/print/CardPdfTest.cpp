// The card printed to PDF in each layout, read back with poppler: sheets, paper, what each panel shows and
// which way up.
#include "CardPdf.h"

#include "ArrivalCheck.h"
#include "PanelLook.h"
#include "PdfReading.h"
#include "PrintProject.h"
#include "ScriptedDialogs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One panel to check on a side of the written PDF. `side` counts from 1, as PdfText and PdfPicture
// take it. `area` is in fractions of that side. For `page`, a positive value names the card page
// whose words and colour must show. 0 and -1 need a white panel holding the made-with line or no
// text at all. `upright` is only checked for a positive page.
struct PanelCase {
    int side;    // PDF page
    QRectF area; // of the side
    int page;    // the card's page it must show; 0 for the made-with line, -1 for nothing
    bool upright;
};

// One layout printed from a card of `pages` pages. `sides` is the PDF page count it must give, and
// `pageSize` is the size exactly as pdfinfo words it. Half folds come out landscape ("841.92 x
// 594.96" on A4), while the other layouts stay portrait.
struct LayoutCase {
    const char* name;
    PrintLayout layout;
    int pages;
    BackLine backLine;
    QPageSize::PageSizeId paper;
    int sides;
    const char* pageSize;
    std::vector<PanelCase> panels;
};

// Panel areas in fractions of a side's width and height. For example, kRight starts halfway across
// and covers the full height.
const QRectF kLeft(0, 0, 0.5, 1), kRight(0.5, 0, 0.5, 1), kWhole(0, 0, 1, 1);
const QRectF kTopLeft(0, 0, 0.5, 0.5), kTopRight(0.5, 0, 0.5, 0.5), kBottomLeft(0, 0.5, 0.5, 0.5),
    kBottomRight(0.5, 0.5, 0.5, 0.5);

// dir_ is declared before state_, so it is built first, and its folder exists when state_ is made
// from its path.
class CardPdfTest : public testing::TestWithParam<LayoutCase> {
protected:
    CardPdfTest() : state_(dir_.path()) {}

    QTemporaryDir dir_;
    AppState state_;
};

TEST_P(CardPdfTest, PrintsEachPageOnItsSheetSideAndPanel) {
    const LayoutCase& c = GetParam();
    // WriteCardPdf must report the same size that the written file has on disk.
    WritePrintProject(state_, c.pages);
    const QString pdf = dir_.filePath("card.pdf");
    const PdfOutcome written = WriteCardPdf(state_, {c.layout, QPageSize(c.paper), c.backLine}, pdf);
    ASSERT_EQ(written.result, PdfResult::Written);
    EXPECT_EQ(written.size, FileSize(pdf));

    const PdfInfo info = ReadPdfInfo(pdf);
    EXPECT_EQ(info.pages, c.sides);
    EXPECT_EQ(info.pageSize.toStdString(), c.pageSize);
    for (const PanelCase& panel : c.panels) {
        // Tags each failure with the side and the panel's top-left corner, such as "side 1, panel
        // at 0.5,0".
        SCOPED_TRACE(QString("side %1, panel at %2,%3")
                         .arg(panel.side)
                         .arg(panel.area.left())
                         .arg(panel.area.top())
                         .toStdString());
        const QString text = PdfText(pdf, panel.side, panel.area);
        // The side is drawn at 40 dpi, which is enough for LookAtPanel to find the background and
        // the marker.
        const PanelLook look = LookAtPanel(PdfPicture(pdf, panel.side, 40), panel.area);
        if (panel.page > 0) {
            EXPECT_EQ(text.toStdString(), PageWords(panel.page).toStdString());
            // Comparing name() strings means the colour must match exactly as "#rrggbb", not just
            // be near it.
            EXPECT_EQ(look.background.name().toStdString(), PageColour(panel.page).name().toStdString())
                << "the page's background colour is printed";
            EXPECT_EQ(look.upright, std::optional<bool>(panel.upright));
        } else {
            // The made-with line and a blank panel both have a white background. No marker
            // direction is checked for them.
            EXPECT_EQ(text.toStdString(), panel.page == 0 ? "This card was made with Pageloft Studio." : "");
            EXPECT_EQ(look.background.name().toStdString(), "#ffffff");
        }
    }
}

// With 4 pages, page 4 takes the left (back) panel of side 1. With 3 pages, that panel holds the
// made-with line. With 2 pages and no line, both left panels are blank and page 2 sits inside
// right. A quarter fold fits on one side, with its top panels upside down.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CardPdfTest,
    testing::Values(
        LayoutCase{"OnePagePerSheet",
                   PrintLayout::OnePagePerSheet,
                   3,
                   BackLine::Shown,
                   QPageSize::A4,
                   3,
                   "594.96 x 841.92 pts (A4)",
                   {{1, kWhole, 1, true}, {2, kWhole, 2, true}, {3, kWhole, 3, true}}},
        LayoutCase{"HalfFoldOfThreePagesOnLetter",
                   PrintLayout::HalfFold,
                   3,
                   BackLine::Shown,
                   QPageSize::Letter,
                   2,
                   "792 x 612 pts (letter)",
                   {{1, kLeft, 0, true}, {1, kRight, 1, true}, {2, kLeft, 2, true}, {2, kRight, 3, true}}},
        LayoutCase{"HalfFoldOfFourPagesWithoutTheLine",
                   PrintLayout::HalfFold,
                   4,
                   BackLine::Left,
                   QPageSize::A4,
                   2,
                   "841.92 x 594.96 pts (A4)",
                   {{1, kLeft, 4, true}, {1, kRight, 1, true}, {2, kLeft, 2, true}, {2, kRight, 3, true}}},
        LayoutCase{"HalfFoldOfTwoPagesWithoutTheLine",
                   PrintLayout::HalfFold,
                   2,
                   BackLine::Left,
                   QPageSize::A4,
                   2,
                   "841.92 x 594.96 pts (A4)",
                   {{1, kLeft, -1, true}, {2, kLeft, -1, true}, {2, kRight, 2, true}}},
        LayoutCase{"QuarterFold",
                   PrintLayout::QuarterFold,
                   4,
                   BackLine::Shown,
                   QPageSize::A4,
                   1,
                   "594.96 x 841.92 pts (A4)",
                   {{1, kBottomRight, 1, true},
                    {1, kTopRight, 2, false},
                    {1, kTopLeft, 3, false},
                    {1, kBottomLeft, 4, true}}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// A half fold of five pages ends as Refused. The refusal is the only text shown, so no save or
// replace question follows it.
TEST(CardPdf, FoldedCardOfFivePagesIsRefusedAndNoFileWritten) {
    QTemporaryDir dir;
    AppState state(dir.path());
    WritePrintProject(state, 5);
    ScriptedDialogs dialogs;
    const PdfOutcome outcome = SaveCardPdf(
        state, {PrintLayout::HalfFold, QPageSize(QPageSize::A4), BackLine::Shown}, dialogs, nullptr);
    EXPECT_EQ(outcome.result, PdfResult::Refused);
    EXPECT_EQ(
        dialogs.askedTexts(),
        QStringList{"A folded card holds at most 4 pages; this card has 5. Choose \"One page per sheet\", "
                    "or move the pages to print into a card of their own."});
}

TEST(CardPdf, ReplacesAFileOnlyWhenTheUserSaysSoAndTellsTheSize) {
    QTemporaryDir dir;
    AppState state(dir.path());
    WritePrintProject(state, 1);
    // The name mixes non-ASCII letters and an emoji, so the path must pass through the save dialog
    // and the file write unchanged.
    const QString target = dir.filePath("Für Ana 😀.pdf");
    WriteTextFile(target, "the old file");
    const PrintChoice choice{PrintLayout::OnePagePerSheet, QPageSize(QPageSize::A4), BackLine::Shown};

    ScriptedDialogs keep;
    // Answers are used in order: first the file name for the save dialog, then the reply to the
    // replace question. Cancel must leave the old contents in place.
    keep.Answer(target);
    keep.Answer(MessageAnswer::Cancel);
    EXPECT_EQ(SaveCardPdf(state, choice, keep, nullptr).result, PdfResult::Cancelled);
    EXPECT_EQ(keep.askedTexts().last(), "File exists. Replace it?");
    EXPECT_EQ(ReadWholeFile(target).text, "the old file");

    ScriptedDialogs replace;
    replace.Answer(target);
    // With Ok the old file is overwritten by a PDF, and the closing message gives the size that
    // the outcome reports.
    replace.Answer(MessageAnswer::Ok);
    const PdfOutcome outcome = SaveCardPdf(state, choice, replace, nullptr);
    ASSERT_EQ(outcome.result, PdfResult::Written);
    EXPECT_TRUE(ReadWholeFile(target).text.startsWith("%PDF-"));
    EXPECT_EQ(replace.askedTexts().last(),
              "Card saved as PDF:\n" + target + "\nSize of file is: " + SizeForPeople(outcome.size) + ".");
    EXPECT_EQ(ReadPdfInfo(target).pages, 1);
}

// A page of 92 paragraphs must fit on a single panel, so the first and last lines both appear in
// the front panel's text and the sheet count stays at 2.
TEST(CardPdf, APageLongerThanItsPanelIsMadeSmallerNotCut) {
    QTemporaryDir dir;
    AppState state(dir.path());
    WritePrintProject(state, 1);
    QByteArray lines;
    for (int line = 1; line <= 90; ++line)
        lines += "<P>Line " + QByteArray::number(line) + "</P>";
    // Overwrites the project's first card page with this long one, keeping a coloured background.
    WriteTextFile(state.ProjectFolder + "/wgcard.html", "<HTML><BODY BGCOLOR=\"#FFE080\"><P>The start</P>" +
                                                            lines + "<P>The very end</P></BODY></HTML>");
    const QString pdf = dir.filePath("long.pdf");
    ASSERT_EQ(
        WriteCardPdf(state, {PrintLayout::HalfFold, QPageSize(QPageSize::A4), BackLine::Shown}, pdf).result,
        PdfResult::Written);
    EXPECT_EQ(ReadPdfInfo(pdf).pages, 2);
    // The front of a half fold is the right half of side 1.
    const QString front = PdfText(pdf, 1, {0.5, 0, 0.5, 1});
    EXPECT_TRUE(front.startsWith("The start Line 1 Line 2")) << front.toStdString();
    EXPECT_TRUE(front.endsWith("Line 90 The very end")) << front.toStdString();
}

} // namespace
