/*
 * Wires the table items of the main window's menus and the surface's double-click to actions on
 * the cell or table at hand, and sets which of those items show. The row, column and delete items
 * pass their CellCommand straight to WBUC::RunCellCommand. The cell colour item and a double-click
 * on a table run through window_.Guarded. Table Properties hands the table at hand to the tool
 * window's table editor.
 */
#include "TableCommands.h"

#include "AppState.h"
#include "ColorText.h"
#include "CommandHost.h"
#include "Dialogs.h"
#include "Element.h"
#include "FTools.h"
#include "MainMenus.h"
#include "ProjectWorkspace.h"
#include "QtText.h"
#include "TableGrid.h"
#include "TablePanel.h"
#include "WBUC.h"

#include <QAction>

namespace {

// One table drives both the connections in the constructor and the visibility in EnableItems, so
// the two stay in step.
struct CellItem {
    const char* name;
    CellCommand command;
};

constexpr CellItem kCellItems[] = {
    {"mInsRowAbove", CellCommand::InsertRowAbove},
    {"mInsRowBelow", CellCommand::InsertRowBelow},
    {"mInsColLeft", CellCommand::InsertColumnLeft},
    {"mInsColRight", CellCommand::InsertColumnRight},
    {"mDelRow", CellCommand::DeleteRow},
    {"mDelCol", CellCommand::DeleteColumn},
    {"mDelTable", CellCommand::DeleteTable},
};

} // namespace

TableCommands::TableCommands(CommandHost& window, WBUC& surface, Dialogs& dialogs, AppState& state)
    : QObject(window.Owner()), window_(window), surface_(surface), dialogs_(dialogs), state_(state) {
    const MainMenus& menus = window_.Menus();
    for (const CellItem& item : kCellItems)
        connect(menus.Item(item.name), &QAction::triggered, this,
                [this, command = item.command] { surface_.RunCellCommand(command); });
    connect(menus.Item("mCellColor"), &QAction::triggered, this,
            [this] { window_.Guarded([this] { ChooseCellColor(); }); });
    // Both menu items lead to the same Table Properties action.
    for (const char* item : {"mTableProps", "mTableProps1"})
        connect(menus.Item(item), &QAction::triggered, this, &TableCommands::EditTableAtHand);
    connect(&surface_, &WBUC::DoubleClick, this, [this](const QString& tag) {
        // Only a double-click on an element tagged "TABLE" opens the properties; other tags are
        // ignored.
        if (tag == "TABLE")
            window_.Guarded([this] { EditTableAtHand(); });
    });
}

void TableCommands::EnableItems() {
    const MainMenus& menus = window_.Menus();
    const bool cell = surface_.CellAtHand() != nullptr;
    for (const CellItem& item : kCellItems)
        menus.Item(item.name)->setVisible(cell);
    for (const char* name : {"mlineTable", "mCellColor"})
        menus.Item(name)->setVisible(cell);
    const bool table = surface_.TableAtHand() != nullptr;
    for (const char* name : {"mTableProps1", "mTableProps"})
        menus.Enable(name, table);
}

void TableCommands::EditTableAtHand() {
    // Without a table at hand nothing happens.
    if (pls::page::Element* table = surface_.TableAtHand())
        window_.ToolWindow().Table().EditTableProperties(*table);
}

// Starts from the cell's own colour, else its table's, else the page's.
void TableCommands::ChooseCellColor() {
    pls::page::Element* cell = surface_.CellAtHand();
    if (!cell)
        return;
    std::string start = cell->attributeOrEmpty("bgColor");
    // The table's colour is used only when the cell has none and the cell lies in a table.
    if (pls::page::Element* table = TableOf(cell); start.empty() && table)
        start = table->attributeOrEmpty("bgColor");
    // For example, a cell without bgColor in a table with bgColor "#FF0000" starts the dialog at
    // red; with neither it starts at the page's colour.
    const QString from = start.empty() ? surface_.BGColor() : ToQString(start);
    const qint32 color = dialogs_.ChooseColorDialog(window_.Owner(), HexToColor(from), state_.CustColors);
    // A result of -1 leaves the cell unchanged.
    if (color != -1)
        surface_.SetCellColor(ColorToHex(color));
}
