#pragma once

#include <QObject>
#include <QString>

struct AppState;
class Dialogs;
class CommandHost;
class QMenu;
class SpellingMenu;
class TableCommands;
class WBUC;
enum class MoveResult;

// The main window's editing commands: its font controls, Edit menu, right-click and paste menus and Work
// Window buttons call the edit surface, and the window follows the surface's events (font boxes at the caret,
// hover label, move buttons, menu items enabled only when they can apply).
class EditingCommands : public QObject {
    Q_OBJECT

public:
    EditingCommands(CommandHost& window, WBUC& surface, Dialogs& dialogs, AppState& state);

    // The message for a result of MoveElementOneElement; none when the element moved.
    void ShowMoveResult(MoveResult result);
    // Undo and Redo are enabled only when there is something to take back or make again.
    void EnableUndo();

private:
    void ConnectFontControls();
    void ConnectMenus();
    void ConnectWorkWindow();
    void ConnectSurfaceEvents();
    void ChooseColor(int swatch);
    void Move(int button);
    void AddLink();
    void EnableItems();
    void ShowMenu(QMenu* menu);
    void PopUp(QMenu* menu);
    void FollowCaret();

    CommandHost& window_;
    WBUC& surface_;
    Dialogs& dialogs_;
    AppState& state_;
    TableCommands* tables_;
    SpellingMenu* spelling_;
};
