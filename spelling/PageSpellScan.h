#pragma once

#include "DocumentObserver.h"
#include "WordSpans.h"

#include <chrono>
#include <functional>
#include <unordered_set>
#include <vector>

class CardSpelling;

namespace pls::page {
class Document;
class Node;
} // namespace pls::page

// Checks the text of a page a slice at a time, so that typing never waits for it: the whole page when it is
// shown or the language changes, afterwards the text that changed (it follows the page's changes as their
// observer). The misspelt words of each checked text node go to `marks`, in UTF-16 offsets of its text.
// Text in the page's HEAD, scripts and styles is not checked.
class PageSpellScan : public pls::page::DocumentObserver {
public:
    using Marks =
        std::function<void(const pls::page::CharacterData& text, const std::vector<WordSpan>& misspelt)>;
    PageSpellScan(CardSpelling& spelling, Marks marks);

    // Checks all of the document from now on; null checks nothing.
    void Start(pls::page::Document* document);
    // The word at the offset of the text is being typed and stays unchecked until SetTyping names another
    // place (null: none), when it is checked.
    void SetTyping(const pls::page::CharacterData* text, int offset);
    bool Pending() const { return !waiting_.empty(); }
    // Checks text that waits until the time is up; false when nothing waits any more.
    bool Slice(std::chrono::microseconds budget);

    // DocumentObserver
    void nodesInserted(pls::page::Node& parent, std::size_t index, std::size_t count) override;
    void nodeRemoved(pls::page::Node& parent, std::size_t index) override;
    void textChanged(pls::page::CharacterData& node) override;
    void attributeChanged(pls::page::Element& element, const std::string& name) override;

private:
    void Wait(const pls::page::Node& subtree);
    void Check(const pls::page::CharacterData& text);

    CardSpelling& spelling_;
    Marks marks_;
    pls::page::Document* document_ = nullptr;
    // Text nodes to check. A node taken off the page may stay named here until the next full walk; the
    // pointers are only compared, never followed.
    std::unordered_set<const pls::page::Node*> waiting_;
    const pls::page::CharacterData* typing_ = nullptr;
    int typingAt_ = -1;
};
