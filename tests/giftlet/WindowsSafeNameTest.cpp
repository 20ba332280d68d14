// Names that the package stub can create on the recipient's Windows, and the project folder made to hold only
// such names before it is packed.
#include "WindowsSafeName.h"

#include "GiftletContents.h"
#include "ModFileOps.h"
#include "TestPictures.h"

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

// Compared as `std::string` so gtest prints both names on a mismatch. Long names are cut to 120
// UTF-8 bytes, keeping the extension and whole characters. For example, 38 CJK characters of 3
// bytes each plus ".jpg" make 118 bytes, and a 39th would make 121. 29 four-byte emoji plus ".png"
// make exactly 120. An "e" and its accent together take 3 bytes and are never split.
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
        SafeNameCase{"ReservedAfterTrailingDot", "CON.", "CON_"}, SafeNameCase{"NothingLeft", "...", "_"},
        // 120 bytes: 38 CJK characters (114) and ".jpg".
        SafeNameCase{"LongCjkNameShortened", QString(100, QChar(0x8d3a)) + ".jpg",
                     QString(38, QChar(0x8d3a)) + ".jpg"},
        SafeNameCase{"LongEmojiNameKeepsWholeEmoji", QString("\U0001F339").repeated(40) + ".png",
                     QString("\U0001F339").repeated(29) + ".png"},
        // An accent that follows its letter is never cut from it: e and U+0301 take three bytes.
        SafeNameCase{"LongNameCutBetweenLettersAndTheirAccents", QString("e\u0301").repeated(50) + ".gif",
                     QString("e\u0301").repeated(38) + ".gif"},
        SafeNameCase{"LongNameCutThenTrailingBlanksDropped", QString(119, 'a') + " " + QString(30, 'b'),
                     QString(119, 'a')},
        SafeNameCase{"NameOf120BytesKept", QString(116, 'a') + ".jpg", QString(116, 'a') + ".jpg"}),
    [](const auto& info) { return std::string(info.param.name); });

// `expected` holds only the names that change. A name that stays as it is has no entry.
struct RenameCase {
    const char* name;
    QStringList names;
    std::map<QString, QString> expected;
};

class WindowsSafeRenamesTest : public testing::TestWithParam<RenameCase> {};

// `QHash` order is unspecified, so the renames are copied into a `std::map` to compare them.
TEST_P(WindowsSafeRenamesTest, GivesEveryFileADistinctWindowsName) {
    const QHash<QString, QString> renames = WindowsSafeRenames(GetParam().names);
    std::map<QString, QString> got(renames.keyValueBegin(), renames.keyValueEnd());
    EXPECT_EQ(got, GetParam().expected);
}

// A later name that clashes, ignoring case, takes the lowest free number before its extension.
// "a?.jpg" becomes "a_.jpg", which is taken, so it becomes "a_2.jpg". If "a_2.jpg" is also taken,
// it becomes "a_3.jpg". "COM.txt" numbered to "COM2" makes a device name and so gains `_`. After
// shortening, the second name gives up one more letter to its number to stay within 120 bytes: 115
// letters plus "2.jpg".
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
        RenameCase{"NoExtension", {"x", "X"}, {{"X", "X2"}}},
        // Both are cut to the same 116 letters; the second keeps its number.
        RenameCase{"ClashAfterShortening",
                   {QString(130, 'a') + "1.jpg", QString(130, 'a') + "2.jpg"},
                   {{QString(130, 'a') + "1.jpg", QString(116, 'a') + ".jpg"},
                    {QString(130, 'a') + "2.jpg", QString(115, 'a') + "2.jpg"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The page names two files in encoded form: `%3F` and `&lt;`. Those files must be found, copied
// into the pack under safe names, and named that way in the packed page.
TEST(GatherGiftletContents, PacksFilesUnderWindowsSafeNamesThatThePagesName) {
    QTemporaryDir dir;
    AppState state(dir.path());
    EnsureFolder(state.ProjectFolder);
    const QString pack = dir.filePath("pack");
    EnsureFolder(pack);
    const QString folder = state.ProjectFolder + "/";
    WriteTextFile(folder + "wgcard.html", "<BODY><IMG SRC=\"Rose Garden%3F.JPG\"><IMG SRC=\"a&lt;b.gif\">"
                                          "<IMG SRC=\"r\u00f6se.jpg\"><IMG SRC=\"rose.jpg\"></BODY>");
    const QByteArray garden = JpegBytes(FilledPicture(2, 2, Qt::green));
    const QByteArray angle = PictureBytes(FilledPicture(2, 2, Qt::red), "PNG");
    WriteTextFile(folder + "Rose Garden?.JPG", garden);
    WriteTextFile(folder + "a<b.gif", angle);
    WriteTextFile(folder + "r\u00f6se.jpg", JpegBytes(FilledPicture(2, 2, Qt::blue)));
    WriteTextFile(folder + "rose.jpg", JpegBytes(FilledPicture(2, 2, Qt::white)));

    // `pack` must already exist; the project folder is its source.
    ASSERT_TRUE(GatherGiftletContents(state, pack));

    EXPECT_EQ(ListFiles(pack, ""),
              (QStringList{"Rose Garden_.JPG", "a_b.gif", "rose.jpg", "r\u00f6se.jpg", "wgcard.html"}));
    EXPECT_EQ(ReadWholeFile(pack + "/Rose Garden_.JPG").text, garden);
    EXPECT_EQ(ReadWholeFile(pack + "/a_b.gif").text, angle);
    // The project's own file keeps its unsafe name. Only the packed copy is renamed.
    EXPECT_EQ(ReadWholeFile(folder + "a<b.gif").text, angle);
    // The rewritten sources appear in plain form, without the original encoding. "röse.jpg" and
    // "rose.jpg" are different names, so both are kept.
    EXPECT_TRUE(ReadWholeFile(pack + "/wgcard.html")
                    .text.contains("<BODY><IMG SRC=\"Rose Garden_.JPG\"><IMG SRC=\"a_b.gif\"><IMG "
                                   "SRC=\"r\u00f6se.jpg\"><IMG SRC=\"rose.jpg\"></BODY>"));
}

// A name longer than the stub takes is shortened in the archive, and the page names the shortened file.
TEST(GatherGiftletContents, ShortensLongNamesAndThePagesFollow) {
    QTemporaryDir dir;
    AppState state(dir.path());
    EnsureFolder(state.ProjectFolder);
    const QString pack = dir.filePath("pack");
    EnsureFolder(pack);
    // 80 CJK characters of 3 bytes each plus ".jpg" make 244 bytes, which is cut to 38 characters
    // (118 bytes).
    const QString longName = QString(80, QChar(0x8d3a)) + ".jpg"; // 244 bytes
    const QString shortName = QString(38, QChar(0x8d3a)) + ".jpg";
    WriteTextFile(state.ProjectFolder + "/wgcard.html",
                  ("<BODY><IMG SRC=\"" + longName + "\"></BODY>").toUtf8());
    const QByteArray picture = JpegBytes(FilledPicture(2, 2, Qt::red));
    WriteTextFile(state.ProjectFolder + "/" + longName, picture);

    ASSERT_TRUE(GatherGiftletContents(state, pack));

    EXPECT_EQ(ListFiles(pack, ""), (QStringList{"wgcard.html", shortName}));
    EXPECT_EQ(ReadWholeFile(pack + "/" + shortName).text, picture);
    EXPECT_TRUE(
        ReadWholeFile(pack + "/wgcard.html").text.contains(("<IMG SRC=\"" + shortName + "\">").toUtf8()));
    // Every packed name, the page's included, fits the limit the stub can create.
    for (const QString& name : ListFiles(pack, ""))
        EXPECT_LE(name.toUtf8().size(), kMaxWindowsNameBytes) << name.toStdString();
}

} // namespace
