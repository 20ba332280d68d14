/*
 * Turns a node tree into plain text by one recursive walk in document order that appends to a
 * single string. Each element is either skipped, turned into a line break or its alt text, or has
 * its children visited between line ends, with a link's address written after them. White space is
 * held as a pending space in space_ and written only before the next visible character on the same
 * line, so runs collapse and lines never begin with a blank.
 */
#include "PageText.h"

#include "CharacterData.h"
#include "Element.h"

#include <cctype>

namespace pls::page {

namespace {

bool IsHtmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// RFC 3986 3.1: a scheme is a letter, then letters, digits, "+", "-" or ".", then ":".
bool HasScheme(const std::string& address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(address[0])))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = address[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

class TextWriter {
public:
    void Walk(const Node& node) {
        // Of the character data only Text nodes give words; comments and other kinds add nothing.
        if (const CharacterData* data = node.asCharacterData()) {
            if (node.type() == NodeType::Text)
                Words(data->data());
            return;
        }
        const Element* element = node.asElement();
        if (!element) {
            Children(node);
            return;
        }
        if (element->isHtmlNamed({"head", "script", "style", "title", "template", "noscript"}))
            return;
        if (element->isHtmlNamed({"br"})) {
            LineBreak();
            return;
        }
        if (element->isHtmlNamed({"img"})) {
            Words(element->attributeOrEmpty("alt"));
            return;
        }
        // A cell's first word gets a space before it even when the cells' text has none, unless a
        // line has just begun.
        if (element->isHtmlNamed({"td", "th"}))
            space_ = true;
        const bool paragraph = element->isHtmlNamed({"p", "h1", "h2", "h3", "h4", "h5", "h6", "blockquote"});
        const bool block =
            paragraph || element->isHtmlNamed(
                             {"address", "article",  "aside",  "caption", "center",  "dd",     "div", "dl",
                              "dt",      "fieldset", "figure", "footer",  "form",    "header", "hr",  "li",
                              "main",    "nav",      "ol",     "pre",     "section", "table",  "tr",  "ul"});
        if (block)
            EndLine(paragraph);
        const bool pre = element->isHtmlNamed({"pre"});
        // This is a counter, not a flag, so a PRE nested in another stays preformatted after the
        // inner one closes.
        preformatted_ += pre;
        Children(node);
        preformatted_ -= pre;
        if (element->isHtmlNamed({"a"}))
            Address(*element);
        if (block)
            EndLine(paragraph);
    }

    std::string Result() {
        // Blocks leave line feeds after them, so the end of the text is trimmed of these and of
        // spaces.
        while (!out_.empty() && (out_.back() == '\n' || out_.back() == ' '))
            out_.pop_back();
        return out_;
    }

private:
    void Children(const Node& node) {
        for (std::size_t i = 0; i < node.childCount(); ++i)
            Walk(*node.child(i));
    }

    void Words(const std::string& text) {
        for (const char c : text) {
            // Inside PRE a line feed becomes a line break, and every other character, spaces
            // included, is written as it stands, with tab, CR and form feed turned into spaces.
            if (preformatted_ > 0 && c == '\n') {
                LineBreak();
            } else if (preformatted_ == 0 && IsHtmlSpace(c)) {
                space_ = true;
            } else {
                if (space_ && !AtLineStart())
                    out_ += ' ';
                space_ = false;
                out_ += c == '\t' || c == '\r' || c == '\f' ? ' ' : c;
            }
        }
    }

    void Address(const Element& link) {
        const std::string address = link.attributeOrEmpty("href");
        const std::string mailbox = address.rfind("mailto:", 0) == 0 ? address.substr(7) : address;
        // A link that shows its own address needs it no second time.
        if (!HasScheme(address) || EndsWith(mailbox))
            return;
        space_ = true;
        Words("<" + address + ">");
    }

    bool EndsWith(const std::string& text) const {
        return out_.size() >= text.size() && out_.compare(out_.size() - text.size(), text.size(), text) == 0;
    }

    bool AtLineStart() const { return out_.empty() || out_.back() == '\n'; }

    void LineBreak() {
        TrimLineEnd();
        out_ += '\n';
        space_ = false;
    }

    // A block starts and ends on a line of its own; a paragraph also leaves an empty line.
    void EndLine(bool emptyLine) {
        // Dropping the pending space and trimming keep blanks off line ends, and returning on
        // empty output keeps empty lines off the start of the text.
        space_ = false;
        TrimLineEnd();
        if (out_.empty())
            return;
        if (!AtLineStart())
            out_ += '\n';
        if (emptyLine && !EndsWith("\n\n"))
            out_ += '\n';
    }

    void TrimLineEnd() {
        while (!out_.empty() && out_.back() == ' ')
            out_.pop_back();
    }

    std::string out_;
    bool space_ = false;
    int preformatted_ = 0;
};

} // namespace

std::string PageText(const Node& root) {
    TextWriter writer;
    writer.Walk(root);
    return writer.Result();
}

} // namespace pls::page
