/*
 * Checks that PageText turns a parsed page into the plain text a reader sees. Head content is
 * dropped and runs of blanks collapse, while breaks and blocks become line breaks. Link addresses
 * and picture alternatives are put in line. Each row parses its HTML and compares the whole
 * result, and the row's name becomes the test's name.
 */
#include "PageText.h"

#include "Document.h"

#include <gtest/gtest.h>

using namespace pls::page;

namespace {

// html is a whole or partial page given to Document::parse; text is the exact string PageText must
// return.
struct TextCase {
    const char* name;
    std::string html;
    std::string text;
};

class PageTextRows : public testing::TestWithParam<TextCase> {};

TEST_P(PageTextRows, ReadsAsTheBrowserShowsIt) {
    const auto document = Document::parse(GetParam().html);
    EXPECT_EQ(PageText(*document), GetParam().text);
}

// A link's address goes in angle brackets after its text, with entities decoded. It is left out
// when the text already shows the address (a mailto address counts as shown) and for links to
// other pages or fragments of the card. A picture without ALT adds nothing, and a page holding
// only blanks and a BR gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Rows, PageTextRows,
    testing::Values(
        TextCase{"SourceLineBreaksAndRunsOfBlanksAreOneBlank",
                 "<HTML><HEAD><TITLE>not text</TITLE><STYLE>p{}</STYLE></HEAD><BODY>\n  Happy\n\n   "
                 "birthday,\tAnn!  </BODY></HTML>",
                 "Happy birthday, Ann!"},
        TextCase{"EachBrIsALineBreakAndEmptyLinesStay",
                 "<BODY><FONT FACE=\"Arial\">Dear Ann,<BR><BR>all the best<BR>from us</FONT></BODY>",
                 "Dear Ann,\n\nall the best\nfrom us"},
        TextCase{"ParagraphsAndHeadingsLeaveAnEmptyLine",
                 "<BODY><H1>Wedding</H1><P>Saturday</P><P>Noon</P></BODY>", "Wedding\n\nSaturday\n\nNoon"},
        TextCase{"BlocksAndTableRowsStartLines",
                 "<BODY>Plan<DIV>one</DIV><TABLE><TR><TD>12:00</TD><TD>Church</TD></TR><TR><TD>15:00</TD>"
                 "<TD>Cake</TD></TR></TABLE>end</BODY>",
                 "Plan\none\n12:00 Church\n15:00 Cake\nend"},
        TextCase{"LinkAddressFollowsItsText",
                 "<BODY>See <A HREF=\"https://example.org/map?a=1&amp;b=2\">the map</A>.</BODY>",
                 "See the map <https://example.org/map?a=1&b=2>."},
        TextCase{"MailLinkShowingItsAddressIsNotRepeated",
                 "<BODY><A HREF=\"mailto:ann@example.org\">ann@example.org</A> or <A "
                 "HREF=\"https://x.org\">https://x.org</A></BODY>",
                 "ann@example.org or https://x.org"},
        TextCase{"LinksToOtherPagesOfTheCardHaveNoAddress",
                 "<BODY>Turn over: <A HREF=\"Page2.html\">Next Page</A> <A HREF=\"#page-2\">on</A></BODY>",
                 "Turn over: Next Page on"},
        TextCase{"EveryScriptAndEmojiIsKept", "<BODY>Grüße 🎂 Привет 你好 مرحبا</BODY>",
                 "Grüße 🎂 Привет 你好 مرحبا"},
        TextCase{"PictureGivesItsAlternativeText",
                 "<BODY>A <IMG SRC=\"rose.jpg\" ALT=\"rose\"> for you<IMG "
                 "SRC=\"x.png\"></BODY>",
                 "A rose for you"},
        TextCase{"PreformattedKeepsItsLines", "<BODY><PRE>a  b\nc</PRE></BODY>", "a  b\nc"},
        TextCase{"EmptyPageHasNoText", "<BODY> <BR> </BODY>", ""}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

} // namespace
