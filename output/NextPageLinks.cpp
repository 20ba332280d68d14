/*
 * Adds the Next Page link to a card page unless it is the last page or already holds a link with
 * the current text. For that check, both the page and the link text first go through the page
 * model, so they are in the same written form. The link itself is inserted into the page's own
 * bytes before "</BODY>".
 */
#include "NextPageLinks.h"

#include "Document.h"
#include "Element.h"
#include "ModFileOps.h"
#include "NumberedTexts.h"

#include <algorithm>
#include <optional>

namespace {

using pls::page::Document;
using pls::page::Element;

// Page 1 is wgcard.html, page N is PageN.html; other names have no number.
std::optional<int> PageNumberOf(const QString& pageFile) {
    const QString name = FileNameOf(pageFile);
    if (name.endsWith("d.html"))
        return 1;
    if (!name.startsWith("Page") || !name.endsWith(".html"))
        return std::nullopt;
    bool ok = false;
    // The digits between "Page" and ".html": for Page12.html, mid(4, 12 - 9) gives "12".
    const QString digits = name.mid(4, name.size() - 9);
    const int number = digits.toInt(&ok);
    // toInt alone would also accept a sign, as in Page-1.html, so every character must be a digit
    // as well.
    const bool allDigits =
        !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
    return ok && allDigits ? std::optional<int>(number) : std::nullopt;
}

QByteArray NextPageLink(const AppState& state, int nextPage) {
    return (state.ClearAllBreak + "<BR>" + QString::fromUtf8(NumberedText(135).data()) + "Page" +
            QString::number(nextPage) + ".html" + state.QuoteChar + ">" + state.NextPageLinkText() +
            "</A></FONT></DIV><BR><BR>")
        .toUtf8();
}

// The link text is HTML of the user's; the page holds it as the page model writes it.
QByteArray AsPageWritesIt(const QString& linkText) {
    // The text is parsed inside an A element and that element's inner HTML is taken back; with no
    // A found the result is empty.
    const QByteArray html = ("<A>" + linkText + "</A>").toUtf8();
    const auto page = Document::parse(std::string_view(html.constData(), std::size_t(html.size())));
    for (const Element* element : page->allElements()) {
        if (element->hasTag("A"))
            return QByteArray::fromStdString(element->innerHtml());
    }
    return {};
}

} // namespace

QByteArray AddNextPageLink(const AppState& state, const QString& pageFile, const QByteArray& pageText,
                           int pageCount) {
    const QByteArray upper = pageText.toUpper();
    const QByteArray page = QByteArray::fromStdString(
        Document::parse(std::string_view(pageText.constData(), std::size_t(pageText.size())))->source());
    if (page.toUpper().contains((AsPageWritesIt(state.NextPageLinkText()) + "</A>").toUpper()))
        return pageText;
    // The upper-case copy has the same length as the page, so its index also serves for inserting
    // into pageText.
    const qsizetype bodyEnd = upper.indexOf("</BODY>");
    if (bodyEnd < 0)
        return pageText;
    const std::optional<int> number = PageNumberOf(pageFile);
    // The last page, or a file with no page number, gets no link; page N links to N + 1.
    if (!number || *number >= pageCount)
        return pageText;
    QByteArray linked = pageText;
    return linked.insert(bodyEnd, NextPageLink(state, *number + 1));
}
