#pragma once

#include "CaretMotion.h"
#include "EditState.h"

#include <optional>

// The keys that move the caret: Left and Right by a character, Home and End to the line's edges, with Ctrl
// by a word and to the page's edges.

enum class CaretKey { End = 35, Home = 36, Left = 37, Right = 39 };

// The step of a key (a platform virtual-key code), or none for a key that moves no caret.
std::optional<pls::page::CaretStep> CaretStepFor(int keyCode, bool ctrl);

// Whether the caret drags the text selection along (Shift held).
enum class Extend { No, Yes };

// Moves the current text range to the point and takes the element there, as a click at that point would;
// false when there is no current text range. Extending selects from where the selection started to the point:
// the caret where the first Shift move began, while the selection is still the one these moves made.
bool PlaceCaret(EditState& state, const pls::page::BoundaryPoint& point, Extend extend);
