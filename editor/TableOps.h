#pragma once

#include "EditState.h"

#include <string>

namespace pls::page {
class Element;
class Node;
} // namespace pls::page

// Tables in the page: frames of rows and columns with a text block in every cell, made at the end of the body
// and changed as a whole.

struct TableSettings {
    std::string width;
    std::string height;
    std::string border;
    std::string bgColor;
    std::string align;
    std::string tdAlign;
    std::string vAlign;
    std::string cellPadding;
};

struct TableShape {
    int rows = 1;
    int columns = 1;
};

// The page's body text defaults, which the new cell's text block takes.
struct BodyFont {
    std::string name;
    std::string size;
    std::string color;
};

// One row and one column make the one-cell table of old, byte for byte.
std::string NewTableHtml(const TableSettings& table, TableShape shape, const BodyFont& font);
// A cell with the alignments (those given), holding a text block in the body's font with one non-breaking
// space, ready to type into.
std::string NewCellHtml(const std::string& tdAlign, const std::string& vAlign, const BodyFont& font);
// Always at the very end of the body, whatever is current.
void AddTable(EditState& state, const TableSettings& table, TableShape shape, const BodyFont& font);
// The table's own attributes, then the alignment of every cell inside it, nested tables' cells included.
void ApplyTableSettings(pls::page::Element& table, const TableSettings& settings);
// The table itself, or the nearest table around the node (a cell, its text, a picture in it); else null.
pls::page::Element* TableOf(pls::page::Node* node);
