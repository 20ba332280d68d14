#include "HtmlParser.h"

#include "AsciiCase.h"
#include "CharacterData.h"
#include "Document.h"
#include "DocumentType.h"
#include "Element.h"
#include "Utf8.h"

#include <gumbo.h>

namespace pls::page {

namespace {

// The parser's options: parse errors are not recorded, since the program never shows them and recording them
// costs time that grows with the square of the nesting depth.
GumboOptions parserOptions() {
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    return options;
}

// Frees the parser's output on every path.
class GumboResult {
public:
    // The output points into the text, so the text lives as long as the output.
    GumboResult(const GumboOptions& options, std::string text)
        : options_(options), text_(std::move(text)),
          output_(gumbo_parse_with_options(&options_, text_.data(), text_.size())) {}
    ~GumboResult() { gumbo_destroy_output(&options_, output_); }
    GumboResult(const GumboResult&) = delete;
    GumboResult& operator=(const GumboResult&) = delete;
    const GumboOutput& output() const { return *output_; }

private:
    GumboOptions options_;
    std::string text_;
    GumboOutput* output_;
};

Namespace namespaceOf(GumboNamespaceEnum ns) {
    switch (ns) {
    case GUMBO_NAMESPACE_SVG:
        return Namespace::Svg;
    case GUMBO_NAMESPACE_MATHML:
        return Namespace::MathMl;
    case GUMBO_NAMESPACE_HTML:
        break;
    }
    return Namespace::Html;
}

// The name a browser gives the element: lower case, except SVG's mixed-case names (foreignObject).
std::string elementName(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN && element.tag_namespace != GUMBO_NAMESPACE_SVG)
        return gumbo_normalized_tagname(element.tag);
    // The name as written in the source; an element the parser made up has none.
    GumboStringPiece original = element.original_tag;
    if (original.length > 0 && original.data[0] == '<')
        gumbo_tag_from_original_text(&original);
    std::string name = toLowerAscii(std::string_view(original.data, original.length));
    const GumboStringPiece lowered{name.data(), name.size()};
    if (element.tag_namespace == GUMBO_NAMESPACE_SVG)
        if (const char* svgName = gumbo_normalize_svg_tagname(&lowered))
            return svgName;
    if (element.tag != GUMBO_TAG_UNKNOWN)
        return gumbo_normalized_tagname(element.tag);
    return name;
}

// The attribute's name as the browser gives it: foreign attributes in the XLink, XML and XMLNS namespaces
// keep their prefix ("xlink:href"), which the parser reports apart.
std::string attributeName(const GumboAttribute& attribute) {
    const std::string name = attribute.name;
    switch (attribute.attr_namespace) {
    case GUMBO_ATTR_NAMESPACE_XLINK:
        return "xlink:" + name;
    case GUMBO_ATTR_NAMESPACE_XML:
        return "xml:" + name;
    case GUMBO_ATTR_NAMESPACE_XMLNS:
        return name == "xmlns" ? name : "xmlns:" + name;
    case GUMBO_ATTR_NAMESPACE_NONE:
        break;
    }
    return name;
}

// A NUL in a name is read as U+FFFD by the browser's tokenizer, but kept by the parser.
std::string withoutNul(std::string name) {
    for (std::size_t at = name.find('\0'); at != std::string::npos; at = name.find('\0', at))
        name.replace(at, 1, "\xEF\xBF\xBD");
    return name;
}

std::unique_ptr<Element> makeElement(Document& document, const GumboElement& source) {
    auto element = std::make_unique<Element>(document, withoutNul(elementName(source)),
                                             namespaceOf(source.tag_namespace));
    for (unsigned i = 0; i < source.attributes.length; ++i) {
        const auto* attribute = static_cast<const GumboAttribute*>(source.attributes.data[i]);
        element->appendAttributeRaw(withoutNul(attributeName(*attribute)),
                                    utf8::replaceInvalid(attribute->value));
    }
    return element;
}

bool isText(const GumboNode& node) {
    return node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE ||
           node.type == GUMBO_NODE_CDATA;
}

// One node without its children; null for kinds that have no place in the tree. Text is made by copyChildren.
std::unique_ptr<Node> makeNode(Document& document, const GumboNode& source) {
    switch (source.type) {
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE:
        return makeElement(document, source.v.element);
    case GUMBO_NODE_COMMENT:
        return std::make_unique<Comment>(document, utf8::replaceInvalid(source.v.text.text));
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_WHITESPACE:
    case GUMBO_NODE_CDATA:
    case GUMBO_NODE_DOCUMENT:
        break;
    }
    return nullptr;
}

const GumboVector& childrenOf(const GumboNode& node) {
    return node.type == GUMBO_NODE_DOCUMENT ? node.v.document.children : node.v.element.children;
}

// Copies the children of source under target, depth first with an explicit stack so that deeply nested
// pages cannot exhaust the call stack. Neighbouring text becomes one node, as a browser joins a character
// with the text before it (also where the parser fosters text out of a table), so that node paths agree.
// A character reference out of range can leave bytes that are not UTF-8: they become U+FFFD.
void copyChildren(Document& document, const GumboNode& source, Node& target) {
    std::vector<std::pair<const GumboNode*, Node*>> pending{{&source, &target}};
    while (!pending.empty()) {
        auto [from, to] = pending.back();
        pending.pop_back();
        const GumboVector& children = childrenOf(*from);
        to->reserveChildrenRaw(children.length);
        std::string run;
        const auto endRun = [&] {
            if (!run.empty())
                to->appendChildRaw(std::make_unique<Text>(document, utf8::replaceInvalid(run)));
            run.clear();
        };
        for (unsigned i = 0; i < children.length; ++i) {
            const auto* child = static_cast<const GumboNode*>(children.data[i]);
            if (isText(*child)) {
                run += child->v.text.text;
                continue;
            }
            std::unique_ptr<Node> node = makeNode(document, *child);
            if (!node)
                continue;
            endRun();
            Node& added = to->appendChildRaw(std::move(node));
            if (child->type == GUMBO_NODE_ELEMENT || child->type == GUMBO_NODE_TEMPLATE)
                pending.emplace_back(child, &added);
        }
        endRun();
    }
}

GumboTag contextTag(const Element& context) {
    const GumboTag tag = gumbo_tag_enum(context.localName().c_str());
    // An element the parser has no rules for holds its content as BODY does.
    return tag == GUMBO_TAG_UNKNOWN ? GUMBO_TAG_BODY : tag;
}

GumboNamespaceEnum gumboNamespace(Namespace ns) {
    switch (ns) {
    case Namespace::Svg:
        return GUMBO_NAMESPACE_SVG;
    case Namespace::MathMl:
        return GUMBO_NAMESPACE_MATHML;
    case Namespace::Html:
        break;
    }
    return GUMBO_NAMESPACE_HTML;
}

std::unique_ptr<Document> parseOnce(std::string_view bytes) {
    auto document = std::make_unique<Document>();
    const GumboResult result(parserOptions(), utf8::fromPageBytes(bytes));
    const GumboDocument& source = result.output().document->v.document;
    if (source.has_doctype)
        document->appendChildRaw(std::make_unique<DocumentType>(
            *document, source.name, source.public_identifier, source.system_identifier));
    copyChildren(*document, *result.output().document, *document);
    return document;
}

} // namespace

// The page is shown, and saved, as its own serialization, so the document is the tree that text parses to.
// Most pages parse to it at once (a page that is its own serialization, as every page the program wrote,
// needs no second look); a few reach it one round later (a link nested in a link across a table).
std::unique_ptr<Document> parseDocument(std::string_view bytes) {
    constexpr int kRounds = 3;
    std::unique_ptr<Document> document = parseOnce(bytes);
    for (int round = 0; round < kRounds; ++round) {
        const std::string written = document->serialize();
        if (round == 0 && written == bytes)
            break;
        std::unique_ptr<Document> again = parseOnce(written);
        const bool settled = again->serialize() == written;
        document = std::move(again);
        if (settled)
            break;
    }
    return document;
}

std::vector<std::unique_ptr<Node>> parseFragment(Document& document, std::string_view html,
                                                 const Element& context) {
    GumboOptions options = parserOptions();
    options.fragment_context = contextTag(context);
    options.fragment_namespace = gumboNamespace(context.elementNamespace());
    const GumboResult result(options, utf8::fromPageBytes(html));
    // The fragment's nodes are the children of the parser's root element.
    Element holder(document, "html");
    copyChildren(document, *result.output().root, holder);
    return holder.takeChildrenRaw();
}

} // namespace pls::page
