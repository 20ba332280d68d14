#pragma once

#include <functional>

class QString;
class QWidget;

// What a panel asks of the tool window that holds it. The panels know this much and not the window itself.
class ToolHost {
public:
    virtual ~ToolHost() = default;

    // Shows the panel of the given mode (see FTools) in the tool window.
    virtual void ShowToolPanel(int mode, const QString& text) = 0;
    virtual void HideTools() = 0;
    // Runs a panel command unless another one is running.
    virtual void Guarded(const std::function<void()>& command) = 0;
    // The tool window itself: the owner of the dialogs a panel opens.
    virtual QWidget* Window() = 0;
};
