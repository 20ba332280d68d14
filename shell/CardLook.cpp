/*
 * Gives a new page the card's look: both pages are parsed, every attribute of the card's BODY is
 * set on the template's body, and the template is written back out.
 */
#include "CardLook.h"

#include "Document.h"
#include "Element.h"

#include <string_view>

namespace {

std::unique_ptr<pls::page::Document> Parse(const QByteArray& bytes) {
    return pls::page::Document::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace

QByteArray PageInTheCardsLook(const QByteArray& blankPage, const QByteArray& cardPage) {
    const auto card = Parse(cardPage);
    const auto page = Parse(blankPage);
    const pls::page::Element* cardBody = card->body();
    pls::page::Element* body = page->body();
    // A missing body on either page, or a card body with no attributes, gives an empty result, so
    // the caller knows nothing was copied.
    if (!cardBody || !body || cardBody->attributes().empty())
        return {};
    for (const pls::page::Attribute& attribute : cardBody->attributes())
        page->setAttribute(*body, attribute.name, attribute.value);
    return QByteArray::fromStdString(page->source());
}
