/*
 * Wraps one Hunspell instance. Words come in as UTF-16 and are turned into the dictionary's own
 * encoding through an ICU converter, or through plain UTF-8 when the dictionary is UTF-8; answers
 * are decoded the same way back. Correct caches each answer by the word as asked, and Accept both
 * teaches Hunspell and sets that cache. Typographic apostrophes are swapped for the plain one
 * before Hunspell is asked.
 */
#include "SpellChecker.h"

#include <hunspell.hxx>
#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

namespace {

constexpr QChar kApostrophe = u'\'';
// RIGHT SINGLE QUOTATION MARK and MODIFIER LETTER APOSTROPHE, the two taken as apostrophes.
constexpr QChar kTypographic[] = {u'\u2019', u'\u02BC'};

bool HasTypographicApostrophe(const QString& word) {
    for (QChar apostrophe : kTypographic)
        if (word.contains(apostrophe))
            return true;
    return false;
}

QString PlainApostrophes(QString word) {
    for (QChar apostrophe : kTypographic)
        word.replace(apostrophe, kApostrophe);
    return word;
}

// Opens a converter that stops at a character the encoding has no code for, instead of putting in '?'.
UConverter* OpenConverter(const std::string& encoding) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(encoding.c_str(), &status);
    if (U_FAILURE(status))
        return nullptr;
    // STOP makes a character the encoding lacks fail the conversion, so Encoded gives "" instead
    // of an altered word; decoding substitutes for bad bytes instead.
    ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status)) {
        ucnv_close(converter);
        return nullptr;
    }
    return converter;
}

// Taken by value so the copy can be uppercased; "utf-8" and "UTF8" both match.
bool IsUtf8(std::string encoding) {
    for (char& c : encoding)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return encoding == "UTF-8" || encoding == "UTF8";
}

} // namespace

std::unique_ptr<SpellChecker> SpellChecker::Open(const Dictionary& dictionary) {
    const QByteArray affix = dictionary.affixFile.toLocal8Bit();
    const QByteArray words = dictionary.wordFile.toLocal8Bit();
    // Paths go in the local 8-bit encoding, the form the file system expects.
    auto hunspell = std::make_unique<Hunspell>(affix.constData(), words.constData());
    const std::string encoding = hunspell->get_dict_encoding();
    UConverter* converter = nullptr;
    // For UTF-8 dictionaries converter_ stays null, and Encoded and Decoded then use Qt's own
    // UTF-8 conversion.
    if (!IsUtf8(encoding)) {
        converter = OpenConverter(encoding);
        if (!converter)
            return nullptr;
    }
    return std::unique_ptr<SpellChecker>(new SpellChecker(std::move(hunspell), converter));
}

SpellChecker::SpellChecker(std::unique_ptr<Hunspell> hunspell, UConverter* converter)
    : hunspell_(std::move(hunspell)), converter_(converter) {}

SpellChecker::~SpellChecker() {
    if (converter_)
        ucnv_close(converter_);
}

std::string SpellChecker::Encoded(const QString& word) const {
    if (!converter_)
        return word.toStdString();
    // Four bytes per UTF-16 unit plus slack; a result that does not fit fails and gives an empty
    // string.
    std::string bytes(std::size_t(word.size()) * 4 + 4, '\0');
    UErrorCode status = U_ZERO_ERROR;
    // The converter is shared between calls, so state left by an earlier conversion is cleared
    // first.
    ucnv_resetFromUnicode(converter_);
    const int32_t length =
        ucnv_fromUChars(converter_, bytes.data(), int32_t(bytes.size()),
                        reinterpret_cast<const UChar*>(word.utf16()), int32_t(word.size()), &status);
    if (U_FAILURE(status))
        return {};
    bytes.resize(std::size_t(length));
    return bytes;
}

QString SpellChecker::Decoded(const std::string& word) const {
    if (!converter_)
        return QString::fromStdString(word);
    // Two UTF-16 units per byte plus slack; a failed conversion gives an empty string.
    QString text(qsizetype(word.size()) * 2 + 2, QChar());
    UErrorCode status = U_ZERO_ERROR;
    ucnv_resetToUnicode(converter_);
    const int32_t length = ucnv_toUChars(converter_, reinterpret_cast<UChar*>(text.data()),
                                         int32_t(text.size()), word.data(), int32_t(word.size()), &status);
    if (U_FAILURE(status))
        return {};
    text.truncate(length);
    return text;
}

bool SpellChecker::Correct(const QString& word) {
    // Answers are cached by the word as given, typographic apostrophe included.
    if (const auto known = known_.constFind(word); known != known_.cend())
        return *known;
    // A dictionary lists the plain apostrophe; a few list the typographic one as well.
    bool correct = false;
    // The plain form is asked first. The word as given is tried second only when it holds a
    // typographic apostrophe, since otherwise both forms are the same: for "don’t" Hunspell is
    // asked "don't", then "don’t".
    for (const QString& form : {PlainApostrophes(word), word}) {
        const std::string encoded = Encoded(form);
        // An empty encoding means the dictionary has no letters for the word, so it counts as
        // wrong.
        if (!encoded.empty() && hunspell_->spell(encoded)) {
            correct = true;
            break;
        }
        if (!HasTypographicApostrophe(word))
            break;
    }
    known_.insert(word, correct);
    return correct;
}

QStringList SpellChecker::Suggestions(const QString& word, int most) {
    const std::string encoded = Encoded(PlainApostrophes(word));
    if (encoded.empty())
        return {};
    // Either typographic apostrophe in the word brings U+2019 back into the suggestions; a word
    // with only plain apostrophes gets plain ones.
    const QChar apostrophe = HasTypographicApostrophe(word) ? QChar(u'\u2019') : kApostrophe;
    QStringList suggestions;
    for (const std::string& suggestion : hunspell_->suggest(encoded)) {
        if (suggestions.size() >= most)
            break;
        const QString decoded = Decoded(suggestion).replace(kApostrophe, apostrophe);
        // Swapping apostrophes can make two suggestions equal, so duplicates are dropped before
        // they count toward most.
        if (!decoded.isEmpty() && !suggestions.contains(decoded))
            suggestions << decoded;
    }
    return suggestions;
}

void SpellChecker::Accept(const QString& word) {
    const std::string encoded = Encoded(PlainApostrophes(word));
    if (!encoded.empty())
        hunspell_->add(encoded);
    // The word as given is cached as correct even when its encoding fails and Hunspell learned
    // nothing.
    known_.insert(word, true);
}
