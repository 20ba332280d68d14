#pragma once

#include "NodePath.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pls::page {

class CharacterData;
class Document;
class Element;
class Node;
class Text;

// One mutation primitive of Document as the history keeps it: enough to make it the other way. Nodes are
// named by path, so a change stays valid however often the nodes around it are taken out and put back.
// Flipping a change makes the opposite change through the same primitives (so the view and the live ranges
// follow it like any edit) and turns the record into the way back: flipping twice changes nothing.
class PrimitiveChange {
public:
    // Children [index, index + count) of parent were inserted.
    static PrimitiveChange inserted(const Node& parent, std::size_t index, std::size_t count);
    // The node was the child at index of parent; the record keeps a copy of it.
    static PrimitiveChange removed(const Node& parent, std::size_t index, const Node& node);
    // count nodes now at index `to` of toParent stood at index `from` of fromParent.
    static PrimitiveChange moved(const Node& fromParent, std::size_t from, const Node& toParent,
                                 std::size_t to, std::size_t count);
    // count bytes at offset are new; `replaced` is what stood there.
    static PrimitiveChange textReplaced(const CharacterData& node, std::size_t offset, std::size_t count,
                                        std::string replaced);
    static PrimitiveChange textSplit(const Text& text, std::size_t offset);
    static PrimitiveChange textMerged(const Text& text, std::size_t joint);
    // The attribute (its stored name) was set or removed; `previous` is its value before, none when it was
    // absent, at `position` in the element's list.
    static PrimitiveChange attributeChanged(const Element& element, std::string name,
                                            std::optional<std::string> previous, std::size_t position);

    // False when the page is not the one the change was recorded on; the page is then left as it is.
    [[nodiscard]] bool flip(Document& document);
    // Roughly what the record holds in memory.
    std::size_t bytes() const;

private:
    struct Nodes {
        NodePath parent;
        std::size_t index;
        std::size_t count;
        std::vector<std::unique_ptr<Node>> held; // empty while the nodes are in the page
    };
    struct Move {
        NodePath fromParent;
        std::size_t from;
        NodePath toParent;
        std::size_t to;
        std::size_t count;
    };
    struct TextData {
        NodePath node;
        std::size_t offset;
        std::size_t count;
        std::string other;
    };
    struct Split {
        NodePath text;
        std::size_t offset;
        bool joined;
    };
    struct AttributeValue {
        NodePath element;
        std::string name;
        std::optional<std::string> other;
        std::size_t position;
    };
    using Change = std::variant<Nodes, Move, TextData, Split, AttributeValue>;

    explicit PrimitiveChange(Change change) : change_(std::move(change)) {}
    static bool flip(Document& document, Nodes& change);
    static bool flip(Document& document, Move& change);
    static bool flip(Document& document, TextData& change);
    static bool flip(Document& document, Split& change);
    static bool flip(Document& document, AttributeValue& change);

    Change change_;
};

} // namespace pls::page
