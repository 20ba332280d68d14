#pragma once

#include "CardSpelling.h"
#include "DocumentObserver.h"
#include "PageSpellScan.h"
#include "TextRange.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <optional>
#include <unordered_set>

class ViewBinding;
struct ViewPoint;

namespace pls::page {
class Document;
struct BoundaryPoint;
} // namespace pls::page

// Spelling as the page is edited: the page is checked in slices between the events of the program, so that
// typing never waits, and the misspelt words are marked in the view (ViewBinding::MarkWords).
// Told of the page's changes after the view, it checks the text that changed; the word being typed waits
// until it ends (a blank or punctuation typed after it, or the caret moved away).
class PageSpelling : public QObject, public pls::page::DocumentObserver {
    Q_OBJECT

public:
    explicit PageSpelling(ViewBinding& binding);
    ~PageSpelling() override;

    CardSpelling& Card() { return card_; }
    // Where the personal word lists are (the program's data folder); until it is told, added words count
    // for this run only.
    void KeepPersonalWordsIn(const QString& dataFolder) { card_.SetDataFolder(dataFolder); }
    // Checks all of the document from now on (shown, or another language); null: none.
    void Start(pls::page::Document* document);
    // Checks in the language from now on ("" none): the page again, with the ignored words forgotten when
    // `card` is another card. False when there is no dictionary for it.
    enum class SameCard { Yes, No };
    bool SetLanguage(const QString& code, SameCard card);
    // The card in the project folder is the one edited: its language and the words it ignores, kept in its
    // folder, from now on. Nothing changes while it is the same card.
    void FollowCard(const QString& projectFolder);

    // A key typed text and left the caret here; null: the caret moved by other means.
    void CaretAfterTyping(const pls::page::BoundaryPoint* caret);

    // The misspelt word at a point of the view (a right-click), held until the next: the word, with the
    // dictionary's suggestions for it. None when there is no misspelt word there.
    struct Word {
        QString text;
        QStringList suggestions;
    };
    std::optional<Word> TakeWordAt(const ViewPoint& point);
    // The word the last right-click took.
    std::optional<Word> WordTaken() const { return taken_; }
    // Where the word taken last stands now, while it is still that word.
    std::optional<pls::page::TextRange> WordAtHand() const;
    // "Ignore" and "Add to Dictionary" on the word at hand; the page is marked again at once. False when the
    // card's file or the personal word list could not be written.
    bool IgnoreWordAtHand();
    bool AddWordAtHand();

    // DocumentObserver
    void nodesInserted(pls::page::Node& parent, std::size_t index, std::size_t count) override;
    void nodeRemoved(pls::page::Node& parent, std::size_t index) override;
    void textChanged(pls::page::CharacterData& node) override;
    void attributeChanged(pls::page::Element& element, const std::string& name) override;

private:
    void Mark(const pls::page::CharacterData& text, const std::vector<WordSpan>& misspelt);
    void Schedule();
    void CheckAgain();
    void RunSlice();

    ViewBinding& binding_;
    CardSpelling card_;
    PageSpellScan scan_;
    pls::page::Document* document_ = nullptr;
    QTimer slices_;
    // Text nodes the view shows marks on; compared, never followed.
    std::unordered_set<const pls::page::Node*> marked_;
    std::optional<pls::page::TextRange> hand_;
    QString handWord_;
    std::optional<Word> taken_;
    QString cardFolder_;
};
