/*
 * Keeps the view's marks on misspelt words in step with the page as it is edited. Edits reported
 * through the observer methods and typing reported by CaretAfterTyping go to scan_, then Schedule
 * starts a single-shot timer. Each timeout runs one bounded slice of the scan and restarts the
 * timer while work remains, so other events run between slices. The scan reports each checked text
 * node through Mark, which tells the view and records in marked_ which nodes carry marks. A
 * right-click keeps the misspelt word as a live range (hand_), which the Ignore and Add commands
 * act on before the page is checked again.
 */
#include "PageSpelling.h"

#include "CardLanguage.h"
#include "CharacterData.h"
#include "Document.h"
#include "Utf8.h"
#include "ViewBinding.h"

#include <chrono>

using namespace pls::page;

namespace {

// A slice short enough that a key pressed meanwhile waits no longer than a frame.
constexpr std::chrono::microseconds kSlice{4000};

// Turns a byte offset into the node's UTF-8 data into a UTF-16 index, the unit of the QString the
// card checks and of WordSpan.
int Utf16Offset(const CharacterData& text, std::size_t byteOffset) {
    return int(utf8::utf16FromByteOffset(text.data(), byteOffset));
}

// The reverse of Utf16Offset, for TextRange points, which take byte offsets.
std::size_t ByteOffset(const CharacterData& text, int utf16Offset) {
    return utf8::byteOffsetFromUtf16(text.data(), std::size_t(utf16Offset));
}

} // namespace

// card_ is declared before scan_, so it is already built when scan_ is given a reference to it.
PageSpelling::PageSpelling(ViewBinding& binding)
    : binding_(binding),
      scan_(card_, [this](const CharacterData& text, const std::vector<WordSpan>& misspelt) {
          Mark(text, misspelt);
      }) {
    // Single-shot with a zero interval, so a slice runs once pending events are handled; RunSlice
    // restarts the timer itself.
    slices_.setSingleShot(true);
    slices_.setInterval(0);
    connect(&slices_, &QTimer::timeout, this, &PageSpelling::RunSlice);
    // The destructor clears this again, so the binding is never left calling a destroyed follower.
    binding_.SetFollower(this);
}

PageSpelling::~PageSpelling() {
    binding_.SetFollower(nullptr);
}

void PageSpelling::Start(Document* document) {
    document_ = document;
    // Marks and the word at hand belong to the previous page, so both are dropped.
    marked_.clear();
    hand_.reset();
    scan_.Start(document);
    Schedule();
}

bool PageSpelling::SetLanguage(const QString& code, SameCard card) {
    // Another card's ignored words are cleared before the language is set.
    if (card == SameCard::No)
        card_.SetIgnored({});
    const QString before = card_.Language();
    const bool set = card_.SetLanguage(code);
    // The marks of the other language go as the page is checked again.
    if (card_.Language() != before || card == SameCard::No)
        CheckAgain();
    return set;
}

void PageSpelling::FollowCard(const QString& projectFolder) {
    // The same folder again changes nothing, so the ignored words are not read back over the ones
    // in memory.
    if (projectFolder == cardFolder_)
        return;
    cardFolder_ = projectFolder;
    // The order matters: SetLanguage with SameCard::No clears the ignored words, so the card's own
    // list is read only after it.
    SetLanguage(ReadCardLanguage(projectFolder), SameCard::No);
    card_.SetIgnored(ReadCardIgnoredWords(projectFolder));
}

void PageSpelling::CaretAfterTyping(const BoundaryPoint* caret) {
    // A caret that is null or not in character data passes -1, meaning no word is being typed.
    const CharacterData* text = caret && caret->node ? caret->node->asCharacterData() : nullptr;
    scan_.SetTyping(text, text ? Utf16Offset(*text, caret->offset) : -1);
    Schedule();
}

void PageSpelling::Mark(const CharacterData& text, const std::vector<WordSpan>& misspelt) {
    // With no misspelt words and a node that never had marks, the view is not called; a node that
    // had marks is taken from marked_ and gets an empty list, which clears them.
    if (misspelt.empty() && !marked_.erase(&text))
        return;
    QList<std::pair<int, int>> words;
    for (const WordSpan& word : misspelt)
        words.append({word.start, word.end()});
    if (!misspelt.empty())
        marked_.insert(&text);
    binding_.MarkWords(text, words);
}

void PageSpelling::Schedule() {
    if (scan_.Pending() && !slices_.isActive())
        slices_.start();
}

void PageSpelling::RunSlice() {
    // Slice returns true while work remains; each slice lasts about kSlice, 4000 microseconds.
    if (scan_.Slice(kSlice))
        slices_.start();
}

std::optional<PageSpelling::Word> PageSpelling::TakeWordAt(const ViewPoint& point) {
    // Cleared first, so a click on no misspelt word leaves no earlier word for Ignore or Add to
    // act on.
    hand_.reset();
    taken_.reset();
    const std::optional<BoundaryPoint> at = binding_.ToModel(point);
    CharacterData* text = at && at->node ? at->node->asCharacterData() : nullptr;
    // The view may report on a page that is no longer the one checked.
    if (!text || at->node->type() != NodeType::Text || !card_.Checking() || &text->document() != document_)
        return std::nullopt;
    const QString data = QString::fromStdString(text->data());
    // The view's byte offset is turned into UTF-16 because the card works on the QString.
    const std::optional<WordSpan> word = card_.MisspeltAt(data, Utf16Offset(*text, at->offset));
    if (!word)
        return std::nullopt;
    hand_.emplace(*document_);
    // Back to bytes for the range: in "café", the word's end is UTF-16 offset 4 but byte offset 5.
    hand_->setPoints({text, ByteOffset(*text, word->start)}, {text, ByteOffset(*text, word->end())});
    handWord_ = data.mid(word->start, word->length);
    taken_ = Word{handWord_, card_.Suggestions(handWord_)};
    return taken_;
}

std::optional<TextRange> PageSpelling::WordAtHand() const {
    // None once the range is detached, spans two nodes, or its text is no longer the word taken,
    // as when the user has retyped it.
    if (!hand_ || hand_->isDetached() || hand_->start().node != hand_->end().node ||
        QString::fromStdString(hand_->text()) != handWord_)
        return std::nullopt;
    return hand_;
}

bool PageSpelling::IgnoreWordAtHand() {
    card_.Ignore(handWord_);
    CheckAgain();
    // With no card folder there is nothing to write, which counts as success.
    return cardFolder_.isEmpty() || WriteCardIgnoredWords(cardFolder_, card_.Ignored());
}

bool PageSpelling::AddWordAtHand() {
    const bool kept = card_.AddToDictionary(handWord_);
    CheckAgain();
    return kept;
}

void PageSpelling::CheckAgain() {
    scan_.Start(document_);
    Schedule();
}

void PageSpelling::nodesInserted(Node& parent, std::size_t index, std::size_t count) {
    scan_.nodesInserted(parent, index, count);
    Schedule();
}

void PageSpelling::nodeRemoved(Node& parent, std::size_t index) {
    scan_.nodeRemoved(parent, index);
}

void PageSpelling::textChanged(CharacterData& node) {
    scan_.textChanged(node);
    Schedule();
}

void PageSpelling::attributeChanged(Element& element, const std::string& name) {
    scan_.attributeChanged(element, name);
}
