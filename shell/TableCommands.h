#pragma once

#include <QObject>

struct AppState;
class Dialogs;
class CommandHost;
class WBUC;

// The main window's table commands: the right-click items of a cell (rows and columns inserted and deleted,
// the table deleted, the cell's colour), and Table Properties from the menus and from a double-click
// anywhere in a table. They act where the right-click was, else at the caret (WBUC::CellAtHand).
class TableCommands : public QObject {
    Q_OBJECT

public:
    TableCommands(CommandHost& window, WBUC& surface, Dialogs& dialogs, AppState& state);

    // Shows the cell's items only where there is a cell at hand, and offers Table Properties wherever a
    // table is.
    void EnableItems();

private:
    void EditTableAtHand();
    void ChooseCellColor();

    CommandHost& window_;
    WBUC& surface_;
    Dialogs& dialogs_;
    AppState& state_;
};
