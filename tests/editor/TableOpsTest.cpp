/*
 * Checks the table operations of the page model. NewTableHtml builds a table from a TableSettings,
 * a rows-by-columns count and a BodyFont, with a FONT holding a non-breaking space in every cell.
 * AddTable appends such a table to the body. ApplyTableSettings spreads new settings over one
 * table and every cell inside it. TableOf climbs from an element to its nearest enclosing table.
 * Each case builds a small page with test::page and reads attributes or the body's HTML back.
 */
#include "TableOps.h"

#include "Document.h"
#include "Element.h"
#include "PageTestSupport.h"

#include <gtest/gtest.h>

using namespace pls::page;

namespace {

// The fields land in this order: WIDTH, HEIGHT, BORDER, BGCOLOR, the table's ALIGN ("Center"),
// each cell's ALIGN ("Left") and VALIGN ("Top"), and CELLPADDING, as the expected string below
// shows.
const TableSettings kTable{"300", "100", "1", "#FFFFCC", "Center", "Left", "Top", "5"};
// Face, size and colour of the FONT that every new cell gets, so the user can type straight into
// it.
const BodyFont kFont{"Arial, Helvetica", "3", "#000000"};

TEST(TableOps, NewTableIsOneCellWithATextBlockReadyToType) {
    EXPECT_EQ(NewTableHtml(kTable, {1, 1}, kFont),
              R"(<TABLE ALIGN="Center" WIDTH=300 HEIGHT=100 BORDER=1 BGCOLOR="#FFFFCC" CELLPADDING=5>)"
              R"(<TR><TD ALIGN="Left" VALIGN="Top"><FONT FACE="Arial, Helvetica" SIZE=3 COLOR="#000000">)"
              R"(&nbsp;</FONT></TD></TR></TABLE>)");
}

// The pair is rows first, then columns: {3, 4} gives three TR elements of four identical TD
// elements each.
TEST(TableOps, ThreeRowsOfFourColumnsEachCellWithItsTextBlock) {
    const std::string cell = R"(<TD ALIGN="Left" VALIGN="Top"><FONT FACE="Arial, Helvetica" SIZE=3 )"
                             R"(COLOR="#000000">&nbsp;</FONT></TD>)";
    const std::string row = "<TR>" + cell + cell + cell + cell + "</TR>";
    EXPECT_EQ(NewTableHtml(kTable, {3, 4}, kFont),
              R"(<TABLE ALIGN="Center" WIDTH=300 HEIGHT=100 BORDER=1 BGCOLOR="#FFFFCC" CELLPADDING=5>)" +
                  row + row + row + "</TABLE>");
}

TEST(TableOps, AQuoteOrAmpersandInTheBodyFontStaysAsItIs) {
    // Each face must read back from every FONT in the new table exactly as it was passed: the
    // quotes and the already written "&amp;" are neither escaped again nor undone.
    for (const char* face : {R"(Odd "Face")", "Fish &amp; Chips"}) {
        const std::unique_ptr<Document> document = test::page("<FONT>Hi</FONT>");
        EditState state;
        state.document = document.get();
        AddTable(state, kTable, {2, 2}, {face, "3", "#000000"});
        for (Element* font : test::firstElement(*document, "TABLE").descendants()) {
            if (font->hasTag("FONT")) {
                EXPECT_EQ(font->attributeOrEmpty("face"), face);
            }
        }
    }
}

TEST(TableOps, NewTableGoesToTheEndEvenWithATextBlockCurrent) {
    const std::unique_ptr<Document> document = test::page("<FONT>Dear Ann</FONT><FONT>Love</FONT>");
    EditState state;
    state.document = document.get();
    // The first FONT is current, yet the new table must come after the second FONT and be the last
    // thing in the body.
    state.currentElement = ElementRef(&test::firstElement(*document, "FONT"));
    AddTable(state, kTable, {1, 1}, kFont);
    const std::string body = test::bodyHtml(*document);
    EXPECT_GT(body.find("<TABLE"), body.find("Love")) << body;
    // The body's last eight characters must be "</TABLE>", so nothing follows the new table.
    EXPECT_EQ(body.substr(body.size() - 8), "</TABLE>") << body;
}

TEST(TableOps, ChangesReachTheTableAndEveryCellInside) {
    // The outer table holds a nested table of two cells. A second top-level table follows; it must
    // keep its cell's ALIGN and gain no VALIGN, which shows that the settings reach only into the
    // table they were applied to.
    const std::unique_ptr<Document> document = test::page(
        R"(<TABLE ALIGN="Left"><TR><TD ALIGN="Left"><TABLE><TR><TD>in</TD><TD>two</TD></TR></TABLE>)"
        R"(</TD></TR></TABLE><TABLE ALIGN="Left"><TR><TD ALIGN="Left">other</TD></TR></TABLE>)");
    Element& outer = test::firstElement(*document, "TABLE");
    ApplyTableSettings(outer, {"200", "50", "0", "#00FF00", "Right", "Center", "Bottom", "10"});
    // Attribute names are read in several letter cases, and all must find the values just written.
    EXPECT_EQ(outer.attributeOrEmpty("WIDTH"), "200");
    EXPECT_EQ(outer.attributeOrEmpty("bgcolor"), "#00FF00");
    EXPECT_EQ(outer.attributeOrEmpty("align"), "Right");
    EXPECT_EQ(outer.attributeOrEmpty("cellPadding"), "10");
    EXPECT_EQ(outer.attributeOrEmpty("border"), "0");
    int cells = 0;
    for (Element* element : document->allElements()) {
        if (!element->hasTag("TD"))
            continue;
        // isInclusiveAncestorOf would also count the table itself, but only TD elements get this
        // far, so cells holds the number of cells inside the outer table.
        const bool inside = outer.isInclusiveAncestorOf(*element);
        cells += inside;
        EXPECT_EQ(element->attributeOrEmpty("align"), inside ? "Center" : "Left");
        EXPECT_EQ(element->attributeOrEmpty("valign"), inside ? "Bottom" : "");
    }
    EXPECT_EQ(cells, 3) << "the outer cell and both nested cells";
}

// nth picks the nth further element of that tag after the first one, in source order; found says
// whether TableOf must return a table at all.
struct TableOfCase {
    const char* name;
    const char* tag;
    int nth;
    bool found;
};

class TableOfTest : public testing::TestWithParam<TableOfCase> {};

TEST_P(TableOfTest, FindsTheTableOfARowOrCell) {
    const TableOfCase& c = GetParam();
    const std::unique_ptr<Document> document = test::page(
        "<P>out</P><TABLE><TR><TD><FONT>a <B>b</B></FONT><TABLE><TR><TD>c</TD></TR></TABLE></TD></TR>"
        "</TABLE>");
    Element* element = &test::firstElement(*document, c.tag);
    // Steps forward through the document's elements in source order to the next one with the same
    // tag, nth times. With tag TD and nth 1 this lands on the nested cell that holds "c".
    for (int i = 0; i < c.nth; ++i) {
        std::size_t index = element->sourceIndex() + 1;
        while (!document->elementAt(index)->hasTag(c.tag))
            ++index;
        element = document->elementAt(index);
    }
    // The paragraph "out" lies outside every table, and TableOf must return null for it.
    Element* table = TableOf(element);
    if (!c.found) {
        EXPECT_EQ(table, nullptr);
        return;
    }
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->hasTag("TABLE"));
    EXPECT_TRUE(table->isInclusiveAncestorOf(*element));
    // Walks up from the element to the table that was found; no table may lie between them, so
    // TableOf returns the nearest enclosing table and never an outer one.
    for (Element* between = element; between != table; between = between->parentElement())
        EXPECT_FALSE(between->hasTag("TABLE")) << "the nearest table";
}

INSTANTIATE_TEST_SUITE_P(Editor, TableOfTest,
                         testing::Values(TableOfCase{"TheTableItself", "TABLE", 0, true},
                                         TableOfCase{"FromACell", "TD", 0, true},
                                         TableOfCase{"FromARow", "TR", 0, true},
                                         TableOfCase{"FromANestedCell", "TD", 1, true},
                                         TableOfCase{"FromATextBlockInACell", "FONT", 0, true},
                                         TableOfCase{"FromBoldTextInACell", "B", 0, true},
                                         TableOfCase{"NotFromOutsideATable", "P", 0, false}),
                         [](const auto& info) { return info.param.name; });

TEST(TableOps, NoTableForNothing) {
    // A null element gives a null table and does not crash.
    EXPECT_EQ(TableOf(nullptr), nullptr);
}

} // namespace
