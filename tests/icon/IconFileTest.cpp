// The icon file the editor writes, byte by byte, and its use as a Giftlet's icon.
#include "GiftletBuilder.h"
#include "IconFiles.h"
#include "IconPalette.h"
#include "ModFileOps.h"
#include "ModIcons2.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int kPlaneStart = 126;
constexpr int kMaskStart = 638;
constexpr qint32 kRed = 0x0000FF;

QByteArray Hex(const char* text) {
    return QByteArray::fromHex(text);
}

TEST(IconFile, BlankIconIsAllTransparent) {
    const QByteArray file = IconFileBytes(IconPlanes::Blank());
    ASSERT_EQ(file.size(), 766);
    EXPECT_EQ(file.mid(kPlaneStart, 512), QByteArray(512, '\0'));
    EXPECT_EQ(file.mid(kMaskStart, 128), QByteArray(128, '\xFF'));
}

TEST(IconFile, HeadersAndColourTableAreThoseOfA32By32SixteenColourIcon) {
    const QByteArray file = IconFileBytes(IconPlanes::Blank());
    EXPECT_EQ(file.left(22).toHex(' '), Hex("000001000100 2020 1000 0100 0400 e8020000 16000000").toHex(' '));
    EXPECT_EQ(file.mid(22, 40).toHex(' '),
              Hex("28000000 20000000 40000000 0100 0400 00000000 00000000 00000000"
                  "00000000 00000000 00000000")
                  .toHex(' '));
    const QByteArray table = Hex("00000000 00008000 00800000 00808000 80000000 80008000 80800000 c0c0c000"
                                 "80808000 0000ff00 00ff0000 00ffff00 ff000000 ff00ff00 ffff0000 ffffff00");
    EXPECT_EQ(Ico4Table().toHex(' '), table.toHex(' '));
    EXPECT_EQ(file.mid(62, 64).toHex(' '), table.toHex(' '));
}

TEST(IconFile, RedPixelAtTheTopLeftIsInTheLastRowsOfPlaneAndMask) {
    IconPlanes planes = IconPlanes::Blank();
    PaintIconPixels(planes, {{0, 0}}, kRed);
    const QByteArray file = IconFileBytes(planes);
    EXPECT_EQ(quint8(file[kPlaneStart + 31 * 16]), 0x90);
    EXPECT_EQ(quint8(file[kMaskStart + 31 * 4]), 0x7F);
    QByteArray otherMask = file.mid(kMaskStart, 128);
    otherMask.remove(31 * 4, 1);
    EXPECT_EQ(otherMask, QByteArray(127, '\xFF'));
}

class PaletteColour : public testing::TestWithParam<int> {};

TEST_P(PaletteColour, IsWrittenAsItsFileIndexAndReadBackAsItself) {
    const int cell = GetParam();
    const qint32 colour = kPaletteCells[cell];
    EXPECT_EQ(NearestFileIndex(RgbOf(colour)), kFileIndexOfCell[cell]);
    EXPECT_EQ(FileColour(kFileIndexOfCell[cell]), RgbOf(colour));
    IconPlanes planes = IconPlanes::Blank();
    PaintIconPixels(planes, {{1, 31}}, colour);
    EXPECT_EQ(quint8(IconFileBytes(planes)[kPlaneStart]), kFileIndexOfCell[cell])
        << "bottom row first, right half";
}

std::string CellName(const testing::TestParamInfo<int>& info) {
    const char* names[] = {"Black", "Navy", "Green", "Teal", "Maroon", "Purple",  "Olive",  "Silver",
                           "Gray",  "Blue", "Lime",  "Aqua", "Red",    "Fuchsia", "Yellow", "White"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Cells, PaletteColour, testing::Range(0, kPaletteSize), CellName);

TEST(IconFile, TransparentGreyIsNearestToWhite) {
    EXPECT_EQ(FileColour(NearestFileIndex(RgbOf(TransparentColour))), qRgb(255, 255, 255));
}

TEST(IconFile, WrittenIconIsAUsableGiftletIconThatLandsInTheStub) {
    QTemporaryDir dir;
    AppState state(dir.path());
    SettingsStore store(dir.filePath("settings.ini"));
    EnsureFolder(state.ProjectFolder);
    EnsureFolder(state.ProgramFolder + "/icons");
    IconPlanes planes = IconPlanes::Blank();
    PaintIconPixels(planes, {{0, 0}, {5, 7}, {31, 31}}, kRed);
    const QString icon = state.ProgramFolder + "/icons/mine.ico";
    ASSERT_TRUE(WriteIconFile(planes, icon));
    EXPECT_EQ(ValidateIconFile(icon).code, IconCheck::Usable) << ValidateIconFile(icon).message.toStdString();

    store.write(SettingsStore::kSettings, "CustomIcon", "mine.ico");
    state.CurIcon = "Custom";
    WriteTextFile(dir.filePath("card.zip"), "PK archive");
    const QString giftlet = dir.filePath("Greeting.exe");
    ASSERT_EQ(GiftletBuilder(state, store).AssembleGiftlet(dir.filePath("card.zip"), giftlet).code,
              AssembleResult::Written);
    EXPECT_EQ(ReadWholeFile(giftlet).text.mid(74928, 744), IconFileBytes(planes).mid(22, 744));
}

} // namespace
