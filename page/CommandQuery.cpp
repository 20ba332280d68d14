/*
 * Answers the formatting queries. A command name is mapped to a QueryCommand, then the value is
 * looked for at the range's start: first on the enclosing FONT elements from the inside out, then
 * on the body, then in fixed defaults. The body is found through Document, and body settings are
 * read through PageBody.
 */
#include "CommandQuery.h"

#include "AsciiCase.h"
#include "Document.h"
#include "Element.h"
#include "FontSizes.h"
#include "InlineStyle.h"
#include "PageBody.h"
#include "TextRange.h"

#include <array>

namespace pls::page {

std::optional<QueryCommand> queryCommandFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, QueryCommand>, 4> names{{
        {"ForeColor", QueryCommand::ForeColor},
        {"FontName", QueryCommand::FontName},
        {"FontSize", QueryCommand::FontSize},
        {"BackColor", QueryCommand::BackColor},
    }};
    return valueForName(names, name);
}

namespace {

constexpr std::string_view backgroundProperty = "background-color";

// FONT carries colour, face and size as attributes. BackColor, which falls out of the switch, is
// read from the background-color property of its style attribute.
std::string fontValue(const Element& font, QueryCommand command) {
    switch (command) {
    case QueryCommand::ForeColor:
        return font.attributeOrEmpty("color");
    case QueryCommand::FontName:
        return font.attributeOrEmpty("face");
    case QueryCommand::FontSize:
        return font.attributeOrEmpty("size");
    case QueryCommand::BackColor:
        break;
    }
    return InlineStyle(font.attributeOrEmpty("style")).value(backgroundProperty);
}

// What the page gives text outside any FONT; a browser's defaults where it gives nothing.
std::string bodyValue(Document& document, QueryCommand command) {
    PageBody body(document);
    std::string value;
    std::string_view fallback;
    switch (command) {
    case QueryCommand::ForeColor:
        value = body.attribute(BodyAttribute::TextColour);
        fallback = "#000000";
        break;
    case QueryCommand::FontName:
        value = body.style(BodyStyle::FontFamily);
        fallback = "Times New Roman";
        break;
    case QueryCommand::FontSize:
        // FontSize has no fallback, so with no size on the body the answer is an empty string.
        value = htmlFontSize(body.style(BodyStyle::FontSize));
        break;
    case QueryCommand::BackColor:
        value = document.backgroundColor();
        fallback = "#FFFFFF";
        break;
    }
    return value.empty() ? std::string(fallback) : value;
}

} // namespace

std::string queryCommandValue(const TextRange& range, QueryCommand command) {
    // A detached range has no document to ask and gets an empty answer.
    if (range.isDetached())
        return {};
    Document& document = *range.document();
    const Node* body = document.body();
    // The search stops at the body or the root. A FONT whose value for this command is empty does
    // not end it, so an outer FONT or the body still decides. The start node itself may be text,
    // which is not an element and is passed over.
    for (const Node* node = range.start().node; node && node != body; node = node->parent())
        if (const Element* element = node->asElement(); element && element->hasTag("FONT"))
            if (std::string value = fontValue(*element, command); !value.empty())
                return value;
    return bodyValue(document, command);
}

} // namespace pls::page
