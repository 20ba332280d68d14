#pragma once

#include "TypingRun.h"

#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <string>

class EditedPage;
class PageBridge;
class PageSpelling;
class PageTables;
class ViewBinding;
struct KeyReport;
enum class Extend;

namespace pls::page {
enum class CaretStep;
struct BoundaryPoint;
} // namespace pls::page

// The keys the page reports: typing (committed text too), Backspace and Delete as steps of a typing run, and
// the caret keys, which move the caret or, with Shift, the text selection. Keys act in the order pressed,
// also while the view is asked where a line ends.
class KeyboardInput : public QObject {
    Q_OBJECT

public:
    KeyboardInput(EditedPage& page, ViewBinding& binding, PageBridge& bridge, PageSpelling& spelling,
                  PageTables& tables);

    // Up and Down start again from the caret's own column (after a click).
    void ForgetColumn() { column_ = -1; }

signals:
    // A key was typed or moved the caret: what it typed ("" none), and where the caret then stands.
    void KeyPress(const QString& text, int left, int top);

private:
    void OnKeyPressed(const KeyReport& key);
    void OnTextCommitted(const QString& text);
    // Types a key (Backspace and Delete too) as a step of a typing run and raises KeyPress.
    void Type(const KeyReport& key, KeyKind kind);
    // Runs one key's typing as a step, joined to the steps of the keys before it while they make a run.
    template <typename Keys> std::optional<std::string> TypedStep(KeyKind kind, Keys typing);
    // Raises KeyPress with the caret where it stands once the view shows what was typed.
    void ReportTyped(const std::optional<std::string>& typed);
    // Moves the current text range by a caret key, as a click there would, and moves the caret mark; with
    // Shift, the text selection follows.
    void MoveCaret(pls::page::CaretStep step, Extend extend);
    void MoveCaretByLayout(pls::page::CaretStep step, Extend extend);
    // Where a step starts: the start of the current text range going back, its end going forward.
    pls::page::BoundaryPoint CaretFrom(pls::page::CaretStep step) const;
    void PlaceCaretAt(const pls::page::BoundaryPoint& point, Extend extend);
    // Keeps a key for later while the view is asked where a line ends, so keys still act in the order
    // pressed.
    bool WaitsForTheView(std::function<void()> key);

    EditedPage& page_;
    ViewBinding& binding_;
    PageSpelling& spelling_;
    PageTables& tables_;
    bool askingView_ = false;
    int column_ = -1; // where Up and Down keep to, in the view's pixels; -1 the caret's own
    std::deque<std::function<void()>> waitingKeys_;
};
