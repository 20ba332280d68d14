/*
 * Turns the key and committed-text reports of the page bridge into edits and caret moves on the
 * edited page. Caret keys move the current text range, either directly or, for moves that need
 * line layout, by asking the view and waiting for its callback. While that answer is pending, keys
 * and text that arrive are queued in waitingKeys_ and replayed in order once it comes. Typing goes
 * through TypedStep, which wraps it in a history step that joins the previous one while the
 * TypingRun says the run continues. A handled key ends by raising KeyPress with what was typed and
 * where the caret stands.
 */
#include "KeyboardInput.h"

#include "CaretKeys.h"
#include "Document.h"
#include "EditedPage.h"
#include "Element.h"
#include "ElementOps.h"
#include "PageSpelling.h"
#include "PageTables.h"
#include "QtText.h"
#include "TextEntry.h"
#include "TextRange.h"
#include "ViewBinding.h"

using namespace pls::page;

KeyboardInput::KeyboardInput(EditedPage& page, ViewBinding& binding, PageBridge& bridge,
                             PageSpelling& spelling, PageTables& tables)
    : page_(page), binding_(binding), spelling_(spelling), tables_(tables) {
    connect(&bridge, &PageBridge::keyPressed, this, &KeyboardInput::OnKeyPressed);
    connect(&bridge, &PageBridge::textCommitted, this, &KeyboardInput::OnTextCommitted);
}

void KeyboardInput::OnKeyPressed(const KeyReport& key) {
    // Reports are dropped while the view is not ready or no page is loaded; while the view is
    // being asked, the report is queued to run again later.
    if (!binding_.Ready() || !page_.Loaded() || WaitsForTheView([this, key] { OnKeyPressed(key); }))
        return;
    // Any key forgets the element of the last right-click.
    page_.SetRightClicked(nullptr);
    const bool ctrl = key.chord == Chord::Ctrl;
    // Caret keys are looked up for every chord but Other; a match moves the caret and types
    // nothing.
    if (key.chord != Chord::Other) {
        if (const std::optional<CaretStep> step = CaretStepFor(key.keyCode, ctrl, key.shift)) {
            MoveCaret(*step, ExtendFor(*step, key.shift));
            return;
        }
    }
    const KeyKind kind = key.keyCode == int(Key::Backspace) ? KeyKind::Backspace
                         : key.keyCode == int(Key::Delete)  ? KeyKind::Delete
                                                            : KeyKind::Typing;
    // Other keys with Ctrl, Alt or Meta type nothing; the window's menu keys go to the window before the
    // page.
    if (key.chord == Chord::None || (ctrl && kind != KeyKind::Typing))
        Type(key, kind);
}

void KeyboardInput::Type(const KeyReport& key, KeyKind kind) {
    EditState& edit = page_.Edit();
    // The echo base is read before typing, while the current text range still stands where the key
    // was pressed.
    const std::optional<std::string> base = key.echo && edit.currentTextRange
                                                ? binding_.EchoBase(*key.echo, *edit.currentTextRange)
                                                : std::nullopt;
    const std::optional<std::string> typed = TypedStep(kind, [&] {
        return TypeKey(edit, {key.keyCode, key.shift, ToStdString(key.text), key.chord == Chord::Ctrl});
    });
    // The view showed the character at once; when the document took it the same way, the caret it measured
    // then stands, and the view needs no second question.
    spelling_.CaretAfterTyping(edit.currentTextRange ? &edit.currentTextRange->start() : nullptr);
    const bool kept =
        key.echo && binding_.SettleEcho(*key.echo, base, key.text,
                                        edit.currentTextRange ? &*edit.currentTextRange : nullptr);
    // The caret is measured again only when the view's echo was not kept, nothing was typed, or
    // the echo carries no caret; otherwise the echo's caret gives the position and line height at
    // once.
    if (!kept || !typed || !key.echo->caret) {
        ReportTyped(typed);
        return;
    }
    page_.SetCaretHeight(key.echo->caret->height());
    emit KeyPress(ToQString(*typed), key.echo->caret->x(), key.echo->caret->y());
}

void KeyboardInput::OnTextCommitted(const QString& text) {
    // Committed text is typed as one Typing step with no echo, so its caret position comes through
    // ReportTyped.
    if (binding_.Ready() && page_.Loaded() && !WaitsForTheView([this, text] { OnTextCommitted(text); })) {
        EditState& edit = page_.Edit();
        ReportTyped(TypedStep(KeyKind::Typing, [&] { return TypeText(edit, ToStdString(text)); }));
        spelling_.CaretAfterTyping(edit.currentTextRange ? &edit.currentTextRange->start() : nullptr);
    }
}

template <typename Keys> std::optional<std::string> KeyboardInput::TypedStep(KeyKind kind, Keys typing) {
    // Typing can change the line, so an Up or Down afterwards starts from the caret's own column.
    column_ = -1;
    EditState& edit = page_.Edit();
    CaretFromSelection(edit);
    // Without a caret range, the typing runs here with no step and no typing run of its own.
    if (!edit.currentTextRange)
        return typing();
    TypingRun& run = page_.Typing();
    EditHistory& history = *page_.History();
    // Whether a text selection gets replaced, and whether this key joins the run, are both read
    // before typing, from the state the key found.
    const bool replaces = IfSelection(edit) == Selected::Text;
    const TypingRun::Clock::time_point now = run.Now();
    const bool joins = run.Continues(kind, saveRange(*edit.currentTextRange), history.newestStep(), now);
    std::optional<std::string> typed;
    {
        // The inner block ends the step before the selection is shown and the run is recorded.
        const StepScope step(&history, joins ? StepJoin::WithLast : StepJoin::New);
        typed = typing();
    }
    if (replaces && IfSelection(edit) != Selected::Text)
        binding_.ShowSelection();
    // What is typed ends a selection made with Shift and the caret keys; Shift itself does not.
    if (kind != KeyKind::Typing || (typed && !typed->empty()))
        edit.selectionAnchor.reset();
    // A key that typed nothing (Shift, an arrow) neither makes nor ends a run.
    if (typed && edit.currentTextRange && (kind != KeyKind::Typing || !typed->empty()))
        run.Typed(kind, *typed, saveRange(*edit.currentTextRange), history.newestStep(), now);
    return typed;
}

void KeyboardInput::ReportTyped(const std::optional<std::string>& typed) {
    // When nothing was typed, KeyPress carries empty text at 0, 0; otherwise the caret is measured
    // and KeyPress is raised from the measure's callback.
    if (!typed) {
        emit KeyPress("", 0, 0);
        return;
    }
    const QString text = ToQString(*typed);
    page_.MeasureCaret([this, text](int left, int top) { emit KeyPress(text, left, top); });
}

void KeyboardInput::MoveCaret(CaretStep step, Extend extend) {
    // A caret move ends the typing run, so the next key typed starts a new history step.
    page_.Typing().Break();
    spelling_.CaretAfterTyping(nullptr);
    // Up and Down keep to the column where a run of them began.
    if (!KeepsColumn(step))
        column_ = -1;
    EditState& edit = page_.Edit();
    Element* body = page_.Page().body();
    if (!edit.currentTextRange || !body) {
        ReportTyped(std::nullopt);
        return;
    }
    // When tables_ adds a row for the NextCell step, the move ends there and reports nothing
    // typed.
    if (step == CaretStep::NextCell && tables_.AddedRowByTab(CaretFrom(step).node)) {
        ReportTyped(std::string());
        return;
    }
    if (needsLayout(step)) {
        MoveCaretByLayout(step, extend);
        return;
    }
    // Without Shift, a point given by SelectionEdge is where the caret goes, instead of a step
    // from CaretFrom.
    const std::optional<BoundaryPoint> edge = extend == Extend::No ? SelectionEdge(edit, step) : std::nullopt;
    PlaceCaretAt(edge ? *edge : caretTarget(CaretFrom(step), step, *body), extend);
}

// Only the view knows where a line wraps and what lies above; keys pressed meanwhile wait for its answer.
void KeyboardInput::MoveCaretByLayout(CaretStep step, Extend extend) {
    // Setting askingView_ makes WaitsForTheView queue each report until the answer comes.
    askingView_ = true;
    binding_.AskCaretStep(CaretFrom(step), step, column_,
                          [this, step, extend](ViewBinding::StepAnswer answer) {
                              askingView_ = false;
                              // The page may have been unloaded while the view answered, so the
                              // body is fetched again and checked.
                              Element* body = page_.LoadedPage() ? page_.Page().body() : nullptr;
                              // Steps that keep a column store the one the view reports, for the
                              // next Up or Down.
                              if (KeepsColumn(step))
                                  column_ = answer.column;
                              // With no point from the view, the step falls back to caretTarget on
                              // the document alone.
                              if (page_.Edit().currentTextRange && body)
                                  PlaceCaretAt(answer.point ? caretPlace(*answer.point, *body)
                                                            : caretTarget(CaretFrom(step), step, *body),
                                               extend);
                              else
                                  ReportTyped(std::nullopt);
                              // Queued keys replay in order; if one asks the view again, the loop
                              // stops and the rest wait for that answer's callback.
                              while (!askingView_ && !waitingKeys_.empty()) {
                                  const std::function<void()> key = std::move(waitingKeys_.front());
                                  waitingKeys_.pop_front();
                                  key();
                              }
                          });
}

// The current text range must exist, which the callers check first. Back steps read its start and
// the others its end, so a selection is left from the side the step goes.
BoundaryPoint KeyboardInput::CaretFrom(CaretStep step) const {
    const bool back = step == CaretStep::CharacterBack || step == CaretStep::WordBack ||
                      step == CaretStep::LineStart || step == CaretStep::PageStart ||
                      step == CaretStep::LineUp || step == CaretStep::ScreenUp ||
                      step == CaretStep::PreviousCell;
    const TextRange& caret = *page_.Edit().currentTextRange;
    return back ? caret.start() : caret.end();
}

void KeyboardInput::PlaceCaretAt(const BoundaryPoint& point, Extend extend) {
    // When PlaceCaret refuses the point, nothing is shown and an empty KeyPress at 0, 0 follows.
    if (!PlaceCaret(page_.Edit(), point, extend)) {
        ReportTyped(std::nullopt);
        return;
    }
    binding_.ShowSelection();
    ReportTyped(std::string());
}

bool KeyboardInput::WaitsForTheView(std::function<void()> key) {
    if (!askingView_)
        return false;
    waitingKeys_.push_back(std::move(key));
    return true;
}
