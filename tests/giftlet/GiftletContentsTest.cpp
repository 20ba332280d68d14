/*
 * Tests the two steps that prepare a card's files for packaging. AddNextPageLink takes the page
 * number from the file name (wgcard.html is page 1, PageN.html is page N) and puts a link to the
 * next page before the body's end tag, unless the page is the last one or already has a link with
 * the same text. GatherGiftletContents copies a project into a separate folder: pages rewritten
 * with a UTF-8 head and next-page links, pictures only when a page refers to them, and other files
 * as they are. The project itself must stay unchanged. The parameterized cases hold the expected
 * results; a few plain tests cover encodings and awkward names.
 */
#include "GiftletContents.h"

#include "ArchiveListing.h"
#include "FolderSnapshot.h"
#include "ModFileOps.h"
#include "NextPageLinks.h"
#include "PageFileOutput.h"
#include "TestPictures.h"
#include "ZipCardFolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// Builds the exact markup the link step is expected to insert. The link text goes in as given,
// with no escaping, so callers pass text already escaped where a case needs it.
QByteArray Link(int nextPage, const QString& linkText = "Next Page") {
    return R"(<BR CLEAR="all"><BR><DIV ALIGN="center"><FONT FACE="arial,helvetica" SIZE=3><A HREF="Page)" +
           QByteArray::number(nextPage) + R"(.html">)" + linkText.toUtf8() + "</A></FONT></DIV><BR><BR>";
}

// One link case: the page's file name, its current text, the number of pages, the link text to
// use, and the text that should come back.
struct LinkCase {
    const char* name;
    QString pageFile;
    QByteArray text;
    int pageCount;
    QString linkText;
    QByteArray expected;
};

const QByteArray kPage = "<HTML><BODY>Hello</BODY></HTML>";

// The cases check both sides: a link to page N + 1 when N is below pageCount, and no change for
// the last page, a single page, a name without a number, or a page with no body end tag.
class AddNextPageLinkTest : public testing::TestWithParam<LinkCase> {};

TEST_P(AddNextPageLinkTest, InsertsTheLinkBeforeTheBodyEndOnlyWhereItBelongs) {
    const LinkCase& c = GetParam();
    // No project folder is needed because the page text is passed in. "/p/card/" is never created,
    // so each case depends only on the file name and the given text.
    AppState state("/nowhere");
    state.LinkText = c.linkText;
    EXPECT_EQ(AddNextPageLink(state, "/p/card/" + c.pageFile, c.text, c.pageCount), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Giftlet, AddNextPageLinkTest,
    testing::Values(
        LinkCase{"FirstOfThreeLinksToPage2", "wgcard.html", kPage, 3, "Next Page",
                 "<HTML><BODY>Hello" + Link(2) + "</BODY></HTML>"},
        LinkCase{"SecondOfThreeLinksToPage3", "Page2.html", kPage, 3, "Next Page",
                 "<HTML><BODY>Hello" + Link(3) + "</BODY></HTML>"},
        LinkCase{"LastPageGetsNone", "Page3.html", kPage, 3, "Next Page", kPage},
        LinkCase{"Page10Of12LinksToPage11", "Page10.html", kPage, 12, "Next Page",
                 "<HTML><BODY>Hello" + Link(11) + "</BODY></HTML>"},
        LinkCase{"OnlyPageGetsNone", "wgcard.html", kPage, 1, "Next Page", kPage},
        LinkCase{"LowerCaseBodyEnd", "wgcard.html", "<body>x</body>", 2, "Next Page",
                 "<body>x" + Link(2) + "</body>"},
        LinkCase{"ExistingLinkInOtherCaseKept", "wgcard.html", "<body><a href=x>NEXT page</a></body>", 2,
                 "Next Page", "<body><a href=x>NEXT page</a></body>"},
        LinkCase{"LinkTextWithAnAmpersandFoundAsThePageHoldsIt", "wgcard.html",
                 "<body>" + Link(2, "Weiter &amp; mehr") + "</body>", 2, "Weiter & mehr",
                 "<body>" + Link(2, "Weiter &amp; mehr") + "</body>"},
        LinkCase{"ChangedLinkTextAddsASecondLink", "wgcard.html", "<body>" + Link(2) + "</body>", 2, "Onward",
                 "<body>" + Link(2) + Link(2, "Onward") + "</body>"},
        LinkCase{"LinkTextAsItStands", "wgcard.html", kPage, 2, "Go <B>on</B> &amp; on",
                 "<HTML><BODY>Hello" + Link(2, "Go <B>on</B> &amp; on") + "</BODY></HTML>"},
        LinkCase{"NoBodyEndNoChange", "wgcard.html", "<HTML>Hello", 3, "Next Page", "<HTML>Hello"},
        LinkCase{"NameWithoutNumberNoChange", "PageX.html", kPage, 3, "Next Page", kPage}),
    [](const auto& info) { return std::string(info.param.name); });

// One gathering case: the project files, the names expected in the pack folder, those expected to
// remain only in the project, and the link each packed page should carry.
struct GatherCase {
    const char* name;
    std::map<QString, QByteArray> files;
    QStringList packed;
    QStringList leftOut;
    std::map<QString, int> linkTo; // page file -> next page number, 0 for none
};

// A .wav file; the UnusedPictureLeftOutSoundKept case expects it packed even though no page refers
// to it.
const QByteArray kSound = "RIFF....WAVE";
// Real encoded images in three formats, so picture handling sees valid files of each kind.
const QByteArray kJpeg = JpegBytes(FilledPicture(2, 2, Qt::red));
const QByteArray kGif = GifBytes(FilledPicture(2, 2, Qt::green), {QColor(Qt::green).rgb()});
const QByteArray kPng = PictureBytes(FilledPicture(2, 2, Qt::blue), "PNG");

class GatherGiftletContentsTest : public testing::TestWithParam<GatherCase> {};

// The project folder and the folder its packaged form goes to.
struct PackFolders {
    // Members are initialized in declaration order, so dir exists before state and pack take paths
    // inside it.
    QTemporaryDir dir;
    AppState state{dir.path()};
    QString pack = dir.filePath("pack");

    PackFolders() {
        EnsureFolder(state.ProjectFolder);
        EnsureFolder(pack);
    }
    QByteArray Packed(const QString& name) const { return ReadWholeFile(pack + "/" + name).text; }
};

TEST_P(GatherGiftletContentsTest, PacksPagesAndUsedPicturesAndLeavesTheProjectAsItWas) {
    const GatherCase& c = GetParam();
    PackFolders folders;
    folders.state.LinkText = "Next Page";
    for (const auto& [name, text] : c.files)
        WriteTextFile(folders.state.ProjectFolder + "/" + name, text);
    // The snapshot is taken before gathering and compared after it, so any rename, rewrite or
    // deletion in the project fails the test.
    const QStringList before = FolderSnapshot(folders.state.ProjectFolder);

    ASSERT_TRUE(GatherGiftletContents(folders.state, folders.pack));

    EXPECT_EQ(FolderSnapshot(folders.state.ProjectFolder), before);
    // Sorted because the test expects ListFiles to return names in sorted order.
    QStringList packed = c.packed;
    packed.sort();
    EXPECT_EQ(ListFiles(folders.pack, ""), packed);
    for (const QString& name : c.leftOut)
        EXPECT_TRUE(FileExists(folders.state.ProjectFolder + "/" + name)) << name.toStdString();
    for (const auto& [page, next] : c.linkTo) {
        const QByteArray text = folders.Packed(page);
        // A page that should link must carry exactly one anchor, and a last page none, so a
        // duplicated link fails as well.
        EXPECT_EQ(text.count("<A HREF="), next ? 1 : 0) << page.toStdString();
        if (next) {
            // The page is written as the program writes every page, with its values quoted.
            const QByteArray link = Link(next).replace("SIZE=3", "SIZE=\"3\"");
            EXPECT_TRUE(text.contains(link)) << text.toStdString();
        }
    }
}

// The start of every page the program writes.
const std::string kUtf8Head =
    R"(<HTML><HEAD><META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=utf-8"></HEAD>)";

// Refers to rose.jpg in lower case; the PictureReferencedInOtherCaseKept case stores the file as
// Rose.JPG.
const QByteArray kRosePage = R"(<BODY><IMG SRC="rose.jpg"></BODY>)";

// Among the cases: a picture counts as used through IMG SRC, BODY BACKGROUND or TD BACKGROUND. A
// .jpeg nobody refers to is left out, while a .htm file is packed. With no page, nothing is packed
// and the call still succeeds.
INSTANTIATE_TEST_SUITE_P(
    Giftlet, GatherGiftletContentsTest,
    testing::Values(GatherCase{"ThreePagesLinkedInOrder",
                               {{"wgcard.html", kPage}, {"Page2.html", kPage}, {"Page3.html", kPage}},
                               {"wgcard.html", "Page2.html", "Page3.html"},
                               {},
                               {{"wgcard.html", 2}, {"Page2.html", 3}, {"Page3.html", 0}}},
                    GatherCase{"UnusedPictureLeftOutSoundKept",
                               {{"wgcard.html", R"(<BODY BACKGROUND="sky.gif"><IMG SRC="rose.jpg"></BODY>)"},
                                {"rose.jpg", kJpeg},
                                {"sky.gif", kGif},
                                {"unused.png", kPng},
                                {"tune.wav", kSound}},
                               {"wgcard.html", "rose.jpg", "sky.gif", "tune.wav"},
                               {"unused.png"},
                               {{"wgcard.html", 0}}},
                    GatherCase{
                        "TableCellBackgroundKept",
                        {{"wgcard.html", R"(<BODY><TABLE><TR><TD BACKGROUND="cell.gif">x</TD></TR></TABLE>)"},
                         {"cell.gif", kGif}},
                        {"wgcard.html", "cell.gif"},
                        {},
                        {}},
                    GatherCase{"PictureReferencedInOtherCaseKept",
                               {{"wgcard.html", kRosePage}, {"Rose.JPG", kJpeg}},
                               {"wgcard.html", "Rose.JPG"},
                               {},
                               {}},
                    GatherCase{"JpegIsAPictureHtmIsNot",
                               {{"wgcard.html", kPage}, {"Photo.jpeg", kJpeg}, {"Photo.htm", "<p>kept</p>"}},
                               {"wgcard.html", "Photo.htm"},
                               {"Photo.jpeg"},
                               {}},
                    GatherCase{"NoPageLeavesPicturesOut", {{"lonely.gif", kGif}}, {}, {"lonely.gif"}, {}},
                    GatherCase{"LeftOverArchiveNotPacked",
                               {{"wgcard.html", kPage}, {"card.zip", "PK"}},
                               {"wgcard.html"},
                               {"card.zip"},
                               {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Rewritten pages begin with kUtf8Head and end with a closing HTML tag the source lacked. The
// percent escape in the reference is decoded to the bare file name. Non-page files and pictures
// are copied byte for byte.
TEST(GatherGiftletContents, PageReferencesStayBareNamesAndOtherFilesStayAsTheyWere) {
    PackFolders folders;
    WriteTextFile(folders.state.ProjectFolder + "/wgcard.html", R"(<BODY><IMG SRC="ros%65.jpg"></BODY>)");
    WriteTextFile(folders.state.ProjectFolder + "/rose.jpg", kJpeg);
    WriteTextFile(folders.state.ProjectFolder + "/Photo.htm", "<p>kept</p>");
    ASSERT_TRUE(GatherGiftletContents(folders.state, folders.pack));
    EXPECT_EQ(folders.Packed("wgcard.html").toStdString(),
              kUtf8Head + R"(<BODY><IMG SRC="rose.jpg"></BODY></HTML>)");
    EXPECT_EQ(folders.Packed("Photo.htm"), "<p>kept</p>");
    EXPECT_EQ(folders.Packed("rose.jpg"), kJpeg);
}

TEST(GatherGiftletContents, AGreetingIsPackedAsTypedAndSaysItIsUtf8) {
    PackFolders folders;
    WriteTextFile(folders.state.ProjectFolder + "/wgcard.html", "<HTML><BODY>Grüße 🎂</BODY></HTML>");
    ASSERT_TRUE(GatherGiftletContents(folders.state, folders.pack));
    // Zipping after gathering checks that non-ASCII text and an emoji survive both steps
    // unchanged.
    ASSERT_EQ(ZipCardFolder(folders.pack, {"wgcard.html"}), ZipResult::Written);
    const std::vector<ListedEntry> entries = ListArchive(folders.Packed("card.zip"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].data.toStdString(), kUtf8Head + "<BODY>Grüße 🎂</BODY></HTML>");
}

// The reference uses an HTML entity and percent escapes, yet the files on disk have the plain
// characters. Both must be found and packed, and FixPictureRefs on the packed page must name
// exactly those files.
TEST(GatherGiftletContents, PicturesNamedWithMarkupAndAddressCharactersArePackedWithTheirPages) {
    PackFolders folders;
    WriteTextFile(folders.state.ProjectFolder + "/wgcard.html",
                  R"(<BODY><IMG SRC="Mom_&amp;_Dad.png"><IMG SRC="Photo%20%233.jpg"></BODY>)");
    WriteTextFile(folders.state.ProjectFolder + "/Mom_&_Dad.png", kPng);
    WriteTextFile(folders.state.ProjectFolder + "/Photo #3.jpg", kJpeg);
    ASSERT_TRUE(GatherGiftletContents(folders.state, folders.pack));
    EXPECT_EQ(ListFiles(folders.pack, ""), (QStringList{"Mom_&_Dad.png", "Photo #3.jpg", "wgcard.html"}));
    EXPECT_EQ(FixPictureRefs(folders.pack + "/wgcard.html").pictures,
              (QStringList{"Mom_&_Dad.png", "Photo #3.jpg"}));
}

} // namespace
