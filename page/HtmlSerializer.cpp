#include "HtmlSerializer.h"

#include "AsciiCase.h"
#include "CharacterData.h"
#include "DocumentType.h"
#include "Element.h"
#include "MarkupEscape.h"
#include "RawText.h"

namespace pls::page {

namespace {

// Elements whose text the parser takes literally up to their end tag, so it is written without escapes.
bool holdsRawText(const Element& element) {
    return element.isHtmlNamed({"style", "script", "xmp", "iframe", "noembed", "noframes"});
}

// The content of a raw text element as the parser would read it: its text, and any element in it as text.
std::string rawContent(const Element& element) {
    std::string content;
    for (std::size_t i = 0; i < element.childCount(); ++i) {
        const Node& child = *element.child(i);
        content += child.type() == NodeType::Text ? child.asCharacterData()->data() : outerHtml(child);
    }
    return content;
}

std::string writtenName(const Element& element, std::string_view name) {
    return element.elementNamespace() == Namespace::Html ? toUpperAscii(name) : std::string(name);
}

void appendStartTag(std::string& out, const Element& element, std::string_view name) {
    out += '<';
    out += writtenName(element, name);
    for (const Attribute& attribute : element.attributes()) {
        out += ' ';
        out += writtenName(element, attribute.name);
        out += "=\"";
        appendEscaped(out, attribute.value, EscapeMode::Attribute);
        out += '"';
    }
    out += '>';
}

// The parser drops a newline right after these start tags, so a leading newline of the content needs one
// more in front of it.
void appendDroppedNewline(std::string& out, std::string_view content) {
    if (!content.empty() && content[0] == '\n')
        out += '\n';
}

bool dropsLeadingNewline(const Element& element) {
    return element.isHtmlNamed({"pre", "textarea", "listing"});
}

void appendQuoted(std::string& out, const std::string& id) {
    const char quote = id.find('"') == std::string::npos ? '"' : '\'';
    out += ' ';
    out += quote + id + quote;
}

// A missing system identifier is written missing, not empty: the two put the parser in different modes.
void appendDoctype(std::string& out, const DocumentType& doctype) {
    out += "<!DOCTYPE ";
    out += doctype.name();
    if (!doctype.publicId().empty()) {
        out += " PUBLIC";
        appendQuoted(out, doctype.publicId());
    } else if (!doctype.systemId().empty()) {
        out += " SYSTEM";
    }
    if (!doctype.systemId().empty())
        appendQuoted(out, doctype.systemId());
    out += '>';
}

// A comment's text that would end the comment early, or start with what closes it at once, gets a space.
void appendComment(std::string& out, std::string data) {
    for (const std::string_view closing : {"-->", "--!>"})
        for (std::size_t at = data.find(closing); at != std::string::npos; at = data.find(closing, at))
            data.insert(at + 2, " ");
    if (data.starts_with(">") || data.starts_with("->"))
        data.insert(0, " ");
    out += "<!--" + asParsedText(data) + "-->";
}

bool isPlaintext(const Node& node) {
    const Element* element = node.asElement();
    return element && element->isHtmlNamed({"plaintext"});
}

// Writes trees depth first with an explicit stack: deep pages must not exhaust the call stack.
class Writer {
public:
    // A PLAINTEXT element takes all text after its start tag, so only the last thing written can be one.
    void appendTree(const Node& root, bool lastRoot) {
        pending_.push_back({&root, false, lastRoot});
        while (!pending_.empty()) {
            const Step step = pending_.back();
            pending_.pop_back();
            if (step.closing)
                appendClosing(*step.node);
            else
                appendNode(*step.node, step.last);
        }
    }
    std::string take() { return std::move(out_); }

private:
    struct Step {
        const Node* node;
        bool closing;
        bool last; // nothing follows the node in the text written
    };

    void appendNode(const Node& node, bool last) {
        const Element* element = node.asElement();
        if (element && isPlaintext(*element))
            return appendPlaintext(*element, last);
        if (element && holdsRawText(*element)) {
            appendStartTag(out_, *element, element->localName());
            out_ += writableRawText(element->localName(), rawContent(*element));
            return appendClosing(*element);
        }
        appendOpening(node);
        if (element && element->isVoid())
            return;
        pending_.push_back({&node, true, false});
        for (std::size_t i = node.childCount(); i > 0; --i)
            pending_.push_back({node.child(i - 1), false, last && i == node.childCount()});
    }

    // Written as it is only where nothing follows it, with no end tags after; elsewhere the same text shown
    // the same way, in a PRE.
    void appendPlaintext(const Element& element, bool last) {
        const std::string content = rawContent(element);
        if (last) {
            appendStartTag(out_, element, element.localName());
            out_ += asParsedText(content);
            pending_.clear();
            return;
        }
        appendStartTag(out_, element, "pre");
        appendDroppedNewline(out_, content);
        appendEscaped(out_, content, EscapeMode::Text);
        out_ += "</PRE>";
    }

    void appendOpening(const Node& node) {
        switch (node.type()) {
        case NodeType::Element: {
            const Element& element = *node.asElement();
            appendStartTag(out_, element, element.localName());
            const CharacterData* first =
                element.firstChild() ? element.firstChild()->asCharacterData() : nullptr;
            if (dropsLeadingNewline(element) && first && first->type() == NodeType::Text)
                appendDroppedNewline(out_, first->data());
            break;
        }
        case NodeType::Text:
            appendEscaped(out_, node.asCharacterData()->data(), EscapeMode::Text);
            break;
        case NodeType::Comment:
            appendComment(out_, node.asCharacterData()->data());
            break;
        case NodeType::DocumentType:
            appendDoctype(out_, static_cast<const DocumentType&>(node));
            break;
        case NodeType::Document:
            break;
        }
    }

    void appendClosing(const Node& node) {
        const Element* element = node.asElement();
        if (element && !element->isVoid())
            out_ += "</" + writtenName(*element, element->localName()) + ">";
    }

    std::string out_;
    std::vector<Step> pending_;
};

std::string writeChildren(const Node& node) {
    Writer writer;
    for (std::size_t i = 0; i < node.childCount(); ++i)
        writer.appendTree(*node.child(i), i + 1 == node.childCount());
    return writer.take();
}

} // namespace

std::string outerHtml(const Node& node) {
    Writer writer;
    writer.appendTree(node, true);
    return writer.take();
}

std::string innerHtml(const Node& node) {
    return writeChildren(node);
}

std::string serializeNodes(const std::vector<std::unique_ptr<Node>>& nodes) {
    Writer writer;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        writer.appendTree(*nodes[i], i + 1 == nodes.size());
    return writer.take();
}

} // namespace pls::page
