#pragma once

#include "Dictionaries.h"
#include "WordSpans.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class PersonalWords;
class SpellChecker;

// The spelling of the card being edited: its language's dictionary with the person's own words, and the
// words ignored on this card.
class CardSpelling {
public:
    // Personal word lists are kept in the data folder; without one, added words count for this run only.
    explicit CardSpelling(const QString& dataFolder = {},
                          const QString& dictionaryFolder = kDictionaryFolder);
    ~CardSpelling();
    void SetDataFolder(const QString& dataFolder);

    // Checks in the language of the code from now on; "" checks nothing. False, and nothing checked, when
    // there is no dictionary for the code.
    bool SetLanguage(const QString& code);
    QString Language() const { return language_; }
    bool Checking() const { return checker_ != nullptr; }

    // The misspelt words of a text, leaving out the word at `typing` (inside it or at its end; -1: none),
    // which is still being typed.
    std::vector<WordSpan> Misspelt(const QString& text, int typing = -1);
    // The misspelt word at an offset of the text (inside it or at its end).
    std::optional<WordSpan> MisspeltAt(const QString& text, int offset);
    // At most five, the best first.
    QStringList Suggestions(const QString& word);
    // Takes the word as correct on this card.
    void Ignore(const QString& word);
    // Takes the word as correct in this language, on every card from now on; false when the personal word
    // list could not be written.
    bool AddToDictionary(const QString& word);
    // The words the card ignores (a new card's: none).
    void SetIgnored(const QStringList& words) { ignored_ = QSet<QString>(words.begin(), words.end()); }
    QStringList Ignored() const;

private:
    bool IsMisspelt(const QString& word);

    QString dataFolder_;
    QString dictionaryFolder_;
    QString language_;
    std::unique_ptr<SpellChecker> checker_;
    std::unique_ptr<PersonalWords> personal_;
    QSet<QString> ignored_;
};
