// A person's way through the real windows: the settings window opened from the main window's Tools menu, the
// Giftlet folder, the link text and a drawn custom icon chosen there, and the next Giftlet made with them.
#include "ArchiveListing.h"
#include "DrawnIconFile.h"
#include "FOps.h"
#include "FSets.h"
#include "FTools.h"
#include "FWeb.h"
#include "GiftletResources.h"
#include "MainMenus.h"
#include "ModFileOps.h"
#include "ModSettings.h"
#include "NumberedTexts.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "ViewBinding.h"
#include "WBUC.h"
#include "fIconMaker.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString Text(int id) {
    return QString::fromUtf8(NumberedText(id).data());
}

// Types `text` key by key, each key bringing its character, as a keyboard layout delivers accents and emoji.
void Type(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, length));
        QApplication::sendEvent(widget, &press);
        i += length;
    }
}

// The main window as start-up leaves it, over its own program folder and settings.
class SettingsToGiftlet : public testing::Test {
protected:
    SettingsToGiftlet()
        : state_(dir_.filePath("program")), store_(dir_.filePath("KVPLS2.ini")),
          window_(state_, dialogs_, store_) {
        LoadFolderAndIconSettings(store_, state_);
        window_.SettingsWindow().TakeOverSettings();
        window_.ShowAtStart(state_.MainWindow);
        state_.StartupDone = true;
    }

    void Trigger(const char* item) { window_.Menus().Item(item)->trigger(); }
    // Adds the icon file to the custom icons, uses it and applies the Custom choice, as a person does.
    void UseAsCustomIcon(const QString& file) {
        Click(Sets().bSetWins(1));
        Click(Sets().bIcoSets(1));
        dialogs_.Answer(file);
        Click(Sets().bCustomIco(0));
        Click(Sets().bCustomIco(1));
        QListWidget* list = Sets().BoxIcons();
        const QList<QListWidgetItem*> named = list->findItems(QFileInfo(file).fileName(), Qt::MatchExactly);
        ASSERT_EQ(named.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(named[0]).center());
        Click(Sets().bCustomIco(2));
        Click(Sets().bCustomIco(3));
        Click(Sets().OpIco(10));
        Click(Sets().bIcoSets(0));
    }
    // Makes a Giftlet of the project into the Giftlet window's folder and gives its bytes.
    QByteArray MakeGiftlet(const QString& name) {
        Trigger("mMakePack");
        window_.Ops().tMakeFileName()->setText(name);
        dialogs_.Answer(MessageAnswer::No);
        Click(window_.Ops().bCreate(0));
        return ReadWholeFile(window_.Ops().tMakePath()->text() + '/' + name + ".exe").text;
    }
    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    FSets& Sets() { return window_.SettingsWindow(); }

    QTemporaryDir dir_;
    AppState state_;
    ScriptedDialogs dialogs_;
    SettingsStore store_;
    FWeb window_;
};

// A smiling face in yellow with black eyes and mouth on a transparent ground, as drawn in the icon editor.
int Smile(int x, int y) {
    const int dx = x - 16;
    const int dy = y - 16;
    if (dx * dx + dy * dy > 14 * 14)
        return -1;
    const bool eye = (y == 11 || y == 12) && (x == 11 || x == 12 || x == 20 || x == 21);
    const bool mouth = y == 22 && x >= 11 && x <= 21;
    return eye || mouth ? 0 : 11;
}

TEST_F(SettingsToGiftlet, TheFolderLinkTextAndDrawnIconChosenGoIntoTheNextGiftlet) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_.jWB().Binding().Ready(); }, 15000));
    Trigger("mSettings");
    ASSERT_TRUE(Sets().isVisible());
    EXPECT_FALSE(window_.ToolWindow().isVisible());

    const QString cards = dir_.filePath(QString::fromUtf8("Meine Karten ñ"));
    EnsureFolder(cards);
    dialogs_.Answer(cards);
    Click(Sets().bSets(0));
    Click(Sets().bSets(1));
    const QString link = QString::fromUtf8("Weiter → café 😀");
    Sets().tLink()->clear();
    Type(Sets().tLink(), link);
    Click(Sets().bSets(2));

    const QString drawn = dir_.filePath("drawn/smile.ico");
    EnsureFolder(dir_.filePath("drawn"));
    const QByteArray icon = DrawnIconFile(Smile);
    ASSERT_TRUE(WriteTextFile(drawn, icon));
    UseAsCustomIcon(drawn);
    EXPECT_EQ(Sets().BoxIcons()->count(), 1);
    QStringList messages;
    for (const ScriptedDialogs::Asked& asked : dialogs_.asked())
        if (asked.kind == "message")
            messages << asked.text;
    EXPECT_EQ(messages, QStringList{Text(124)}) << "nothing refused, the assigned icon confirmed";
    EXPECT_EQ(Sets().ImCustom()->pixmap().toImage().pixelColor(16, 16), QColor(Qt::yellow));

    WriteTextFile(state_.WorkFolder + "/Page2.html", "<HTML><BODY>Page two</BODY></HTML>");
    const QByteArray giftlet = MakeGiftlet("Smile");
    EXPECT_EQ(window_.Ops().tMakePath()->text(), cards);
    ASSERT_GT(giftlet.size(), kStubSize);
    EXPECT_EQ(giftlet.mid(74928, 75671 - 74928 + 1), icon.mid(22, 765 - 22 + 1));
    QByteArray firstPage;
    for (const ListedEntry& entry : ListArchive(giftlet.mid(kStubSize)))
        if (entry.name == "wgcard.html")
            firstPage = entry.data;
    EXPECT_TRUE(firstPage.contains((">" + link + "</A>").toUtf8())) << firstPage.toStdString();
}

// The whole way of a custom icon: drawn with the icon editor's tools, saved there, added and used in the
// settings window, and carried by the next Giftlet.
TEST_F(SettingsToGiftlet, AnIconDrawnInTheIconEditorIsTheNextGiftletsIcon) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_.jWB().Binding().Ready(); }, 15000));
    Trigger("mOpenIcoEd");
    fIconMaker& editor = window_.IconEditor();
    ASSERT_TRUE(editor.isVisible());
    QWidget* big = editor.findChild<QWidget*>("PicBig");
    for (const auto& [cell, at] :
         {std::pair{"PCols_2", QPoint(10, 10)}, std::pair{"PCols_9", QPoint(200, 40)},
          std::pair{"PCols_12", QPoint(100, 150)}}) {
        Click(editor.findChild<QWidget*>(cell));
        QTest::mouseClick(big, Qt::LeftButton, {}, at);
    }
    const QString saved = dir_.filePath(QString::fromUtf8("icons of mine/Grüße 😀.ico"));
    EnsureFolder(dir_.filePath("icons of mine"));
    dialogs_.Answer(saved);
    editor.findChild<QAction*>("mSaveIco")->trigger();
    const QByteArray icon = ReadWholeFile(saved).text;
    ASSERT_EQ(icon.size(), 766);
    ASSERT_NE(icon, DrawnIconFile([](int, int) { return -1; })) << "the icon holds the drawing";
    editor.hide();

    Trigger("mSettings");
    UseAsCustomIcon(saved);
    const QByteArray giftlet = MakeGiftlet("Drawn");
    ASSERT_GT(giftlet.size(), kStubSize);
    EXPECT_EQ(giftlet.mid(74928, 75671 - 74928 + 1), icon.mid(22, 765 - 22 + 1));
}

TEST_F(SettingsToGiftlet, TheGiftletWindowsBrowseShowsItsFolderInTheSettingsWindow) {
    const QString chosen = dir_.filePath("chosen");
    EnsureFolder(chosen);
    Trigger("mMakePack");
    dialogs_.Answer(chosen);
    Click(window_.Ops().bCreate(1));
    EXPECT_EQ(Sets().tPath()->text(), chosen);
    EXPECT_EQ(store_.read(SettingsStore::kSettings, "CardFol", ""), chosen);
}

TEST_F(SettingsToGiftlet, TheCompatibilityBoxSwitchesTheEditSurface) {
    Trigger("mSettings");
    Click(Sets().Ck4());
    EXPECT_TRUE(window_.jWB().Compat4());
    EXPECT_EQ(store_.read(SettingsStore::kSettings, "Compat4", ""), "yes");
    Click(Sets().Ck4());
    EXPECT_FALSE(window_.jWB().Compat4());
    EXPECT_EQ(store_.read(SettingsStore::kSettings, "Compat4", ""), "no");
}

} // namespace
