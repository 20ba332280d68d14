#pragma once

#include "EditState.h"
#include "TableOps.h"

#include <vector>

namespace pls::page {
class Element;
class Node;
} // namespace pls::page

// The rows and columns of a table, changed through the page model's primitives. A table's own rows are the
// TR elements of its row groups, not those of tables inside its cells; a column is the cells at one index of
// their rows (spans are not counted). New cells take the alignment of the cell they stand beside and a text
// block in the body's font.

enum class CellCommand {
    InsertRowAbove,
    InsertRowBelow,
    InsertColumnLeft,
    InsertColumnRight,
    DeleteRow,
    DeleteColumn,
    DeleteTable
};

// The cell (TD or TH) that holds the node, the node itself included; null outside tables.
pls::page::Element* CellAround(pls::page::Node* node);
std::vector<pls::page::Element*> TableRows(pls::page::Element& table);
std::vector<pls::page::Element*> RowCells(pls::page::Element& row);
// As many rows as the table has, and as many columns as its longest row.
TableShape ShapeOf(pls::page::Element& table);
// Whether Tab from the cell has no cell to go to: the table's last.
bool IsLastCell(pls::page::Element& cell);

// Changes the table around the cell. The caret goes into the new row's or column's cell, or after a deletion
// into the cell that took the deleted one's place; a deleted table (or its last row or column) takes the
// selection state with it.
void RunCellCommand(EditState& state, pls::page::Element& cell, CellCommand command, const BodyFont& font);
// A row after the table's last, with as many cells as that row; the caret goes into its first cell.
void AppendRow(EditState& state, pls::page::Element& table, const BodyFont& font);
// Rows added or taken at the bottom and columns at the right until the table has the shape; a table that
// has it already stays as it is.
void Reshape(pls::page::Element& table, TableShape shape, const BodyFont& font);
