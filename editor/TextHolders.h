#pragma once

#include <QString>

// Whether an element of the tag (upper case) holds text that is typed into where it is clicked: the
// program's own text blocks and what a page opened from a file writes text in (paragraphs, headings, list
// items, spans, emphasis, cells ...).
bool HoldsTypedText(const QString& tag);
