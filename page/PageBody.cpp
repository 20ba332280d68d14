/*
 * Reads and writes the page-wide settings kept on BODY, mapping each setting either to a BODY
 * attribute name or to a property in BODY's STYLE attribute. The body element is looked up once,
 * at construction, and kept for every later call.
 */
#include "PageBody.h"

#include "Document.h"
#include "Element.h"
#include "InlineStyle.h"

namespace pls::page {

namespace {

// Background falls through to the return after the switch, which also covers any value outside the
// enum.
std::string_view attributeName(BodyAttribute which) {
    switch (which) {
    case BodyAttribute::TextColour:
        return "text";
    case BodyAttribute::LinkColour:
        return "link";
    case BodyAttribute::ActiveLinkColour:
        return "alink";
    case BodyAttribute::VisitedLinkColour:
        return "vlink";
    case BodyAttribute::Background:
        break;
    }
    return "background";
}

std::string_view propertyName(BodyStyle which) {
    switch (which) {
    case BodyStyle::FontFamily:
        return "font-family";
    case BodyStyle::FontSize:
        return "font-size";
    case BodyStyle::TextAlign:
        break;
    }
    return "text-align";
}

} // namespace

PageBody::PageBody(Document& document) : body_(document.body()) {}

std::string PageBody::attribute(BodyAttribute which) const {
    return body_ ? body_->attributeOrEmpty(attributeName(which)) : std::string();
}

void PageBody::setAttribute(BodyAttribute which, std::string_view value) {
    if (!body_)
        return;
    // An empty value removes the attribute instead of leaving an empty one.
    if (value.empty())
        body_->removeAttribute(attributeName(which));
    else
        body_->setAttribute(attributeName(which), value);
}

std::string PageBody::style(BodyStyle which) const {
    return body_ ? InlineStyle(body_->attributeOrEmpty("style")).value(propertyName(which)) : std::string();
}

// STYLE is read, changed and written back whole, so the other declarations survive; when the last
// declaration goes, the attribute is removed rather than left empty.
void PageBody::setStyle(BodyStyle which, std::string_view value) {
    if (!body_)
        return;
    InlineStyle style(body_->attributeOrEmpty("style"));
    style.setValue(propertyName(which), value);
    if (style.text().empty())
        body_->removeAttribute("style");
    else
        body_->setAttribute("style", style.text());
}

} // namespace pls::page
