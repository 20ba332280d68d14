/*
 * Splits text into the words spelling should check, in three passes. Unicode word segments that
 * hold a letter or a digit are taken first, then joined across single hyphens into compounds. They
 * are then filtered to drop any word with a digit and any lying inside a blank-free run that looks
 * like an address or a file name. All spans are UTF-16 positions in the original text.
 */
#include "WordSpans.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace {

bool IsHyphen(QChar c) {
    // The ASCII hyphen-minus and U+2010 HYPHEN.
    return c == u'-' || c == u'\u2010';
}

bool HasLetter(QStringView text) {
    for (QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

bool HasDigit(QStringView text) {
    for (QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

// A run without blanks that names a place or a file rather than being words.
bool IsAddressOrFileName(QStringView run) {
    static const QRegularExpression address(
        QStringLiteral(R"(://|@|^\W*www\.|[/\\]|\.(?:jpe?g|png|gif|bmp|webp|html?|ico|exe|txt|pdf)\W*$)"),
        QRegularExpression::CaseInsensitiveOption);
    return address.match(run).hasMatch();
}

// The runs of a text without blanks that spelling leaves alone.
std::vector<WordSpan> SkippedRuns(const QString& text) {
    std::vector<WordSpan> skipped;
    int start = 0;
    // Runs up to size so that the last run is closed at the end of the text; each blank ends one
    // run.
    for (int i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text[i].isSpace())
            continue;
        if (i > start && IsAddressOrFileName(QStringView(text).mid(start, i - start)))
            skipped.push_back({start, i - start});
        start = i + 1;
    }
    return skipped;
}

bool InsideAny(const WordSpan& word, const std::vector<WordSpan>& runs) {
    for (const WordSpan& run : runs)
        if (word.start >= run.start && word.end() <= run.end())
            return true;
    return false;
}

// The segments of the Unicode word rules that hold letters or digits.
std::vector<WordSpan> WordSegments(const QString& text) {
    std::vector<WordSpan> segments;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    int start = 0;
    for (int end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        const QStringView segment = QStringView(text).mid(start, end - start);
        // Digits are kept here so that "A4-sized" is joined whole and then dropped whole, rather
        // than leaving "sized" behind.
        if (HasLetter(segment) || HasDigit(segment))
            segments.push_back({start, end - start});
        start = end;
    }
    return segments;
}

// Joins words that one hyphen joins ("well-known"), as Hunspell checks them.
std::vector<WordSpan> JoinHyphenated(const std::vector<WordSpan>& segments, const QString& text) {
    std::vector<WordSpan> words;
    for (const WordSpan& segment : segments) {
        // Joins only when exactly one hyphen lies between the two segments. "well-known" gives
        // segments (0,4) and (5,5); 4 + 1 = 5 and text[4] is '-', so the span becomes (0,10).
        // "mother-in-law" joins all three parts, while in "a--b" the end 1 + 1 is not 3, so "a"
        // and "b" stay apart.
        if (!words.empty() && words.back().end() + 1 == segment.start && IsHyphen(text[segment.start - 1])) {
            words.back().length = segment.end() - words.back().start;
            continue;
        }
        words.push_back(segment);
    }
    return words;
}

} // namespace

std::vector<WordSpan> WordsToCheck(const QString& text) {
    const std::vector<WordSpan> skipped = SkippedRuns(text);
    std::vector<WordSpan> words;
    for (const WordSpan& word : JoinHyphenated(WordSegments(text), text)) {
        const QStringView letters = QStringView(text).mid(word.start, word.length);
        // A word is dropped as part of a skipped run only when it lies wholly within that run.
        if (!HasDigit(letters) && !InsideAny(word, skipped))
            words.push_back(word);
    }
    return words;
}
