/*
 * Checks the table commands on parsed pages: inserting and deleting rows and columns at a cell,
 * deleting a table, appending a row, reshaping, and counting a table's rows and columns. Each case
 * builds a Document with test::page, puts the caret in a cell through EditState, runs the command
 * and compares test::bodyHtml with the expected markup. CaretCell maps the caret back to a row and
 * column through CellAround, TableOf, TableRows and RowCells, so the cases also check where each
 * command leaves the caret.
 */
#include "TableGrid.h"

#include "CharacterData.h"
#include "Document.h"
#include "Element.h"
#include "PageTestSupport.h"

#include <gtest/gtest.h>

using namespace pls::page;

namespace {

const BodyFont kFont{"Arial", "3", "#000000"};
// A new cell holds a FONT built from kFont around a non-breaking space, so this markup must follow
// kFont's three values.
const char* const kNew = R"(<FONT FACE="Arial" SIZE="3" COLOR="#000000">&nbsp;</FONT>)";

// Two rows of two cells; the commands act on "b", top right.
const char* const kTwoByTwo = R"(<TABLE><TR><TD ALIGN="Left">a</TD><TD ALIGN="Center">b</TD></TR>)"
                              R"(<TR><TD>c</TD><TD>d</TD></TR></TABLE><FONT>after</FONT>)";

std::string Cell(const std::string& attributes, const std::string& content) {
    return "<TD" + attributes + ">" + content + "</TD>";
}

// The expected markup has a TBODY around the rows, although the input has none, and by default it
// is followed by the FONT that comes after the table.
std::string Table(const std::string& rows, const std::string& after = "<FONT>after</FONT>") {
    return "<TABLE><TBODY>" + rows + "</TBODY></TABLE>" + after;
}

const std::string kA = Cell(R"( ALIGN="Left")", "a");
const std::string kB = Cell(R"( ALIGN="Center")", "b");
const std::string kC = Cell("", "c");
const std::string kD = Cell("", "d");

// The row and column of the cell that holds the caret, as "row,column"; "" when there is no caret in a cell.
std::string CaretCell(const EditState& state) {
    if (!state.currentTextRange)
        return "";
    Element* cell = CellAround(state.currentTextRange->start().node);
    Element* table = cell ? TableOf(cell) : nullptr;
    if (!table)
        return "";
    const std::vector<Element*> rows = TableRows(*table);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::vector<Element*> cells = RowCells(*rows[row]);
        for (std::size_t column = 0; column < cells.size(); ++column)
            if (cells[column] == cell)
                return std::to_string(row) + "," + std::to_string(column);
    }
    // "?" marks a caret cell that TableRows and RowCells do not reach, so it never passes as a
    // real position.
    return "?";
}

struct CommandCase {
    const char* name;
    CellCommand command;
    std::string body;
    const char* caret;
};

class CellCommandTest : public testing::TestWithParam<CommandCase> {};

TEST_P(CellCommandTest, ChangesTheTableAndPutsTheCaretThere) {
    const CommandCase& c = GetParam();
    const std::unique_ptr<Document> document = test::page(kTwoByTwo);
    EditState state;
    state.document = document.get();
    Element* b = nullptr;
    // b is the one cell aligned Center; the loop keeps the last match, and there is only one.
    for (Element* cell : document->allElements())
        if (cell->hasTag("TD") && cell->attributeOrEmpty("align") == "Center")
            b = cell;
    ASSERT_NE(b, nullptr);
    state.currentTextRange = std::make_unique<TextRange>(TextRange::bodyRange(*document));
    state.currentTextRange->setPoints(pointAtEnd(*b), pointAtEnd(*b));
    RunCellCommand(state, *b, c.command, kFont);
    EXPECT_EQ(test::bodyHtml(*document), c.body);
    EXPECT_EQ(CaretCell(state), c.caret);
}

// A new cell takes the ALIGN of the cell it copies. A row inserted beside a and b gets Left and
// Center, and a column inserted at b gets Center in b's row and no ALIGN in d's row.
const std::string kNewLeft = Cell(R"( ALIGN="Left")", kNew);
const std::string kNewCenter = Cell(R"( ALIGN="Center")", kNew);
const std::string kNewPlain = Cell("", kNew);

// The caret ends in the new cell above b (0,1) or below it (1,1), or in the new column's cell of
// b's row (0,1 or 0,2). After b's row is deleted it is in d (0,1), after b's column is deleted it
// is in a (0,0), and with the table gone it is in no cell.
INSTANTIATE_TEST_SUITE_P(
    Editor, CellCommandTest,
    testing::Values(
        CommandCase{
            "InsertRowAbove", CellCommand::InsertRowAbove,
            Table("<TR>" + kNewLeft + kNewCenter + "</TR><TR>" + kA + kB + "</TR><TR>" + kC + kD + "</TR>"),
            "0,1"},
        CommandCase{
            "InsertRowBelow", CellCommand::InsertRowBelow,
            Table("<TR>" + kA + kB + "</TR><TR>" + kNewLeft + kNewCenter + "</TR><TR>" + kC + kD + "</TR>"),
            "1,1"},
        CommandCase{"InsertColumnLeft", CellCommand::InsertColumnLeft,
                    Table("<TR>" + kA + kNewCenter + kB + "</TR><TR>" + kC + kNewPlain + kD + "</TR>"),
                    "0,1"},
        CommandCase{"InsertColumnRight", CellCommand::InsertColumnRight,
                    Table("<TR>" + kA + kB + kNewCenter + "</TR><TR>" + kC + kD + kNewPlain + "</TR>"),
                    "0,2"},
        CommandCase{"DeleteRow", CellCommand::DeleteRow, Table("<TR>" + kC + kD + "</TR>"), "0,1"},
        CommandCase{"DeleteColumn", CellCommand::DeleteColumn,
                    Table("<TR>" + kA + "</TR><TR>" + kC + "</TR>"), "0,0"},
        CommandCase{"DeleteTable", CellCommand::DeleteTable, "<FONT>after</FONT>", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct LastCase {
    const char* name;
    CellCommand command;
};

class LastRowOrColumnTest : public testing::TestWithParam<LastCase> {};

TEST_P(LastRowOrColumnTest, TakesTheTableAndTheCaretWithIt) {
    const std::unique_ptr<Document> document =
        test::page("<FONT>x</FONT><TABLE><TR><TD>only</TD></TR></TABLE>");
    EditState state;
    state.document = document.get();
    Element& cell = test::firstElement(*document, "TD");
    // currentElement is set too, so the case shows that deleting the last row or column clears it
    // along with the caret range.
    state.currentElement = ElementRef(&cell);
    state.currentTextRange = std::make_unique<TextRange>(TextRange::bodyRange(*document));
    state.currentTextRange->setPoints(pointAtEnd(cell), pointAtEnd(cell));
    RunCellCommand(state, cell, GetParam().command, kFont);
    EXPECT_EQ(test::bodyHtml(*document), "<FONT>x</FONT>");
    EXPECT_EQ(state.currentTextRange, nullptr);
    EXPECT_EQ(state.currentElement.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Editor, LastRowOrColumnTest,
                         testing::Values(LastCase{"LastRow", CellCommand::DeleteRow},
                                         LastCase{"LastColumn", CellCommand::DeleteColumn}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableGrid, RowsAndColumnsOfANestedTableAreItsOwn) {
    const std::unique_ptr<Document> document = test::page(
        "<TABLE><THEAD><TR><TH>h</TH><TH>i</TH></TR></THEAD><TR><TD><TABLE><TR><TD>1</TD><TD>2</TD><TD>3</TD>"
        "</TR></TABLE></TD></TR></TABLE>");
    Element& outer = test::firstElement(*document, "TABLE");
    // The THEAD row counts together with the body row, making 2 rows. There are 2 columns although
    // the body row holds one cell, and the inner table's three cells are not counted.
    EXPECT_EQ(ShapeOf(outer).rows, 2);
    EXPECT_EQ(ShapeOf(outer).columns, 2);
    // The first TD is the outer cell, and its first child is the inner table. The last of that
    // table's descendants lies inside it, so TableOf from there must find the inner table, not the
    // outer one.
    Element* inner = TableOf(test::firstElement(*document, "TD").children().at(0)->descendants().back());
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(inner, &outer);
    EXPECT_EQ(ShapeOf(*inner).rows, 1);
    EXPECT_EQ(ShapeOf(*inner).columns, 3);
}

TEST(TableGrid, AppendedRowTakesTheLastRowsCellsAndTheCaret) {
    const std::unique_ptr<Document> document =
        test::page(R"(<TABLE><TR><TD>a</TD><TD VALIGN="Top">b</TD></TR></TABLE>)");
    EditState state;
    state.document = document.get();
    Element& table = test::firstElement(*document, "TABLE");
    state.currentTextRange = std::make_unique<TextRange>(TextRange::bodyRange(*document));
    EXPECT_TRUE(IsLastCell(*RowCells(*TableRows(table).back()).back()));
    EXPECT_FALSE(IsLastCell(*RowCells(*TableRows(table).back()).front()));
    AppendRow(state, table, kFont);
    // The new row copies the VALIGN of each cell of the row above, with new content, and no FONT
    // follows because the page has none. The caret moves to the new row's first cell, 1,0.
    EXPECT_EQ(test::bodyHtml(*document),
              Table("<TR>" + Cell("", "a") + Cell(R"( VALIGN="Top")", "b") + "</TR><TR>" + kNewPlain +
                        Cell(R"( VALIGN="Top")", kNew) + "</TR>",
                    ""));
    EXPECT_EQ(CaretCell(state), "1,0");
}

struct ShapeCase {
    const char* name;
    TableShape shape;
    const char* rows; // each row's cells as letters, "." a new one
};

class ReshapeTest : public testing::TestWithParam<ShapeCase> {};

// Each row is written as its cells' content, with "." for a new cell and the rows joined by "|".
TEST_P(ReshapeTest, RowsAndColumnsComeAndGoAtTheEnds) {
    const std::unique_ptr<Document> document =
        test::page("<TABLE><TR><TD>a</TD><TD>b</TD></TR><TR><TD>c</TD><TD>d</TD></TR></TABLE>");
    Element& table = test::firstElement(*document, "TABLE");
    Reshape(table, GetParam().shape, kFont);
    std::string rows;
    for (Element* row : TableRows(table)) {
        if (!rows.empty())
            rows += "|";
        for (Element* cell : RowCells(*row))
            rows += cell->innerHtml() == kNew ? "." : cell->innerHtml();
    }
    EXPECT_EQ(rows, GetParam().rows);
}

// TableShape gives rows first, then columns: {4, 2} adds two new rows at the end, {2, 1} drops the
// column of b and d, and {3, 1} does both, adding a row with one new cell.
INSTANTIATE_TEST_SUITE_P(
    Editor, ReshapeTest,
    testing::Values(ShapeCase{"Unchanged", {2, 2}, "ab|cd"}, ShapeCase{"MoreRows", {4, 2}, "ab|cd|..|.."},
                    ShapeCase{"FewerRows", {1, 2}, "ab"}, ShapeCase{"MoreColumns", {2, 3}, "ab.|cd."},
                    ShapeCase{"FewerColumns", {2, 1}, "a|c"}, ShapeCase{"Both", {3, 1}, "a|c|."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
