#include "TableOps.h"

#include "Element.h"
#include "ElementOps.h"

using namespace pls::page;

namespace {

constexpr int kTableSearchDepth = 4;

// A quoted attribute value; a stray quote in a setting must not end the value early.
std::string Quoted(const std::string& value) {
    std::string quoted = "\"";
    for (const char c : value)
        quoted += c == '"' ? std::string("&quot;") : std::string(1, c);
    return quoted + "\"";
}

} // namespace

std::string NewTableHtml(const TableSettings& table, const BodyFont& font) {
    return "<TABLE ALIGN=" + Quoted(table.align) + " WIDTH=" + table.width + " HEIGHT=" + table.height +
           " BORDER=" + table.border + " BGCOLOR=" + Quoted(table.bgColor) +
           " CELLPADDING=" + table.cellPadding + "><TR><TD ALIGN=" + Quoted(table.tdAlign) +
           " VALIGN=" + Quoted(table.vAlign) + "><FONT FACE=" + Quoted(font.name) + " SIZE=" + font.size +
           " COLOR=" + Quoted(font.color) + ">&nbsp;</FONT></TD></TR></TABLE>";
}

void AddTable(EditState& state, const TableSettings& table, const BodyFont& font) {
    AddNewElement(state, NewTableHtml(table, font));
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

Element* TableOf(Element* element) {
    if (!element || element->hasTag("TABLE"))
        return element;
    if (!element->hasTag("TR") && !element->hasTag("TD"))
        return nullptr;
    Element* parent = element->parentElement();
    for (int level = 0; level < kTableSearchDepth && parent; ++level, parent = parent->parentElement()) {
        if (parent->hasTag("TABLE"))
            return parent;
    }
    return nullptr;
}
