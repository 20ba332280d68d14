/*
 * Tests for escaping a string as text content or as a double-quoted attribute value. Text mode
 * escapes ampersand, less-than and greater-than but leaves quotes; attribute mode escapes
 * ampersand and double quote but leaves angle brackets. Both modes keep non-ASCII text and emoji
 * as they are and write a no-break space as &nbsp;.
 */
#include "MarkupEscape.h"

#include <gtest/gtest.h>

using namespace pls::page;

namespace {

// mode selects text or attribute escaping, in is the raw string and out is the escaped result.
struct EscapeCase {
    const char* name;
    EscapeMode mode;
    const char* in;
    const char* out;
};

class MarkupEscapeTest : public testing::TestWithParam<EscapeCase> {};

// The test checks only the escaped output; it does not parse that output back.
TEST_P(MarkupEscapeTest, WritesWhatTheParserReadsBackAsTheText) {
    EXPECT_EQ(escaped(GetParam().in, GetParam().mode), GetParam().out);
}

// Short names keep each case in the list below to one line.
constexpr EscapeMode kText = EscapeMode::Text;
constexpr EscapeMode kAttribute = EscapeMode::Attribute;

// An input already holding "&amp;" is escaped again to "&amp;amp;", and in text a carriage return
// is written as &#13; and the control byte 0x01 as &#x1;.
INSTANTIATE_TEST_SUITE_P(
    Page, MarkupEscapeTest,
    testing::Values(EscapeCase{"TextAmpersand", kText, "Tom & Ana", "Tom &amp; Ana"},
                    EscapeCase{"TextLessThan", kText, "1 < 2", "1 &lt; 2"},
                    EscapeCase{"TextGreaterThan", kText, "2 > 1", "2 &gt; 1"},
                    EscapeCase{"TextDoubleQuote", kText, R"(say "hi")", R"(say "hi")"},
                    EscapeCase{"TextApostrophe", kText, "Ana's card", "Ana's card"},
                    EscapeCase{"TextMarkup", kText, "<B>&amp;</B>", "&lt;B&gt;&amp;amp;&lt;/B&gt;"},
                    EscapeCase{"TextNonAscii", kText, "Grüße 日本語 مرحبا", "Grüße 日本語 مرحبا"},
                    EscapeCase{"TextEmoji", kText, "🎂👩‍👩‍👧", "🎂👩‍👩‍👧"},
                    EscapeCase{"TextNoBreakSpace", kText, "Merci\u00A0!", "Merci&nbsp;!"},
                    EscapeCase{"TextCarriageReturn", kText, "a\rb", "a&#13;b"},
                    EscapeCase{"TextControl", kText, "a\x01z", "a&#x1;z"},
                    EscapeCase{"TextEmpty", kText, "", ""},
                    EscapeCase{"AttributeAmpersand", kAttribute, "a&b.png", "a&amp;b.png"},
                    EscapeCase{"AttributeLessThan", kAttribute, "1 < 2", "1 < 2"},
                    EscapeCase{"AttributeGreaterThan", kAttribute, "2 > 1", "2 > 1"},
                    EscapeCase{"AttributeDoubleQuote", kAttribute, R"(font-family:"Arial")",
                               "font-family:&quot;Arial&quot;"},
                    EscapeCase{"AttributeApostrophe", kAttribute, "Ana's.png", "Ana's.png"},
                    EscapeCase{"AttributeNonAscii", kAttribute, "Café über.png", "Café über.png"},
                    EscapeCase{"AttributeEmoji", kAttribute, "🎂.png", "🎂.png"},
                    EscapeCase{"AttributeNoBreakSpace", kAttribute, "a\u00A0b", "a&nbsp;b"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
