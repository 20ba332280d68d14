#include "SingleFileCard.h"

#include "ArrivalCheck.h"
#include "Document.h"
#include "Element.h"
#include "InlineStyle.h"
#include "MarkupText.h"
#include "ModFileOps.h"
#include "NextPageLinks.h"
#include "PageFileOutput.h"
#include "PageReferences.h"
#include "SaveTarget.h"

#include <QHash>
#include <QMimeDatabase>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <vector>

namespace {

using pls::page::Document;
using pls::page::Element;

// Nothing the card shows may come from outside it, and no script of a page runs (the editor runs none
// either); a browser that follows this never asks the network or the disk for anything.
constexpr const char* kPolicy =
    "default-src 'none'; img-src data:; media-src data:; style-src 'unsafe-inline'; font-src data:";

// Each page is exactly one window high, so a Next Page link shows the next page and nothing of the one
// before. The document's own scroll bar is hidden, so that a page is as wide as in the editor's view.
constexpr const char* kCardStyle =
    "html{scrollbar-width:none}html::-webkit-scrollbar,body::-webkit-scrollbar{display:none}"
    "body{margin:0;padding:0}"
    "table.page{width:100%;height:100vh;border:0;border-collapse:collapse;border-spacing:0;table-layout:"
    "fixed}"
    "td.page{vertical-align:top;padding:8px;overflow-wrap:anywhere}"
    // A phone's narrow screen shrinks what is wider than it instead of scrolling sideways.
    "td.page img{max-width:100%;height:auto}td.page table{max-width:100%}"
    "p.made{margin:0;padding:12px;font:12px sans-serif;text-align:center;color:#777;background:#fff}";

// The faces of the font boxes where the recipient has them, else the free look-alikes that the editor shows.
constexpr const char* kLookAlikes[][3] = {
    {"Comic Sans MS", "Comic Neue Regular", "Comic Neue Bold"},
    {"Verdana", "DejaVu Sans", "DejaVu Sans Bold"},
    {"Tahoma", "DejaVu Sans", "DejaVu Sans Bold"},
};

QByteArray FontFaces() {
    QByteArray css;
    for (const auto& face : kLookAlikes) {
        for (int bold = 0; bold < 2; ++bold)
            css += QByteArray("@font-face{font-family:\"") + face[0] + "\";src:local(\"" + face[0] +
                   (bold ? " Bold" : "") + "\"),local(\"" + face[1 + bold] +
                   "\");font-weight:" + (bold ? "bold" : "normal") + "}";
    }
    return css;
}

// A colour as a style sheet takes it: the page's "FF0000" needs its "#"; anything but letters, digits and "#"
// is dropped, so a value cannot reach past its declaration.
std::string CssColour(const std::string& value) {
    std::string colour;
    for (char c : value)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '#')
            colour += c;
    const bool bareHex = colour.size() == 6 && std::all_of(colour.begin(), colour.end(), [](char c) {
                             return std::isxdigit(static_cast<unsigned char>(c));
                         });
    return bareHex ? "#" + colour : colour;
}

// The project's pictures (and other files a page names) as data: addresses, each file read once.
class DataFiles : public CardFiles {
public:
    explicit DataFiles(const QString& folder) : folder_(folder) {}

    QByteArray Address(const QString& name) override {
        const auto known = urls_.constFind(name);
        if (known != urls_.constEnd())
            return *known;
        const FileText file = ReadWholeFile(folder_ + '/' + name);
        if (file.missing || name.isEmpty())
            return {};
        const QByteArray type = mimeTypes_.mimeTypeForFileNameAndData(name, file.text).name().toUtf8();
        return urls_[name] = "data:" + type + ";base64," + file.text.toBase64();
    }

    QByteArray Policy() const override { return kPolicy; }
    WebPictures Web() const override { return WebPictures::LeftOut; }

private:
    QString folder_;
    QMimeDatabase mimeTypes_;
    QHash<QString, QByteArray> urls_;
};

// Every picture of the card becomes the file itself; one that the card does not hold is dropped, so nothing
// is asked of the network or the disk. The page has been read through ReadCardPage: nothing else it names
// is a file.
void EmbedReferences(Document& page, CardFiles& files) {
    for (const pls::page::PageReference& reference : pls::page::pageReferences(page)) {
        if (reference.reference.kind != pls::page::ReferenceKind::CardFile)
            continue;
        const QByteArray url = files.Address(QString::fromStdString(reference.reference.name));
        if (url.isEmpty())
            page.removeAttribute(*reference.element, reference.attribute);
        else
            page.setAttribute(*reference.element, reference.attribute, url.toStdString());
    }
}

// Links to a page of the project jump to that page inside the card.
void LinkPagesInside(Document& page, int pageCount) {
    const std::vector<Element*> elements = page.allElements();
    for (Element* element : elements) {
        if (!element->hasTag("A"))
            continue;
        const QString target = QString::fromStdString(element->attributeOrEmpty("href"));
        for (int number = 1; number <= pageCount; ++number) {
            if (target.compare(PageFileName(number), Qt::CaseInsensitive) == 0)
                page.setAttribute(*element, "href", ("#" + CardPageId(number)).toStdString());
        }
    }
}

// The body's look moves to the page's cell: its colours, background picture, font, alignment and margin.
QByteArray CellStyle(const Element& body) {
    pls::page::InlineStyle style(body.attributeOrEmpty("style"));
    const std::string margin = style.value("margin");
    style.setValue("margin", "");
    std::string css = margin.empty() ? std::string() : "padding:" + margin + ";";
    if (const std::string colour = CssColour(body.attributeOrEmpty("bgcolor")); !colour.empty())
        css += "background-color:" + colour + ";";
    // Embedded by now, or dropped.
    if (const std::string picture = body.attributeOrEmpty("background"); !picture.empty())
        css += "background-image:url(" + picture + ");";
    if (const std::string colour = CssColour(body.attributeOrEmpty("text")); !colour.empty())
        css += "color:" + colour + ";";
    return QByteArray::fromStdString(
        pls::page::escaped(css + style.text(), pls::page::EscapeMode::Attribute));
}

QByteArray LinkColours(const Element& body, int number) {
    QByteArray css;
    const std::pair<const char*, const char*> states[] = {
        {"link", ":link"}, {"vlink", ":visited"}, {"alink", ":active"}};
    for (const auto& [attribute, state] : states) {
        const std::string colour = CssColour(body.attributeOrEmpty(attribute));
        if (!colour.empty())
            css += "#" + CardPageId(number).toUtf8() + " a" + state + "{color:" + colour.c_str() + "}";
    }
    return css;
}

struct PageTable {
    QByteArray table;
    QByteArray css;
    std::string title;
    LeftOut leftOut;
};

std::optional<PageTable> MakePageTable(const AppState& state, int number, int pageCount, CardFiles& files,
                                       NextPageLinks links) {
    const QString pageFile = state.ProjectFolder + '/' + PageFileName(number);
    const CardPage repaired = ReadCardPageFile(pageFile, files.Web());
    if (repaired.html.isEmpty())
        return std::nullopt;
    const QByteArray linked = links == NextPageLinks::Added
                                  ? AddNextPageLink(state, pageFile, repaired.html, pageCount)
                                  : repaired.html;
    const auto page = Document::parse(std::string_view(linked.constData(), std::size_t(linked.size())));
    const Element* body = page->body();
    if (!body)
        return std::nullopt;
    EmbedReferences(*page, files);
    LinkPagesInside(*page, pageCount);
    const QByteArray id = CardPageId(number).toUtf8();
    PageTable card;
    card.leftOut = repaired.leftOut;
    card.table = "<TABLE CLASS=\"page\" ID=\"" + id + "\"><TR><TD CLASS=\"page\" STYLE=\"" +
                 CellStyle(*body) + "\">" + QByteArray::fromStdString(body->innerHtml()) +
                 "</TD></TR></TABLE>\n";
    card.css = LinkColours(*body, number);
    card.title = page->title();
    return card;
}

int CountPageFiles(const QString& projectFolder) {
    int count = 0;
    while (FileExists(projectFolder + '/' + PageFileName(count + 1)))
        ++count;
    return count;
}

} // namespace

QString CardPageId(int number) {
    return QStringLiteral("page-%1").arg(number);
}

QByteArray SingleFileCardHtml(const AppState& state) {
    DataFiles files(state.ProjectFolder);
    return SingleFileCardHtml(state, files);
}

CardParts SingleFileCardParts(const AppState& state, CardFiles& files, NextPageLinks links) {
    const int pageCount = CountPageFiles(state.ProjectFolder);
    CardParts parts{QByteArray(kCardStyle) + FontFaces(), {}, {}, {}};
    for (int number = 1; number <= pageCount; ++number) {
        const std::optional<PageTable> page = MakePageTable(state, number, pageCount, files, links);
        if (!page)
            continue;
        parts.pages << page->table;
        parts.css += page->css;
        parts.leftOut.Add(page->leftOut);
        if (parts.title.isEmpty())
            parts.title = QString::fromStdString(page->title);
    }
    return parts;
}

QByteArray SingleFileCardHtml(const AppState& state, CardFiles& files) {
    const CardParts parts = SingleFileCardParts(state, files, NextPageLinks::Added);
    if (parts.pages.isEmpty())
        return {};
    // No doctype: the pages render in quirks mode in the editor, and so they do here.
    const QByteArray policy = files.Policy();
    return "<HTML><HEAD>\n<META CHARSET=\"utf-8\">\n"
           "<META NAME=\"viewport\" CONTENT=\"width=device-width, initial-scale=1\">\n" +
           (policy.isEmpty() ? QByteArray()
                             : "<META HTTP-EQUIV=\"Content-Security-Policy\" CONTENT=\"" + policy + "\">\n") +
           "<META NAME=\"generator\" CONTENT=\"Pageloft Studio\">\n<TITLE>" +
           EscapedMarkup(parts.title, pls::page::EscapeMode::Text).toUtf8() + "</TITLE>\n<STYLE>" +
           parts.css + "</STYLE>\n</HEAD><BODY>\n" + parts.pages.join() + "<P CLASS=\"made\">" +
           kMadeWithLine.toUtf8() + "</P>\n</BODY></HTML>\n";
}

CardOutcome WriteSingleFileCard(const AppState& state, const QString& target) {
    const QByteArray html = SingleFileCardHtml(state);
    if (html.isEmpty())
        return {CardResult::NoPages};
    if (!WriteTextFile(target, html))
        return {CardResult::WriteFailed};
    return {CardResult::Written, html.size()};
}

CardOutcome SaveSingleFileCard(const AppState& state, Dialogs& dialogs, QWidget* owner) {
    const CardCheck check = CheckCardPages(state.ProjectFolder, WebPictures::LeftOut);
    const QStringList& missing = check.missing;
    if (!missing.isEmpty() &&
        dialogs.MessageBox("These pictures are missing and will not show: " + missing.join(", ") +
                               ".\n\nSave the card anyway?",
                           MessageButtons::YesNo, MessageIcon::Warning) != MessageAnswer::Yes)
        return {CardResult::Cancelled};
    if (!AgreesToLeaveOut(dialogs, check.leftOut))
        return {CardResult::Cancelled};
    const QString target =
        ChooseSaveTarget(dialogs, owner, "Save as Single-File Card", "Web page(*.html)", "*.html", "html");
    if (target.isEmpty())
        return {CardResult::Cancelled};
    const CardOutcome outcome = WriteSingleFileCard(state, target);
    switch (outcome.result) {
    case CardResult::Cancelled:
        break;
    case CardResult::Written:
        dialogs.MessageBox("Single-file card saved:\n" + target +
                               "\nSize of file is: " + SizeForPeople(outcome.size) +
                               ".\nIt opens in any web browser, on phones too, and can be sent as an e-mail "
                               "attachment.",
                           MessageButtons::Ok, MessageIcon::Information);
        break;
    case CardResult::NoPages:
        dialogs.MessageBox("The project has no page that could be read, so no card was saved.",
                           MessageButtons::Ok, MessageIcon::Information);
        break;
    case CardResult::WriteFailed:
        dialogs.MessageBox("The card could not be written to " + target +
                               ". Nothing was changed there; choose another folder or make room on the disk.",
                           MessageButtons::Ok, MessageIcon::Warning);
        break;
    }
    return outcome;
}
