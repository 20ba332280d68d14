/*
 * Converts between a node and the child indexes that lead down to it from its tree's root, and
 * follows such indexes back to a node.
 */
#include "NodePath.h"

#include "Document.h"

#include <algorithm>

namespace pls::page {

NodePath pathOf(const Node& node) {
    NodePath path;
    // Stops at the node with no parent, so the root adds no index; indexes are collected from the
    // bottom up and then reversed.
    for (const Node* step = &node; step->parent(); step = step->parent())
        path.push_back(step->index());
    std::reverse(path.begin(), path.end());
    return path;
}

Node* nodeAtPath(const Document& document, const NodePath& path) {
    Node* node = const_cast<Document*>(&document);
    for (std::size_t index : path) {
        node = node->child(index);
        if (!node)
            return nullptr;
    }
    return node;
}

} // namespace pls::page
