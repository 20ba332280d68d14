#pragma once

#include "EditState.h"

#include <optional>
#include <string>
#include <string_view>

// Typing without the browser's editing mode: a key-down becomes a piece of HTML pasted at the current text
// range, in place of the highlighted text if there is any. The character comes from the desktop's keyboard
// layout and input method; only Enter, Space, Backspace and Delete are the program's own.

enum class Key { Backspace = 8, Enter = 13, Space = 32, Delete = 46 };

// A pressed key as the page saw it.
struct KeyStroke {
    int keyCode = 0; // the platform's virtual-key code
    bool shift = false;
    std::string text;  // the character that the layout produced for the key, "" for none
    bool ctrl = false; // Ctrl+Backspace and Ctrl+Delete take a word
};

// The HTML that a key types; "" for keys that type nothing.
std::string KeyText(const KeyStroke& key);

// Types the key at the current text range and returns what was inserted ("" for Backspace, Delete and keys
// that type nothing); nothing when there is no current text range. Backspace and Delete take the highlighted
// text when there is some; a key that types nothing leaves it.
std::optional<std::string> TypeKey(EditState& state, const KeyStroke& key);

// Pastes text that an input method committed, once, as plain text; returns the HTML inserted, or nothing when
// there is no current text range.
std::optional<std::string> TypeText(EditState& state, std::string_view text);

void DeleteCharBefore(EditState& state);
void DeleteCharAfter(EditState& state);

// A text selection made without a caret (Select All before any click) gives the caret at its end, so that
// typing replaces it.
void CaretFromSelection(EditState& state);
