#include "TableOps.h"

#include "Element.h"
#include "ElementOps.h"
#include "MarkupEscape.h"

using namespace pls::page;

namespace {

// A quoted attribute value, read back as it is: a stray quote must not end the value early, nor an
// ampersand start a character reference.
std::string Quoted(const std::string& value) {
    return '"' + escaped(value, EscapeMode::Attribute) + '"';
}

} // namespace

std::string NewTableHtml(const TableSettings& table, TableShape shape, const BodyFont& font) {
    std::string row = "<TR>";
    for (int column = 0; column < shape.columns; ++column)
        row += NewCellHtml(table.tdAlign, table.vAlign, font);
    row += "</TR>";
    std::string html = "<TABLE ALIGN=" + Quoted(table.align) + " WIDTH=" + table.width +
                       " HEIGHT=" + table.height + " BORDER=" + table.border +
                       " BGCOLOR=" + Quoted(table.bgColor) + " CELLPADDING=" + table.cellPadding + ">";
    for (int i = 0; i < shape.rows; ++i)
        html += row;
    return html + "</TABLE>";
}

// An alignment that is not given is left out, so a cell beside a plain one is plain too.
std::string NewCellHtml(const std::string& tdAlign, const std::string& vAlign, const BodyFont& font) {
    std::string html = "<TD";
    if (!tdAlign.empty())
        html += " ALIGN=" + Quoted(tdAlign);
    if (!vAlign.empty())
        html += " VALIGN=" + Quoted(vAlign);
    return html + "><FONT FACE=" + Quoted(font.name) + " SIZE=" + font.size + " COLOR=" + Quoted(font.color) +
           ">&nbsp;</FONT></TD>";
}

void AddTable(EditState& state, const TableSettings& table, TableShape shape, const BodyFont& font) {
    AddNewElement(state, NewTableHtml(table, shape, font));
}

void ApplyTableSettings(Element& table, const TableSettings& settings) {
    table.setAttribute("width", settings.width);
    table.setAttribute("height", settings.height);
    table.setAttribute("bgColor", settings.bgColor);
    table.setAttribute("border", settings.border);
    table.setAttribute("align", settings.align);
    table.setAttribute("cellpadding", settings.cellPadding);
    for (Element* cell : table.descendants()) {
        if (cell->hasTag("TD")) {
            cell->setAttribute("vAlign", settings.vAlign);
            cell->setAttribute("align", settings.tdAlign);
        }
    }
}

Element* TableOf(Node* node) {
    for (Node* up = node; up; up = up->parent()) {
        if (Element* element = up->asElement(); element && element->hasTag("TABLE"))
            return element;
    }
    return nullptr;
}
