// Names that the package stub can create on the recipient's Windows, and the project folder made to hold only
// such names before it is packed.
#include "WindowsSafeName.h"

#include "GiftletContents.h"
#include "ModFileOps.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

struct SafeNameCase {
    const char* name;
    QString given;
    QString expected;
};

class WindowsSafeNameTest : public testing::TestWithParam<SafeNameCase> {};

TEST_P(WindowsSafeNameTest, MakesTheNameWindowsCanHold) {
    EXPECT_EQ(WindowsSafeName(GetParam().given).toStdString(), GetParam().expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Giftlet, WindowsSafeNameTest,
    testing::Values(
        SafeNameCase{"AlreadySafe", "rose.jpg", "rose.jpg"},
        SafeNameCase{"NonAsciiKept", "r\u00f6se \U0001F339.jpg", "r\u00f6se \U0001F339.jpg"},
        SafeNameCase{"LessThan", "a<b.png", "a_b.png"}, SafeNameCase{"GreaterThan", "a>b.png", "a_b.png"},
        SafeNameCase{"Colon", "a:b.png", "a_b.png"}, SafeNameCase{"DoubleQuote", "a\"b.png", "a_b.png"},
        SafeNameCase{"Slash", "a/b.png", "a_b.png"}, SafeNameCase{"Backslash", "a\\b.png", "a_b.png"},
        SafeNameCase{"Bar", "a|b.png", "a_b.png"}, SafeNameCase{"Question", "what?.jpg", "what_.jpg"},
        SafeNameCase{"Star", "a*b.png", "a_b.png"}, SafeNameCase{"Tab", "a\tb.png", "a_b.png"},
        SafeNameCase{"Newline", "a\nb.png", "a_b.png"},
        SafeNameCase{"Control1", QString("a") + QChar(1) + "b.png", "a_b.png"},
        SafeNameCase{"Control31", QString("a") + QChar(31) + "b.png", "a_b.png"},
        SafeNameCase{"Blank32Kept", "a b.png", "a b.png"},
        SafeNameCase{"ReservedUpper", "CON.png", "CON_.png"},
        SafeNameCase{"ReservedLower", "aux.gif", "aux_.gif"},
        SafeNameCase{"ReservedMixed", "Nul.jpg", "Nul_.jpg"},
        SafeNameCase{"ReservedPrn", "prn.html", "prn_.html"},
        SafeNameCase{"ReservedCom1", "com1.jpg", "com1_.jpg"},
        SafeNameCase{"ReservedLpt9", "LPT9.png", "LPT9_.png"},
        SafeNameCase{"ReservedWithoutExtension", "con", "con_"},
        SafeNameCase{"ReservedWithTwoExtensions", "con.tar.gz", "con_.tar.gz"},
        SafeNameCase{"Com0NotReserved", "com0.jpg", "com0.jpg"},
        SafeNameCase{"Com10NotReserved", "com10.jpg", "com10.jpg"},
        SafeNameCase{"ReservedOnlyAsStem", "console.png", "console.png"},
        SafeNameCase{"TrailingDot", "trail.jpg.", "trail.jpg"},
        SafeNameCase{"TrailingBlank", "trail.jpg ", "trail.jpg"},
        SafeNameCase{"TrailingDotsAndBlanks", "trail.jpg . .", "trail.jpg"},
        SafeNameCase{"ReservedAfterTrailingDot", "CON.", "CON_"}, SafeNameCase{"NothingLeft", "...", "_"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RenameCase {
    const char* name;
    QStringList names;
    std::map<QString, QString> expected;
};

class WindowsSafeRenamesTest : public testing::TestWithParam<RenameCase> {};

TEST_P(WindowsSafeRenamesTest, GivesEveryFileADistinctWindowsName) {
    const QHash<QString, QString> renames = WindowsSafeRenames(GetParam().names);
    std::map<QString, QString> got(renames.keyValueBegin(), renames.keyValueEnd());
    EXPECT_EQ(got, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Giftlet, WindowsSafeRenamesTest,
    testing::Values(
        RenameCase{"AllSafeNoChange", {"wgcard.html", "rose.jpg"}, {}},
        RenameCase{"UnsafeRenamed", {"wgcard.html", "what?.jpg"}, {{"what?.jpg", "what_.jpg"}}},
        RenameCase{"ClashWithSafeNameNumbered", {"a_.jpg", "a?.jpg"}, {{"a?.jpg", "a_2.jpg"}}},
        RenameCase{
            "ClashBetweenUnsafeNames", {"a?.jpg", "a*.jpg"}, {{"a?.jpg", "a_.jpg"}, {"a*.jpg", "a_2.jpg"}}},
        RenameCase{"ClashByCase", {"Rose.jpg", "rose.jpg"}, {{"rose.jpg", "rose2.jpg"}}},
        RenameCase{"ClashByCaseAfterChange", {"ROSE_.jpg", "rose?.jpg"}, {{"rose?.jpg", "rose_2.jpg"}}},
        RenameCase{"NumberedNameTakenAlready", {"a_.jpg", "a_2.jpg", "a?.jpg"}, {{"a?.jpg", "a_3.jpg"}}},
        RenameCase{"NumberMakingADeviceName", {"com.txt", "COM.txt"}, {{"COM.txt", "COM2_.txt"}}},
        RenameCase{"NoExtension", {"x", "X"}, {{"X", "X2"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GatherGiftletContents, PacksFilesUnderWindowsSafeNamesThatThePagesName) {
    QTemporaryDir dir;
    AppState state(dir.path());
    EnsureFolder(state.ProjectFolder);
    const QString pack = dir.filePath("pack");
    EnsureFolder(pack);
    const QString folder = state.ProjectFolder + "/";
    WriteTextFile(folder + "wgcard.html", "<BODY><IMG SRC=\"Rose Garden%3F.JPG\"><IMG SRC=\"a&lt;b.gif\">"
                                          "<IMG SRC=\"r\u00f6se.jpg\"><IMG SRC=\"rose.jpg\"></BODY>");
    WriteTextFile(folder + "Rose Garden?.JPG", "rose garden");
    WriteTextFile(folder + "a<b.gif", "angle");
    WriteTextFile(folder + "r\u00f6se.jpg", "umlaut");
    WriteTextFile(folder + "rose.jpg", "rose");

    ASSERT_TRUE(GatherGiftletContents(state, pack));

    EXPECT_EQ(ListFiles(pack, ""),
              (QStringList{"Rose Garden_.JPG", "a_b.gif", "rose.jpg", "r\u00f6se.jpg", "wgcard.html"}));
    EXPECT_EQ(ReadWholeFile(pack + "/Rose Garden_.JPG").text, "rose garden");
    EXPECT_EQ(ReadWholeFile(pack + "/a_b.gif").text, "angle");
    EXPECT_EQ(ReadWholeFile(folder + "a<b.gif").text, "angle");
    EXPECT_TRUE(ReadWholeFile(pack + "/wgcard.html")
                    .text.contains("<BODY><IMG SRC=\"Rose Garden_.JPG\"><IMG SRC=\"a_b.gif\"><IMG "
                                   "SRC=\"r\u00f6se.jpg\"><IMG SRC=\"rose.jpg\"></BODY>"));
}

} // namespace
