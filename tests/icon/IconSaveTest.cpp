// Save and Save As: which file is written, what is asked, and that a failed write damages nothing.
#include "FileSizeLimit.h"
#include "IconMaker.h"
#include "IconTestFiles.h"
#include "ModFileOps.h"
#include "ModIcons2.h"
#include "ScriptedDialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr qint32 kRed = 0x0000FF;

class IconSaveTest : public testing::Test {
protected:
    IconSaveTest() {
        maker_.SelectColour(kRed);
        Dot(3);
    }
    void Dot(int cell) {
        maker_.Press(Qt::LeftButton, {cell * 7 + 3, 3});
        maker_.Release(Qt::LeftButton, {cell * 7 + 3, 3});
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QByteArray Bytes(const QString& name) const { return ReadWholeFile(Path(name)).text; }
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
    IconMaker maker_{dialogs_};
};

TEST_F(IconSaveTest, SaveWithoutACurrentFileIsSaveAs) {
    dialogs_.Answer(Path("first.ico"));
    maker_.Save(nullptr);
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_EQ(dialogs_.asked()[0].kind, "save");
    EXPECT_EQ(dialogs_.asked()[0].title, "Save Icon");
    EXPECT_EQ(dialogs_.asked()[0].text, "Icon Files(*.ico)");
    EXPECT_EQ(Bytes("first.ico"), IconFileBytes(maker_.Planes()));
    EXPECT_EQ(maker_.Caption(), "Icon Editor - " + Path("first.ico"));
    EXPECT_EQ(maker_.CurrentFile(), Path("first.ico"));
}

TEST_F(IconSaveTest, SaveAfterOpeningAnIconOverwritesItWithoutAQuestion) {
    ASSERT_TRUE(WriteIconFile(maker_.Planes(), Path("opened.ico")));
    dialogs_.Answer(Path("opened.ico"));
    maker_.Open(nullptr);
    Dot(9);
    const QString caption = maker_.Caption();
    maker_.Save(nullptr);
    EXPECT_EQ(dialogs_.asked().size(), 1u) << "only the open dialog";
    EXPECT_EQ(Bytes("opened.ico"), IconFileBytes(maker_.Planes()));
    EXPECT_EQ(maker_.Caption(), caption);
}

struct RicherCase {
    const char* name;
    std::function<QByteArray()> icon;
    bool asked;           // whether Save asks before it writes over the file
    MessageAnswer answer; // to that question
    bool replaced;
};

class SaveOverARicherIcon : public IconSaveTest, public testing::WithParamInterface<RicherCase> {};

// The editor keeps one 32 x 32 image of 16 colours: Save asks before an icon of more is written over.
TEST_P(SaveOverARicherIcon, AsksFirst) {
    const QByteArray icon = GetParam().icon();
    WriteTextFile(Path("rich.ico"), icon);
    dialogs_.Answer(Path("rich.ico"));
    maker_.Open(nullptr);
    Dot(9);
    dialogs_.Answer(GetParam().answer);
    maker_.Save(nullptr);
    const QStringList expected = {"Picture Files(*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.ico)",
                                  "rich.ico holds several sizes or more colours than the icon editor keeps. "
                                  "Saving replaces it with this one 32 x 32 icon of 16 colours. Replace it?"};
    EXPECT_EQ(dialogs_.askedTexts(), GetParam().asked ? expected : expected.mid(0, 1));
    EXPECT_EQ(Bytes("rich.ico"), GetParam().replaced ? IconFileBytes(maker_.Planes()) : icon);
    EXPECT_FALSE(maker_.EditorBusy());
}

QByteArray SixteenColours() {
    IconPlanes planes = IconPlanes::Blank();
    PaintIconPixels(planes, {{1, 1}}, kRed);
    return IconFileBytes(planes);
}

QByteArray MoreColours() {
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(qRgb(255, 128, 0));
    return PictureBytes(picture, "ICO");
}

QByteArray SeveralSizes() {
    return WithSmallImageFirst(SixteenColours());
}

QByteArray LargerSize() {
    QImage picture(48, 48, QImage::Format_ARGB32);
    picture.fill(qRgb(255, 0, 0));
    return PictureBytes(picture, "ICO");
}

const RicherCase kRicherCases[] = {
    {"SeveralSizesNo", SeveralSizes, true, MessageAnswer::No, false},
    {"SeveralSizesYes", SeveralSizes, true, MessageAnswer::Yes, true},
    {"MoreColoursNo", MoreColours, true, MessageAnswer::No, false},
    {"LargerSizeNo", LargerSize, true, MessageAnswer::No, false},
    {"SixteenColoursAsTheEditorWritesThem", SixteenColours, false, MessageAnswer::No, true},
};

INSTANTIATE_TEST_SUITE_P(Icons, SaveOverARicherIcon, testing::ValuesIn(kRicherCases),
                         [](const testing::TestParamInfo<RicherCase>& info) { return info.param.name; });

TEST_F(IconSaveTest, SaveAsBmpNameWritesItWithIcoAppendedAndLeavesTheBmpAlone) {
    WriteTextFile(Path("x.bmp"), "a picture of the user's");
    dialogs_.Answer(Path("x.bmp"));
    maker_.SaveAs(nullptr);
    EXPECT_EQ(Bytes("x.bmp"), "a picture of the user's");
    EXPECT_EQ(Bytes("x.bmp.ico"), IconFileBytes(maker_.Planes()));
    EXPECT_EQ(dialogs_.asked().size(), 1u) << "x.bmp.ico did not exist: nothing to ask";
    EXPECT_EQ(maker_.CurrentFile(), Path("x.bmp.ico"));
}

struct ReplaceCase {
    const char* name;
    const char* answeredName; // what the save dialog returns
    MessageAnswer answer;     // to "Replace existing file?"
    bool replaced;
};

class ReplaceExisting : public IconSaveTest, public testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceExisting, AsksAboutTheFileThatWouldBeWritten) {
    WriteTextFile(Path("x.bmp.ico"), "older icon");
    WriteTextFile(Path("x.ico"), "older icon");
    dialogs_.Answer(Path(GetParam().answeredName));
    dialogs_.Answer(GetParam().answer);
    maker_.SaveAs(nullptr);
    ASSERT_EQ(dialogs_.asked().size(), 2u);
    EXPECT_EQ(dialogs_.asked()[1].text, "Replace existing file?");
    const QString written = QString(GetParam().answeredName).endsWith(".ico")
                                ? GetParam().answeredName
                                : QString(GetParam().answeredName) + ".ico";
    EXPECT_EQ(Bytes(written),
              GetParam().replaced ? IconFileBytes(maker_.Planes()) : QByteArray("older icon"));
    EXPECT_EQ(maker_.CurrentFile(), GetParam().replaced ? Path(written) : QString());
    EXPECT_FALSE(maker_.EditorBusy());
}

const ReplaceCase kReplaceCases[] = {
    {"YesReplacesTheIcon", "x.ico", MessageAnswer::Yes, true},
    {"NoKeepsTheIcon", "x.ico", MessageAnswer::No, false},
    {"YesForTheNameWithIcoAppended", "x.bmp", MessageAnswer::Yes, true},
    {"NoForTheNameWithIcoAppended", "x.bmp", MessageAnswer::No, false},
};

INSTANTIATE_TEST_SUITE_P(Answers, ReplaceExisting, testing::ValuesIn(kReplaceCases),
                         [](const testing::TestParamInfo<ReplaceCase>& info) { return info.param.name; });

TEST_F(IconSaveTest, FailedWriteLeavesTheOldIconWholeAndSaysSo) {
    ASSERT_TRUE(WriteIconFile(IconPlanes::Blank(), Path("kept.ico")));
    const QByteArray old = Bytes("kept.ico");
    dialogs_.Answer(Path("kept.ico"));
    dialogs_.Answer(MessageAnswer::Yes);
    {
        FileSizeLimit disk(100);
        maker_.SaveAs(nullptr);
    }
    EXPECT_EQ(Bytes("kept.ico"), old);
    EXPECT_EQ(Files(), QStringList{"kept.ico"}) << "no temporary file left behind";
    ASSERT_EQ(dialogs_.asked().size(), 3u);
    EXPECT_EQ(dialogs_.asked()[2].text, "The icon could not be saved:\r\n" + Path("kept.ico"));
    EXPECT_EQ(maker_.CurrentFile(), "");
    EXPECT_EQ(maker_.Caption(), "Icon Editor");
}

TEST_F(IconSaveTest, CancelledSaveAsWritesNothing) {
    maker_.SaveAs(nullptr);
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_FALSE(maker_.EditorBusy());
}

} // namespace
