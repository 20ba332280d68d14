#pragma once

#include "Dictionaries.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class Hunspell;
struct UConverter;

// One Hunspell dictionary, asked in its own encoding (not every dictionary is UTF-8). Typographic
// apostrophes are asked as the plain apostrophe the dictionaries list, and suggestions come back with the
// word's own apostrophe. Answers are remembered, so a page asks Hunspell once a word.
class SpellChecker {
public:
    // None when the dictionary's files cannot be read.
    static std::unique_ptr<SpellChecker> Open(const Dictionary& dictionary);
    ~SpellChecker();

    bool Correct(const QString& word);
    // At most `most` suggestions, the dictionary's best first.
    QStringList Suggestions(const QString& word, int most = 5);
    // Takes the word as correct from now on (the personal word list, "Add to Dictionary").
    void Accept(const QString& word);

private:
    SpellChecker(std::unique_ptr<Hunspell> hunspell, UConverter* converter);
    // The word in the dictionary's encoding; empty when that encoding has no letters for it.
    std::string Encoded(const QString& word) const;
    QString Decoded(const std::string& word) const;

    std::unique_ptr<Hunspell> hunspell_;
    UConverter* converter_; // null for UTF-8
    QHash<QString, bool> known_;
};
