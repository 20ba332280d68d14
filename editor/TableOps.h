#pragma once

#include "EditState.h"

#include <string>

namespace pls::page {
class Element;
}

// Tables in the page: one-cell frames with a text block in the cell, made at the end of the body and changed
// as a whole.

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

// The page's body text defaults, which the new cell's text block takes.
struct BodyFont {
    std::string name;
    std::string size;
    std::string color;
};

std::string NewTableHtml(const TableSettings& table, const BodyFont& font);
// Always at the very end of the body, whatever is current.
void AddTable(EditState& state, const TableSettings& table, const BodyFont& font);
// The table's own attributes, then the alignment of every cell inside it, nested tables' cells included.
void ApplyTableSettings(pls::page::Element& table, const TableSettings& settings);
// The table itself, or for a row or cell the nearest table among its first four ancestors; else null.
pls::page::Element* TableOf(pls::page::Element* element);
