/*
 * Checks text entry into the page model. TypeKey turns a key (its code, Shift, and the text that
 * the layout produced) into HTML, puts it at the caret and returns it. TypeText puts committed
 * input-method text in the same way. Backspace and Delete remove whole user-perceived characters,
 * and the selection formatting calls act only on a text selection. The Typing fixture builds a
 * page whose "|" marks the caret, points its EditState at that page and renders the page again
 * with the caret marked, so each case compares both the returned HTML and the page afterwards.
 */
#include "TextEntry.h"

#include "Document.h"
#include "Element.h"
#include "PageTestSupport.h"
#include "SelectionFormat.h"

#include <gtest/gtest.h>

using namespace pls::page;

namespace {

// A page with the caret at "|" as the current text range.
struct Typing {
    // state.document points into document, so document is declared first: it is built first and
    // destroyed after state.
    explicit Typing(std::string_view body) : document(test::page(body)) {
        state.document = document.get();
        // test::markedRange reads the caret from the "|" in the body, so every page given to
        // Typing needs one.
        state.currentTextRange = std::make_unique<TextRange>(test::markedRange(*document));
    }
    std::string Type(int keyCode, bool shift = false, std::string text = {}) {
        // A key that types nothing still returns an empty string; "(none)" marks the empty
        // optional that TypeKey returns when it cannot type at all.
        return TypeKey(state, {keyCode, shift, std::move(text)}).value_or("(none)");
    }
    // The current text range is shown back as the page's body with "|" at the caret, in the same
    // form that the constructor read.
    std::string Shown() const { return test::showRange(*state.currentTextRange); }

    std::unique_ptr<Document> document;
    EditState state;
};

// A key as the page reports it: its virtual-key code, Shift at its key-down, and the character that the
// desktop's keyboard layout produced.
struct KeyCase {
    const char* name;
    int keyCode;
    bool shift;
    const char* text;
    // typed is the HTML that TypeKey returns; page is the body afterwards with "|" at the caret.
    const char* typed;
    const char* page;
};

class TypeKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(TypeKeyTest, TypesHtmlAtTheCaret) {
    Typing typing("<FONT>ab|c</FONT>");
    // Every case starts with the caret between "b" and "c". "<", ">" and "&" come back as entities
    // and Shift+Space as "&nbsp;". A tab character, or a key without text, types nothing and
    // returns an empty string, not an empty optional.
    EXPECT_EQ(typing.Type(GetParam().keyCode, GetParam().shift, GetParam().text), GetParam().typed);
    EXPECT_EQ(typing.Shown(), GetParam().page);
}

// The US keys of the old key table type what they always typed; every other layout's keys type the
// character that the layout gives them, whatever their key code.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypeKeyTest,
    testing::Values(KeyCase{"Letter", 'A', false, "a", "a", "<FONT>aba|c</FONT>"},
                    KeyCase{"ShiftLetter", 'Z', true, "Z", "Z", "<FONT>abZ|c</FONT>"},
                    KeyCase{"CapsLockLetter", 'Q', false, "Q", "Q", "<FONT>abQ|c</FONT>"},
                    KeyCase{"Digit", '7', false, "7", "7", "<FONT>ab7|c</FONT>"},
                    KeyCase{"Ampersand", '7', true, "&", "&amp;", "<FONT>ab&amp;|c</FONT>"},
                    KeyCase{"At", '2', true, "@", "@", "<FONT>ab@|c</FONT>"},
                    KeyCase{"LessThan", 188, true, "<", "&lt;", "<FONT>ab&lt;|c</FONT>"},
                    KeyCase{"GreaterThan", 190, true, ">", "&gt;", "<FONT>ab&gt;|c</FONT>"},
                    KeyCase{"Question", 191, true, "?", "?", "<FONT>ab?|c</FONT>"},
                    KeyCase{"Grave", 192, false, "`", "`", "<FONT>ab`|c</FONT>"},
                    KeyCase{"Bar", 220, true, "|", "|", "<FONT>ab||c</FONT>"},
                    KeyCase{"Backslash", 220, false, "\\", "\\", "<FONT>ab\\|c</FONT>"},
                    KeyCase{"DoubleQuote", 222, true, "\"", "\"", "<FONT>ab\"|c</FONT>"},
                    KeyCase{"Brace", 219, true, "{", "{", "<FONT>ab{|c</FONT>"},
                    KeyCase{"Space", 32, false, " ", " ", "<FONT>ab |c</FONT>"},
                    KeyCase{"ShiftSpace", 32, true, " ", "&nbsp;", "<FONT>ab&nbsp;|c</FONT>"},
                    KeyCase{"GermanUDiaeresisKey", 186, false, "ü", "ü", "<FONT>abü|c</FONT>"},
                    KeyCase{"FrenchEAcuteKey", '2', false, "é", "é", "<FONT>abé|c</FONT>"},
                    KeyCase{"SharpS", 219, false, "ß", "ß", "<FONT>abß|c</FONT>"},
                    KeyCase{"Cyrillic", 'D', false, "в", "в", "<FONT>abв|c</FONT>"},
                    KeyCase{"Emoji", 0, false, "😀", "😀", "<FONT>ab😀|c</FONT>"},
                    KeyCase{"TabCharacter", 9, false, "\t", "", "<FONT>ab|c</FONT>"},
                    KeyCase{"NumberPadWithoutText", 97, false, "", "", "<FONT>ab|c</FONT>"},
                    KeyCase{"Arrow", 37, false, "", "", "<FONT>ab|c</FONT>"},
                    KeyCase{"FunctionKey", 112, true, "", "", "<FONT>ab|c</FONT>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypeKey, EnterPutsTheCaretBeforeTheNewLinesSpace) {
    // Enter gives "<BR>" and Shift+Enter gives "<BR CLEAR="all">". Either way a "&nbsp;" follows
    // the break with the caret before it, so the "x" typed next lands between the break and that
    // space.
    for (const auto& [shift, br] : {std::pair{false, "<BR>"}, std::pair{true, R"(<BR CLEAR="all">)"}}) {
        Typing typing("<FONT>ab|c</FONT>");
        EXPECT_EQ(typing.Type(13, shift, "\r"), br);
        typing.Type('X', false, "x");
        EXPECT_EQ(typing.Shown(), std::string("<FONT>ab") + br + "x|&nbsp;c</FONT>");
    }
}

TEST(TypeKey, WithoutACaretNothingIsTyped) {
    auto document = test::page("<FONT>abc</FONT>");
    EditState state;
    state.document = document.get();
    // Without a current text range, both calls return an empty optional and the page stays exactly
    // as it was.
    EXPECT_FALSE(TypeKey(state, {'A', false, "a"}));
    EXPECT_FALSE(TypeText(state, "a"));
    EXPECT_EQ(test::bodyHtml(*document), "<FONT>abc</FONT>");
}

TEST(TypeKey, InputMethodCommitIsPastedOnceAsText) {
    Typing typing("<FONT>ab|c</FONT>");
    // The returned HTML escapes "<" and "&" but leaves the Japanese text and the emoji as they
    // are. The caret ends after the whole commit.
    EXPECT_EQ(TypeText(typing.state, "お誕生日 <3 & 🎂"), "お誕生日 &lt;3 &amp; 🎂");
    EXPECT_EQ(typing.Shown(), "<FONT>abお誕生日 &lt;3 &amp; 🎂|c</FONT>");
}

TEST(TypeKey, BackspaceAndDelete) {
    struct Case {
        const char* name;
        const char* before;
        int key;
        const char* after;
    };
    // Each case deletes one grapheme cluster whole: two regional indicators for a flag, an emoji
    // with a skin-tone modifier or a variation selector, a sequence joined by zero-width joiners,
    // or a letter with combining marks. At either end of the page the key changes nothing.
    // Backspace and Delete always return an empty string.
    for (const Case& c :
         {Case{"backspace in the middle", "<FONT>ab|c</FONT>", 8, "<FONT>a|c</FONT>"},
          Case{"delete in the middle", "<FONT>ab|c</FONT>", 46, "<FONT>ab|</FONT>"},
          Case{"backspace at the start of the page", "<FONT>|abc</FONT>", 8, "<FONT>|abc</FONT>"},
          Case{"delete at the end of the page", "<FONT>abc|</FONT>", 46, "<FONT>abc|</FONT>"},
          Case{"backspace over a BR", "<FONT>ab<BR>|c</FONT>", 8, "<FONT>ab|c</FONT>"},
          Case{"delete over a BR", "<FONT>ab|<BR>c</FONT>", 46, "<FONT>ab|c</FONT>"},
          Case{"backspace after an emoji", "<FONT>a😀|b</FONT>", 8, "<FONT>a|b</FONT>"},
          Case{"backspace after a skin tone", "<FONT>a👍🏽|b</FONT>", 8, "<FONT>a|b</FONT>"},
          Case{"backspace after a flag", "<FONT>a🇩🇪|b</FONT>", 8, "<FONT>a|b</FONT>"},
          Case{"backspace after a heart with its presentation selector", "<FONT>a❤️|b</FONT>", 8,
               "<FONT>a|b</FONT>"},
          Case{"backspace after a joined family", "<FONT>a👨‍👩‍👧|b</FONT>", 8,
               "<FONT>a|b</FONT>"},
          Case{"backspace after a combining accent", "<FONT>ae\u0301|b</FONT>", 8, "<FONT>a|b</FONT>"},
          Case{"delete before a flag", "<FONT>a|🇩🇪🇫🇷b</FONT>", 46, "<FONT>a|🇫🇷b</FONT>"},
          Case{"delete before a letter with two marks", "<FONT>|o\u0308\u0301b</FONT>", 46,
               "<FONT>|b</FONT>"}}) {
        SCOPED_TRACE(c.name);
        Typing typing(c.before);
        EXPECT_EQ(typing.Type(c.key), "");
        EXPECT_EQ(typing.Shown(), c.after);
    }
}

// A placeholder's words selected whole and typed over: what is typed takes their place in the block and keeps
// its look. Deleted alone, the block goes with them: no empty block is left behind.
TEST(TypeKey, OverTheWholeTextOfABlock) {
    struct Case {
        const char* name;
        int key;
        const char* text;
        const char* after;
    };
    for (const Case& c :
         {Case{"a letter", 'A', "A", R"(<P>x</P><P ALIGN="center"><FONT SIZE="4">A</FONT></P>)"},
          Case{"a letter of another script", 'D', "в",
               R"(<P>x</P><P ALIGN="center"><FONT SIZE="4">в</FONT></P>)"},
          Case{"backspace", 8, "", "<P>x</P>"}, Case{"delete", 46, "", "<P>x</P>"}}) {
        SCOPED_TRACE(c.name);
        // The brackets mark the whole placeholder text as the range to select.
        Typing typing(R"(<P>x</P><P ALIGN="center"><FONT SIZE="4">[Write your wishes here]</FONT></P>)");
        // select() makes the bracketed words the document's selection. The current range is then
        // collapsed to their start, yet the key still acts on all of the selected words.
        typing.state.currentTextRange->select();
        typing.state.currentTextRange->collapse(CollapseTo::Start);
        typing.Type(c.key, false, c.text);
        EXPECT_EQ(test::bodyHtml(*typing.document), c.after);
    }
}

TEST(TypeKey, BackspaceTakesTheLineBreakThenTheWholeFlag) {
    // Enter after the flag adds a break and a "&nbsp;". The first Backspace removes only the break
    // and leaves the caret before the "&nbsp;"; the second removes both regional indicators of the
    // flag at once.
    Typing typing("<FONT>🇩🇪|</FONT>");
    typing.Type(13);
    typing.Type(8);
    EXPECT_EQ(typing.Shown(), "<FONT>🇩🇪|&nbsp;</FONT>");
    typing.Type(8);
    EXPECT_EQ(typing.Shown(), "<FONT>|&nbsp;</FONT>");
}

TEST(SelectionFormat, NothingWhileAWholeElementIsSelected) {
    auto document = test::page("<FONT>a[bc]d</FONT>");
    test::markedRange(*document).select();
    EditState state;
    state.document = document.get();
    // While a whole element is selected, FormatSelection leaves the selected text untouched, even
    // though a text selection exists.
    state.selectedElement = ElementRef(&test::firstElement(*document, "FONT"));
    FormatSelection(state, FormatCommand::ForeColor, "#FF0000");
    EXPECT_EQ(test::bodyHtml(*document), "<FONT>abcd</FONT>");

    // Once the element selection is cleared, the same command formats the text selection.
    state.selectedElement.reset();
    FormatSelection(state, FormatCommand::ForeColor, "#FF0000");
    EXPECT_NE(test::bodyHtml(*document), "<FONT>abcd</FONT>") << "a text selection is formatted";
}

TEST(SelectionFormat, FontPropsOnlyAtACaret) {
    auto document = test::page(R"(<FONT COLOR="#FF0000" FACE="Verdana"><FONT SIZE="5">a|b</FONT></FONT>)");
    test::markedRange(*document).select();
    EditState state;
    state.document = document.get();
    // At a caret, the properties come from every enclosing FONT: the face from the outer one and
    // the size from the inner one. The fifth entry reads "*".
    const auto props = CurFontProps(state);
    EXPECT_EQ(props[4], "*");
    EXPECT_EQ(props[1], "Verdana");
    EXPECT_EQ(props[2], "5");

    auto selected = test::page("<FONT>a[b]c</FONT>");
    test::markedRange(*selected).select();
    state.document = selected.get();
    // With text selected rather than a caret, all five entries come back empty, while SelText
    // still gives the selected text.
    EXPECT_EQ(CurFontProps(state), (std::array<std::string, 5>{}));
    EXPECT_EQ(SelText(state), "b");
}

} // namespace
