/*
 * Table commands on the edited page, each change wrapped in page_.Edited so that it forms one
 * step. The place at hand is the right-clicked element, else the current element, else the start
 * of the current text range; the cell and table at hand are derived from it.
 */
#include "PageTables.h"

#include "EditedPage.h"
#include "Element.h"
#include "PageDefaults.h"
#include "QtText.h"
#include "TableGrid.h"
#include "TableOps.h"

using namespace pls::page;

void PageTables::AddTable(const TableSettings& settings, TableShape shape) {
    page_.Edited([&] { ::AddTable(page_.Edit(), settings, shape, defaults_.CellFont()); });
}

void PageTables::EditTable(Element& table, const TableSettings& settings, TableShape shape) {
    page_.Edited([&] {
        Reshape(table, shape, defaults_.CellFont());
        ApplyTableSettings(table, settings);
    });
}

// Nothing is at hand before a page is loaded.
Node* PageTables::PlaceAtHand() const {
    if (!page_.Loaded())
        return nullptr;
    if (Element* clicked = page_.RightClicked())
        return clicked;
    const EditState& edit = page_.Edit();
    if (Element* current = edit.currentElement.get())
        return current;
    // With no current element and no text range there is no place, and so no cell or table.
    return edit.currentTextRange ? edit.currentTextRange->start().node : nullptr;
}

Element* PageTables::CellAtHand() const {
    return CellAround(PlaceAtHand());
}

Element* PageTables::TableAtHand() const {
    return TableOf(PlaceAtHand());
}

void PageTables::RunCellCommand(CellCommand command) {
    Element* cell = CellAtHand();
    if (!cell)
        return;
    page_.Typing().Break();
    page_.Edited([&] { ::RunCellCommand(page_.Edit(), *cell, command, defaults_.CellFont()); });
    // The right-click is dropped after the command, so the next one starts from the caret.
    page_.SetRightClicked(nullptr);
    page_.ReportCaretMoved();
}

void PageTables::SetCellColor(const QString& color) {
    if (Element* cell = CellAtHand())
        page_.Edited([&] { cell->setAttribute("bgColor", ToStdString(color)); });
}

bool PageTables::AddedRowByTab(Node* caret) {
    Element* cell = CellAround(caret);
    // False outside a table or in any cell but the last, leaving the Tab to its usual handling.
    if (!cell || !IsLastCell(*cell))
        return false;
    page_.Edited([&] { AppendRow(page_.Edit(), *TableOf(cell), defaults_.CellFont()); });
    return true;
}
