#pragma once

#include <QString>
#include <vector>

// A word of a text, by its UTF-16 position and length.
struct WordSpan {
    int start = 0;
    int length = 0;
    int end() const { return start + length; }
    bool operator==(const WordSpan&) const = default;
};

// The words of a text that spelling checks, split by the Unicode word rules (UAX #29, so "don't" and
// "l’amour" stay one word) with hyphenated words kept whole, as Hunspell splits them itself. Words with
// digits are left out, and so is everything of a run without blanks that is an address, an e-mail address
// or a file name ("www.example.org", "ann@example.org", "IMG_2034.jpg").
std::vector<WordSpan> WordsToCheck(const QString& text);
