// The page's undo history: random edit sequences over the corpus undone and redone byte for byte with the
// copy kept from the notifications (as the view keeps the browser's page) equal at every step, and the rules
// of steps, marks and the bound.
#include "EditHistory.h"

#include "CorpusPages.h"
#include "FormatCommand.h"
#include "PageTestSupport.h"
#include "RandomEdits.h"
#include "TreeMirror.h"

#include <functional>
#include <gtest/gtest.h>

using namespace pls::page;
using namespace pls::page::test;

namespace {

// A page with its history and a mirror of it, as the editor holds them.
struct Recorded {
    // The mirror is built from the page before it becomes the observer, and the history is
    // attached last.
    explicit Recorded(std::unique_ptr<Document> page, EditHistory::Limits limits = {})
        : document(std::move(page)), mirror(*document), history(limits) {
        document->setObserver(&mirror);
        document->setHistory(&history);
    }
    // The document is declared first, so it is destroyed last. Both pointers are cleared here, so
    // it never holds a destroyed mirror or history.
    ~Recorded() {
        document->setHistory(nullptr);
        document->setObserver(nullptr);
    }

    void step(const std::function<void(Document&)>& edit) {
        // Everything the edit does falls inside one StepScope, so it is recorded as a single undo
        // step that ends when the scope closes.
        StepScope scope(&history);
        edit(*document);
    }
    // undo and redo return an optional, and it has a value when a step was applied.
    bool undo() { return history.undo(*document).has_value(); }
    bool redo() { return history.redo(*document).has_value(); }
    std::string serialize() const { return document->serialize(); }
    // Compares the tree the mirror rebuilt from notifications with the page itself.
    bool mirrorEqual() const { return treeShape(mirror.copy()) == treeShape(*document); }

    std::unique_ptr<Document> document;
    TreeMirror mirror;
    EditHistory history;
};

class RandomHistory : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(RandomHistory, UndoAllAndRedoAllGiveEveryStateByteForByte) {
    const std::string source = readCorpusPage(GetParam());
    // Each corpus page gets five seeds of twelve random edits.
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Recorded page(Document::parse(source));
        // The seed mixes the run number with the page's size, so each page and seed gives its own
        // sequence, the same on every run.
        RandomEdits edits(seed * 7919u + static_cast<unsigned>(source.size()), EditKinds::All);
        std::vector<std::string> states{page.serialize()};
        for (int i = 0; i < 12; ++i) {
            const std::uint64_t before = page.history.newestStep();
            page.step([&edits](Document& document) { edits.step(document); });
            // An edit that records no step leaves newestStep unchanged and adds no state. So
            // states holds the starting page plus one entry per recorded step.
            if (page.history.newestStep() != before)
                states.push_back(page.serialize());
        }
        ASSERT_EQ(page.history.stepCount(), states.size() - 1);
        // Undo walks back to the first state, checking the bytes and the mirror at each step. Redo
        // then walks forward through the same states.
        for (std::size_t k = states.size() - 1; k > 0; --k) {
            ASSERT_TRUE(page.undo()) << "undo to state " << k - 1;
            ASSERT_EQ(page.serialize(), states[k - 1]) << "undo to state " << k - 1;
            ASSERT_TRUE(page.mirrorEqual()) << "undo to state " << k - 1;
        }
        EXPECT_FALSE(page.history.canUndo());
        for (std::size_t k = 1; k < states.size(); ++k) {
            ASSERT_TRUE(page.redo()) << "redo to state " << k;
            ASSERT_EQ(page.serialize(), states[k]) << "redo to state " << k;
            ASSERT_TRUE(page.mirrorEqual()) << "redo to state " << k;
        }
        EXPECT_FALSE(page.history.canRedo());
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, RandomHistory, testing::ValuesIn(corpusPages()),
                         [](const testing::TestParamInfo<std::filesystem::path>& info) {
                             return corpusPageName(info.param);
                         });

struct OneStepCase {
    const char* name;
    const char* body;
    std::function<void(Document&)> edit;
    const char* editedBody;
};

class OneStep : public testing::TestWithParam<OneStepCase> {};

// The edit runs as one step. The test checks its body HTML and that exactly one step was recorded.
// Undo and redo must then give back the exact bytes from before and after, with the mirror
// matching each time.
TEST_P(OneStep, UndoesAndRedoesExactly) {
    const OneStepCase& c = GetParam();
    Recorded page(test::page(c.body));
    const std::string original = page.serialize();
    page.step(c.edit);
    EXPECT_EQ(bodyHtml(*page.document), c.editedBody);
    const std::string edited = page.serialize();
    EXPECT_EQ(page.history.stepCount(), 1u);
    ASSERT_TRUE(page.undo());
    EXPECT_EQ(page.serialize(), original);
    EXPECT_TRUE(page.mirrorEqual());
    ASSERT_TRUE(page.redo());
    EXPECT_EQ(page.serialize(), edited);
    EXPECT_TRUE(page.mirrorEqual());
}

// EM counts as italic and is written as I, and taking italic off removes both. A removed attribute
// must come back in its old place on undo.
const OneStepCase kOneStepCases[] = {
    {"TypedText", "<p>Hello |world</p>",
     [](Document& d) {
         TextRange range = markedRange(d);
         range.pasteHtml("dear ");
     },
     "<P>Hello dear world</P>"},
    {"BoldOverTwoBlocks", "<p>a[b</p><p>c]d</p>",
     [](Document& d) {
         TextRange range = markedRange(d);
         execCommand(range, FormatCommand::Bold, {});
     },
     "<P>a<B>b</B></P><P><B>c</B>d</P>"},
    {"ItalicOverMixedRuns", "<p>a[b<u>c</u></p><p><em>d</em>]e</p>",
     [](Document& d) {
         TextRange range = markedRange(d);
         execCommand(range, FormatCommand::Italic, {});
     },
     "<P>a<I>b<U>c</U></I></P><P><I>d</I>e</P>"},
    {"ItalicTakenOff", "<p><i>a[b</i><em>c]</em></p>",
     [](Document& d) {
         TextRange range = markedRange(d);
         execCommand(range, FormatCommand::Italic, {});
     },
     "<P><I>a</I>bc</P>"},
    {"TableProperty", "<table border=1 width=100><tr><td align=left>c</td></tr></table>",
     [](Document& d) {
         firstElement(d, "TABLE").setAttribute("width", "250");
         firstElement(d, "TABLE").removeAttribute("border");
         firstElement(d, "TD").setAttribute("valign", "top");
     },
     "<TABLE WIDTH=\"250\"><TBODY><TR><TD ALIGN=\"left\" VALIGN=\"top\">c</TD></TR></TBODY></TABLE>"},
    {"RemovedAttributeComesBackInItsPlace", "<img src=a.gif align=left border=0>",
     [](Document& d) { firstElement(d, "IMG").removeAttribute("SRC"); }, "<IMG ALIGN=\"left\" BORDER=\"0\">"},
    {"PictureMovedPastTextBlock", "<img src=a.gif><font color=red>x</font>t",
     [](Document& d) {
         Element& picture = firstElement(d, "IMG");
         // The target index counts the parent's children as they are before the move. With IMG,
         // FONT and t at 0, 1 and 2, index 2 puts the picture between FONT and t.
         d.moveNodes(picture, 1, *picture.parent(), picture.index() + 2);
     },
     "<FONT COLOR=\"red\">x</FONT><IMG SRC=\"a.gif\">t"},
    {"ElementCutOut", "a<font color=red>x<b>y</b></font>b",
     [](Document& d) { firstElement(d, "FONT").setOuterHtml(""); }, "ab"},
    {"TitleAndBackground", "x",
     [](Document& d) {
         // Title and background are not in the body, so the body HTML stays x and only the full
         // serialization changes.
         d.setTitle("Für dich 💌");
         d.setBackgroundColor("#FFEEDD");
     },
     "x"},
};

INSTANTIATE_TEST_SUITE_P(Edits, OneStep, testing::ValuesIn(kOneStepCases),
                         [](const testing::TestParamInfo<OneStepCase>& info) { return info.param.name; });

std::function<void(Document&)> typeAtEnd(const std::string& text) {
    // The lambda holds its own copy of text. It collapses a range over the whole body to its end
    // and pastes there.
    return [text](Document& d) {
        TextRange range = TextRange::bodyRange(d);
        range.collapse(CollapseTo::End);
        range.pasteHtml(text);
    };
}

TEST(EditHistory, GivesTheMarksFromBeforeOnUndoAndFromAfterOnRedo) {
    Recorded page(test::page("<p>ab</p>"));
    int mark = 1;
    page.history.setMarkSource([&mark] {
        EditMarks marks;
        marks.currentElement = NodePath{std::size_t(mark)};
        return marks;
    });
    // Marks are read when the step begins and when it ends. Undo gives the marks from before (1)
    // and redo the marks from after (3). The value 2, set during the edit, and 9, set before undo,
    // are never returned.
    page.history.beginStep();
    mark = 2;
    typeAtEnd("c")(*page.document);
    mark = 3;
    page.history.endStep();
    mark = 9;
    const auto undone = page.history.undo(*page.document);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->currentElement, NodePath{1});
    const auto redone = page.history.redo(*page.document);
    ASSERT_TRUE(redone);
    EXPECT_EQ(redone->currentElement, NodePath{3});
}

TEST(EditHistory, JoinedStepsUndoTogether) {
    Recorded page(test::page("<p>ab</p>"));
    const std::string original = page.serialize();
    for (const char* letter : {"c", "d", "e"}) {
        // Each scope with StepJoin::WithLast folds its changes into the step before it, so three
        // typed letters make one step and one undo.
        StepScope scope(&page.history, StepJoin::WithLast);
        typeAtEnd(letter)(*page.document);
    }
    EXPECT_EQ(page.history.stepCount(), 1u);
    ASSERT_TRUE(page.undo());
    EXPECT_EQ(page.serialize(), original);
}

TEST(EditHistory, NewChangeAfterUndoDropsTheRedoSteps) {
    Recorded page(test::page("<p>ab</p>"));
    page.step(typeAtEnd("c"));
    page.step(typeAtEnd("d"));
    ASSERT_TRUE(page.undo());
    EXPECT_TRUE(page.history.canRedo());
    page.step([](Document&) {});
    EXPECT_TRUE(page.history.canRedo()) << "a step that changed nothing keeps the redo steps";
    page.step(typeAtEnd("x"));
    EXPECT_FALSE(page.history.canRedo());
    // The undone d is gone for good; only c and x follow the paragraph.
    EXPECT_EQ(bodyHtml(*page.document), "<P>ab</P>cx");
}

TEST(EditHistory, ChangesOutsideAStepAreAStepOfTheirOwn) {
    Recorded page(test::page("<p>ab</p>"));
    const std::string original = page.serialize();
    // Changes made with no step open are still recorded, and these two form one step: one undo
    // takes both back.
    firstElement(*page.document, "P").setAttribute("align", "center");
    page.document->setTitle("new");
    EXPECT_TRUE(page.history.canUndo());
    ASSERT_TRUE(page.undo());
    EXPECT_EQ(page.serialize(), original);
    EXPECT_FALSE(page.history.canUndo());
}

// limits is {most steps, most bytes}.
struct BoundCase {
    const char* name;
    EditHistory::Limits limits;
    int steps;
    // kept is the number of steps that should remain after the oldest are dropped.
    std::size_t kept; // 0: as many as the byte limit holds, fewer than were made
};

class Bound : public testing::TestWithParam<BoundCase> {};

TEST_P(Bound, DropsTheOldestSteps) {
    const BoundCase& c = GetParam();
    Recorded page(test::page("<p>a</p>"), c.limits);
    std::vector<std::string> states{page.serialize()};
    for (int i = 0; i < c.steps; ++i) {
        // Steps alternate between typing y and x, and each state is kept so the place where undo
        // stops can be checked.
        page.step(typeAtEnd(i % 2 ? "x" : "y"));
        states.push_back(page.serialize());
    }
    const std::size_t kept = page.history.stepCount();
    if (c.kept > 0) {
        EXPECT_EQ(kept, c.kept);
    }
    EXPECT_LT(kept, std::size_t(c.steps));
    // The byte limit is only checked when more than one step is kept, since the newest step stays
    // even if it alone is over the limit.
    if (kept > 1) {
        EXPECT_LE(page.history.bytes(), c.limits.bytes);
    }
    std::size_t undone = 0;
    while (page.undo())
        ++undone;
    EXPECT_EQ(undone, kept);
    // Worked example: StepLimit makes 10 steps and keeps 3. Undo then stops at states[11 - 1 - 3],
    // which is states[7], the page after the seventh step.
    EXPECT_EQ(page.serialize(), states[states.size() - 1 - kept]);
}

const BoundCase kBoundCases[] = {
    {"FiveHundredStepsByDefault", {}, 520, 500},
    {"StepLimit", {3, 1 << 20}, 10, 3},
    {"ByteLimit", {500, 1500}, 40, 0},
    {"NewestStepStaysWhateverItsSize", {500, 10}, 4, 1},
};

INSTANTIATE_TEST_SUITE_P(Limits, Bound, testing::ValuesIn(kBoundCases),
                         [](const testing::TestParamInfo<BoundCase>& info) { return info.param.name; });

TEST(EditHistory, GivesUpOnAPageItWasNotRecordedOn) {
    Recorded page(test::page("<p><b>a|b</b></p>"));
    page.step([](Document& d) {
        TextRange range = markedRange(d);
        range.pasteHtml("c");
    });
    auto other = test::page("x");
    // The history, holding a step recorded on the first page, is attached to a different page.
    other->setHistory(&page.history);
    // Undo on that page returns nothing and leaves it unchanged. Afterwards the history has no
    // step left to undo.
    EXPECT_FALSE(page.history.undo(*other).has_value());
    other->setHistory(nullptr);
    EXPECT_FALSE(page.history.canUndo());
    EXPECT_EQ(bodyHtml(*other), "x");
}

} // namespace
