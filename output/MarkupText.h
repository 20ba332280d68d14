#pragma once

#include "MarkupEscape.h"

#include <QString>

// The page's one escaper (page/MarkupEscape.h, where its rules are) for text the program holds as QString.
QString EscapedMarkup(const QString& text, pls::page::EscapeMode mode);
