/*
 * Tests a scan that spell-checks the text nodes of a parsed page in time-limited slices and
 * reports each node's misspelt spans through a callback. The fixture parses a small page and makes
 * the scan the document's observer, so that the edits made in the tests reach it. It records the
 * latest spans per node text in marked_ and counts callbacks in checks_. Start queues the page,
 * Slice works within its budget and returns whether work remains, and SetTyping names the node and
 * caret whose current word is held back.
 */
#include "PageSpellScan.h"

#include "CardSpelling.h"
#include "CharacterData.h"
#include "Document.h"
#include "Element.h"
#include "HtmlParser.h"
#include "WordSpanPrinting.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace pls::page;
using namespace std::chrono_literals;

namespace {

// A page checked in English, with what the scan marked last for each text, by the text.
class PageSpellScanTest : public testing::Test {
protected:
    void SetUp() override {
        // The scan checks with whatever language spelling_ has, so English is set before any scan
        // starts.
        ASSERT_TRUE(spelling_.SetLanguage("en_US"));
        document_ = Document::parse("<html><head><title>Hapy</title><style>p { colr: red }</style></head>"
                                    "<body><p>Hapy birthday</p><p>dear <b>Anne</b> and Bobb</p>"
                                    "<a href=\"http://exampel.org\">our pagge</a></body></html>");
        // Making the scan the observer is how replaceText, removeNode and insertNodes in the tests
        // below reach it.
        document_->setObserver(&scan_);
    }

    void CheckAll() {
        scan_.Start(document_.get());
        // Slices with a generous budget until Slice reports that nothing is left.
        while (scan_.Slice(1000ms)) {
        }
    }

    // Returns the text child of the index-th element with the given tag, in allElements order. The
    // post-increment counts only matching elements, so index 1 of "p" is the second paragraph.
    Text& TextOf(const char* tag, int index = 0) {
        int seen = 0;
        for (Element* element : document_->allElements())
            if (element->localName() == tag && seen++ == index)
                return *element->firstChild()->asText();
        throw std::logic_error("no such element");
    }

    QTemporaryDir data_;
    // Declared after data_, so the folder exists when spelling_ is built; members are initialised
    // in declaration order.
    CardSpelling spelling_{data_.path()};
    std::map<std::string, std::vector<WordSpan>> marked_;
    int checks_ = 0;
    // Declared after spelling_ and marked_, which the scan and its callback use. Because results
    // are keyed by node text, two nodes with the same text would share one entry.
    PageSpellScan scan_{spelling_, [this](const CharacterData& text, const std::vector<WordSpan>& misspelt) {
                            marked_[text.data()] = misspelt;
                            ++checks_;
                        }};
    std::unique_ptr<Document> document_;
};

TEST_F(PageSpellScanTest, MarksTheMisspeltWordsOfTheBodysTextOnly) {
    CheckAll();
    // The title, the style and the link's address are not reported; only text under the body is.
    // Each text node gets its own entry, so the bold "Anne" splits "dear " from " and Bobb", and
    // "Bobb" starts at 5 within its own node.
    const std::map<std::string, std::vector<WordSpan>> expected = {{"Hapy birthday", {{0, 4}}},
                                                                   {"dear ", {}},
                                                                   {"Anne", {}},
                                                                   {" and Bobb", {{5, 4}}},
                                                                   {"our pagge", {{4, 5}}}};
    EXPECT_EQ(marked_, expected);
}

TEST_F(PageSpellScanTest, ALargePageIsCheckedInSlicesAndAChangeOnlyWhereItIs) {
    scan_.Start(document_.get());
    int slices = 0;
    while (scan_.Slice(0us))
        ++slices;
    // Even with a zero budget each slice still checks one node, so the five body text nodes need
    // five slices and produce five callbacks.
    EXPECT_EQ(slices, 5) << "one text node a slice when no time is left";
    EXPECT_EQ(checks_, 5);

    Text& first = TextOf("p");
    // Replacing "Hapy" (start 0, length 4) with "Happy" requeues only that node, so exactly one
    // further check follows and its spans come back empty.
    document_->replaceText(first, 0, 4, "Happy");
    EXPECT_TRUE(scan_.Pending());
    checks_ = 0;
    while (scan_.Slice(1000ms)) {
    }
    EXPECT_EQ(checks_, 1);
    EXPECT_EQ(marked_["Happy birthday"], std::vector<WordSpan>{});
}

TEST_F(PageSpellScanTest, TheWordBeingTypedIsMarkedOnlyOnceTheCaretLeavesIt) {
    CheckAll();
    Text& first = TextOf("p");
    // Appending " tooo" at 13 leaves the caret position 18 at the end of "tooo", inside the word
    // being typed.
    document_->replaceText(first, 13, 0, " tooo");
    scan_.SetTyping(&first, 18);
    CheckAll();
    scan_.SetTyping(&first, 18);
    while (scan_.Slice(1000ms)) {
    }
    // While the caret sits at the end of "tooo", only "Hapy" is marked in that node.
    EXPECT_EQ(marked_["Hapy birthday tooo"], (std::vector<WordSpan>{{0, 4}}));
    // Clearing the typing position with nullptr and -1 lets the held-back word be checked, which
    // adds {14, 4}.
    scan_.SetTyping(nullptr, -1);
    while (scan_.Slice(1000ms)) {
    }
    EXPECT_EQ(marked_["Hapy birthday tooo"], (std::vector<WordSpan>{{0, 4}, {14, 4}}));
}

TEST_F(PageSpellScanTest, RemovedTextIsForgottenAndInsertedTextChecked) {
    CheckAll();
    Element& paragraph = *TextOf("p", 1).parentElement();
    // Removing the second paragraph drops its nodes. Inserting a parsed paragraph at index 0 of
    // the body queues only its one new text node, hence a single check.
    document_->removeNode(paragraph);
    Element& body = *document_->body();
    document_->insertNodes(body, 0, parseFragment(*document_, "<p>Sincerly</p>", body));
    checks_ = 0;
    while (scan_.Slice(1000ms)) {
    }
    EXPECT_EQ(checks_, 1);
    EXPECT_EQ(marked_["Sincerly"], (std::vector<WordSpan>{{0, 8}}));
}

} // namespace
