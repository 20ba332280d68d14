/*
 * Keeps a set of text nodes that wait to be checked, fills it from Start, SetTyping and the
 * document's change callbacks, and drains it in time-limited slices. Each Slice walks the document
 * in tree order from its first child and checks the waiting text nodes it meets. Their misspelt
 * spans are handed to marks_. Pointers in waiting_ are never followed, so only nodes the walk
 * reaches are checked.
 */
#include "PageSpellScan.h"

#include "CardSpelling.h"
#include "CharacterData.h"
#include "Document.h"
#include "Element.h"

#include <QString>

using namespace pls::page;

namespace {

// Elements whose text is no part of what the page shows as text.
bool HoldsNoText(const Node& node) {
    const Element* element = node.asElement();
    return element && element->isHtmlNamed({"head", "script", "style", "template", "noscript"});
}

} // namespace

PageSpellScan::PageSpellScan(CardSpelling& spelling, Marks marks)
    : spelling_(spelling), marks_(std::move(marks)) {}

void PageSpellScan::Start(Document* document) {
    document_ = document;
    waiting_.clear();
    typing_ = nullptr;
    typingAt_ = -1;
    if (document_)
        Wait(*document_);
}

void PageSpellScan::Wait(const Node& subtree) {
    // The node after the subtree bounds the walk, so only the subtree's own nodes are taken.
    const Node* end = subtree.nextSkippingChildren();
    for (const Node* node = &subtree; node && node != end; node = node->nextInTree())
        if (node->type() == NodeType::Text)
            waiting_.insert(node);
}

void PageSpellScan::SetTyping(const CharacterData* text, int offset) {
    // The word typed in the old node is finished now, so that node is checked again in full.
    if (typing_ && (typing_ != text))
        waiting_.insert(typing_);
    typing_ = text;
    typingAt_ = text ? offset : -1;
    if (text)
        waiting_.insert(text);
}

void PageSpellScan::Check(const CharacterData& text) {
    // Only the node being typed in leaves a word out.
    const int typing = &text == typing_ ? typingAt_ : -1;
    // data() is converted from UTF-8, so the spans are UTF-16 offsets of the text.
    marks_(text, spelling_.Misspelt(QString::fromStdString(text.data()), typing));
}

bool PageSpellScan::Slice(std::chrono::microseconds budget) {
    if (!document_ || waiting_.empty())
        return false;
    const auto until = std::chrono::steady_clock::now() + budget;
    // Every slice starts again at the top; nodes checked earlier no longer wait and are passed
    // over.
    for (const Node* node = document_->firstChild(); node;) {
        if (HoldsNoText(*node)) {
            node = node->nextSkippingChildren();
            continue;
        }
        if (node->type() == NodeType::Text && waiting_.erase(node)) {
            Check(*node->asCharacterData());
            // The clock is read after each check, so every slice checks at least one node; true
            // means more may still wait.
            if (std::chrono::steady_clock::now() >= until)
                return true;
        }
        node = node->nextInTree();
    }
    // What still waits is no longer on the page, or holds no text to check.
    waiting_.clear();
    return false;
}

void PageSpellScan::nodesInserted(Node& parent, std::size_t index, std::size_t count) {
    for (std::size_t i = index; i < index + count; ++i)
        if (const Node* child = parent.child(i))
            Wait(*child);
}

// Removed nodes may stay in waiting_; the next full walk never meets them, and they are cleared at
// its end.
void PageSpellScan::nodeRemoved(Node&, std::size_t) {}

void PageSpellScan::textChanged(CharacterData& node) {
    // Other character data, such as comments, is not checked.
    if (node.type() == NodeType::Text)
        waiting_.insert(&node);
}

// Attributes hold no text that is checked.
void PageSpellScan::attributeChanged(Element&, const std::string&) {}
