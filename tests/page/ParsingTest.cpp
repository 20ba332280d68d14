/*
 * Checks the HTML parser and serializer together. Pages are parsed, written back with upper-case
 * tag and attribute names, and parsed again, and the second pass must give the same tree shape and
 * byte-identical output. Further groups cover raw-text elements whose content could end early,
 * damaged or very large input that must still parse and round-trip, bytes that are not UTF-8,
 * conversion between byte and UTF-16 offsets, and fragment parsing in a given container. Trees are
 * compared with treeShape, so attribute values, node depth and text all count.
 */
#include "CharacterData.h"
#include "Document.h"
#include "Element.h"
#include "HtmlParser.h"
#include "HtmlSerializer.h"
#include "NodePath.h"
#include "PageTestSupport.h"
#include "RawText.h"
#include "Utf8.h"

#include <gtest/gtest.h>

using namespace pls::page;
using pls::page::test::treeShape;

namespace {

// input is what gets parsed; serialized is compared with source() right after parsing.
struct PageCase {
    const char* name;
    const char* input;
    const char* serialized; // the source as written back
};

class RoundTrip : public testing::TestWithParam<PageCase> {};

// The checks run in this order: the source after parsing matches the expected text, a reparse of
// serialize() has the same tree shape, and serializing that reparse gives the same bytes, so a
// second save is stable.
TEST_P(RoundTrip, SerializesInUpperCaseAndParsesBackToTheSameTree) {
    const auto document = Document::parse(GetParam().input);
    EXPECT_EQ(document->source(), GetParam().serialized);
    const auto again = Document::parse(document->serialize());
    EXPECT_EQ(treeShape(*again), treeShape(*document));
    EXPECT_EQ(again->serialize(), document->serialize());
}

// A table without one gets TBODY. Every attribute in these rows is written in double quotes, an
// empty one as "". Comments before and after the root are dropped, while one inside HTML is kept.
// &nbsp; stays a reference but &copy; is written as the character itself, svg names keep their
// case, and the line break after </body> ends up inside BODY.
INSTANTIATE_TEST_SUITE_P(
    Pages, RoundTrip,
    testing::Values(
        PageCase{"TableGetsImpliedTbody", "<table border=1><tr><td>a</td></tr></table>",
                 "<HTML><HEAD></HEAD><BODY><TABLE "
                 "BORDER=\"1\"><TBODY><TR><TD>a</TD></TR></TBODY></TABLE></BODY></HTML>"},
        PageCase{"NestedFontAndBold",
                 "<body><font face=\"Arial\" color=#ff0000><b>Hi <font size=5>you</font></b></font>",
                 "<HTML><HEAD></HEAD><BODY><FONT FACE=\"Arial\" COLOR=\"#ff0000\"><B>Hi <FONT "
                 "SIZE=\"5\">you</FONT></B>"
                 "</FONT></BODY></HTML>"},
        PageCase{
            "ImagesWithAndWithoutAttributes", "<img><img src='rose.gif' width=20 height=\"\">",
            "<HTML><HEAD></HEAD><BODY><IMG><IMG SRC=\"rose.gif\" WIDTH=\"20\" HEIGHT=\"\"></BODY></HTML>"},
        PageCase{"CommentsAnywhere",
                 "<!--top--><html><!--in html--><body>a<!-- b -->c</body></html><!--end-->",
                 "<HTML><!--in html--><HEAD></HEAD><BODY>a<!-- b -->c</BODY></HTML>"},
        PageCase{"EntitiesAndSpecialCharacters",
                 "<p title='a \"q\" &amp; b'>1 &lt; 2 &gt; 0 &amp; &nbsp;&copy;</p>",
                 "<HTML><HEAD></HEAD><BODY><P TITLE=\"a &quot;q&quot; &amp; b\">1 &lt; 2 &gt; 0 &amp; "
                 "&nbsp;\u00a9</P>"
                 "</BODY></HTML>"},
        PageCase{"NonAsciiText", "<title>Grüße</title><p>Żółw — 🐢</p>",
                 "<HTML><HEAD><TITLE>Grüße</TITLE></HEAD><BODY><P>Żółw — 🐢</P></BODY></HTML>"},
        PageCase{"WhitespaceKept", "<body>\n  <p> a </p>\n</body>\n",
                 "<HTML><HEAD></HEAD><BODY>\n  <P> a </P>\n\n</BODY></HTML>"},
        PageCase{"PreKeepsLeadingNewline", "<pre>\n\nx</pre>",
                 "<HTML><HEAD></HEAD><BODY><PRE>\n\nx</PRE></BODY></HTML>"},
        PageCase{"ScriptAndStyleStayLiteral", "<style>b > i {}</style><script>if (a < b && c) {}</script>",
                 "<HTML><HEAD><STYLE>b > i {}</STYLE><SCRIPT>if (a < b && c) "
                 "{}</SCRIPT></HEAD><BODY></BODY></HTML>"},
        PageCase{"MisnestedTagsRepaired", "<b><p>x</b>y</p>",
                 "<HTML><HEAD></HEAD><BODY><B></B><P><B>x</B>y</P></BODY></HTML>"},
        PageCase{"SvgKeepsItsNames", "<svg viewBox='0 0 2 2'><foreignObject/></svg>",
                 "<HTML><HEAD></HEAD><BODY><svg viewBox=\"0 0 2 "
                 "2\"><foreignObject></foreignObject></svg></BODY></HTML>"},
        PageCase{"DoctypeKeptOutsideTheRoot", "<!DOCTYPE html><p>x",
                 "<HTML><HEAD></HEAD><BODY><P>x</P></BODY></HTML>"},
        PageCase{
            "ProgramOwnTemplate",
            "<HTML><HEAD><TITLE>Greeting</TITLE></HEAD><BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" "
            "style=\"font-family: Arial, Helvetica; font-size: small\"><FONT FACE=\"arial,helvetica\" SIZE=3>"
            "Happy&nbsp;Birthday</FONT><BR CLEAR=\"all\"><BR><DIV ALIGN=\"center\"><A HREF=\"Page2.html\">"
            "Next Page</A></DIV><BR><BR></BODY></HTML>",
            "<HTML><HEAD><TITLE>Greeting</TITLE></HEAD><BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" "
            "STYLE=\"font-family: Arial, Helvetica; font-size: small\"><FONT FACE=\"arial,helvetica\" "
            "SIZE=\"3\">"
            "Happy&nbsp;Birthday</FONT><BR CLEAR=\"all\"><BR><DIV ALIGN=\"center\"><A HREF=\"Page2.html\">"
            "Next Page</A></DIV><BR><BR></BODY></HTML>"},
        PageCase{
            "ProgramOwnTable",
            "<BODY><TABLE ALIGN=\"Center\" WIDTH=300 HEIGHT=100 BORDER=1 BGCOLOR=\"#FFFFCC\" "
            "CELLPADDING=5><TR>"
            "<TD ALIGN=\"Left\" VALIGN=\"Top\"><FONT FACE=\"Arial, Helvetica\" SIZE=3 "
            "COLOR=\"#000000\">&nbsp;"
            "</FONT></TD></TR></TABLE>",
            "<HTML><HEAD></HEAD><BODY><TABLE ALIGN=\"Center\" WIDTH=\"300\" HEIGHT=\"100\" BORDER=\"1\" "
            "BGCOLOR=\"#FFFFCC\" CELLPADDING=\"5\"><TBODY><TR><TD ALIGN=\"Left\" VALIGN=\"Top\"><FONT "
            "FACE=\"Arial, Helvetica\" SIZE=\"3\" COLOR=\"#000000\">&nbsp;</FONT></TD></TR></TBODY></TABLE>"
            "</BODY></HTML>"}),
    [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });

// This is the same round trip as RoundTrip, plus a check that the saved text is valid UTF-8. The
// rows hold content that could otherwise be written in a form that reads back differently.
class SettledSave : public testing::TestWithParam<PageCase> {};

// Pages whose saves used to change on every save (or that read back garbled): what a save writes parses
// back into the tree it was written from, so the next save writes the same bytes, always valid UTF-8.
TEST_P(SettledSave, WritesTextThatParsesBackToTheSameTree) {
    const auto document = Document::parse(GetParam().input);
    const std::string saved = document->serialize();
    // source() is compared before the reload, so the expected text shows how each risky construct
    // is written. In a script left inside its double escape, <! is written as <\!, and nothing
    // follows PLAINTEXT's content, since the rest of the file is its text. Controls and
    // noncharacters stay numeric references.
    EXPECT_EQ(document->source(), GetParam().serialized);
    EXPECT_TRUE(utf8::isValid(saved));
    const auto reloaded = Document::parse(saved);
    EXPECT_EQ(treeShape(*reloaded), treeShape(*document));
    EXPECT_EQ(reloaded->serialize(), saved);
}

// Out-of-range and surrogate references become U+FFFD. A carriage return given as a reference
// stays &#13;, because a raw one would be read back as a line feed. A leading byte order mark is
// no text, and a comment before the root, even one ended by --!>, leaves nothing in the output.
INSTANTIATE_TEST_SUITE_P(
    Pages, SettledSave,
    testing::Values(
        PageCase{"PlaintextWritesNoEndTags", "<p>x<PLAINTEXT>a </b> &amp;</PLAINTEXT>",
                 "<HTML><HEAD></HEAD><BODY><P>x</P><PLAINTEXT>a </b> &amp;</PLAINTEXT>"},
        PageCase{"ScriptLeftInsideItsDoubleEscapeEndsAtItsEndTag", "<script>x = '<!--<script>'; y = 1;",
                 "<HTML><HEAD><SCRIPT>x = '<\\!--<script>'; y = 1;</SCRIPT></HEAD><BODY></BODY></HTML>"},
        PageCase{"ScriptBackFromItsDoubleEscapeStaysAsItIs",
                 "<script>x = '<!--<script>'; y = 1;</script><p>after</p>",
                 "<HTML><HEAD><SCRIPT>x = '<!--<script>'; y = 1;</script><p>after</p></SCRIPT></HEAD>"
                 "<BODY></BODY></HTML>"},
        PageCase{
            "ScriptWithAClosedEscapeStaysAsItIs", "<script><!--<script></script>--></script><p>after",
            "<HTML><HEAD><SCRIPT><!--<script></script>--></SCRIPT></HEAD><BODY><P>after</P></BODY></HTML>"},
        PageCase{
            "LinkInALinkAcrossATableIsUnnestedAtOnce",
            "<A HREF=\"a\">x<TABLE><A HREF=\"b\">y</A></TABLE></A>",
            "<HTML><HEAD></HEAD><BODY><A HREF=\"a\">x</A><A HREF=\"b\">y</A><TABLE></TABLE></BODY></HTML>"},
        PageCase{"ReferenceOutOfRangeGivesReplacementCharacter", "<p>FOO&#11111111111;ZOO Grüße</p>",
                 "<HTML><HEAD></HEAD><BODY><P>FOO\uFFFDZOO Grüße</P></BODY></HTML>"},
        PageCase{"SurrogateReferences", "&#xD800;&#x110000;",
                 "<HTML><HEAD></HEAD><BODY>\uFFFD\uFFFD</BODY></HTML>"},
        PageCase{"ControlsWrittenAsReferencesThatParseBack",
                 "<p title='&#x1;'>&#x81;&#x7F;&#xFDD0;&#x9D;</p>",
                 "<HTML><HEAD></HEAD><BODY><P TITLE=\"&#x1;\">&#x81;&#x7F;&#xFDD0;&#x9D;</P></BODY></HTML>"},
        PageCase{"ReferenceToAWindows1252Character", "&#x80;&#150;",
                 "<HTML><HEAD></HEAD><BODY>€–</BODY></HTML>"},
        PageCase{"CarriageReturnKept", "<p title='a&#13;b'>c&#13;d</p>",
                 "<HTML><HEAD></HEAD><BODY><P TITLE=\"a&#13;b\">c&#13;d</P></BODY></HTML>"},
        PageCase{"ByteOrderMarkIsNoText", "\xEF\xBB\xBF<p>x</p>",
                 "<HTML><HEAD></HEAD><BODY><P>x</P></BODY></HTML>"},
        PageCase{"DoctypeWithoutSystemIdentifier",
                 "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><p><table></table>",
                 "<HTML><HEAD></HEAD><BODY><P></P><TABLE></TABLE></BODY></HTML>"},
        PageCase{"CommentThatWouldCloseEarly", "<!--a--!-->", "<HTML><HEAD></HEAD><BODY></BODY></HTML>"}),
    [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });

// element is the raw-text element's name and text its content. endsAtItsEndTag tells whether that
// content, parsed inside the element, runs right up to the element's own end tag instead of ending
// early.
struct RawTextCase {
    const char* name;
    const char* element;
    const char* text;
    bool endsAtItsEndTag;
};

class RawTextEnd : public testing::TestWithParam<RawTextCase> {};

// For text that would end early, writableRawText must give different text that does reach its end
// tag; for text that already does, it must return the text unchanged.
TEST_P(RawTextEnd, IsFoundWhereTheParserFindsIt) {
    const RawTextCase& c = GetParam();
    EXPECT_EQ(endsAtItsEndTag(c.element, c.text), c.endsAtItsEndTag);
    // What is written instead always parses back to itself.
    const std::string written = writableRawText(c.element, c.text);
    EXPECT_TRUE(endsAtItsEndTag(c.element, written)) << written;
    EXPECT_EQ(written == c.text, c.endsAtItsEndTag);
}

// An end tag matches in any case and with blanks before > (</STYLE >), but not with a longer name.
// In script text, <!-- followed by <script> enters the double-escaped state, where a </script>
// only leaves that state. A comment closed by --> before <script> starts no such state, and a
// </script> inside a plain <!-- --> still ends the script.
INSTANTIATE_TEST_SUITE_P(
    Cases, RawTextEnd,
    testing::Values(RawTextCase{"StyleText", "style", "b > i {}", true},
                    RawTextCase{"StyleHoldingItsEndTag", "style", "a</STYLE >b", false},
                    RawTextCase{"LongerNameIsNoEndTag", "style", "a</styles>", true},
                    RawTextCase{"OtherEndTagInXmp", "xmp", "</b></xmp", true},
                    RawTextCase{"ScriptInsideAComment", "script", "<!-- a", true},
                    RawTextCase{"ScriptLeftDoubleEscaped", "script", "<!--<script> a", false},
                    RawTextCase{"ScriptBackFromTheDoubleEscape", "script", "<!--<script></script> a", true},
                    RawTextCase{"ScriptCommentClosedFirst", "script", "<!-- --><script>", true},
                    RawTextCase{"ScriptEndTagInsideTheComment", "script", "<!-- </script> -->", false},
                    RawTextCase{"ScriptEndTagCutShort", "script", "<!--<script></script", false},
                    RawTextCase{"ScriptWithLessThan", "script", "if (a < b && c <!-- d) {}", true}),
    [](const testing::TestParamInfo<RawTextCase>& info) { return info.param.name; });

// Text standing directly in a table row is moved out in front of the table. When text already
// precedes the table, the moved text joins that text node, so the body has exactly three children
// in both pages.
TEST(Parsing, StrayTextInATableJoinsTheTextBeforeTheTable) {
    for (const char* page :
         {"<TABLE><TR><TD>Cell</TD>&nbsp;</TR></TABLE><FONT>Love Ann</FONT>",
          "<body>Dear <TABLE><TR><TD>Cell</TD>&nbsp;</TR>Ann</TABLE><FONT>Love Ann</FONT>"}) {
        SCOPED_TRACE(page);
        const auto document = Document::parse(page);
        const Element& body = *document->body();
        ASSERT_EQ(body.childCount(), 3u) << "text, TABLE, FONT, as the browser builds it";
        EXPECT_EQ(body.child(0)->type(), NodeType::Text);
        EXPECT_TRUE(body.child(1)->asElement()->hasTag("TABLE"));
        EXPECT_TRUE(body.child(2)->asElement()->hasTag("FONT"));
    }
}

// PLAINTEXT's text would swallow anything written after it, so once content follows it the save
// writes it as PRE with its text escaped, and the &amp; of the source comes out as &amp;amp;.
TEST(Parsing, PlaintextFollowedByContentIsWrittenAsPreformattedText) {
    auto document = Document::parse("<p>x<plaintext>a <b>&amp;\n");
    // PLAINTEXT is the last element in document order, since everything after its start tag
    // becomes its text.
    Element* plaintext = document->allElements().back();
    ASSERT_TRUE(plaintext->hasTag("PLAINTEXT"));
    plaintext->insertAdjacentHtml(AdjacentPosition::AfterEnd, "<FONT>after</FONT>");
    const std::string saved = document->serialize();
    EXPECT_NE(saved.find("<PRE>a &lt;b&gt;&amp;amp;\n</PRE><FONT>after</FONT></BODY></HTML>"),
              std::string::npos)
        << saved;
    EXPECT_EQ(Document::parse(saved)->serialize(), saved);
}

// The first character of each raw-text element's content is replaced with text holding both end
// tags and a CR LF.
TEST(Parsing, RawTextThatHoldsItsEndTagIsWrittenSoThatItStaysInside) {
    auto document = Document::parse("<style>b{}</style><xmp>x</xmp>");
    for (Element* element : document->allElements()) {
        if (element->hasTag("STYLE") || element->hasTag("XMP"))
            document->replaceText(*element->firstChild()->asCharacterData(), 0, 1, "</style></xmp>\r\n");
    }
    const std::string saved = document->serialize();
    const auto reloaded = Document::parse(saved);
    EXPECT_EQ(reloaded->serialize(), saved);
    // In the saved STYLE both end tags are written with <\/ so they no longer close it, and CR LF
    // reads back as one LF; only STYLE shows here because just the head's HTML is checked.
    EXPECT_EQ(reloaded->head()->innerHtml(), "<STYLE><\\/style><\\/xmp>\n{}</STYLE>") << saved;
}

// bytes is a std::string so rows can hold NUL bytes, with the length given explicitly where they
// do.
struct BadInput {
    const char* name;
    std::string bytes;
};

class DamagedInput : public testing::TestWithParam<BadInput> {};

// Whatever the bytes, the page parses, serializes to valid UTF-8 and survives its own round trip.
TEST_P(DamagedInput, ParsesToAPageThatSerializesToValidText) {
    // Only three things are checked: a body exists, the output has no NUL byte, and a second round
    // trip is stable. The tree itself is not compared.
    const auto document = Document::parse(GetParam().bytes);
    ASSERT_NE(document->body(), nullptr);
    const std::string text = document->serialize();
    EXPECT_EQ(text.find('\0'), std::string::npos);
    const auto again = Document::parse(text);
    EXPECT_EQ(again->serialize(), text);
}

// Builds 100000 unclosed SPAN start tags followed by text, for the DeepNesting row.
std::string deepNesting() {
    std::string html;
    for (int i = 0; i < 100000; ++i)
        html += "<span>";
    return html + "x";
}

// TenMegabytes prepends 10 * 1024 * 1024 / 16 = 655360 bytes of x to a 16-byte paragraph. The
// explicit lengths in NulBytes and NotHtmlAtAll keep embedded NUL bytes that a plain C string
// would cut off.
INSTANTIATE_TEST_SUITE_P(
    Bytes, DamagedInput,
    testing::Values(
        BadInput{"InvalidUtf8", "<p>\xff\xfe caf\xe9 \xc3<b>\xe2\x82</b>\xf0\x9f\x98"},
        BadInput{"NulBytes", std::string("<p a=\"x\0y\">a\0b</p>\0<!--\0-->", 28)},
        BadInput{"NotHtmlAtAll", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\x01\x02<<>>&&&#;", 27)},
        BadInput{"Empty", ""},
        BadInput{"TenMegabytes", std::string(10 * 1024 * 1024 / 16, 'x') + std::string("<p>ab&amp;cd</p>")},
        BadInput{"DeepNesting", deepNesting()},
        BadInput{"UnclosedEverything", "<table><tr><td><font><b><a href=\"x"}),
    [](const testing::TestParamInfo<BadInput>& info) { return info.param.name; });

// Because the bytes are not valid UTF-8, the input is read as Windows-1252, and the expected text
// shows each such byte as its character in that encoding.
TEST(Parsing, BytesThatAreNotUtf8AreReadAsWindows1252) {
    const auto document = Document::parse("<p>Gr\xfc\xdf"
                                          "e \x80 \x93q\x94</p>");
    EXPECT_EQ(document->body()->innerHtml(), "<P>Grüße € “q”</P>");
}

// aü🐢b takes 1+2+4+1 bytes and 1+1+2+1 UTF-16 units, so the byte offsets 0, 1, 3, 7 and 8 match
// the unit offsets 0, 1, 2, 4 and 5. Each pair is checked in both directions.
TEST(Parsing, OffsetsConvertBetweenUtf8AndUtf16) {
    const std::string text = "aü🐢b";
    const std::vector<std::pair<std::size_t, std::size_t>> byteAndUtf16{
        {0, 0}, {1, 1}, {3, 2}, {7, 4}, {8, 5}};
    for (const auto& [bytes, units] : byteAndUtf16) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(utf8::utf16FromByteOffset(text, bytes), units);
        EXPECT_EQ(utf8::byteOffsetFromUtf16(text, units), bytes);
    }
}

// The loop keeps the last TR and the last P in document order; the page has one of each.
TEST(Parsing, FragmentsFollowTheRulesOfTheirContainer) {
    const auto document = Document::parse("<table><tr><td>x</td></tr></table><p>y</p>");
    Element* row = nullptr;
    Element* paragraph = nullptr;
    for (Element* element : document->allElements()) {
        row = element->hasTag("TR") ? element : row;
        paragraph = element->hasTag("P") ? element : paragraph;
    }
    ASSERT_TRUE(row && paragraph);
    // Inside a row, <td>cell becomes a cell holding the text; in the paragraph below, the td tag
    // is dropped and only the text remains.
    EXPECT_EQ(serializeNodes(parseFragment(*document, "<td>cell", *row)), "<TD>cell</TD>");
    // A cell outside a row means nothing to the parser, as in a browser.
    EXPECT_EQ(serializeNodes(parseFragment(*document, "<td>cell", *paragraph)), "cell");
}

} // namespace
