/*
 * Tests that edits keep observers and live handles in step with the page. TreeMirror is attached
 * as the document's observer during each edit and must rebuild a page that serializes the same as
 * the real one. TextRange positions follow inserted, removed, split and merged text and become
 * detached when the document is destroyed. ElementRef empties when its element leaves the page or
 * the page goes away.
 */
#include "CharacterData.h"
#include "Element.h"
#include "ElementRef.h"
#include "FormatCommand.h"
#include "PageTestSupport.h"
#include "TreeMirror.h"

#include <functional>
#include <gtest/gtest.h>

using namespace pls::page;
using namespace pls::page::test;

namespace {

// edit receives the page and its marked range and makes the changes that the mirror must follow.
struct EditCase {
    const char* name;
    const char* page;
    std::function<void(Document&, TextRange&)> edit;
};

class ObservedEdit : public testing::TestWithParam<EditCase> {};

TEST_P(ObservedEdit, KeepsAMirrorEqualToThePage) {
    auto document = page(GetParam().page);
    TextRange range = markedRange(*document);
    // The mirror is built from the page as it is before the edit, so it starts out equal to it.
    TreeMirror mirror(*document);
    // Only changes made while the observer is set reach the mirror.
    document->setObserver(&mirror);
    GetParam().edit(*document, range);
    document->setObserver(nullptr);
    // The mirror's copy is compared through serialization, so the text, elements and attributes
    // must all match.
    EXPECT_EQ(mirror.copy().serialize(), document->serialize());
}

// The edits cover pasting, outer and inner HTML, two formatting commands, and the title and
// background setters.
INSTANTIATE_TEST_SUITE_P(Edits, ObservedEdit,
                         testing::Values(EditCase{"PasteSplittingText", "ab|cd",
                                                  [](Document&, TextRange& r) {
                                                      r.pasteHtml("<b>x</b>y");
                                                  }},
                                         EditCase{"PasteOverElements", "a[b<i>c</i><b>d]e</b>",
                                                  [](Document&, TextRange& r) {
                                                      r.pasteHtml("Q");
                                                  }},
                                         EditCase{"OuterHtmlRemoval", "a<font>b</font>c|",
                                                  [](Document& d, TextRange&) {
                                                      firstElement(d, "FONT").setOuterHtml("");
                                                  }},
                                         EditCase{"InnerHtml", "<font>b|</font>",
                                                  [](Document& d, TextRange&) {
                                                      firstElement(d, "FONT").setInnerHtml("<i>x</i>");
                                                  }},
                                         EditCase{"WrapInFont", "a[b<i>c</i>d]e",
                                                  [](Document&, TextRange& r) {
                                                      execCommand(r, FormatCommand::ForeColor, "#FF0000");
                                                  }},
                                         EditCase{"UnBold", "<b>a[bc]d</b>",
                                                  [](Document&, TextRange& r) {
                                                      execCommand(r, FormatCommand::Bold, "");
                                                  }},
                                         EditCase{"TitleAndBody", "x|",
                                                  [](Document& d, TextRange&) {
                                                      d.setTitle("New");
                                                      d.setBackgroundColor("#000000");
                                                  }}),
                         [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST(LiveRange, FollowsInsertionsAndTextChangesBeforeIt) {
    auto document = page("ab<b>c|d</b>");
    TextRange caret = markedRange(*document);
    // Content inserted before the caret in the same element leaves the caret between "c" and "d".
    firstElement(*document, "B").insertAdjacentHtml(AdjacentPosition::AfterBegin, "<i>x</i>");
    EXPECT_EQ(showRange(caret), "ab<B><I>x</I>c|d</B>");
    TextRange start = TextRange(*document);
    // A range made from the document alone sits at the start of the page, so "zz" goes before the
    // text and the caret still follows it.
    start.pasteHtml("zz");
    EXPECT_EQ(showRange(caret), "zzab<B><I>x</I>c|d</B>");
}

TEST(LiveRange, CollapsesWhereRemovedContentWas) {
    auto document = page("a<font>b[c]d</font>e");
    TextRange selection = markedRange(*document);
    firstElement(*document, "FONT").setOuterHtml("");
    // A selection inside removed content collapses to where that content was, between "a" and "e".
    EXPECT_EQ(showRange(selection), "a|e");
}

TEST(LiveRange, SurvivesSplittingAndJoiningOfItsText) {
    auto document = page("abc|def");
    TextRange caret = markedRange(*document);
    Text& text = *document->body()->firstChild()->asText();
    // Splitting "abcdef" at 1 leaves "a" in text and puts "bcdef" in tail.
    Text& tail = document->splitText(text, 1);
    // The caret was at offset 3, past the split, so it moves onto tail, where it lies at offset 2.
    EXPECT_EQ(caret.start().node, &tail);
    document->mergeWithNextText(text);
    EXPECT_EQ(showRange(caret), "abc|def");
    // Merging tail back into text moves the caret onto text again without changing its place in
    // the page.
    EXPECT_EQ(caret.start().node, &text);
}

TEST(LiveRange, IsDetachedWhenThePageGoes) {
    auto document = page("a|b");
    TextRange range = markedRange(*document);
    TextRange copy = range.duplicate();
    // Both the range and its duplicate are detached once the page they point into is destroyed.
    document.reset();
    EXPECT_TRUE(range.isDetached());
    EXPECT_TRUE(copy.isDetached());
    // A detached range refuses edits, moves by 0 units and reads empty text.
    EXPECT_EQ(range.pasteHtml("x"), DomResult::Detached);
    EXPECT_EQ(range.move(MoveUnit::Character, 1), 0);
    EXPECT_EQ(range.text(), "");
}

} // namespace

namespace {

TEST(ElementRef, EmptiesWhenItsElementLeavesThePage) {
    auto document = page("<font><b>x</b></font><i>y</i>");
    ElementRef bold(&firstElement(*document, "B"));
    ElementRef italic(&firstElement(*document, "I"));
    // A copy follows the same element as the reference it was made from.
    ElementRef copy = bold;
    firstElement(*document, "FONT").setOuterHtml("");
    EXPECT_FALSE(bold);
    EXPECT_FALSE(copy);
    ASSERT_TRUE(italic);
    EXPECT_EQ(italic->tagName(), "I");
    // Destroying the page empties the remaining reference too.
    document.reset();
    EXPECT_FALSE(italic);
}

} // namespace
