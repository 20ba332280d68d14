/*
 * Checks a comma-separated face list name by name: each name is trimmed, loses one pair of
 * matching quotes and is tested code point by code point.
 */
#include "FaceList.h"

#include <QList>
#include <algorithm>

namespace {

bool IsNameCharacter(char32_t c) {
    // Marks belong to the letters of many scripts (Devanagari, Thai).
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U' ' || c == U'-';
}

bool IsQuoted(QStringView name) {
    return name.size() >= 2 && (name.front() == u'"' || name.front() == u'\'') && name.back() == name.front();
}

bool IsFaceName(QStringView name) {
    name = name.trimmed();
    if (IsQuoted(name))
        name = name.sliced(1, name.size() - 2);
    // An empty name, as between two commas, after a trailing comma or inside empty quotes, makes
    // the whole list fail.
    if (name.trimmed().isEmpty())
        return false;
    // Code points rather than UTF-16 units, so letters outside the basic plane are tested whole.
    const QList<uint> characters = name.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [](uint c) { return IsNameCharacter(char32_t(c)); });
}

} // namespace

bool IsFaceList(QStringView text) {
    const QList<QStringView> names = text.split(u',');
    return std::all_of(names.begin(), names.end(), IsFaceName);
}
