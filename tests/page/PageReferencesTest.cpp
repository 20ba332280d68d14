/*
 * Checks how readReference sorts an attribute value into a ReferenceKind and, for a card file,
 * which bare name it gives. It also checks that cardFileReference writes a name that readReference
 * reads back unchanged. A third test covers which element attributes pageReferences lists as
 * fetching, and which of those it marks as showing a picture. The table of cases runs through one
 * parameterized test whose instance names come from each row's name field, so every name has to be
 * unique and usable as a test name.
 */
#include "PageReferences.h"

#include "Document.h"
#include "Element.h"

#include <gtest/gtest.h>

namespace {

using pls::page::ReferenceKind;

// One row of the table: value is the raw attribute text given to readReference, kind the expected
// classification. file is compared with the result's name even when the kind is not CardFile, so
// those rows expect an empty name.
struct ReadCase {
    const char* name;
    const char* value;
    ReferenceKind kind;
    const char* file; // for a card file
};

class ReadReferenceTest : public testing::TestWithParam<ReadCase> {};

// Only kind and name are compared; no other field of ReadReference is checked here.
TEST_P(ReadReferenceTest, TellsWhatAReferenceStandsFor) {
    const pls::page::ReadReference read = pls::page::readReference(GetParam().value);
    EXPECT_EQ(read.kind, GetParam().kind);
    EXPECT_EQ(read.name, GetParam().file);
}

// Photo%20%233%2541.jpg shows the escapes decoded exactly once: %25 becomes a percent sign, and
// the %41 it forms with the next characters stays literal. 100%.gif keeps its lone percent sign.
// Blanks at the ends and line breaks inside are dropped, a query or fragment is cut off, and a
// value that is only a fragment counts as Empty. Web and Data are told apart by scheme, and HTTPS
// in capitals still counts as Web. The Outside rows cover separators, drives, other schemes, and
// escapes that decode to a separator, a drive, dots, a NUL or bytes that are not UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadReferenceTest,
    testing::Values(ReadCase{"BareName", "rose.gif", ReferenceKind::CardFile, "rose.gif"},
                    ReadCase{"EscapesDecodedOnce", "Photo%20%233%2541.jpg", ReferenceKind::CardFile,
                             "Photo #3%41.jpg"},
                    ReadCase{"Utf8Escapes", "R%C3%B6se.jpg", ReferenceKind::CardFile, "R\xC3\xB6se.jpg"},
                    ReadCase{"BlanksAtTheEndsAndLineBreaksInside", " \trose\n.gif\r\n",
                             ReferenceKind::CardFile, "rose.gif"},
                    ReadCase{"QueryAndFragmentAreNoPartOfTheName", "rose.gif?v=2#top",
                             ReferenceKind::CardFile, "rose.gif"},
                    ReadCase{"LoneEscapeStaysAsItIs", "100%.gif", ReferenceKind::CardFile, "100%.gif"},
                    ReadCase{"DotsInsideANameAreFine", "a..b.gif", ReferenceKind::CardFile, "a..b.gif"},
                    ReadCase{"Web", "HTTPS://example.org/rose.gif", ReferenceKind::Web, ""},
                    ReadCase{"Data", "data:image/gif;base64,R0lG", ReferenceKind::Data, ""},
                    ReadCase{"Empty", "  ", ReferenceKind::Empty, ""},
                    ReadCase{"OnlyAFragment", "#top", ReferenceKind::Empty, ""},
                    ReadCase{"Path", "pics/rose.gif", ReferenceKind::Outside, ""},
                    ReadCase{"Absolute", "/etc/passwd", ReferenceKind::Outside, ""},
                    ReadCase{"OtherHost", "//host/share/rose.gif", ReferenceKind::Outside, ""},
                    ReadCase{"FileAddress", "file:///home/u/rose.gif", ReferenceKind::Outside, ""},
                    ReadCase{"Drive", "C:rose.gif", ReferenceKind::Outside, ""},
                    ReadCase{"Backslash", "..\\secret.txt", ReferenceKind::Outside, ""},
                    ReadCase{"EncodedSlash", "..%2Fsecret.txt", ReferenceKind::Outside, ""},
                    ReadCase{"EncodedSlashLowerCase", "..%2fsecret.txt", ReferenceKind::Outside, ""},
                    ReadCase{"EncodedBackslash", "..%5csecret.txt", ReferenceKind::Outside, ""},
                    ReadCase{"EncodedDots", "%2E%2E", ReferenceKind::Outside, ""},
                    ReadCase{"EncodedDrive", "C%3Arose.gif", ReferenceKind::Outside, ""},
                    ReadCase{"EncodedNul", "rose.gif%00.txt", ReferenceKind::Outside, ""},
                    ReadCase{"NotUtf8", "r%F6se.gif", ReferenceKind::Outside, ""},
                    ReadCase{"Script", "javascript:alert(1)", ReferenceKind::Outside, ""}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// These names hold a percent sign, a question mark, a hash, an apostrophe and blanks.
// cardFileReference therefore has to write them so that readReference neither cuts the name at ?
// or # nor decodes the percent sign, and so that the name comes back byte for byte.
TEST(CardFileReference, ReadsBackAsTheName) {
    for (const char* name : {"rose.gif", "100% sure?.jpg", "Photo #3.jpg", "Ann's cake.png"}) {
        const pls::page::ReadReference read = pls::page::readReference(pls::page::cardFileReference(name));
        EXPECT_EQ(read.kind, ReferenceKind::CardFile) << name;
        EXPECT_EQ(read.name, name);
    }
}

// Which attributes fetch, and which of them show a picture.
TEST(PageReferences, ListsEveryAttributeThatFetchesAndMarksThePictures) {
    // One page holds each kind of fetching attribute in a known order; the A HREF is there to show
    // that a link is not listed.
    const auto page = pls::page::Document::parse(
        R"(<BODY BACKGROUND="b.gif"><IMG SRC="i.gif" LOWSRC="l.gif" SRCSET="s.gif 2x"><INPUT TYPE="image" SRC="n.gif">)"
        R"(<TABLE BACKGROUND="t.gif"><TR><TD BACKGROUND="d.gif">x</TD></TR></TABLE><P BACKGROUND="p.gif">)"
        R"(<IFRAME SRC="f.html"></IFRAME><EMBED SRC="e.wav"><VIDEO POSTER="v.gif"></VIDEO><OBJECT DATA="o.swf">)"
        R"(</OBJECT><A HREF="a.html">a</A><svg><image href="g.gif"/></svg></BODY>)");
    // Each entry is written as local name, dot, attribute and a trailing star when its use is
    // Picture, so one string compares both the order and the marking.
    std::string listed;
    for (const pls::page::PageReference& reference : pls::page::pageReferences(*page))
        listed += reference.element->localName() + "." + reference.attribute +
                  (reference.use == pls::page::ReferenceUse::Picture ? "* " : " ");
    // The expected list follows document order and leaves out A HREF. LOWSRC, SRCSET and P
    // BACKGROUND are listed but not starred, while TABLE and TD BACKGROUND and INPUT SRC are
    // starred. The svg image element is reached through its href.
    EXPECT_EQ(listed,
              "body.background* img.src* img.lowsrc img.srcset input.src* table.background* "
              "td.background* p.background iframe.src embed.src video.poster object.data image.href ");
}

} // namespace
