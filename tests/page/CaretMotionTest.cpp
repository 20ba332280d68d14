/*
 * Tests caretTarget. It takes a caret position, a CaretStep and the page body, and gives the point
 * the caret moves to. Each case writes the page with a | at the caret. markedRange finds the
 * caret, the range is collapsed to the target, and showRange writes the page back with | at the
 * new place.
 */
#include "CaretMotion.h"

#include "PageTestSupport.h"

#include <gtest/gtest.h>

using namespace pls::page;
using namespace pls::page::test;

namespace {

// expected is written the way showRange writes pages: tag names in upper case and TBODY added
// inside tables.
struct StepCase {
    const char* name;
    const char* page; // "|" marks the caret
    CaretStep step;
    const char* expected;
};

// A character step moves over a whole grapheme: an emoji with its skin tone, or a letter with its
// combining accent, counts as one step. Steps at the start or end of the page stay put. Character
// steps cross a BR to the end of the line before or the start of the next. Word steps go to the
// start of the next or current word, skipping spaces; they stop at a line end and treat an emoji
// as a word.
class CaretKeys : public testing::TestWithParam<StepCase> {};

TEST_P(CaretKeys, MoveTheCaretToWhereTheNextCharacterLands) {
    auto document = page(GetParam().page);
    TextRange range = markedRange(*document);
    const BoundaryPoint target = caretTarget(range.start(), GetParam().step, *document->body());
    // setPoints must return Ok, so each target has to be a point this page accepts.
    ASSERT_EQ(range.setPoints(target, target), DomResult::Ok);
    EXPECT_EQ(showRange(range), GetParam().expected);
}

// Home and End stop at a BR, a table or the end of a block, and they work inside a cell. Ctrl+Home
// goes to the page start, and Ctrl+End goes into the last cell. With no view to lay out lines,
// LineUp goes to the end of the line before and LineDown to the start of the line after. NextCell
// and PreviousCell go to the end of the neighbouring cell in page order, pass over tables nested
// in a cell, and stay put at the last cell or outside a table.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaretKeys,
    testing::Values(
        StepCase{"LeftInAWord", "<font>De|ar</font>", CaretStep::CharacterBack, "<FONT>D|ear</FONT>"},
        StepCase{"RightInAWord", "<font>De|ar</font>", CaretStep::CharacterForward, "<FONT>Dea|r</FONT>"},
        StepCase{"LeftAtTheStartOfThePageStays", "<font>|Dear</font>", CaretStep::CharacterBack,
                 "<FONT>|Dear</FONT>"},
        StepCase{"RightAtTheEndOfThePageStays", "<font>Dear|</font>", CaretStep::CharacterForward,
                 "<FONT>Dear|</FONT>"},
        StepCase{"LeftAtALineStartGoesToTheEndOfTheLineBefore", "<font>Dear Ann</font><br><font>|Hi</font>",
                 CaretStep::CharacterBack, "<FONT>Dear Ann|</FONT><BR><FONT>Hi</FONT>"},
        StepCase{"RightAtALineEndGoesToTheStartOfTheNextLine", "<font>Dear Ann|</font><br><font>Hi</font>",
                 CaretStep::CharacterForward, "<FONT>Dear Ann</FONT><BR><FONT>|Hi</FONT>"},
        StepCase{"RightOverAnEmojiWithItsSkinTone", "<font>Hi |👍🏽 there</font>",
                 CaretStep::CharacterForward, "<FONT>Hi 👍🏽| there</FONT>"},
        StepCase{"LeftOverAnEmojiWithItsSkinTone", "<font>Hi 👍🏽| there</font>",
                 CaretStep::CharacterBack, "<FONT>Hi |👍🏽 there</FONT>"},
        StepCase{"LeftOverALetterWithItsAccent", "<font>Rene\u0301|e</font>", CaretStep::CharacterBack,
                 "<FONT>Ren|e\u0301e</FONT>"},
        StepCase{"WordRightToTheNextWord", "<font>De|ar Ann</font>", CaretStep::WordForward,
                 "<FONT>Dear |Ann</FONT>"},
        StepCase{"WordLeftToTheStartOfTheWord", "<font>Dear An|n</font>", CaretStep::WordBack,
                 "<FONT>Dear |Ann</FONT>"},
        StepCase{"WordLeftOverSpacesToTheWordBefore", "<font>Dear |Ann</font>", CaretStep::WordBack,
                 "<FONT>|Dear Ann</FONT>"},
        StepCase{"WordRightStopsAtALineBreak", "<font>Dear A|nn</font><br><font>Hi</font>",
                 CaretStep::WordForward, "<FONT>Dear Ann|</FONT><BR><FONT>Hi</FONT>"},
        StepCase{"WordRightOverAnEmoji", "<font>Hi |👍🏽 there</font>", CaretStep::WordForward,
                 "<FONT>Hi 👍🏽 |there</FONT>"},
        StepCase{"HomeInTheMiddleOfALine", "<font>Dear Ann</font><br><font>Hi 👍🏽 th|ere</font>",
                 CaretStep::LineStart, "<FONT>Dear Ann</FONT><BR><FONT>|Hi 👍🏽 there</FONT>"},
        StepCase{"EndInTheMiddleOfALine", "<font>De|ar Ann</font><br><font>Hi</font>", CaretStep::LineEnd,
                 "<FONT>Dear Ann|</FONT><BR><FONT>Hi</FONT>"},
        StepCase{"HomeAtALineStartStays", "<font>Dear Ann</font><br><font>|Hi</font>", CaretStep::LineStart,
                 "<FONT>Dear Ann</FONT><BR><FONT>|Hi</FONT>"},
        StepCase{"EndOverBoldText", "<font>D|ear <b>Ann</b></font>", CaretStep::LineEnd,
                 "<FONT>Dear <B>Ann|</B></FONT>"},
        StepCase{"EndStopsBeforeATable", "<font>D|ear</font><table><tr><td>one</td></tr></table>",
                 CaretStep::LineEnd, "<FONT>Dear|</FONT><TABLE><TBODY><TR><TD>one</TD></TR></TBODY></TABLE>"},
        StepCase{"HomeStopsAfterAParagraph", "<p>one</p>two t|hree", CaretStep::LineStart,
                 "<P>one</P>|two three"},
        StepCase{"HomeInATableCell",
                 "<font>Dear</font><table><tr><td><font>one t|wo</font></td></tr></table>",
                 CaretStep::LineStart,
                 "<FONT>Dear</FONT><TABLE><TBODY><TR><TD><FONT>|one two</FONT></TD></TR></TBODY></TABLE>"},
        StepCase{"EndInATableCell", "<table><tr><td><font>on|e two</font></td><td>next</td></tr></table>",
                 CaretStep::LineEnd,
                 "<TABLE><TBODY><TR><TD><FONT>one two|</FONT></TD><TD>next</TD></TR></TBODY></TABLE>"},
        StepCase{"CtrlHome", "<font>Dear Ann</font><br><font>Hi 👍🏽 th|ere</font>", CaretStep::PageStart,
                 "<FONT>|Dear Ann</FONT><BR><FONT>Hi 👍🏽 there</FONT>"},
        StepCase{"CtrlEndIntoTheLastCell",
                 "<font>D|ear</font><table><tr><td><font>one</font></td></tr></table>", CaretStep::PageEnd,
                 "<FONT>Dear</FONT><TABLE><TBODY><TR><TD><FONT>one|</FONT></TD></TR></TBODY></TABLE>"},
        StepCase{"UpWithoutTheViewToTheEndOfTheLineBefore", "<font>Dear Ann</font><br><font>H|i</font>",
                 CaretStep::LineUp, "<FONT>Dear Ann|</FONT><BR><FONT>Hi</FONT>"},
        StepCase{"DownWithoutTheViewToTheStartOfTheLineAfter", "<font>De|ar</font><br><font>Hi</font>",
                 CaretStep::LineDown, "<FONT>Dear</FONT><BR><FONT>|Hi</FONT>"},
        StepCase{
            "TabToTheEndOfTheNextCell",
            "<table><tr><td><font>o|ne</font></td><td><font>two</font></td></tr></table>",
            CaretStep::NextCell,
            "<TABLE><TBODY><TR><TD><FONT>one</FONT></TD><TD><FONT>two|</FONT></TD></TR></TBODY></TABLE>"},
        StepCase{"ShiftTabToTheRowBefore", "<table><tr><td>a</td><td>b</td></tr><tr><td>|c</td></tr></table>",
                 CaretStep::PreviousCell,
                 "<TABLE><TBODY><TR><TD>a</TD><TD>b|</TD></TR><TR><TD>c</TD></TR></TBODY></TABLE>"},
        StepCase{"TabAtTheLastCellStays", "<table><tr><td>a</td><td>b|</td></tr></table>",
                 CaretStep::NextCell, "<TABLE><TBODY><TR><TD>a</TD><TD>b|</TD></TR></TBODY></TABLE>"},
        StepCase{
            "TabPassesOverATableInsideACell",
            "<table><tr><td>|a<table><tr><td>in</td></tr></table></td><td>b</td></tr></table>",
            CaretStep::NextCell,
            "<TABLE><TBODY><TR><TD>a<TABLE><TBODY><TR><TD>in</TD></TR></TBODY></TABLE></TD><TD>b|</TD></TR>"
            "</TBODY></TABLE>"},
        StepCase{"TabOutsideATableStays", "<font>De|ar</font>", CaretStep::NextCell, "<FONT>De|ar</FONT>"}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

} // namespace
