/*
 * Answers an element's name and attribute questions from its own fields. Changes of attributes go
 * through Document's primitives, so the history, the observer and live ranges see them. Reading
 * and replacing HTML is handed to the serializer and tree-editing functions.
 */
#include "Element.h"

#include "AsciiCase.h"
#include "Document.h"
#include "HtmlSerializer.h"
#include "TreeEditing.h"

#include <algorithm>
#include <array>

namespace pls::page {

std::optional<AdjacentPosition> adjacentPositionFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, AdjacentPosition>, 4> names{{
        {"BeforeBegin", AdjacentPosition::BeforeBegin},
        {"AfterBegin", AdjacentPosition::AfterBegin},
        {"BeforeEnd", AdjacentPosition::BeforeEnd},
        {"AfterEnd", AdjacentPosition::AfterEnd},
    }};
    return valueForName(names, name);
}

std::string Element::tagName() const {
    // HTML names come out upper case ("div" gives "DIV"); SVG and MathML names are given as
    // parsed.
    return namespace_ == Namespace::Html ? toUpperAscii(localName_) : localName_;
}

bool Element::hasTag(std::string_view name) const {
    // The namespace is not checked, so an SVG "a" also answers hasTag("A").
    return equalsIgnoringCase(localName_, name);
}
bool Element::isHtmlNamed(std::initializer_list<std::string_view> names) const {
    // The match is exact, so the names passed must be lower case, as the parser stores HTML names.
    return namespace_ == Namespace::Html && std::find(names.begin(), names.end(), localName_) != names.end();
}

// WHATWG HTML, "void elements", plus the legacy ones that the parser also never gives content.
bool Element::isVoid() const {
    return isHtmlNamed({"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param",
                        "source", "track", "wbr", "basefont", "frame", "keygen", "bgsound"});
}

// Gives the first attribute whose name matches without regard to case, or end() when there is
// none.
std::vector<Attribute>::iterator Element::findAttribute(std::string_view name) {
    for (auto it = attributes_.begin(); it != attributes_.end(); ++it)
        if (equalsIgnoringCase(it->name, name))
            return it;
    return attributes_.end();
}

// An absent attribute gives no value, which differs from a present attribute with an empty value.
std::optional<std::string> Element::attribute(std::string_view name) const {
    for (const Attribute& attribute : attributes_)
        if (equalsIgnoringCase(attribute.name, name))
            return attribute.value;
    return std::nullopt;
}

std::string Element::attributeOrEmpty(std::string_view name) const {
    return attribute(name).value_or(std::string());
}

DomResult Element::setAttribute(std::string_view name, std::string_view value) {
    // An empty name is refused here, before the document records anything.
    if (name.empty())
        return DomResult::NotAllowed;
    document().setAttribute(*this, name, value);
    return DomResult::Ok;
}

DomResult Element::removeAttribute(std::string_view name) {
    return document().removeAttribute(*this, name);
}

std::vector<Element*> Element::children() const {
    std::vector<Element*> result;
    for (std::size_t i = 0; i < childCount(); ++i)
        if (Element* element = child(i)->asElement())
            result.push_back(element);
    return result;
}

std::vector<Element*> Element::descendants() const {
    std::vector<Element*> result;
    // Walks document order until the first node after this element's subtree, so only the subtree
    // is visited; that node is null when the element ends the document.
    const Node* after = nextSkippingChildren();
    for (Node* node = nextInTree(); node && node != after; node = node->nextInTree())
        if (Element* element = node->asElement())
            result.push_back(element);
    return result;
}

std::size_t Element::sourceIndex() const {
    return document().sourceIndexOf(*this);
}

std::string Element::outerHtml() const {
    return pls::page::outerHtml(*this);
}

std::string Element::innerHtml() const {
    return pls::page::innerHtml(*this);
}

DomResult Element::setOuterHtml(std::string_view html) {
    return replaceElementByHtml(*this, html);
}

DomResult Element::setInnerHtml(std::string_view html) {
    return replaceContentByHtml(*this, html);
}

DomResult Element::insertAdjacentHtml(AdjacentPosition where, std::string_view html) {
    return pls::page::insertAdjacentHtml(*this, where, html);
}

std::unique_ptr<Node> Element::cloneShallow() const {
    auto copy = std::make_unique<Element>(document(), localName_, namespace_);
    // Only the name, namespace and attributes are copied: the copy has no children.
    copy->attributes_ = attributes_;
    return copy;
}

void Element::appendAttributeRaw(std::string name, std::string value) {
    // Neither duplicates nor case are checked, and neither the history nor the observer hears of
    // it.
    attributes_.push_back({std::move(name), std::move(value)});
}

} // namespace pls::page
