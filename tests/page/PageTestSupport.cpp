/*
 * Provides helpers for page tests. page turns body HTML written with [, ] and | into a parsed
 * document whose text holds private-use marks in their place. markedRange then takes those marks
 * out of the tree and builds a TextRange from where they stood, and showRange does the reverse on
 * a reparsed copy to print a range in the same notation. treeShape gives tests a structural
 * comparison, and firstElement a lookup by tag. markedRange finds the marks by searching text
 * nodes, so it is called before any edit that could move or drop that text.
 */
#include "PageTestSupport.h"

#include "CharacterData.h"
#include "Element.h"
#include "NodePath.h"

#include <gtest/gtest.h>

namespace pls::page::test {

namespace {

// Private-use characters stand in for the marks while the page is parsed, so a mark never changes the tree.
constexpr std::string_view startMark = "\xEE\x80\x80";
constexpr std::string_view endMark = "\xEE\x80\x81";
constexpr std::string_view caretMark = "\xEE\x80\x82";

// The search resumes after the replacement just written, so a replacement that itself contains
// from is not replaced again.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Finds a mark in the body's text and removes it; returns where it was.
std::optional<BoundaryPoint> takeMark(Document& document, std::string_view mark) {
    // Nodes are walked in tree order starting at the body, and the walk stops at the first
    // character data holding the mark. The offset returned is the byte index where the mark began,
    // which after removal is the point between its neighbours.
    for (Node* node = document.body(); node; node = node->nextInTree())
        if (CharacterData* data = node->asCharacterData())
            if (auto at = data->data().find(mark); at != std::string::npos) {
                document.replaceText(*data, at, mark.size(), "");
                if (data->length() > 0)
                    return BoundaryPoint{node, at};
                // A mark that stood alone between tags leaves no empty text behind.
                const BoundaryPoint before = pointBefore(*node);
                // The point before the node is taken while the node is still in the tree, so it
                // stays meaningful once the node is removed.
                document.removeNode(*node);
                return before;
            }
    return std::nullopt;
}

} // namespace

std::unique_ptr<Document> page(std::string_view bodyHtml) {
    // Each [, ] and | is swapped for its mark before parsing, so the parser sees ordinary text;
    // any literal bracket or bar in a test page also becomes a mark.
    std::string html = replaceAll(std::string(bodyHtml), "[", startMark);
    html = replaceAll(html, "]", endMark);
    html = replaceAll(html, "|", caretMark);
    // The body is wrapped in a fixed head with a title, so tests write only the body.
    return Document::parse("<html><head><title>Card</title></head><body>" + html + "</body></html>");
}

std::string bodyHtml(const Document& document) {
    return document.body()->innerHtml();
}

TextRange markedRange(Document& document) {
    TextRange range(document);
    // A caret is looked for first; when one is found, start and end marks are not searched for,
    // and the range collapses to that point.
    if (auto caret = takeMark(document, caretMark)) {
        EXPECT_EQ(range.setPoints(*caret, *caret), DomResult::Ok);
        return range;
    }
    // The start mark is removed before the end mark is searched for. When both lie in the same
    // text node, the end offset is therefore counted in text that no longer holds the start mark.
    auto start = takeMark(document, startMark);
    auto end = takeMark(document, endMark);
    // A page without marks fails the test but still returns the unset range, so the caller can go
    // on.
    EXPECT_TRUE(start && end) << "the page has no range marks";
    if (start && end) {
        EXPECT_EQ(range.setPoints(*start, *end), DomResult::Ok);
    }
    return range;
}

Element& firstElement(Document& document, std::string_view tag) {
    for (Element* element : document.allElements())
        if (element->hasTag(tag))
            return *element;
    // Records a failure without ending the test, and returns the root element so the caller still
    // has a reference to use.
    ADD_FAILURE() << "no element " << tag;
    return *document.documentElement();
}

std::string treeShape(const Node& root) {
    std::string shape;
    for (const Node* node = &root; node; node = node->nextInTree()) {
        // Each line starts with the node's depth, taken as the length of its path, so the same
        // nodes at different levels give different shapes.
        shape += std::to_string(pathOf(*node).size()) + ":";
        if (const Element* element = node->asElement()) {
            shape += element->tagName();
            for (const Attribute& attribute : element->attributes())
                shape += " " + attribute.name + "=" + attribute.value;
        } else if (const CharacterData* data = node->asCharacterData()) {
            // Text is shown after a single quote and other character data, such as comments, after
            // a bang; both end with a single quote.
            shape += (node->type() == NodeType::Text ? "'" : "!") + data->data() + "'";
        }
        shape += "\n";
    }
    return shape;
}

std::string showRange(const TextRange& range) {
    Document& original = *range.document();
    // The marks go into a reparsed copy so the range's document stays unchanged. Points are
    // carried over by node path, which holds only while the serialization parses back to the same
    // tree.
    auto copy = Document::parse(original.serialize());
    const auto place = [&](const BoundaryPoint& point, std::string_view mark) {
        Node* node = nodeAtPath(*copy, pathOf(*point.node));
        if (CharacterData* data = node->asCharacterData()) {
            copy->replaceText(*data, point.offset, 0, mark);
            return;
        }
        // In an element the offset counts children, so the mark goes in as a new text child at
        // that index.
        std::vector<std::unique_ptr<Node>> nodes;
        nodes.push_back(std::make_unique<Text>(*copy, std::string(mark)));
        copy->insertNodes(*node, point.offset, std::move(nodes));
    };
    // The end is placed before the start: if both are in one text node, inserting the start mark
    // first would shift the end offset.
    if (range.start() == range.end()) {
        place(range.start(), "|");
    } else {
        place(range.end(), "]");
        place(range.start(), "[");
    }
    return bodyHtml(*copy);
}

} // namespace pls::page::test
