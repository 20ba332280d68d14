/*
 * Makes the page's encoding declarations say UTF-8 through Document::setAttribute, so each change
 * is recorded and observed like any edit. When no META names an encoding, it adds one at the start
 * of HEAD.
 */
#include "Charset.h"

#include "AsciiCase.h"
#include "Document.h"
#include "Element.h"

namespace pls::page {

void declareUtf8(Document& document) {
    bool declared = false;
    // Copied first: the list of elements is rebuilt by the changes.
    const std::vector<Element*> elements = document.allElements();
    for (Element* element : elements) {
        if (!element->hasTag("META"))
            continue;
        if (element->attribute("charset")) {
            document.setAttribute(*element, "charset", "utf-8");
            declared = true;
        }
        const std::optional<std::string> equiv = element->attribute("http-equiv");
        // The name is compared ignoring case; a META with both charset and http-equiv has both
        // rewritten.
        if (equiv && equalsIgnoringCase(*equiv, "content-type")) {
            document.setAttribute(*element, "content", "text/html; charset=utf-8");
            declared = true;
        }
    }
    Element* head = document.head();
    // A page with no HEAD and no declaration is left as it is.
    if (declared || !head)
        return;
    auto meta = std::make_unique<Element>(document, "meta");
    meta->appendAttributeRaw("http-equiv", "Content-Type");
    meta->appendAttributeRaw("content", "text/html; charset=utf-8");
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.push_back(std::move(meta));
    document.insertNodes(*head, 0, std::move(nodes));
}

} // namespace pls::page
