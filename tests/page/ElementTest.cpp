/*
 * Tests for the page tree's elements and document: the order and index of elements, their
 * children, attributes, outer and inner HTML, adjacent insertion, the title and body settings, and
 * node paths. Each test builds a page from HTML with the support helpers, changes it through
 * Element, Document, PageBody or TextRange, and compares the serialized body. The expected strings
 * show that output tags and attribute names come out in upper case, with quoted and escaped
 * values. The last two tests repeat the steps the edit surface takes to move or copy a whole
 * element.
 */
#include "Element.h"

#include "NodePath.h"
#include "PageBody.h"
#include "PageTestSupport.h"
#include "TextRange.h"

#include <gtest/gtest.h>

using namespace pls::page;
using pls::page::test::bodyHtml;
using pls::page::test::firstElement;
using pls::page::test::page;

namespace {

// Joins the tag names with single spaces, so an empty vector gives an empty string and a mismatch
// shows the whole order in the failure message.
std::string tagList(const std::vector<Element*>& elements) {
    std::string list;
    for (const Element* element : elements)
        list += (list.empty() ? "" : " ") + element->tagName();
    return list;
}

TEST(Element, AllElementsFollowDocumentOrderAndGiveTheSourceIndex) {
    auto document = page("<font><b>x</b></font><table><tr><td><img></td></tr></table>");
    // The list includes HEAD, TITLE and TBODY, which the given HTML never writes, so sourceIndex
    // counts elements the parser adds as well.
    EXPECT_EQ(tagList(document->allElements()), "HTML HEAD TITLE BODY FONT B TABLE TBODY TR TD IMG");
    Element* image = &firstElement(*document, "img");
    // Counting from HTML at 0 in the list above gives HEAD 1, TITLE 2, BODY 3, FONT 4, B 5, TABLE
    // 6, TBODY 7, TR 8, TD 9 and IMG 10, and index 11 lies past the last element.
    EXPECT_EQ(image->sourceIndex(), 10u);
    EXPECT_EQ(document->elementAt(10), image);
    EXPECT_EQ(document->elementAt(11), nullptr);
    // The index follows changes of the page.
    firstElement(*document, "FONT").insertAdjacentHtml(AdjacentPosition::BeforeBegin, "<br>");
    // One BR inserted before FONT shifts each later element by one, so the same IMG now reports
    // 11.
    EXPECT_EQ(image->sourceIndex(), 11u);
}

TEST(Element, ChildrenAndDescendantsListElementsOnly) {
    auto document = page("<font>a<b>b<i>c</i></b><img>d</font>");
    Element* font = &firstElement(*document, "FONT");
    EXPECT_EQ(tagList(font->children()), "B IMG");
    EXPECT_EQ(tagList(font->descendants()), "B I IMG");
    EXPECT_EQ(font->children()[0]->parentElement(), font);
}

TEST(Element, AttributesMatchWithoutCaseAndKeepTheirOrder) {
    auto document = page("<img src=\"a.gif\" Width=10>");
    Element* image = &firstElement(*document, "IMG");
    EXPECT_EQ(image->tagName(), "IMG");
    EXPECT_EQ(image->attribute("WIDTH"), "10");
    EXPECT_EQ(image->attribute("height"), std::nullopt);
    image->setAttribute("SRC", "b.gif");
    image->setAttribute("Height", "5 \"px\"");
    // SRC keeps its first place after being set again, the new HEIGHT goes last, names are written
    // in upper case, and the double quotes in the value become &quot;.
    EXPECT_EQ(image->outerHtml(), "<IMG SRC=\"b.gif\" WIDTH=\"10\" HEIGHT=\"5 &quot;px&quot;\">");
    EXPECT_EQ(image->removeAttribute("width"), DomResult::Ok);
    // Removing a missing attribute is reported as NothingToDo and not as an error.
    EXPECT_EQ(image->removeAttribute("width"), DomResult::NothingToDo);
    EXPECT_EQ(image->outerHtml(), "<IMG SRC=\"b.gif\" HEIGHT=\"5 &quot;px&quot;\">");
}

// name labels the generated test, where is passed to adjacentPositionFromName, and expected is the
// body HTML after the insert.
struct AdjacentCase {
    const char* name;
    const char* where;
    const char* expected;
};

class InsertAdjacent : public testing::TestWithParam<AdjacentCase> {};

TEST_P(InsertAdjacent, PutsTheHtmlAtThePositionAndJoinsText) {
    auto document = page("a<font color=red>b</font>c");
    // The instances spell the position in mixed, lower and upper case, so the name lookup is
    // checked to ignore case.
    const auto where = adjacentPositionFromName(GetParam().where);
    ASSERT_TRUE(where.has_value());
    EXPECT_EQ(firstElement(*document, "FONT").insertAdjacentHtml(*where, "x<img>y"), DomResult::Ok);
    EXPECT_EQ(bodyHtml(*document), GetParam().expected);
    // Text that meets text is one node, as the parser would make it.
    const auto again = Document::parse(document->serialize());
    EXPECT_EQ(again->body()->childCount(), document->body()->childCount());
}

INSTANTIATE_TEST_SUITE_P(
    Positions, InsertAdjacent,
    testing::Values(AdjacentCase{"BeforeBegin", "BeforeBegin", "ax<IMG>y<FONT COLOR=\"red\">b</FONT>c"},
                    AdjacentCase{"AfterBegin", "afterbegin", "a<FONT COLOR=\"red\">x<IMG>yb</FONT>c"},
                    AdjacentCase{"BeforeEnd", "BeforeEnd", "a<FONT COLOR=\"red\">bx<IMG>y</FONT>c"},
                    AdjacentCase{"AfterEnd", "AFTEREND", "a<FONT COLOR=\"red\">b</FONT>x<IMG>yc"}),
    [](const testing::TestParamInfo<AdjacentCase>& info) { return info.param.name; });

TEST(Element, InsertAdjacentRefusesWhatBreaksTheTree) {
    auto document = page("<img>");
    EXPECT_FALSE(adjacentPositionFromName("Inside").has_value());
    // An IMG takes no content, so HTML cannot go inside it.
    EXPECT_EQ(firstElement(*document, "IMG").insertAdjacentHtml(AdjacentPosition::AfterBegin, "x"),
              DomResult::NotAllowed);
    // The root HTML element cannot have a sibling after it; the body check below shows that
    // neither refused call changed the page.
    EXPECT_EQ(document->documentElement()->insertAdjacentHtml(AdjacentPosition::AfterEnd, "x"),
              DomResult::NotAllowed);
    EXPECT_EQ(bodyHtml(*document), "<IMG>");
}

TEST(Element, InsertedHtmlIsParsedInItsContainer) {
    auto document = page("<table><tr><td>a</td></tr></table>");
    // The inserted "<td>" is parsed as a cell within its row rather than at body level, so it
    // lands beside the first TD.
    firstElement(*document, "TD").insertAdjacentHtml(AdjacentPosition::AfterEnd, "<td>b</td>");
    EXPECT_EQ(bodyHtml(*document), "<TABLE><TBODY><TR><TD>a</TD><TD>b</TD></TR></TBODY></TABLE>");
}

TEST(Element, EmptyOuterHtmlRemovesTheElementAndJoinsTheTextAround) {
    auto document = page("a<font>b</font>c");
    EXPECT_EQ(firstElement(*document, "FONT").setOuterHtml(""), DomResult::Ok);
    EXPECT_EQ(bodyHtml(*document), "ac");
    // With FONT gone, "a" and "c" are merged into one text node, so BODY is left with a single
    // child.
    EXPECT_EQ(document->body()->childCount(), 1u);
}

TEST(Element, OuterAndInnerHtmlReadAndReplace) {
    auto document = page("<font face=Arial>b<i>c</i></font>");
    Element* font = &firstElement(*document, "FONT");
    EXPECT_EQ(font->outerHtml(), "<FONT FACE=\"Arial\">b<I>c</I></FONT>");
    EXPECT_EQ(font->innerHtml(), "b<I>c</I>");
    font->setInnerHtml("<b>new</b>");
    EXPECT_EQ(bodyHtml(*document), "<FONT FACE=\"Arial\"><B>new</B></FONT>");
    firstElement(*document, "FONT").setOuterHtml("<img src=x.gif>");
    EXPECT_EQ(bodyHtml(*document), "<IMG SRC=\"x.gif\">");
}

TEST(Document, TitleIsReadAndWrittenAndMadeWhenMissing) {
    auto document = page("x");
    // The page helper gives its documents the title "Card".
    EXPECT_EQ(document->title(), "Card");
    document->setTitle("Happy <day>");
    // The title text is escaped when written, so "<day>" stays text.
    EXPECT_EQ(document->head()->innerHtml(), "<TITLE>Happy &lt;day&gt;</TITLE>");
    auto bare = Document::parse("<p>x");
    EXPECT_EQ(bare->title(), "");
    // A page parsed with no TITLE reads an empty title, and setting one creates the element.
    bare->setTitle("New");
    EXPECT_EQ(bare->title(), "New");
}

TEST(Document, BodyPropertiesLiveOnTheBodyElement) {
    auto document = page("x");
    PageBody body(*document);
    body.setAttribute(BodyAttribute::TextColour, "#000000");
    body.setAttribute(BodyAttribute::LinkColour, "#0000FF");
    body.setAttribute(BodyAttribute::ActiveLinkColour, "#0000FF");
    body.setAttribute(BodyAttribute::Background, "sea_view.jpg");
    body.setStyle(BodyStyle::FontSize, "small");
    body.setStyle(BodyStyle::FontFamily, "Arial, Helvetica");
    // Setting font-size a second time changes the value where it stands, so it stays first in
    // STYLE ahead of font-family.
    body.setStyle(BodyStyle::FontSize, "x-small");
    body.setStyle(BodyStyle::TextAlign, "Center");
    // The background colour is set through Document but is stored as BGCOLOR on BODY, after the
    // attributes set before it.
    document->setBackgroundColor("#FFFFCC");
    EXPECT_EQ(
        document->body()->outerHtml(),
        "<BODY TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#0000FF\" BACKGROUND=\"sea_view.jpg\" "
        "STYLE=\"font-size: x-small; font-family: Arial, Helvetica; text-align: Center\" BGCOLOR=\"#FFFFCC\">"
        "x</BODY>");
    EXPECT_EQ(body.style(BodyStyle::FontFamily), "Arial, Helvetica");
    EXPECT_EQ(body.attribute(BodyAttribute::Background), "sea_view.jpg");
    EXPECT_EQ(document->backgroundColor(), "#FFFFCC");
    // Setting an attribute or a style to an empty string is read back afterwards as an empty
    // value.
    body.setAttribute(BodyAttribute::Background, "");
    body.setStyle(BodyStyle::FontSize, "");
    EXPECT_EQ(body.attribute(BodyAttribute::Background), "");
    EXPECT_EQ(body.style(BodyStyle::FontSize), "");
}

TEST(Document, StyleOfAPageIsReadWhateverItsSpelling) {
    // The style is read whatever the case of the property name, with or without spaces after
    // colons, and with a trailing semicolon; quotes within a value are kept.
    auto document = Document::parse("<body style='TEXT-ALIGN:center;font-family:\"Comic Sans MS\";'>x");
    PageBody body(*document);
    EXPECT_EQ(body.style(BodyStyle::TextAlign), "center");
    EXPECT_EQ(body.style(BodyStyle::FontFamily), "\"Comic Sans MS\"");
    EXPECT_EQ(body.style(BodyStyle::FontSize), "");
}

TEST(NodePath, LeadsFromTheDocumentToTheNodeAndBack) {
    auto document = Document::parse("<!DOCTYPE html><p>a<b>c</b></p>");
    Element* bold = &firstElement(*document, "B");
    const NodePath path = pathOf(*bold->firstChild());
    // Each number indexes a child: 1 is HTML after the doctype, 1 is BODY after HEAD, 0 is P, 1 is
    // B after the text "a", and 0 is B's text.
    EXPECT_EQ(path, (NodePath{1, 1, 0, 1, 0}));
    EXPECT_EQ(nodeAtPath(*document, path), bold->firstChild());
    // HTML has only two children, so index 7 gives nullptr instead of failing.
    EXPECT_EQ(nodeAtPath(*document, {1, 7}), nullptr);
}

} // namespace

namespace {

// The edit surface moves a selected text block past the next one: take its outer HTML, empty its text
// range, insert the HTML after the other block.
TEST(ElementMoves, ASelectedBlockSwapsWithTheNextOne) {
    auto document = page("<font color=red>one</font> <font color=blue>two</font>");
    Element& first = firstElement(*document, "FONT");
    const std::size_t index = first.sourceIndex();
    // The first FONT holds only text, so the element right after it in document order is the
    // second FONT.
    Element* target = document->elementAt(index + 1);
    // The HTML must be taken before the range removes the element.
    const std::string html = first.outerHtml();
    TextRange range(*document);
    range.moveToElementText(first);
    // Pasting empty HTML over an element's text removes the FONT element itself, leaving the space
    // that separated the two blocks.
    range.pasteHtml("");
    target->insertAdjacentHtml(AdjacentPosition::AfterEnd, html);
    EXPECT_EQ(bodyHtml(*document), " <FONT COLOR=\"blue\">two</FONT><FONT COLOR=\"red\">one</FONT>");
}

TEST(ElementMoves, CopiedElementHtmlRecreatesTheElement) {
    auto document = page("a<img src=rose.gif width=20>b");
    TextRange range(*document);
    range.moveToElementText(firstElement(*document, "IMG"));
    // The HTML of a range set to an IMG's element text is the IMG's own markup, so it can be
    // inserted again after the element is removed.
    const std::string clip = range.htmlText();
    firstElement(*document, "IMG").setOuterHtml("");
    EXPECT_EQ(bodyHtml(*document), "ab");
    document->body()->insertAdjacentHtml(AdjacentPosition::BeforeEnd, clip);
    EXPECT_EQ(bodyHtml(*document), "ab<IMG SRC=\"rose.gif\" WIDTH=\"20\">");
}

} // namespace
