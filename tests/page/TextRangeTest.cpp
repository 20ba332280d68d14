/*
 * Tests TextRange and Selection on small pages written with '|' for a collapsed range and '[' and
 * ']' for a selection, with expectations in the same notation and upper-case tags. page builds the
 * document, markedRange reads the marks into a range, and showRange writes a range back.
 * Parameterized tables cover moving, end point comparison, text and HTML, pasting, deleting and
 * nudging. Single tests cover body and element ranges, the editor's typing sequence, the selection
 * following the range and edits, and layout questions answered by a LayoutOracle.
 */
#include "Element.h"
#include "PageTestSupport.h"

#include <gtest/gtest.h>

using namespace pls::page;
using namespace pls::page::test;

namespace {

// count is the step asked for, moved is what move returns: fewer when the page start or end stops
// it. Unit names come in mixed case, so each row also checks that moveUnitFromName accepts that
// spelling.
struct MoveCase {
    const char* name;
    const char* page;
    const char* unit;
    int count;
    int moved;
    const char* expected;
};

class Move : public testing::TestWithParam<MoveCase> {};

TEST_P(Move, CollapsesAndStepsByCharacters) {
    auto document = page(GetParam().page);
    TextRange range = markedRange(*document);
    // The unit lookup is dereferenced unchecked, so every row must name a known unit.
    EXPECT_EQ(range.move(*moveUnitFromName(GetParam().unit), GetParam().count), GetParam().moved);
    EXPECT_EQ(showRange(range), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Move,
    testing::Values(MoveCase{"ForwardInText", "a|bc", "character", 1, 1, "ab|c"},
                    MoveCase{"BackwardInText", "ab|c", "character", -2, -2, "|abc"},
                    MoveCase{"IntoAnElement", "ab|<b>cd</b>", "character", 1, 1, "ab<B>c|d</B>"},
                    MoveCase{"OutOfAnElement", "ab<b>|cd</b>", "Character", -1, -1, "a|b<B>cd</B>"},
                    MoveCase{"OverALineBreak", "a|<br>b", "character", 1, 1, "a<BR>|b"},
                    MoveCase{"BackOverALineBreak", "a<br>|b", "character", -1, -1, "a|<BR>b"},
                    MoveCase{"OverAPicture", "|<img>x", "character", 1, 1, "<IMG>|x"},
                    MoveCase{"StopsAtTheEndOfThePage", "ab|c", "character", 5, 1, "abc|"},
                    MoveCase{"StopsAtTheStartOfThePage", "a|bc", "character", -5, -1, "|abc"},
                    MoveCase{"OneCodePointIsOneCharacter", "ü|🐢x", "character", 1, 1, "ü🐢|x"},
                    MoveCase{"CollapsesToTheStartFirst", "[ab]c", "character", 1, 1, "a|bc"},
                    MoveCase{"ZeroOnlyCollapses", "a[bc]", "character", 0, 0, "a|bc"},
                    MoveCase{"SkipsWhitespaceOfTableStructure",
                             "<table><tr><td>a|</td></tr>\n<tr><td>b</td></tr></table>", "character", 1, 1,
                             "<TABLE><TBODY><TR><TD>a</TD></TR>\n<TR><TD>b|</TD></TR></TBODY></TABLE>"},
                    MoveCase{"TexteditGoesToTheEnd", "a|b<b>c</b>", "textedit", 1, 1, "ab<B>c</B>|"},
                    MoveCase{"TexteditBackGoesToTheStart", "a|b", "TextEdit", -1, -1, "|ab"}),
    [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

// From "a|b<br>c", moveEnd 2 covers b and the line break, a break counting as one character.
// Moving the end back 3 puts it before the start, which then collapses with it at the page start.
TEST(TextRange, MoveEndExtendsAndTakesTheStartAlongWhenItPassesIt) {
    auto document = page("a|b<br>c");
    TextRange range = markedRange(*document);
    EXPECT_EQ(range.moveEnd(MoveUnit::Character, 2), 2);
    EXPECT_EQ(showRange(range), "a[b<BR>]c");
    EXPECT_EQ(range.moveEnd(MoveUnit::Character, -3), -3);
    EXPECT_EQ(showRange(range), "|ab<BR>c");
}

// startToEnd is what compareEndPoints gives: -1 when the start lies before the end with a
// character between, 0 when nothing is between.
struct CompareCase {
    const char* name;
    const char* page;
    int startToEnd;
};

class CompareEndPoints : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareEndPoints, StartToEndIsZeroOnlyWithoutCharactersBetween) {
    auto document = page(GetParam().page);
    TextRange range = markedRange(*document);
    EXPECT_EQ(range.compareEndPoints(*endPointsFromName("StartToEnd"), range), GetParam().startToEnd);
    // An empty element between the end points gives 0 and an empty range, while a line break
    // counts as a character.
    EXPECT_EQ(range.isEmpty(), GetParam().startToEnd == 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompareEndPoints,
                         testing::Values(CompareCase{"Collapsed", "a|b", 0},
                                         CompareCase{"OneCharacter", "a[b]", -1},
                                         CompareCase{"OnlyAnEmptyElement", "a[<b></b>]c", 0},
                                         CompareCase{"OnlyALineBreak", "a[<br>]c", -1}),
                         [](const testing::TestParamInfo<CompareCase>& info) { return info.param.name; });

TEST(TextRange, BodyRangeAndElementTextCoverTheirContent) {
    // The picture adds nothing to the body text; an IMG's element text serializes the element
    // itself, and duplicate copies both end points.
    auto document = page("a<font>b<i>c</i></font><img src=x.gif>");
    TextRange body = TextRange::bodyRange(*document);
    EXPECT_EQ(body.text(), "abc");
    TextRange range(*document);
    range.moveToElementText(firstElement(*document, "FONT"));
    EXPECT_EQ(range.text(), "bc");
    EXPECT_EQ(range.htmlText(), "<FONT>b<I>c</I></FONT>");
    range.moveToElementText(firstElement(*document, "IMG"));
    EXPECT_EQ(range.htmlText(), "<IMG SRC=\"x.gif\">");
    TextRange copy = range.duplicate();
    EXPECT_EQ(copy.start(), range.start());
    EXPECT_EQ(copy.end(), range.end());
}

// text is the plain text of the range, with a line break as "\n" and a picture as nothing; html is
// its serialization.
struct ContentCase {
    const char* name;
    const char* page;
    const char* text;
    const char* html;
};

class Content : public testing::TestWithParam<ContentCase> {};

TEST_P(Content, TextAndHtmlOfTheRange) {
    auto document = page(GetParam().page);
    TextRange range = markedRange(*document);
    EXPECT_EQ(range.text(), GetParam().text);
    EXPECT_EQ(range.htmlText(), GetParam().html);
}

// A range ending inside an element gets that element closed in its HTML, as in "b<B>c</B>".
// Covering all of a FONT's content includes the FONT tag, while a table cell's content keeps the
// cell out.
INSTANTIATE_TEST_SUITE_P(Cases, Content,
                         testing::Values(ContentCase{"InsideOneText", "a[bc]d", "bc", "bc"},
                                         ContentCase{"IntoAnElement", "a[b<b>c]d</b>", "bc", "b<B>c</B>"},
                                         ContentCase{"OverLineBreakAndPicture", "a[b<br>c<img>d]e", "b\ncd",
                                                     "b<BR>c<IMG>d"},
                                         ContentCase{"WholeFontContent", "x<font color=red>[ab]</font>y",
                                                     "ab", "<FONT COLOR=\"red\">ab</FONT>"},
                                         ContentCase{"Collapsed", "a|b", "", ""},
                                         ContentCase{"TableCellContentStaysInside",
                                                     "<table><tr><td>[ab]</td></tr></table>", "ab", "ab"}),
                         [](const testing::TestParamInfo<ContentCase>& info) { return info.param.name; });

struct PasteCase {
    const char* name;
    const char* page;
    const char* html;
    const char* expected;
};

class PasteHtml : public testing::TestWithParam<PasteCase> {};

// After the paste the range collapses just after the inserted content. The round trip checks that
// the edited tree has a shape the parser would give, so pasted plain text joins the neighbouring
// text instead of standing beside it.
TEST_P(PasteHtml, ReplacesTheContentAndCollapsesAfterIt) {
    auto document = page(GetParam().page);
    TextRange range = markedRange(*document);
    EXPECT_EQ(range.pasteHtml(GetParam().html), DomResult::Ok);
    EXPECT_EQ(showRange(range), GetParam().expected);
    // The page stays what a parser makes of its own serialization.
    EXPECT_EQ(Document::parse(document->serialize())->serialize(), document->serialize());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasteHtml,
    testing::Values(PasteCase{"IntoEmptyRangeSplittingText", "ab|cd", "<b>x</b>", "ab<B>x</B>|cd"},
                    PasteCase{"PlainTextJoinsTheText", "ab|cd", "x", "abx|cd"},
                    PasteCase{"AtTheStartOfThePage", "|ab", "x", "x|ab"},
                    PasteCase{"AtTheEndOfThePage", "ab<b>c</b>|", "x", "ab<B>c</B>x|"},
                    PasteCase{"ReplacesTheSelection", "a[bc]d", "X", "aX|d"},
                    PasteCase{"AcrossElements", "a[b<i>c]d</i>", "X", "aX|<I>d</I>"},
                    PasteCase{"WholeElementGoes", "a[<font>b</font>]c", "X", "aX|c"},
                    PasteCase{"EmptyStringDeletes", "a[bc]d", "", "a|d"},
                    PasteCase{"EntityBecomesText", "a|", "&nbsp;", "a&nbsp;|"},
                    PasteCase{"ParsedInTheContextOfItsContainer", "<table><tr><td>[ab]</td></tr></table>",
                              "<p>X</p>", "<TABLE><TBODY><TR><TD><P>X</P>|</TD></TR></TBODY></TABLE>"},
                    PasteCase{"InsideBoldStaysBold", "<b>a|b</b>", "x", "<B>ax|b</B>"}),
    [](const testing::TestParamInfo<PasteCase>& info) { return info.param.name; });

// Pasting over the full element text of FONT replaces the FONT element itself, not only its
// content.
TEST(TextRange, ElementTextPastedOverReplacesTheElement) {
    auto document = page("a<font face=Arial>b</font>c");
    TextRange range(*document);
    range.moveToElementText(firstElement(*document, "FONT"));
    range.select();
    range.pasteHtml("<i>n</i>");
    EXPECT_EQ(showRange(range), "a<I>n</I>|c");
}

// The key handling of the edit surface: Enter pastes a line break and a no-break space and steps back.
TEST(TextRange, TypingSequencesOfTheEditor) {
    // Trace: the BR is pasted after x; move 0 only collapses; &nbsp; follows the BR; stepping back
    // one puts the caret before the &nbsp;, where "a" goes. On the collapsed caret, text() is "",
    // so setText inserts a single space.
    auto document = page("x|");
    TextRange caret = markedRange(*document);
    caret.pasteHtml("<BR>");
    caret.move(MoveUnit::Character, 0);
    caret.pasteHtml("&nbsp;");
    caret.move(MoveUnit::Character, -1);
    caret.pasteHtml("a");
    caret.move(MoveUnit::Character, 0);
    EXPECT_EQ(showRange(caret), "x<BR>a|&nbsp;");
    caret.setText(caret.text() + " ");
    EXPECT_EQ(showRange(caret), "x<BR>a |&nbsp;");
}

struct DeleteCase {
    const char* name;
    const char* page;
    // The Backspace range starts one character before the caret; the Delete range starts at the
    // caret.
    int direction; // -1 Backspace, 1 Delete
    const char* expected;
};

class DeleteCharacter : public testing::TestWithParam<DeleteCase> {};

// The caret range is never moved by the test; each row checks that the deletion made through the
// step range leaves the caret in place in the remaining text.
TEST_P(DeleteCharacter, RemovesOneCharacterAndKeepsTheCaret) {
    auto document = page(GetParam().page);
    TextRange caret = markedRange(*document);
    TextRange step = caret.duplicate();
    step.move(MoveUnit::Character, GetParam().direction < 0 ? -1 : 0);
    step.moveEnd(MoveUnit::Character, 1);
    step.pasteHtml("");
    EXPECT_EQ(showRange(caret), GetParam().expected);
}

// Removing the only character of B also removes the emptied B element, so "a<b>b</b>|c" becomes
// "a|c".
INSTANTIATE_TEST_SUITE_P(Cases, DeleteCharacter,
                         testing::Values(DeleteCase{"BackspaceInText", "ab|c", -1, "a|c"},
                                         DeleteCase{"DeleteInText", "a|bc", 1, "a|c"},
                                         DeleteCase{"BackspaceOverALineBreak", "a<br>|b", -1, "a|b"},
                                         DeleteCase{"DeleteIntoBold", "a|<b>bc</b>", 1, "a|<B>c</B>"},
                                         DeleteCase{"BackspaceOfTheLastBoldCharacter", "a<b>b</b>|c", -1,
                                                    "a|c"}),
                         [](const testing::TestParamInfo<DeleteCase>& info) { return info.param.name; });

// The type is "None" before any select and again once the selected range is collapsed; "Text"
// while it covers characters. empty() clears the selection so that no range is left.
TEST(Selection, TypeFollowsTheSelectedRange) {
    auto document = page("a[bc]d");
    TextRange range = markedRange(*document);
    Selection& selection = document->selection();
    EXPECT_EQ(selection.type(), "None");
    range.select();
    EXPECT_EQ(selection.type(), "Text");
    EXPECT_EQ(selection.createRange().text(), "bc");
    range.collapse(CollapseTo::End);
    range.select();
    EXPECT_EQ(selection.type(), "None");
    selection.empty();
    EXPECT_FALSE(selection.hasRange());
}

// A new TextRange sits at the page start, so the pasted "xy" lands before the selected text, and
// the selection is expected to keep covering "bc" after the insertion.
TEST(Selection, FollowsEditsOfThePage) {
    auto document = page("a[bc]d");
    markedRange(*document).select();
    TextRange caret(*document);
    caret.pasteHtml("xy");
    EXPECT_EQ(showRange(document->selection().createRange()), "xya[bc]d");
}

// Answers layout questions as the view would, from a fixed table.
class FixedLayout final : public LayoutOracle {
public:
    // point_ is the single boundary point this oracle answers with.
    explicit FixedLayout(BoundaryPoint point) : point_(point) {}
    // Any non-negative coordinates map to point_; a negative one gives no point.
    std::optional<BoundaryPoint> pointAt(int x, int y) const override {
        return x >= 0 && y >= 0 ? std::optional(point_) : std::nullopt;
    }
    // 7 pixels for each offset step and a fixed top of 12: offset 2 gives left 14.
    std::optional<LayoutOffset> caretOffset(const BoundaryPoint& point) const override {
        return LayoutOffset{static_cast<int>(point.offset) * 7, 12};
    }

private:
    BoundaryPoint point_;
};

TEST(TextRange, LayoutQuestionsGoToTheView) {
    auto document = page("abc");
    FixedLayout layout({document->body()->firstChild(), 2});
    TextRange range(*document);
    // The oracle's point is offset 2 in the body's first text node, so moveToPoint gives "ab|c".
    EXPECT_EQ(range.moveToPoint(layout, 30, 5), DomResult::Ok);
    EXPECT_EQ(showRange(range), "ab|c");
    EXPECT_EQ(range.offset(layout)->left, 14);
    EXPECT_EQ(range.offset(layout)->top, 12);
    // With no point from the oracle, moveToPoint answers NoLayout.
    EXPECT_EQ(range.moveToPoint(layout, -1, 5), DomResult::NoLayout);
}

} // namespace

namespace {

struct NudgeCase {
    const char* name;
    const char* page;
    const char* expected;
};

class NudgeLeft : public testing::TestWithParam<NudgeCase> {};

// The edit surface nudges a text block one space left by removing a no-break space just before it.
TEST_P(NudgeLeft, RemovesOnlyANoBreakSpaceBeforeTheElement) {
    // The range is set to the FONT's text, stepped back one character and widened by one, so it
    // covers just the character before FONT.
    auto document = page(GetParam().page);
    TextRange range(*document);
    range.moveToElementText(firstElement(*document, "FONT"));
    range.move(MoveUnit::Character, -1);
    range.moveEnd(MoveUnit::Character, 1);
    // Only a character that serializes as "&nbsp;" is deleted; a plain space serializes as " " and
    // stays.
    if (range.htmlText() == "&nbsp;")
        range.pasteHtml("");
    EXPECT_EQ(bodyHtml(*document), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NudgeLeft,
    testing::Values(NudgeCase{"NoBreakSpace", "a&nbsp;<font>b</font>", "a<FONT>b</FONT>"},
                    NudgeCase{"OnlyANoBreakSpace", "&nbsp;<font>b</font>", "<FONT>b</FONT>"},
                    NudgeCase{"PlainSpaceStays", "a <font>b</font>", "a <FONT>b</FONT>"}),
    [](const testing::TestParamInfo<NudgeCase>& info) { return info.param.name; });

} // namespace
