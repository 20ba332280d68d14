#pragma once

#include <QString>

class EditedPage;
class PageDefaults;
struct TableSettings;
struct TableShape;
enum class CellCommand;

namespace pls::page {
class Element;
class Node;
} // namespace pls::page

// The tables of the page: adding and changing them as a whole, and the commands on the cell at hand. New
// cells hold a text block in the body's font.
class PageTables {
public:
    PageTables(EditedPage& page, const PageDefaults& defaults) : page_(page), defaults_(defaults) {}

    // A new table at the very end of the body, as one step.
    void AddTable(const TableSettings& settings, TableShape shape);
    // The table's attributes, its rows and columns, and the alignment of all its cells, as one step.
    void EditTable(pls::page::Element& table, const TableSettings& settings, TableShape shape);
    // Where the table commands act: in the element of the last right-click, else at the caret or the current
    // element. Null outside a table.
    pls::page::Element* CellAtHand() const;
    pls::page::Element* TableAtHand() const;
    // Changes the table of the cell at hand as one step; the caret moves to where the change is.
    void RunCellCommand(CellCommand command);
    // The background colour of the cell at hand, as one step.
    void SetCellColor(const QString& color);
    // Tab from the caret in a table's last cell adds a row and goes into it; false anywhere else.
    bool AddedRowByTab(pls::page::Node* caret);

private:
    // The element the table commands start from (see CellAtHand).
    pls::page::Node* PlaceAtHand() const;

    EditedPage& page_;
    const PageDefaults& defaults_;
};
