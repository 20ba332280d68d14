#pragma once

#include "EditState.h"

#include <string>
#include <string_view>

namespace pls::page {
class Element;
}

// Moving content as HTML fragments: text selections through the text clipboard, whole (double-clicked)
// elements through the element clipboard, and nudging or swapping page elements.

enum class Selected { Nothing, Text, Element };
enum class PasteFrom { TextClip, TagClip, SystemClipboard };
enum class Nudge { Left, Up, Right, Down };
// Which way a block or picture swaps places: with one after it in the page, or one before it.
enum class Toward { Next, Previous };
// Where new content goes: by the current element, or at the caret (a picture dropped into text).
enum class Placement { ByElement, AtCaret };
enum class MoveResult { Moved, NothingSelected, NotBlockOrPicture, NoPartner };

Selected IfSelection(const EditState& state);
void Cut(EditState& state);
// What becomes of the elements whose whole text a deletion takes.
enum class Emptied {
    Go,   // deleted alone: no empty shell is left behind
    Stay, // typed or pasted over: what comes next goes in them and keeps their look
};
// Removes the highlighted text and leaves the caret where it was, so that what is typed or pasted next
// replaces it; false when no text is highlighted (a whole element selected is not text).
bool DeleteSelectedText(EditState& state, Emptied emptied);
void Copy(EditState& state);
// `clipboardText` is the system clipboard's plain text, pasted as text: exactly what was copied, its line
// breaks as BR. Any value outside the three only clears the selected element.
void Paste(EditState& state, PasteFrom from, const std::string& clipboardText);
// Plain text as HTML that shows it as it is: escaped as pasting escapes it (page/MarkupEscape.h), each line
// break a BR.
std::string TextAsHtml(std::string_view text);
// Marks where a starter card puts its photo: the frame and its words, which the first picture added there
// replaces.
inline constexpr std::string_view kPhotoPlaceholderId = "photospot";
void DeleteElement(EditState& state, pls::page::Element* element);
void ReplaceElemHTML(EditState& state, pls::page::Element* element, const std::string& html);
void AddNewElement(EditState& state, const std::string& html);
// New content goes where the current element says: in place of a photo placeholder that the current element
// belongs to (an element with the ID kPhotoPlaceholderId and what it holds), after a text block or picture,
// at the end of a cell, into a table's first cell (the table itself when it has none), anywhere else at the
// end of the body.
void InsertElementHTML(EditState& state, const std::string& html);
// Where a dropped picture goes: at the caret that the drop point gave when there is one (unless that is in a
// photo placeholder), after what went there before; else where the current element says (see
// InsertElementHTML).
void InsertAtCaret(EditState& state, const std::string& html);
void MoveElementOneSpace(EditState& state, Nudge nudge);
MoveResult MoveElementOneElement(EditState& state, Toward toward);
