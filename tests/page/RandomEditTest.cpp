// Long random sequences of editing operations, as a fuzzer would make them: after each step the page must
// still be what parsing its own serialization gives, and a copy kept from the notifications must equal it.
#include "ElementRef.h"
#include "PageTestSupport.h"
#include "RandomEdits.h"
#include "TreeMirror.h"

#include <gtest/gtest.h>

using namespace pls::page;
using namespace pls::page::test;

namespace {

class RandomEditing : public testing::TestWithParam<unsigned> {};

TEST_P(RandomEditing, KeepsThePageParseableAndTheMirrorEqual) {
    auto document = page("<font face=Arial>Hello <b>dear</b> friend</font><br><img src=r.gif>text "
                         "<table><tr><td>cell <i>one</i></td><td>two</td></tr></table><p>end</p>");
    TreeMirror mirror(*document);
    document->setObserver(&mirror);
    RandomEdits edits(GetParam(), EditKinds::TextAndElements);
    ElementRef kept(&firstElement(*document, "FONT"));
    for (int i = 0; i < 300; ++i) {
        edits.step(*document);
        const std::string shape = treeShape(*document);
        ASSERT_EQ(treeShape(*Document::parse(document->serialize())), shape) << "after step " << i;
        ASSERT_EQ(treeShape(mirror.copy()), shape) << "after step " << i;
        if (kept) {
            ASSERT_EQ(&kept->document(), document.get());
        }
    }
    document->setObserver(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditing, testing::Range(1u, 41u));

} // namespace
