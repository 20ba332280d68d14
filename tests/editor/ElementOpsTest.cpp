/*
 * Drives the editor's element operations on small parsed pages: cut and paste of text and
 * pictures, pasting from the system clipboard, nudging an element by a space or a line, swapping a
 * block or picture with a neighbour, and placing an inserted picture. Each test builds a Page,
 * which ties an EditState to its Document and selects what the markup marks. The test then sets
 * whatever caret range, current element or clipboard the operation reads, calls the operation and
 * compares the body's HTML. Block moves also check that reparsing the saved page gives the same
 * tree.
 */
#include "ElementOps.h"

#include "Document.h"
#include "Element.h"
#include "PageTestSupport.h"
#include "Selection.h"

#include <gtest/gtest.h>

using namespace pls::page;

namespace {

// A page whose marks give the document selection; the caret range, when wanted, is set by the test.
struct Page {
    // Only a body with '[' or '|' gets a selection from test::markedRange; any other body starts
    // with none.
    explicit Page(std::string_view body) : document(test::page(body)) {
        state.document = document.get();
        if (body.find('[') != std::string_view::npos || body.find('|') != std::string_view::npos)
            test::markedRange(*document).select();
    }
    std::string Body() const { return test::bodyHtml(*document); }
    // Selects the whole element as a text range and makes it both the selected and the current
    // element; nth counts matches from 0 in source order, each search resuming just past the
    // previous match.
    void SelectWhole(std::string_view tag, int nth = 0) {
        Element* element = &test::firstElement(*document, tag);
        for (int i = 0; i < nth; ++i) {
            std::size_t index = element->sourceIndex() + 1;
            // Assumes an nth match exists further on in the document.
            while (!document->elementAt(index)->hasTag(tag))
                ++index;
            element = document->elementAt(index);
        }
        // Starts from the body range and narrows it to the element's text.
        TextRange range = TextRange::bodyRange(*document);
        range.moveToElementText(*element);
        range.select();
        state.selectedElement = ElementRef(element);
        state.currentElement = ElementRef(element);
    }

    std::unique_ptr<Document> document;
    EditState state;
};

TEST(ElementOps, CutTextAndPasteItAtAClickedPoint) {
    Page page("<FONT>one [<B>two</B>] three</FONT><FONT>four</FONT>");
    // A range of text, not a whole element, so Cut puts it in the text clipboard.
    ASSERT_EQ(IfSelection(page.state), Selected::Text);
    Cut(page.state);
    // The spaces on both sides of the cut stay, leaving two.
    EXPECT_EQ(page.Body(), "<FONT>one  three</FONT><FONT>four</FONT>");

    Page target("<FONT>one  three</FONT><FONT>fo|ur</FONT>");
    // Paste from TextClip goes in at currentTextRange, here the caret between fo and ur.
    target.state.currentTextRange = std::make_unique<TextRange>(target.document->selection().createRange());
    target.state.textClip = page.state.textClip;
    Paste(target.state, PasteFrom::TextClip, {});
    EXPECT_EQ(target.Body(), "<FONT>one  three</FONT><FONT>fo<B>two</B>ur</FONT>");
}

TEST(ElementOps, CutPictureAndPasteItWithoutCurrentElement) {
    Page page(R"(<FONT>a</FONT><IMG SRC="rose.jpg"><FONT>b</FONT>)");
    page.SelectWhole("IMG");
    ASSERT_EQ(IfSelection(page.state), Selected::Element);
    Cut(page.state);
    EXPECT_EQ(page.Body(), "<FONT>a</FONT><FONT>b</FONT>");
    // The cut element's whole HTML is kept in tagClip, and selectedElement is cleared.
    EXPECT_EQ(page.state.tagClip, R"(<IMG SRC="rose.jpg">)");
    EXPECT_FALSE(page.state.selectedElement);

    // With no current element, the paste goes to the end of the body.
    page.state.currentElement.reset();
    Paste(page.state, PasteFrom::TagClip, {});
    EXPECT_EQ(page.Body(), R"(<FONT>a</FONT><FONT>b</FONT><IMG SRC="rose.jpg">)");
}

TEST(ElementOps, PasteWithNothingToPasteOnlyClearsTheSelectedElement) {
    // The element clipboard holds nothing here; the other value is none of the three.
    for (PasteFrom from : {PasteFrom::TagClip, PasteFrom(3)}) {
        // Each pass builds a new page, so nothing carries over from the other value.
        SCOPED_TRACE(int(from));
        Page page("<FONT>abc</FONT>");
        page.SelectWhole("FONT");
        Paste(page.state, from, "ignored");
        EXPECT_FALSE(page.state.selectedElement);
        EXPECT_EQ(page.document->selection().type(), "Text") << "the highlight stays";
        EXPECT_EQ(page.Body(), "<FONT>abc</FONT>");
    }
}

// Text copied in another program arrives as that text, whatever characters it holds.
TEST(ElementOps, SystemClipboardTextIsPastedAsText) {
    struct Case {
        const char* name;
        std::string copied;
        const char* body;
    };
    // <, > and & become entities; CRLF, LF and a lone CR each become one BR; all other characters
    // go in as they are.
    for (const Case& c :
         {Case{"markup stays text", "<B>bold</B>", "<FONT>a&lt;B&gt;bold&lt;/B&gt;b</FONT>"},
          Case{"an address in angle brackets and lone less-thans", "Ann <ann@example.org> 1<2 a<b c &copy",
               "<FONT>aAnn &lt;ann@example.org&gt; 1&lt;2 a&lt;b c &amp;copyb</FONT>"},
          Case{"line breaks of every desktop", "one\r\ntwo\nthree\rfour",
               "<FONT>aone<BR>two<BR>three<BR>fourb</FONT>"},
          Case{"every script", "Grüße Привет 🎂", "<FONT>aGrüße Привет 🎂b</FONT>"}}) {
        SCOPED_TRACE(c.name);
        Page page("<FONT>a|b</FONT>");
        // The pasted text goes in at the caret between a and b.
        page.state.currentTextRange = std::make_unique<TextRange>(page.document->selection().createRange());
        Paste(page.state, PasteFrom::SystemClipboard, c.copied);
        EXPECT_EQ(page.Body(), c.body);
    }
}

TEST(ElementOps, MoveElementOneSpace) {
    struct Case {
        const char* name;
        const char* before;
        Nudge nudge;
        const char* after;
    };
    // Each nudge edits what stands just before the FONT: Left drops a &nbsp; there but not a plain
    // space, Up drops a BR but nothing else, Right adds a &nbsp; and Down adds a BR.
    for (const Case& c :
         {Case{"left removes a non-breaking space", "x&nbsp;<FONT>a</FONT>", Nudge::Left, "x<FONT>a</FONT>"},
          Case{"left keeps a plain space", "x <FONT>a</FONT>", Nudge::Left, "x <FONT>a</FONT>"},
          Case{"up removes the BR before", "x<BR><FONT>a</FONT>", Nudge::Up, "x<FONT>a</FONT>"},
          Case{"up keeps anything else", "<B>x</B><FONT>a</FONT>", Nudge::Up, "<B>x</B><FONT>a</FONT>"},
          Case{"right", "x<FONT>a</FONT>", Nudge::Right, "x&nbsp;<FONT>a</FONT>"},
          Case{"down", "x<FONT>a</FONT>", Nudge::Down, "x<BR><FONT>a</FONT>"}}) {
        SCOPED_TRACE(c.name);
        Page page(c.before);
        page.state.currentElement = ElementRef(&test::firstElement(*page.document, "FONT"));
        MoveElementOneSpace(page.state, c.nudge);
        EXPECT_EQ(page.Body(), c.after);
    }
}

TEST(ElementOps, MoveElementOneElementResults) {
    Page nothing("<FONT>a</FONT><FONT>b</FONT>");
    // The page has no marks, so no element is selected.
    EXPECT_EQ(MoveElementOneElement(nothing.state, Toward::Next), MoveResult::NothingSelected);

    Page table("<TABLE><TR><TD>x</TD></TR></TABLE><FONT>b</FONT>");
    table.SelectWhole("TABLE");
    // A table is neither a block nor a picture that this move accepts.
    EXPECT_EQ(MoveElementOneElement(table.state, Toward::Next), MoveResult::NotBlockOrPicture);

    Page first("<FONT>a</FONT><FONT>b</FONT>");
    first.SelectWhole("FONT");
    // The first element has nothing before it, and the page stays unchanged.
    EXPECT_EQ(MoveElementOneElement(first.state, Toward::Previous), MoveResult::NoPartner);
    EXPECT_EQ(first.Body(), "<FONT>a</FONT><FONT>b</FONT>");
}

TEST(ElementOps, AdjacentBlocksSwapEitherWay) {
    Page forward("<FONT>a</FONT><FONT>b</FONT>");
    forward.SelectWhole("FONT");
    EXPECT_EQ(MoveElementOneElement(forward.state, Toward::Next), MoveResult::Moved);
    EXPECT_EQ(forward.Body(), "<FONT>b</FONT><FONT>a</FONT>");
    // A successful move clears the selected element.
    EXPECT_FALSE(forward.state.selectedElement);

    Page back(R"(<FONT>a</FONT><IMG SRC="p.gif">)");
    back.SelectWhole("IMG");
    EXPECT_EQ(MoveElementOneElement(back.state, Toward::Previous), MoveResult::Moved);
    EXPECT_EQ(back.Body(), R"(<IMG SRC="p.gif"><FONT>a</FONT>)");
}

struct MoveCase {
    const char* name;
    std::string before;
    const char* selectedTag;
    int nth; // which element of that tag is selected
    Toward toward;
    MoveResult result;
    std::string after;
};

class MovingABlock : public testing::TestWithParam<MoveCase> {};

// A target inside the moving block or around it is skipped: swapping with it would take the block, or the
// target with the block, out of the page.
TEST_P(MovingABlock, NeverRemovesContent) {
    const MoveCase& c = GetParam();
    Page page(c.before);
    page.SelectWhole(c.selectedTag, c.nth);
    EXPECT_EQ(MoveElementOneElement(page.state, c.toward), c.result);
    EXPECT_EQ(page.Body(), c.after);
    // No text left in two nodes where the browser, reading the saved page, would make one.
    EXPECT_EQ(test::treeShape(*Document::parse(page.document->serialize())), test::treeShape(*page.document));
}

// Makes count B elements in a row, as filler the search must step over.
std::string BlocksBetween(int count) {
    std::string html;
    for (int i = 0; i < count; ++i)
        html += "<B>x</B>";
    return html;
}

// In source order, b is the tenth element after the first FONT here and the eleventh in kTen, so
// the search reaches ten elements and no further.
const std::string kNine = "<FONT>a</FONT>" + BlocksBetween(9) + "<FONT>b</FONT>";
const std::string kTen = "<FONT>a</FONT>" + BlocksBetween(10) + "<FONT>b</FONT>";
// The IMG and inner FONT inside the moving block are skipped but counted: 2, plus 7 blocks, plus
// b, puts b tenth and within reach; with 8 blocks it is eleventh and too far.
const std::string kSkipped =
    "<FONT>a<IMG SRC=\"in.gif\"><FONT>c</FONT></FONT>" + BlocksBetween(7) + "<FONT>b</FONT>";
const std::string kSkippedTooFar =
    "<FONT>a<IMG SRC=\"in.gif\"><FONT>c</FONT></FONT>" + BlocksBetween(8) + "<FONT>b</FONT>";

// Moving back, the nested FONT skips the parent around it; beyond the parent it swaps with the
// block before, and the parent keeps its remaining text.
INSTANTIATE_TEST_SUITE_P(
    Cases, MovingABlock,
    testing::Values(
        MoveCase{"PictureInsideTheBlockIsSkipped", R"(<FONT>Hi <IMG SRC="a.gif"></FONT><FONT>World</FONT>)",
                 "FONT", 0, Toward::Next, MoveResult::Moved,
                 R"(<FONT>World</FONT><FONT>Hi <IMG SRC="a.gif"></FONT>)"},
        MoveCase{"OnlyTheBlockItselfInside", R"(<FONT>Hi <IMG SRC="a.gif"></FONT>)", "FONT", 0, Toward::Next,
                 MoveResult::NoPartner, R"(<FONT>Hi <IMG SRC="a.gif"></FONT>)"},
        MoveCase{"NestedBlockBackPastItsParent", "<FONT>out <FONT>in</FONT></FONT>", "FONT", 1,
                 Toward::Previous, MoveResult::NoPartner, "<FONT>out <FONT>in</FONT></FONT>"},
        MoveCase{"NestedBlockBackPastTheBlockBeforeItsParent",
                 "<FONT>before</FONT><FONT>out <FONT>in</FONT></FONT>", "FONT", 2, Toward::Previous,
                 MoveResult::Moved, "<FONT>in</FONT><FONT>before</FONT><FONT>out </FONT>"},
        MoveCase{"NestedBlockForward", "<FONT>out <FONT>in</FONT></FONT><FONT>next</FONT>", "FONT", 1,
                 Toward::Next, MoveResult::Moved, "<FONT>out </FONT><FONT>next</FONT><FONT>in</FONT>"},
        MoveCase{"PictureBackPastTheBlockAroundIt", R"(<FONT>a <IMG SRC="p.gif"></FONT>)", "IMG", 0,
                 Toward::Previous, MoveResult::NoPartner, R"(<FONT>a <IMG SRC="p.gif"></FONT>)"},
        MoveCase{"TargetNineElementsOnIsFound", kNine, "FONT", 0, Toward::Next, MoveResult::Moved,
                 BlocksBetween(9) + "<FONT>b</FONT><FONT>a</FONT>"},
        MoveCase{"TargetElevenElementsOnIsTooFar", kTen, "FONT", 0, Toward::Next, MoveResult::NoPartner,
                 kTen},
        MoveCase{"SkippedTargetsCountAsSteps", kSkipped, "FONT", 0, Toward::Next, MoveResult::Moved,
                 BlocksBetween(7) + "<FONT>b</FONT><FONT>a<IMG SRC=\"in.gif\"><FONT>c</FONT></FONT>"},
        MoveCase{"SkippedTargetsCountAsStepsUpToTen", kSkippedTooFar, "FONT", 0, Toward::Next,
                 MoveResult::NoPartner, kSkippedTooFar}),
    [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

// A picture dropped onto a starter card's photo frame or its words takes the frame's place, as one added
// there does; elsewhere it goes in at the drop point.
TEST(ElementOps, DroppedPictureFillsThePhotoPlaceholderItLandsIn) {
    struct Case {
        const char* name;
        const char* body;
        const char* expected;
    };
    // The caret sits in the placeholder's words in the first case and outside the placeholder in
    // the second; filling the placeholder drops the P's ID together with the frame, the BR and the
    // words.
    for (const Case& c :
         {Case{"OnTheWords",
               R"(<P ID="photospot"><IMG SRC="frame.png"><BR><FONT>Put your ph|oto here</FONT></P>)",
               R"(<P><IMG SRC="new.jpg"></P>)"},
          Case{"Elsewhere", R"(<FONT>a|b</FONT><P ID="photospot"><IMG SRC="frame.png"></P>)",
               R"(<FONT>a<IMG SRC="new.jpg">b</FONT><P ID="photospot"><IMG SRC="frame.png"></P>)"}}) {
        SCOPED_TRACE(c.name);
        Page page(c.body);
        // InsertAtCaret works from currentTextRange, built here from the marked caret.
        page.state.currentTextRange = std::make_unique<TextRange>(page.document->selection().createRange());
        InsertAtCaret(page.state, R"(<IMG SRC="new.jpg">)");
        EXPECT_EQ(page.Body(), c.expected);
    }
}

struct PlacementCase {
    const char* name;
    const char* body;
    const char* current; // tag of the current element, "" for none
    const char* expected;
};

class InsertElementHtmlTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(InsertElementHtmlTest, NewPictureLandsWhereTheCurrentElementSays) {
    const PlacementCase& c = GetParam();
    Page page(c.body);
    // An empty tag leaves no current element.
    if (*c.current)
        page.state.currentElement = ElementRef(&test::firstElement(*page.document, c.current));
    InsertElementHTML(page.state, R"(<IMG SRC="new.jpg">)");
    EXPECT_EQ(page.Body(), c.expected);
}

// A current text block or picture takes the new picture right after it, a cell takes it at the end
// of its content and a table at the end of its first cell; a placeholder's caption or frame has
// its whole P replaced, and any other tag, or none, sends it to the end of the body.
INSTANTIATE_TEST_SUITE_P(
    ElementOps, InsertElementHtmlTest,
    testing::Values(
        PlacementCase{"NothingCurrent", "<FONT>a</FONT>x", "", R"(<FONT>a</FONT>x<IMG SRC="new.jpg">)"},
        PlacementCase{"AfterCurrentTextBlock", "<FONT>a</FONT><FONT>b</FONT>", "FONT",
                      R"(<FONT>a</FONT><IMG SRC="new.jpg"><FONT>b</FONT>)"},
        PlacementCase{"AfterCurrentPicture", R"(<IMG SRC="old.gif">z)", "IMG",
                      R"(<IMG SRC="old.gif"><IMG SRC="new.jpg">z)"},
        PlacementCase{"IntoCurrentCell", "<TABLE><TBODY><TR><TD>1</TD><TD>2</TD></TR></TBODY></TABLE>x", "TD",
                      R"(<TABLE><TBODY><TR><TD>1<IMG SRC="new.jpg"></TD><TD>2</TD></TR></TBODY></TABLE>x)"},
        PlacementCase{"TableIntoItsFirstCell", "<TABLE><TBODY><TR><TD>1</TD><TD>2</TD></TR></TBODY></TABLE>",
                      "TABLE",
                      R"(<TABLE><TBODY><TR><TD>1<IMG SRC="new.jpg"></TD><TD>2</TD></TR></TBODY></TABLE>)"},
        // A picture cannot stand in a table outside a cell: the browser's rules put it just before the table.
        PlacementCase{"TableWithoutCellsTakesItBeforeItself", "<TABLE></TABLE>", "TABLE",
                      R"(<IMG SRC="new.jpg"><TABLE></TABLE>)"},
        PlacementCase{"InPlaceOfThePhotoPlaceholderOfItsCaption",
                      R"(<P ID="photospot"><IMG SRC="frame.png"><BR><FONT>Put your photo here</FONT></P>x)",
                      "FONT", R"(<P><IMG SRC="new.jpg"></P>x)"},
        PlacementCase{"InPlaceOfThePhotoPlaceholderOfItsFrame",
                      R"(<FONT>a</FONT><P ID="photospot"><IMG SRC="frame.png"><BR><FONT>here</FONT></P>)",
                      "IMG", R"(<FONT>a</FONT><P><IMG SRC="new.jpg"></P>)"},
        PlacementCase{"OtherTagAtTheEndOfTheBody", "<P>para</P><FONT>b</FONT>", "P",
                      R"(<P>para</P><FONT>b</FONT><IMG SRC="new.jpg">)"}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

} // namespace
