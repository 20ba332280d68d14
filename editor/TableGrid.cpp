/*
 * Reads and changes a table's grid of rows and cells through the page model. TableRows and
 * RowCells list a table's rows and a row's cells in order, and ShapeOf and CellAt index into those
 * lists. The commands build new rows and cells as HTML that copies the alignment of neighbouring
 * cells, insert it with insertAdjacentHtml and take nodes out with Remove. The caret then goes
 * into a cell found again by row and column index. Lists are read afresh after each change,
 * because inserts and removals shift the indices.
 */
#include "TableGrid.h"

#include "CaretKeys.h"
#include "CaretMotion.h"
#include "Document.h"
#include "Element.h"
#include "TreeEditing.h"

#include <algorithm>

using namespace pls::page;

namespace {

bool IsCell(const Element& element) {
    // Only TD and TH count; any other child of a row is skipped by RowCells.
    return element.isHtmlNamed({"td", "th"});
}

std::string CellBeside(const Element& cell, const BodyFont& font) {
    // Only align and valign are copied, not the cell's other attributes or its content.
    return NewCellHtml(cell.attributeOrEmpty("align"), cell.attributeOrEmpty("valign"), font);
}

// The new row has as many cells as this row, each copying the alignment of the cell at the same
// index.
std::string RowLike(Element& row, const BodyFont& font) {
    std::string html = "<TR>";
    for (const Element* cell : RowCells(row))
        html += CellBeside(*cell, font);
    return html + "</TR>";
}

// Through the primitive, with the text on either side joined as the parser would have it.
void Remove(Element& element) {
    // The parent and index are read before the removal, so the text joint can be normalized where
    // the element stood.
    Node& parent = *element.parent();
    const std::size_t index = element.index();
    element.document().removeNode(element);
    normalizeJoint(parent, index);
}

std::size_t IndexIn(const std::vector<Element*>& elements, const Element& element) {
    // An element not in the list gives elements.size(), which callers take as not found.
    return std::size_t(std::find(elements.begin(), elements.end(), &element) - elements.begin());
}

// The element at the index, or the last before it; null for none.
Element* AtOrBefore(const std::vector<Element*>& elements, std::size_t index) {
    // With 3 elements, index 1 gives the second and index 5 gives the third.
    return elements.empty() ? nullptr : elements[std::min(index, elements.size() - 1)];
}

void PutCaretIn(EditState& state, Element* cell) {
    // The selected element is always dropped; with no cell or no body, the whole selection state
    // is cleared instead of placing a caret.
    state.selectedElement.reset();
    Element* body = state.document->body();
    if (!cell || !body) {
        state.ClearSelectionState();
        return;
    }
    // A body range is made when the state has none, and the caret is then placed at the end of the
    // cell without extending.
    if (!state.currentTextRange)
        state.currentTextRange = std::make_unique<TextRange>(TextRange::bodyRange(*state.document));
    PlaceCaret(state, caretPlace(pointAtEnd(*cell), *body), Extend::No);
}

void InsertRow(Element& row, AdjacentPosition where, const BodyFont& font) {
    row.insertAdjacentHtml(where, RowLike(row, font));
}

// A cell at the column index of every row; a row too short for it gets it at its end.
void InsertColumn(Element& table, std::size_t column, AdjacentPosition where, const BodyFont& font) {
    // A row with no cells is skipped, since there is no cell to copy. Inserting at column 3 into a
    // row of 2 cells appends a copy of its second cell instead.
    for (Element* row : TableRows(table)) {
        const std::vector<Element*> cells = RowCells(*row);
        if (cells.empty())
            continue;
        if (column < cells.size())
            cells[column]->insertAdjacentHtml(where, CellBeside(*cells[column], font));
        else
            row->insertAdjacentHtml(AdjacentPosition::BeforeEnd, CellBeside(*cells.back(), font));
    }
}

void DeleteColumn(Element& table, std::size_t column) {
    // A row left with no cells is removed as well.
    for (Element* row : TableRows(table)) {
        const std::vector<Element*> cells = RowCells(*row);
        if (column < cells.size())
            Remove(*cells[column]);
        if (RowCells(*row).empty())
            Remove(*row);
    }
}

Element* CellAt(Element& table, std::size_t row, std::size_t column) {
    // Both indices are clamped by AtOrBefore, so an index past the end lands on the last row or
    // cell; the result is null only when the table has no rows or that row has no cells.
    Element* line = AtOrBefore(TableRows(table), row);
    return line ? AtOrBefore(RowCells(*line), column) : nullptr;
}

} // namespace

Element* CellAround(Node* node) {
    // The walk starts at the node itself and returns the nearest cell, so a node inside a nested
    // table gives the inner cell.
    for (Node* up = node; up; up = up->parent()) {
        if (Element* element = up->asElement(); element && IsCell(*element))
            return element;
    }
    return nullptr;
}

std::vector<Element*> TableRows(Element& table) {
    std::vector<Element*> rows;
    // Only direct TR children and the TRs of direct THEAD, TBODY or TFOOT children are taken, so
    // rows of nested tables are left out.
    for (Element* child : table.children()) {
        if (child->isHtmlNamed({"tr"}))
            rows.push_back(child);
        else if (child->isHtmlNamed({"thead", "tbody", "tfoot"}))
            for (Element* row : child->children())
                if (row->isHtmlNamed({"tr"}))
                    rows.push_back(row);
    }
    return rows;
}

std::vector<Element*> RowCells(Element& row) {
    std::vector<Element*> cells = row.children();
    std::erase_if(cells, [](const Element* element) { return !IsCell(*element); });
    return cells;
}

TableShape ShapeOf(Element& table) {
    const std::vector<Element*> rows = TableRows(table);
    // columns is the length of the longest row; shorter rows are not padded.
    TableShape shape{int(rows.size()), 0};
    for (Element* row : rows)
        shape.columns = std::max(shape.columns, int(RowCells(*row).size()));
    return shape;
}

bool IsLastCell(Element& cell) {
    // A cell with no row, or a row outside any table, gives false, because TableOf returns null.
    Element* row = cell.parentElement();
    Element* table = TableOf(row);
    if (!table)
        return false;
    const std::vector<Element*> rows = TableRows(*table);
    return !rows.empty() && rows.back() == row && RowCells(*row).back() == &cell;
}

void RunCellCommand(EditState& state, Element& cell, CellCommand command, const BodyFont& font) {
    Element* row = cell.parentElement();
    Element* table = TableOf(row);
    if (!table || !state.document)
        return;
    const std::vector<Element*> rows = TableRows(*table);
    // A row that TableRows does not list gives rowIndex == rows.size(), and then nothing is done.
    const std::size_t rowIndex = IndexIn(rows, *row);
    const std::size_t column = IndexIn(RowCells(*row), cell);
    if (rowIndex == rows.size())
        return;
    switch (command) {
    case CellCommand::InsertRowAbove:
        InsertRow(*row, AdjacentPosition::BeforeBegin, font);
        // The new row above takes the old row's index, so the caret lands at the old row and
        // column, now in the new row.
        return PutCaretIn(state, CellAt(*table, rowIndex, column));
    case CellCommand::InsertRowBelow:
        InsertRow(*row, AdjacentPosition::AfterEnd, font);
        return PutCaretIn(state, CellAt(*table, rowIndex + 1, column));
    case CellCommand::InsertColumnLeft:
        InsertColumn(*table, column, AdjacentPosition::BeforeBegin, font);
        return PutCaretIn(state, CellAt(*table, rowIndex, column));
    case CellCommand::InsertColumnRight:
        InsertColumn(*table, column, AdjacentPosition::AfterEnd, font);
        return PutCaretIn(state, CellAt(*table, rowIndex, column + 1));
    case CellCommand::DeleteRow:
        // A one-row table breaks out of the switch, and the whole table is deleted below.
        if (rows.size() == 1)
            break;
        Remove(*row);
        // The clamp sends the caret into the row that moved up into rowIndex, or into the new last
        // row when the last row was deleted.
        return PutCaretIn(state, CellAt(*table, rowIndex, column));
    case CellCommand::DeleteColumn:
        // columns counts the longest row, so the table is deleted only when no row has more than
        // one cell.
        if (ShapeOf(*table).columns == 1)
            break;
        DeleteColumn(*table, column);
        return PutCaretIn(state, CellAt(*table, rowIndex, column));
    case CellCommand::DeleteTable:
        break;
    }
    // The table's last row or column goes with the table.
    Remove(*table);
    PutCaretIn(state, nullptr);
}

void AppendRow(EditState& state, Element& table, const BodyFont& font) {
    const std::vector<Element*> rows = TableRows(table);
    if (rows.empty() || !state.document)
        return;
    InsertRow(*rows.back(), AdjacentPosition::AfterEnd, font);
    // rows.size() is the new row's index, counted before the insert: a table of 3 rows puts the
    // caret in the first cell of row 3.
    PutCaretIn(state, CellAt(table, rows.size(), 0));
}

void Reshape(Element& table, TableShape shape, const BodyFont& font) {
    const TableShape now = ShapeOf(table);
    // A table with no rows, or a target smaller than 1×1, is left unchanged.
    if (now.rows == 0 || shape.rows < 1 || shape.columns < 1)
        return;
    // Rows are padded or trimmed only when the longest row differs from the target; when it
    // already matches, shorter rows stay short.
    if (shape.columns != now.columns) {
        for (Element* row : TableRows(table)) {
            std::vector<Element*> cells = RowCells(*row);
            // Cells are removed from the right end; the stale list is read only at indices still
            // present.
            for (std::size_t i = cells.size(); i > std::size_t(shape.columns); --i)
                Remove(*cells[i - 1]);
            // cells.size() is the count before trimming, so a row that was trimmed gains nothing,
            // and a row with no cells gets plain cells.
            for (std::size_t i = cells.size(); i < std::size_t(shape.columns); ++i)
                row->insertAdjacentHtml(AdjacentPosition::BeforeEnd, cells.empty()
                                                                         ? NewCellHtml("", "", font)
                                                                         : CellBeside(*cells.back(), font));
        }
    }
    // The row list is read afresh for each removal, so the bottom row goes each time.
    for (int i = now.rows; i > shape.rows; --i)
        Remove(*TableRows(table).back());
    // Each added row copies the current last row, including any column change made above.
    for (int i = now.rows; i < shape.rows; ++i)
        InsertRow(*TableRows(table).back(), AdjacentPosition::AfterEnd, font);
}
