#pragma once

#include <QStringView>

// A list of font faces as a page's body style and a text block's FACE take it: names separated by commas,
// each of letters of any script, digits, blanks and hyphens, a name perhaps in quotes ('Times New Roman').
// Anything else could end the value early and carry other style or attributes into the page, so a face typed
// by the user is checked with this before it reaches the page.
bool IsFaceList(QStringView text);
