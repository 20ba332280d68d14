#pragma once

#include "WordSpans.h"

#include <QStringList>
#include <ostream>

// Failures show words as {start, length}, and texts as text.
inline void PrintTo(const WordSpan& word, std::ostream* out) {
    *out << '{' << word.start << ", " << word.length << '}';
}

QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '"' << list.join("\", \"").toStdString() << '"';
}
QT_END_NAMESPACE
