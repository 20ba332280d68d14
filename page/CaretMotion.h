#pragma once

#include "BoundaryPoint.h"

namespace pls::page {

class Node;

// The moves of the caret keys, on whole characters of the page (see CharacterWalk).
enum class CaretStep {
    CharacterBack,
    CharacterForward,
    WordBack,
    WordForward,
    LineStart,
    LineEnd,
    PageStart,
    PageEnd,
    LineUp,
    LineDown,
    ScreenUp,
    ScreenDown,
    NextCell,
    PreviousCell,
};

// Whether only the view's layout can tell where the step goes (line edges and the lines above and below).
bool needsLayout(CaretStep step);

// Where a caret at `from` goes inside the limit node (the body). A word ends at a space; a line break or a
// picture is a word of its own. LineStart and LineEnd stop at a line break or at the edge of the block
// (cell, paragraph, body) that holds the caret; only the view knows where a line wraps. Without the view,
// LineUp and LineDown go to the end of the line before and the start of the line after, ScreenUp and
// ScreenDown to the page's edges. NextCell and PreviousCell go to the end of the text of the next or previous
// cell of the table that holds the caret, and stay outside a table and at its last or first cell. A caret
// that would
// stand between elements goes into the text beside it (caretPlace), so that what is typed there joins that
// text.
BoundaryPoint caretTarget(const BoundaryPoint& from, CaretStep step, Node& limit);
// The point itself inside text; between elements, the point in the text beside it in the same paragraph or
// cell, if any (at the body's own level, the nearest text).
BoundaryPoint caretPlace(const BoundaryPoint& point, const Node& limit);

} // namespace pls::page
