#include "TextEntry.h"

#include "CaretMotion.h"
#include "Document.h"
#include "Element.h"
#include "ElementOps.h"
#include "MarkupEscape.h"
#include "Selection.h"

using namespace pls::page;

namespace {

// Collapses a copy of the caret range, extends it over one character and removes that character. At the start
// of the page there is nothing before the caret, and Backspace must not take the character after it.
void DeleteOneCharacter(EditState& state, int from) {
    if (!state.currentTextRange)
        return;
    TextRange range = state.currentTextRange->duplicate();
    if (range.move(MoveUnit::Character, from) != from)
        return;
    range.moveEnd(MoveUnit::Character, 1);
    range.pasteHtml("");
}

// Text as HTML that shows it, escaped as typing escapes it (page/MarkupEscape.h): control characters, which
// a layout gives for Tab, Escape and the like, left out.
std::string EscapedText(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    return escaped(kept, EscapeMode::Text);
}

// Takes what lies between the caret and a word step away from it.
void DeleteWord(EditState& state, CaretStep step) {
    TextRange& caret = *state.currentTextRange;
    Element* body = state.document ? state.document->body() : nullptr;
    if (!body)
        return;
    const BoundaryPoint to = caretTarget(caret.start(), step, *body);
    TextRange range = caret;
    const bool back = step == CaretStep::WordBack;
    if (range.setPoints(back ? to : caret.start(), back ? caret.start() : to) == DomResult::Ok)
        range.pasteHtml("");
}

bool Deletes(int keyCode) {
    return keyCode == int(Key::Backspace) || keyCode == int(Key::Delete);
}

void Insert(TextRange& range, const std::string& html) {
    if (html == " ") {
        std::string spaced = range.text();
        spaced.push_back(' ');
        range.setText(spaced);
    } else if (!html.empty()) {
        range.pasteHtml(html);
        range.move(MoveUnit::Character, 0);
    }
    if (html == "<BR>" || html == R"(<BR CLEAR="all">)") {
        // The new line holds a non-breaking space, and the caret stands before it.
        range.pasteHtml("&nbsp;");
        range.move(MoveUnit::Character, -1);
    }
}

} // namespace

std::string KeyText(const KeyStroke& key) {
    switch (key.keyCode) {
    case int(Key::Enter):
        return key.shift ? R"(<BR CLEAR="all">)" : "<BR>";
    case int(Key::Space):
        return key.shift ? "&nbsp;" : " ";
    default:
        return EscapedText(key.text);
    }
}

std::optional<std::string> TypeKey(EditState& state, const KeyStroke& key) {
    TextRange* range = state.currentTextRange.get();
    if (!range)
        return std::nullopt;
    const std::string html = Deletes(key.keyCode) || key.ctrl ? std::string() : KeyText(key);
    if (html.empty() && !Deletes(key.keyCode))
        return "";
    if (DeleteSelectedText(state, html.empty() ? Emptied::Go : Emptied::Stay) && html.empty())
        return "";
    if (key.keyCode == int(Key::Backspace))
        key.ctrl ? DeleteWord(state, CaretStep::WordBack) : DeleteCharBefore(state);
    else if (key.keyCode == int(Key::Delete))
        key.ctrl ? DeleteWord(state, CaretStep::WordForward) : DeleteCharAfter(state);
    else
        Insert(*state.currentTextRange, html);
    return html;
}

std::optional<std::string> TypeText(EditState& state, std::string_view text) {
    TextRange* range = state.currentTextRange.get();
    if (!range)
        return std::nullopt;
    const std::string html = EscapedText(text);
    if (!html.empty())
        DeleteSelectedText(state, Emptied::Stay);
    Insert(*state.currentTextRange, html);
    return html;
}

void DeleteCharBefore(EditState& state) {
    DeleteOneCharacter(state, -1);
}

void DeleteCharAfter(EditState& state) {
    DeleteOneCharacter(state, 0);
}

void CaretFromSelection(EditState& state) {
    if (state.currentTextRange || IfSelection(state) != Selected::Text)
        return;
    TextRange caret = state.document->selection().createRange();
    caret.collapse(CollapseTo::End);
    state.currentTextRange = std::make_unique<TextRange>(caret);
}
