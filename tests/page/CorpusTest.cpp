// The corpus of awkward pages (tools/MakePageCorpus.cpp): every page loads without a crash, its save is valid
// UTF-8, and save, reload, save writes the same bytes.
#include "CorpusPages.h"
#include "Document.h"
#include "PageTestSupport.h"
#include "Utf8.h"

#include <gtest/gtest.h>

using namespace pls::page;

namespace {

class CorpusPage : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(CorpusPage, SavesSettleAsValidText) {
    const auto document = Document::parse(test::readCorpusPage(GetParam()));
    const std::string saved = document->serialize();
    EXPECT_TRUE(utf8::isValid(saved));
    const auto reloaded = Document::parse(saved);
    EXPECT_EQ(reloaded->serialize(), saved);
    EXPECT_EQ(test::treeShape(*reloaded), test::treeShape(*document));
}

TEST(Corpus, HasSomeHundredPages) {
    EXPECT_GE(test::corpusPages().size(), 300u);
}

INSTANTIATE_TEST_SUITE_P(Pages, CorpusPage, testing::ValuesIn(test::corpusPages()),
                         [](const testing::TestParamInfo<std::filesystem::path>& info) {
                             return test::corpusPageName(info.param);
                         });

} // namespace
