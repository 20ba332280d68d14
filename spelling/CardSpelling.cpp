/*
 * Keeps one spell checker and its personal word list for the current language, plus a per-card set
 * of ignored words, and turns a text into the spans that need marking. SetLanguage builds checker_
 * and personal_ together and clears both before trying, so personal_ exists whenever checker_
 * does, and language_ is non-empty only while checking. Misspelt takes candidate words from
 * WordsToCheck, then asks the ignore set and then the checker.
 */
#include "CardSpelling.h"

#include "PersonalWords.h"
#include "SpellChecker.h"

namespace {

// The end is included, so a caret just after the last letter still touches the word: a word at
// start 4 with length 5 covers offsets 4 through 9.
bool Touches(const WordSpan& word, int offset) {
    return offset >= word.start && offset <= word.end();
}

} // namespace

CardSpelling::CardSpelling(const QString& dataFolder, const QString& dictionaryFolder)
    : dataFolder_(dataFolder), dictionaryFolder_(dictionaryFolder) {}

CardSpelling::~CardSpelling() = default;

void CardSpelling::SetDataFolder(const QString& dataFolder) {
    dataFolder_ = dataFolder;
    // Emptying language_ first defeats the early return in SetLanguage, so the same language is
    // opened again and its personal words come from the new folder.
    const QString language = std::exchange(language_, {});
    SetLanguage(language);
}

bool CardSpelling::SetLanguage(const QString& code) {
    // The same code does nothing only when it is already loaded, or is "" meaning no checking; a
    // code that failed before is tried again.
    if (code == language_ && (checker_ || code.isEmpty()))
        return true;
    checker_.reset();
    personal_.reset();
    language_.clear();
    const std::optional<Dictionary> dictionary = FindDictionary(code, dictionaryFolder_);
    // An empty code ends here as success with nothing checked; an unknown code leaves checking off
    // and gives false.
    if (!dictionary)
        return code.isEmpty();
    checker_ = SpellChecker::Open(*dictionary);
    if (!checker_)
        return false;
    language_ = code;
    personal_ = std::make_unique<PersonalWords>(dataFolder_, code);
    // Words added in earlier runs are fed to the checker so that they count as correct at once.
    for (const QString& word : personal_->Words())
        checker_->Accept(word);
    return true;
}

bool CardSpelling::IsMisspelt(const QString& word) {
    // Only reached through Misspelt, which returns early without a checker. The ignore set is
    // asked first and matches the exact word.
    return !ignored_.contains(word) && !checker_->Correct(word);
}

std::vector<WordSpan> CardSpelling::Misspelt(const QString& text, int typing) {
    std::vector<WordSpan> misspelt;
    if (!checker_)
        return misspelt;
    for (const WordSpan& word : WordsToCheck(text))
        if (!(typing >= 0 && Touches(word, typing)) && IsMisspelt(text.mid(word.start, word.length)))
            misspelt.push_back(word);
    return misspelt;
}

std::optional<WordSpan> CardSpelling::MisspeltAt(const QString& text, int offset) {
    for (const WordSpan& word : Misspelt(text))
        if (Touches(word, offset))
            return word;
    return std::nullopt;
}

QStringList CardSpelling::Suggestions(const QString& word) {
    return checker_ ? checker_->Suggestions(word) : QStringList();
}

void CardSpelling::Ignore(const QString& word) {
    ignored_.insert(word);
}

QStringList CardSpelling::Ignored() const {
    QStringList words(ignored_.begin(), ignored_.end());
    words.sort();
    return words;
}

bool CardSpelling::AddToDictionary(const QString& word) {
    if (!checker_)
        return false;
    checker_->Accept(word);
    // personal_ is set whenever checker_ is. The checker has already accepted the word, so it
    // counts for this run even when the list cannot be written.
    return personal_->Add(word);
}
