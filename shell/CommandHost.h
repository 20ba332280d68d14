#pragma once

#include <functional>

class FontControls;
class FTools;
class MainMenus;
class ProjectWorkspace;
class QWidget;
class WorkWindow;

// What the editing and table commands need of the window that holds them: its controls, its guard against
// a command starting inside another, and itself as the owner of the dialogs they open.
class CommandHost {
public:
    virtual ~CommandHost() = default;

    virtual QWidget* Owner() = 0;
    virtual void Guarded(const std::function<void()>& command) = 0;
    virtual void Undo() = 0;
    virtual ProjectWorkspace& Workspace() = 0;
    virtual const MainMenus& Menus() const = 0;
    virtual FontControls& Fonts() const = 0;
    virtual WorkWindow& Work() const = 0;
    virtual FTools& ToolWindow() const = 0;
};
