#pragma once

#include "CaretMotion.h"
#include "EditState.h"

#include <optional>

// The keys that move the caret: Left and Right by a character, Home and End to the line's edges, with Ctrl
// by a word and to the page's edges; Up and Down by a line, Page Up and Page Down by a screen; Tab and
// Shift+Tab to the next and previous table cell.

enum class CaretKey {
    Tab = 9,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40
};

// The step of a key (a platform virtual-key code), or none for a key that moves no caret.
std::optional<pls::page::CaretStep> CaretStepFor(int keyCode, bool ctrl, bool shift);
// Whether the step moves the caret up or down, keeping to a column.
bool KeepsColumn(pls::page::CaretStep step);

// Where Left or Right without Shift puts the caret while Shift and the caret keys have text selected: at the
// selection's edge on their side. None for other keys, or with no such selection.
std::optional<pls::page::BoundaryPoint> SelectionEdge(const EditState& state, pls::page::CaretStep step);

// Whether the caret drags the text selection along (Shift held with a key other than Tab).
enum class Extend { No, Yes };
Extend ExtendFor(pls::page::CaretStep step, bool shift);

// Moves the current text range to the point and takes the element there, as a click at that point would;
// false when there is no current text range. Extending selects from where the selection started (the caret
// where the first Shift move began) to the point; a move without Shift ends that selection.
bool PlaceCaret(EditState& state, const pls::page::BoundaryPoint& point, Extend extend);
