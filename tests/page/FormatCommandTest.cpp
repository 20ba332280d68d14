/*
 * Tests for the formatting commands applied to a selection and for the values read back at a
 * caret. A page string marks the selection with square brackets or the caret with a bar;
 * markedRange turns that mark into a TextRange, and bodyHtml shows the body without it.
 * execCommand wraps the selected text in FONT, B, I, U or A elements, adds settings to a FONT it
 * spans exactly, and removes a style that already covers all the text. queryCommandValue looks up
 * nested fonts first, then the body, then fixed defaults.
 */
#include "FormatCommand.h"

#include "CommandQuery.h"
#include "PageTestSupport.h"

#include <gtest/gtest.h>

using namespace pls::page;
using namespace pls::page::test;

namespace {

// command is a name given to formatCommandFromName, and value is the colour, face, size or link
// target, empty for the style toggles.
struct CommandCase {
    const char* name;
    const char* page;
    const char* command;
    const char* value;
    const char* expected;
};

class Command : public testing::TestWithParam<CommandCase> {};

TEST_P(Command, FormatsTheSelectedText) {
    auto document = page(GetParam().page);
    TextRange range = markedRange(*document);
    const auto command = formatCommandFromName(GetParam().command);
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(execCommand(range, *command, GetParam().value), DomResult::Ok);
    EXPECT_EQ(bodyHtml(*document), GetParam().expected);
    // Serializing, parsing and serializing again must give the same text, so the command leaves no
    // adjacent text nodes or other structure a parse would change.
    EXPECT_EQ(Document::parse(document->serialize())->serialize(), document->serialize());
}

// The cases show that a FONT spanned exactly takes the new attribute, that a selection across
// elements or blocks is wrapped piece by piece inside each, and that removing a style splits its
// element around the selection.
INSTANTIATE_TEST_SUITE_P(
    Cases, Command,
    testing::Values(
        CommandCase{"ForeColorInOneText", "a[bc]d", "ForeColor", "#FF0000",
                    "a<FONT COLOR=\"#FF0000\">bc</FONT>d"},
        CommandCase{"ForeColorAcrossTwoElements", "<b>a[b</b><i>c]d</i>", "ForeColor", "#FF0000",
                    "<B>a<FONT COLOR=\"#FF0000\">b</FONT></B><I><FONT COLOR=\"#FF0000\">c</FONT>d</I>"},
        CommandCase{"ForeColorOnExactlyOneFont", "<font size=3>[ab]</font>", "ForeColor", "#FF0000",
                    "<FONT SIZE=\"3\" COLOR=\"#FF0000\">ab</FONT>"},
        CommandCase{"FontSpannedFromOutside", "x[<font size=3>ab</font>]y", "FontName", "Tahoma",
                    "x<FONT SIZE=\"3\" FACE=\"Tahoma\">ab</FONT>y"},
        CommandCase{"BackColorAsStyle", "a[b]c", "BackColor", "#FFFF00",
                    "a<FONT STYLE=\"background-color: #FFFF00\">b</FONT>c"},
        CommandCase{"BackColorOnExactlyOneFont", "<font color=red style='margin: 0'>[ab]</font>", "BackColor",
                    "#FFFF00",
                    "<FONT COLOR=\"red\" STYLE=\"margin: 0; background-color: #FFFF00\">ab</FONT>"},
        CommandCase{"FontNameAcrossBlocks", "<p>a[b</p><p>c]d</p>", "FontName", "Arial",
                    "<P>a<FONT FACE=\"Arial\">b</FONT></P><P><FONT FACE=\"Arial\">c</FONT>d</P>"},
        CommandCase{
            "FontSizeInTableCells", "<table><tr><td>[a</td><td>b]</td></tr></table>", "FontSize", "5",
            "<TABLE><TBODY><TR><TD><FONT SIZE=\"5\">a</FONT></TD><TD><FONT SIZE=\"5\">b</FONT></TD></TR>"
            "</TBODY></TABLE>"},
        CommandCase{"NestedSameSettingGoes", "[a<font color=blue>b</font><font color=blue size=2>c</font>]",
                    "ForeColor", "#FF0000", "<FONT COLOR=\"#FF0000\">ab<FONT SIZE=\"2\">c</FONT></FONT>"},
        CommandCase{"BoldWraps", "a[bc]d", "Bold", "", "a<B>bc</B>d"},
        CommandCase{"BoldAcrossPartlyBoldText", "[a<b>b</b>]c", "Bold", "", "<B>ab</B>c"},
        CommandCase{"BoldRemovedInsideBold", "<b>a[bc]d</b>", "Bold", "", "<B>a</B>bc<B>d</B>"},
        CommandCase{"BoldRemovedForWholeBold", "x[<b>abc</b>]", "Bold", "", "xabc"},
        CommandCase{"StrongRemoved", "<font><strong>[ab]</strong></font>", "Bold", "", "<FONT>ab</FONT>"},
        CommandCase{"NestedBoldRemoved", "<strong>x<b>[ab]</b></strong>", "Bold", "", "<STRONG>x</STRONG>ab"},
        CommandCase{"ItalicWraps", "a[bc]d", "Italic", "", "a<I>bc</I>d"},
        CommandCase{"ItalicAcrossPartlyItalicText", "[a<i>b</i>]c", "Italic", "", "<I>ab</I>c"},
        CommandCase{"ItalicRemovedInsideItalic", "<i>a[bc]d</i>", "Italic", "", "<I>a</I>bc<I>d</I>"},
        CommandCase{"EmphasisRemoved", "<font><em>[ab]</em></font>", "Italic", "", "<FONT>ab</FONT>"},
        CommandCase{"ItalicOverBoldAndUnderlinedRuns", "<b>a[b</b><u>c]d</u>", "Italic", "",
                    "<B>a<I>b</I></B><U><I>c</I>d</U>"},
        CommandCase{"ItalicLeavesBoldAndUnderline", "<b><u>[ab]</u></b>", "Italic", "",
                    "<B><U><I>ab</I></U></B>"},
        CommandCase{"ItalicRemovedAcrossMixedRuns", "<i>a[b</i><b><em>c</em></b><i>d]e</i>", "Italic", "",
                    "<I>a</I>b<B>c</B>d<I>e</I>"},
        CommandCase{"UnderlineWraps", "a[bc]d", "Underline", "", "a<U>bc</U>d"},
        CommandCase{"UnderlineAcrossPartlyUnderlinedText", "[a<u>b</u><i>c</i>]", "Underline", "",
                    "<U>ab<I>c</I></U>"},
        CommandCase{"UnderlineRemovedForWholeUnderline", "x[<u>abc</u>]", "Underline", "", "xabc"},
        CommandCase{"UnderlineRemovedInsideBoldItalic", "<b><i><u>a[b]c</u></i></b>", "Underline", "",
                    "<B><I><U>a</U>b<U>c</U></I></B>"},
        CommandCase{"BoldTakenOffLeavesNoEmptyElements", "<b><i>x<u>[ab]</u></i></b>", "Bold", "",
                    "<B><I>x</I></B><I><U>ab</U></I>"},
        CommandCase{"ItalicTakenOffAroundUnderline", "<i><u>[ab]</u></i>", "Italic", "", "<U>ab</U>"},
        CommandCase{"ItalicTakenOffKeepsAPictureBeside", "<i><u>[a]<img src=p.gif></u></i>", "Italic", "",
                    "<U>a</U><I><U><IMG SRC=\"p.gif\"></U></I>"},
        CommandCase{"UnderlineLeavesItalic", "<i>[ab]</i>", "Underline", "", "<I><U>ab</U></I>"},
        CommandCase{"CreateLink", "a[bc]d", "CreateLink", "Page2.html", "a<A HREF=\"Page2.html\">bc</A>d"},
        CommandCase{"BoldAcrossTwoElements", "<font>a[b</font><i>c]d</i>", "Bold", "",
                    "<FONT>a<B>b</B></FONT><I><B>c</B>d</I>"},
        CommandCase{"BoldSpanningAFont", "<font size=2>[ab]</font>", "Bold", "",
                    "<FONT SIZE=\"2\"><B>ab</B></FONT>"},
        CommandCase{"CreateLinkAcrossTwoElements", "<b>a[b</b>c]d", "CreateLink", "x.html",
                    "<B>a<A HREF=\"x.html\">b</A></B><A HREF=\"x.html\">c</A>d"},
        CommandCase{"CreateLinkSpanningAFont", "<font size=2>[ab]</font>", "CreateLink", "x.html",
                    "<FONT SIZE=\"2\"><A HREF=\"x.html\">ab</A></FONT>"},
        CommandCase{"CreateLinkInsideALink", "<a href=old.html>a[b]c</a>", "CreateLink", "new.html",
                    "<A HREF=\"new.html\">abc</A>"}),
    [](const testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

// All three commands act on the same range, so the first wraps "bc" in a FONT and the next two add
// FACE and SIZE to it in call order.
TEST(Command, SecondSettingGoesOnTheFontTheFirstMade) {
    auto document = page("a[bc]d");
    TextRange range = markedRange(*document);
    execCommand(range, FormatCommand::ForeColor, "#FF0000");
    execCommand(range, FormatCommand::FontName, "Arial");
    execCommand(range, FormatCommand::FontSize, "4");
    EXPECT_EQ(bodyHtml(*document), "a<FONT COLOR=\"#FF0000\" FACE=\"Arial\" SIZE=\"4\">bc</FONT>d");
    // The range still covers the same text after its content has been wrapped.
    EXPECT_EQ(range.text(), "bc");
}

TEST(Command, EmptyRangeAndUnknownNamesChangeNothing) {
    auto document = page("a|b");
    TextRange range = markedRange(*document);
    // A collapsed range gives NothingToDo, and the page is unchanged.
    EXPECT_EQ(execCommand(range, FormatCommand::Bold, ""), DomResult::NothingToDo);
    // Only the listed command names are known, so an unknown one gives no value instead of a
    // default.
    EXPECT_FALSE(formatCommandFromName("StrikeThrough").has_value());
    EXPECT_EQ(bodyHtml(*document), "ab");
}

// on and off are the body HTML expected after the first and the second call.
struct ToggleCase {
    const char* name;
    const char* page;
    FormatCommand command;
    const char* on;
    const char* off;
};

class Toggle : public testing::TestWithParam<ToggleCase> {};

// The same command twice on the same text turns the style on everywhere, then off everywhere, whatever the
// text had before; the other styles stay as they were.
TEST_P(Toggle, OnThenOffAcrossMixedRuns) {
    auto document = page(GetParam().page);
    TextRange range = markedRange(*document);
    // The first call turns the style on across the whole selection, even where part of it already
    // had that style.
    ASSERT_EQ(execCommand(range, GetParam().command, ""), DomResult::Ok);
    EXPECT_EQ(bodyHtml(*document), GetParam().on);
    // Since the whole range is now styled, the same call removes the style, and the other elements
    // stay in place.
    ASSERT_EQ(execCommand(range, GetParam().command, ""), DomResult::Ok);
    EXPECT_EQ(bodyHtml(*document), GetParam().off);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Toggle,
    testing::Values(ToggleCase{"Bold", "x[<b>a</b><i>b</i><u>c</u>d]y", FormatCommand::Bold,
                               "x<B>a<I>b</I><U>c</U>d</B>y", "xa<I>b</I><U>c</U>dy"},
                    ToggleCase{"Italic", "x[<b>a</b><i>b</i><u>c</u>d]y", FormatCommand::Italic,
                               "x<I><B>a</B>b<U>c</U>d</I>y", "x<B>a</B>b<U>c</U>dy"},
                    ToggleCase{"Underline", "x[<b>a</b><i>b</i><u>c</u>d]y", FormatCommand::Underline,
                               "x<U><B>a</B><I>b</I>cd</U>y", "x<B>a</B><I>b</I>cdy"}),
    [](const testing::TestParamInfo<ToggleCase>& info) { return info.param.name; });

// Each field after page is the expected result of the query with the matching name.
struct QueryCase {
    const char* name;
    const char* page;
    const char* foreColor;
    const char* fontName;
    const char* fontSize;
    const char* backColor;
};

class Query : public testing::TestWithParam<QueryCase> {};

TEST_P(Query, ValuesAtTheCaretComeFromFontsThenTheBody) {
    // Document::parse is used rather than page so the BODY can carry its own attributes and style.
    auto document = Document::parse(GetParam().page);
    TextRange range = markedRange(*document);
    const auto value = [&](const char* name) {
        // The result of queryCommandFromName is dereferenced without a check, so each name used
        // here must be known.
        return queryCommandValue(range, *queryCommandFromName(name));
    };
    EXPECT_EQ(value("ForeColor"), GetParam().foreColor);
    EXPECT_EQ(value("FontName"), GetParam().fontName);
    // The spelling "Fontsize" is accepted, so the lookup ignores case.
    EXPECT_EQ(value("Fontsize"), GetParam().fontSize);
    EXPECT_EQ(value("BackColor"), GetParam().backColor);
}

// The inner FONT gives the size and the background, the outer gives colour and face; with no FONT
// the BODY's values are used, and the BODY size keyword small reads back as 2; with neither, the
// defaults are black, Times New Roman, 3 and white.
INSTANTIATE_TEST_SUITE_P(
    Cases, Query,
    testing::Values(
        QueryCase{"NestedFonts",
                  "<font color=#111111 face=Arial size=2><font size=5 style='background-color: "
                  "#FFFF00'>a\xEE\x80\x82"
                  "b</font></font>",
                  "#111111", "Arial", "5", "#FFFF00"},
        QueryCase{
            "BodyValues",
            "<body text=#222222 bgcolor=#ABCDEF style='font-family: Verdana; font-size: small'>a\xEE\x80\x82",
            "#222222", "Verdana", "2", "#ABCDEF"},
        QueryCase{"BrowserDefaults", "<p>a\xEE\x80\x82</p>", "#000000", "Times New Roman", "3", "#FFFFFF"}),
    [](const testing::TestParamInfo<QueryCase>& info) { return info.param.name; });

} // namespace
