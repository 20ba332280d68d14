/*
 * Drives the FSets settings window through its buttons, fields and options inside a temporary
 * program folder. Each test checks the messages the window shows, the keys it writes to the
 * settings store and the AppState fields it changes. The fixture builds the window the way
 * start-up does: it loads folder and icon settings into AppState, constructs FSets and then calls
 * TakeOverSettings. Scripted dialogs answer file and folder prompts with queued paths and record
 * every question asked. One parameterised suite covers a single user choice per case. A second
 * rebuilds the window from different stored settings and checks what it shows first.
 */
#include "FSets.h"

#include "DrawnIconFile.h"
#include "GiftletBuilder.h"
#include "GiftletResources.h"
#include "ModFileOps.h"
#include "ModSettings.h"
#include "NumberedTexts.h"
#include "SampleIconFile.h"
#include "ScriptedDialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace {

// Decodes the numbered text's bytes as UTF-8, so an expected message compares equal to what the
// window shows for the same id.
QString Text(int id) {
    return QString::fromUtf8(NumberedText(id).data());
}

// The scripted dialogs, also noting where the open-file dialog starts, and running `duringMessage` while a
// message box is up, as a click that arrives while the box waits for the user.
class SettingsDialogs : public ScriptedDialogs {
public:
    // std::exchange clears duringMessage before calling it, so the callback runs at most once even
    // if it raises another message. The box is then answered and recorded by the base class as
    // usual.
    MessageAnswer MessageBox(const QString& text, MessageButtons buttons, MessageIcon icon,
                             const QString& title) override {
        if (duringMessage)
            std::exchange(duringMessage, nullptr)();
        return ScriptedDialogs::MessageBox(text, buttons, icon, title);
    }
    // Records the start folder and filter pattern before the base class supplies the queued
    // answer, so tests can check where browsing begins.
    QString OpenFileDialog(QWidget* owner, const QString& title, const QString& filterName,
                           const QString& filterPattern, const QString& startFolder) override {
        openStartFolder = startFolder;
        openPattern = filterPattern;
        return ScriptedDialogs::OpenFileDialog(owner, title, filterName, filterPattern, startFolder);
    }
    // Keeps only questions of kind "message", in the order they were asked, so a test can compare
    // the exact message sequence while ignoring file and folder prompts.
    QStringList Messages() const {
        QStringList texts;
        for (const Asked& question : asked())
            if (question.kind == "message")
                texts << question.text;
        return texts;
    }

    // Empty unless a test sets it to inject work, such as a click, while a message box is pending.
    std::function<void()> duringMessage;
    QString openStartFolder;
    QString openPattern;
};

// The settings window over a temporary program folder with its own settings, as start-up leaves it.
struct FSetsTest : testing::Test {
    // dir_ is declared before state_ and store_, so the temporary folder exists when their paths
    // are built from it. The desktop is pointed at that folder, which MissingFolderIsRefused
    // expects as the default Giftlet folder.
    FSetsTest() : state_(dir_.filePath("program")), store_(dir_.filePath("KVPLS2.ini")) {
        state_.DesktopPath = dir_.path();
        LoadFolderAndIconSettings(store_, state_);
        // Settings are loaded before the window exists and are taken over after it is built, the
        // same order the start-up cases use.
        window_ = std::make_unique<FSets>(state_, store_, dialogs_);
        window_->TakeOverSettings();
    }

    FSets& W() { return *window_; }
    // Reads from the settings section and returns "unset" for a missing key, which is how cases
    // assert that nothing was stored.
    QString Stored(const QString& key) const { return store_.read(SettingsStore::kSettings, key, "unset"); }
    QString Icon(const QString& name) const { return state_.IconsFolder + "/" + name; }
    // A file outside the program folder, as one the user browses to.
    QString Elsewhere(const QString& name) const {
        // Creates the folder on every call, so callers can write into it straight away.
        EnsureFolder(dir_.filePath("elsewhere"));
        return dir_.filePath("elsewhere/" + name);
    }
    void WriteIcon(const QString& path, const QByteArray& bytes) {
        // Creates the parent folder, taken as everything before the last slash, so an icon can be
        // written before the icons folder exists.
        EnsureFolder(path.left(path.lastIndexOf('/')));
        WriteTextFile(path, bytes);
    }
    void OpenCustomIcons() {
        // Brings the icon panel forward and then opens the custom icons panel.
        // CustomIconOptionsMakeAMissingIconsFolder shows that the second click also creates the
        // icons folder.
        W().bSetWins(1)->click();
        W().bIcoSets(1)->click();
    }
    // Browses to an icon file and adds it to the custom icons.
    void AddIcon(const QString& path) {
        OpenCustomIcons();
        // The answer must be queued before the browse click, which fills the path field from the
        // dialog. The add button is clicked only after that.
        dialogs_.Answer(path);
        W().bCustomIco(0)->click();
        W().bCustomIco(1)->click();
    }
    void SelectListedIcon(int row) {
        // Sets the current row and also clicks the centre of that item in the viewport, so the
        // list receives a real mouse click as it would from the user.
        W().BoxIcons()->setCurrentRow(row);
        const QRect item = W().BoxIcons()->visualItemRect(W().BoxIcons()->item(row));
        QTest::mouseClick(W().BoxIcons()->viewport(), Qt::LeftButton, {}, item.center());
    }
    QStringList Listed() const {
        QStringList names;
        // Collects the display texts in list order.
        for (int i = 0; i < window_->BoxIcons()->count(); ++i)
            names << window_->BoxIcons()->item(i)->text();
        return names;
    }
    // Opens the icon panel, checks the numbered option and presses the apply button. In the cases,
    // 5 is ROSE and 10 is Custom.
    void ApplyOption(int option) {
        W().bSetWins(1)->click();
        W().OpIco(option)->click();
        W().bIcoSets(0)->click();
    }
    // The bytes of a Giftlet of a one-page project, built with the choices made.
    QByteArray NextGiftlet() {
        // Writes a one-page project and builds Card.exe into an out folder. Any result other than
        // Written returns an empty array, so a later comparison fails instead of reading a missing
        // file.
        EnsureFolder(state_.ProjectFolder);
        WriteTextFile(state_.ProjectFolder + "/wgcard.html", "<BODY>Hello</BODY>");
        const QString out = dir_.filePath("out");
        EnsureFolder(out);
        GiftletBuilder builder(state_, store_);
        if (builder.BuildGiftlet(out, "Card.exe").code != GiftletResult::Written)
            return {};
        return ReadWholeFile(out + "/Card.exe").text;
    }

    // As the first member it is built before, and destroyed after, the state and store whose paths
    // lie inside it.
    QTemporaryDir dir_;
    AppState state_;
    SettingsStore store_;
    SettingsDialogs dialogs_;
    // As the last member it is destroyed first, before the state, store and dialogs it was built
    // from.
    std::unique_ptr<FSets> window_;
};

// An icon drawn in one colour below its diagonal, transparent above it.
QByteArray DrawnIcon(int colour = 9) {
    // Pixels with x <= y, the lower-left triangle including the diagonal, get the colour; -1
    // leaves the rest transparent. UseSelectedIconAssignsAndShowsIt expects red at (3,20) and
    // transparency at (20,3) for the default colour.
    return DrawnIconFile([colour](int x, int y) { return x <= y ? colour : -1; });
}

QByteArray IconOfBitCount(int bits) {
    // Overwrites byte 12 of the sample icon with the given count. The case that passes 8 expects
    // the refusal naming 4 bits per pixel.
    QByteArray icon = SampleIconFile();
    icon[12] = char(bits);
    return icon;
}

struct ChoiceCase {
    const char* name;
    std::function<void(FSetsTest&)> act;
    QStringList messages;              // %1 stands for the folder of the files from elsewhere
    std::map<QString, QString> stored; // "unset" when nothing is stored under the key
    // A no-op by default, so a case with nothing extra to verify can leave it out.
    std::function<void(FSetsTest&)> check = [](FSetsTest&) {
    };
};

struct FSetsChoice : FSetsTest, testing::WithParamInterface<ChoiceCase> {};

TEST_P(FSetsChoice, ShowsItsMessageAndStoresWhatItTakes) {
    const ChoiceCase& c = GetParam();
    // Runs the action first. Only expected messages that contain %1 go through arg, which fills in
    // the folder for files from elsewhere.
    c.act(*this);
    QStringList messages;
    for (const QString& message : c.messages)
        messages << (message.contains("%1") ? message.arg(dir_.filePath("elsewhere")) : message);
    // Compares whole lists, so an extra or missing message fails just as a wrong text does.
    EXPECT_EQ(dialogs_.Messages(), messages);
    // Checks only the listed keys. Streaming the key name identifies the failing one.
    for (const auto& [key, value] : c.stored)
        EXPECT_EQ(Stored(key), value) << key.toStdString();
    c.check(*this);
}

// Mixes accented letters, an arrow and an emoji that needs a surrogate pair in QString, so the
// case checks that such text survives being stored and read back.
const QString kChosenLink = QString::fromUtf8("Weiter → café über ñ 😀");

INSTANTIATE_TEST_SUITE_P(
    Settings, FSetsChoice,
    testing::Values(ChoiceCase{"RoseStoresItsNameAndNumberAndTheNextGiftletCarriesIt",
                               [](FSetsTest& t) { t.ApplyOption(5); },
                               {},
                               {{"CurIcon", "ROSE"}, {"CurIconNum", "5"}},
                               [](FSetsTest& t) {
                                   // The window updates AppState directly, not just the store.
                                   EXPECT_EQ(t.state_.CurIcon, "ROSE");
                                   // Compares the icon image bytes inside the built file with the
                                   // built-in ROSE image, which shows that the choice reaches the
                                   // output.
                                   EXPECT_EQ(t.NextGiftlet().mid(kIconImageOffset, kIconImageSize),
                                             BuiltInIconImage("ROSE"));
                               }},
                    ChoiceCase{"CustomWithoutAnAssignedIconTellsAndStoresTheChoice",
                               [](FSetsTest& t) { t.ApplyOption(10); },
                               {Text(116)},
                               {{"CurIcon", "Custom"}, {"CurIconNum", "10"}},
                               [](FSetsTest& t) {
                                   // With no icon assigned the window still takes the choice, both
                                   // in the store and in state, after showing its message.
                                   EXPECT_EQ(t.state_.CurIcon, "Custom");
                               }},
                    ChoiceCase{"CustomWithAnAssignedIconIsTakenSilently",
                               [](FSetsTest& t) {
                                   // The icon is written into the icons folder and its name stored
                                   // before applying, so the choice is taken without a message.
                                   t.WriteIcon(t.Icon("mine.ico"), SampleIconFile());
                                   t.store_.write(SettingsStore::kSettings, "CustomIcon", "mine.ico");
                                   t.ApplyOption(10);
                               },
                               {},
                               {{"CurIcon", "Custom"}, {"CurIconNum", "10"}}},
                    ChoiceCase{"CustomWithADamagedAssignedIconTells",
                               [](FSetsTest& t) {
                                   // Cutting the file to 700 bytes damages it. The expected
                                   // message is the same as for no assigned icon, and the choice
                                   // is still stored.
                                   t.WriteIcon(t.Icon("mine.ico"), SampleIconFile().left(700));
                                   t.store_.write(SettingsStore::kSettings, "CustomIcon", "mine.ico");
                                   t.ApplyOption(10);
                               },
                               {Text(116)},
                               {{"CurIcon", "Custom"}, {"CurIconNum", "10"}}},
                    ChoiceCase{"IconOf256ColoursIsRefused",
                               [](FSetsTest& t) {
                                   // The file lies outside the icons folder, so the check also
                                   // confirms that a refused file leaves no copy behind.
                                   t.WriteIcon(t.Elsewhere("many.ico"), IconOfBitCount(8));
                                   t.AddIcon(t.Elsewhere("many.ico"));
                               },
                               {"File is not usable. It is not 4 Bits per Pixel [16-color]."},
                               {},
                               [](FSetsTest& t) {
                                   EXPECT_EQ(t.Listed(), QStringList());
                                   EXPECT_FALSE(FileExists(t.Icon("many.ico")));
                               }},
                    ChoiceCase{"IconAlreadyInTheIconsFolderIsListedOnce",
                               [](FSetsTest& t) {
                                   // Adding a file that is already in the icons folder lists it
                                   // once, leaves its bytes unchanged and leaves the add button
                                   // disabled afterwards.
                                   t.WriteIcon(t.Icon("mine.ico"), SampleIconFile(3));
                                   t.AddIcon(t.Icon("mine.ico"));
                               },
                               {},
                               {},
                               [](FSetsTest& t) {
                                   EXPECT_EQ(t.Listed(), QStringList{"mine.ico"});
                                   EXPECT_EQ(ReadWholeFile(t.Icon("mine.ico")).text, SampleIconFile(3));
                                   EXPECT_FALSE(t.W().bCustomIco(1)->isEnabled());
                               }},
                    ChoiceCase{
                        "IconFromElsewhereIsCopiedUnderItsOwnName",
                        [](FSetsTest& t) {
                            // A name with umlauts, a space and an emoji is copied under that same
                            // name, and the source file stays in place.
                            t.WriteIcon(t.Elsewhere(QString::fromUtf8("Grüße 😀.ico")), SampleIconFile(4));
                            t.AddIcon(t.Elsewhere(QString::fromUtf8("Grüße 😀.ico")));
                        },
                        {},
                        {},
                        [](FSetsTest& t) {
                            EXPECT_EQ(t.Listed(), QStringList{QString::fromUtf8("Grüße 😀.ico")});
                            EXPECT_EQ(ReadWholeFile(t.Icon(QString::fromUtf8("Grüße 😀.ico"))).text,
                                      SampleIconFile(4));
                            EXPECT_EQ(ReadWholeFile(t.Elsewhere(QString::fromUtf8("Grüße 😀.ico"))).text,
                                      SampleIconFile(4));
                        }},
                    ChoiceCase{"IconReplacesOneOfTheSameName",
                               [](FSetsTest& t) {
                                   // The source overwrites the file of the same name already in
                                   // the icons folder. The name is listed once and holds the
                                   // source's bytes.
                                   t.WriteIcon(t.Icon("mine.ico"), SampleIconFile(1));
                                   t.WriteIcon(t.Elsewhere("mine.ico"), SampleIconFile(2));
                                   t.AddIcon(t.Elsewhere("mine.ico"));
                               },
                               {},
                               {},
                               [](FSetsTest& t) {
                                   EXPECT_EQ(t.Listed(), QStringList{"mine.ico"});
                                   EXPECT_EQ(ReadWholeFile(t.Icon("mine.ico")).text, SampleIconFile(2));
                               }},
                    ChoiceCase{"TypedPathOfAMissingFileIsNotFound",
                               [](FSetsTest& t) {
                                   t.OpenCustomIcons();
                                   // keyClicks types like a user, so the add button becomes
                                   // clickable. The trailing blanks are absent from the expected
                                   // message, so the path is trimmed before the lookup; the
                                   // message breaks the line with CR LF.
                                   QTest::keyClicks(t.W().tIcoPath(), t.Elsewhere("gone.ico") + "  ");
                                   t.W().bCustomIco(1)->click();
                               },
                               {"File not found.:\r\n%1/gone.ico"},
                               {}},
                    ChoiceCase{"TypedPathOfAPictureIsNoIconFile",
                               [](FSetsTest& t) {
                                   // Two bytes make a file that exists but is refused as not an
                                   // icon, so nothing is listed.
                                   WriteTextFile(t.Elsewhere("rose.bmp"), "BM");
                                   t.OpenCustomIcons();
                                   QTest::keyClicks(t.W().tIcoPath(), t.Elsewhere("rose.bmp"));
                                   t.W().bCustomIco(1)->click();
                               },
                               {"File is not an icon file:\r\n%1/rose.bmp"},
                               {},
                               [](FSetsTest& t) {
                                   EXPECT_EQ(t.Listed(), QStringList());
                               }},
                    ChoiceCase{"UseSelectedIconWithoutASelectionTells",
                               [](FSetsTest& t) {
                                   t.WriteIcon(t.Icon("mine.ico"), SampleIconFile());
                                   t.OpenCustomIcons();
                                   // The use-selected button is disabled while nothing is
                                   // selected, so it is forced on here to reach the handler's own
                                   // check.
                                   t.W().bCustomIco(2)->setEnabled(true);
                                   t.W().bCustomIco(2)->click();
                               },
                               {"No icon selected."},
                               {{"CustomIcon", "unset"}}},
                    ChoiceCase{"UseSelectedIconAssignsAndShowsIt",
                               [](FSetsTest& t) {
                                   // Uses the drawn icon so the check can inspect the 32 by 32
                                   // picture the window shows after assigning it.
                                   t.WriteIcon(t.Icon("mine.ico"), DrawnIcon());
                                   t.OpenCustomIcons();
                                   t.SelectListedIcon(0);
                                   t.W().bCustomIco(2)->click();
                               },
                               {Text(124)},
                               {{"CustomIcon", "mine.ico"}},
                               [](FSetsTest& t) {
                                   const QImage shown = t.W().ImCustom()->pixmap().toImage();
                                   ASSERT_EQ(shown.size(), QSize(32, 32));
                                   EXPECT_EQ(shown.pixelColor(3, 20), QColor(Qt::red));
                                   EXPECT_EQ(shown.pixelColor(20, 3).alpha(), 0)
                                       << "transparent above the diagonal";
                               }},
                    ChoiceCase{"UseSelectedIconOfADamagedFileIsRefused",
                               [](FSetsTest& t) {
                                   // A 300-byte file is still listed, but using it is refused. The
                                   // message gives the required size, nothing is stored and the
                                   // custom picture stays empty.
                                   t.WriteIcon(t.Icon("short.ico"), SampleIconFile().left(300));
                                   t.OpenCustomIcons();
                                   t.SelectListedIcon(0);
                                   t.W().bCustomIco(2)->click();
                               },
                               {"File is the wrong size. It should be 766 bytes."},
                               {{"CustomIcon", "unset"}},
                               [](FSetsTest& t) {
                                   EXPECT_TRUE(t.W().ImCustom()->pixmap().isNull());
                               }},
                    ChoiceCase{"EmptyLinkTextIsNotStored",
                               [](FSetsTest& t) {
                                   // Blanks alone count as empty: nothing is stored and the state
                                   // keeps its default link text.
                                   t.W().tLink()->setText("   ");
                                   t.W().bSets(2)->click();
                               },
                               {},
                               {{"LinkText", "unset"}},
                               [](FSetsTest& t) {
                                   EXPECT_EQ(t.state_.LinkText, "Next Page");
                               }},
                    ChoiceCase{"LinkTextIsStoredWithoutOuterBlanks",
                               [](FSetsTest& t) {
                                   // Blanks around the text are trimmed both in the store and in
                                   // state.
                                   t.W().tLink()->setText("  " + kChosenLink + " ");
                                   t.W().bSets(2)->click();
                               },
                               {},
                               {{"LinkText", kChosenLink}},
                               [](FSetsTest& t) {
                                   EXPECT_EQ(t.state_.LinkText, kChosenLink);
                               }},
                    ChoiceCase{"MissingFolderIsRefused",
                               [](FSetsTest& t) {
                                   // A missing folder is refused with a message. Nothing is
                                   // stored, and GiftletFolder stays at the temporary desktop
                                   // folder.
                                   t.W().tPath()->setText(t.dir_.filePath("gone"));
                                   t.W().bSets(1)->click();
                               },
                               {"Error. Folder does not exist."},
                               {{"CardFol", "unset"}},
                               [](FSetsTest& t) {
                                   EXPECT_EQ(t.state_.GiftletFolder, t.dir_.path());
                               }},
                    ChoiceCase{"ExistingFolderIsTaken",
                               [](FSetsTest& t) {
                                   // The folder name has non-ASCII letters and the folder exists,
                                   // so it is stored and taken unchanged.
                                   EnsureFolder(t.Elsewhere(QString::fromUtf8("Karten ñ")));
                                   t.W().tPath()->setText(t.Elsewhere(QString::fromUtf8("Karten ñ")));
                                   t.W().bSets(1)->click();
                               },
                               {},
                               {},
                               [](FSetsTest& t) {
                                   const QString folder = t.Elsewhere(QString::fromUtf8("Karten ñ"));
                                   EXPECT_EQ(t.Stored("CardFol"), folder);
                                   EXPECT_EQ(t.state_.GiftletFolder, folder);
                               }},
                    ChoiceCase{"TickedCompatibilityBoxStoresYes",
                               [](FSetsTest& t) { t.W().Ck4()->click(); },
                               {},
                               {{"Compat4", "yes"}},
                               [](FSetsTest& t) {
                                   EXPECT_TRUE(t.state_.Compat4Mode);
                               }},
                    ChoiceCase{"ClearedCompatibilityBoxStoresNo",
                               [](FSetsTest& t) {
                                   // Ticking and then clearing stores each time; the last click
                                   // leaves "no".
                                   t.W().Ck4()->click();
                                   t.W().Ck4()->click();
                               },
                               {},
                               {{"Compat4", "no"}},
                               [](FSetsTest& t) {
                                   EXPECT_FALSE(t.state_.Compat4Mode);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FSetsTest, PanelButtonsBringTheirPanelToTheFront) {
    // The window must be shown before visibility is checked. The current panel's own button is
    // disabled, so the panel cannot be chosen again.
    W().ShowWindow();
    EXPECT_TRUE(W().FrSets(0)->isVisible());
    EXPECT_FALSE(W().FrSets(1)->isVisible());
    EXPECT_FALSE(W().bSetWins(0)->isEnabled());
    W().bSetWins(1)->click();
    EXPECT_FALSE(W().FrSets(0)->isVisible());
    EXPECT_TRUE(W().FrSets(1)->isVisible());
    EXPECT_FALSE(W().FrSets(2)->isVisible()) << "the custom icons wait for their button";
    EXPECT_FALSE(W().bSetWins(1)->isEnabled());
    EXPECT_TRUE(W().bSetWins(0)->isEnabled());
    W().bSetWins(0)->click();
    EXPECT_TRUE(W().FrSets(0)->isVisible());
    EXPECT_TRUE(W().bSetWins(1)->isEnabled());
}

TEST_F(FSetsTest, EveryBuiltInIconIsShownBesideItsOption) {
    // Options 0 to 9 are the built-in icons, named by GiftletSettings::IconName. Both images are
    // converted to ARGB32 so the comparison is by pixel, independent of format.
    for (int i = 0; i < 10; ++i) {
        const QString name = GiftletSettings::IconName(i);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(W().OpIco(i)->text(), name);
        const QImage shown = W().ImIco(i)->pixmap().toImage();
        ASSERT_EQ(shown.size(), QSize(32, 32));
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
                  QImage(":/giftlet/icons/" + name + ".ico").convertToFormat(QImage::Format_ARGB32));
    }
    // Option 10 is Custom. Comparing two different pictures guards against every option showing
    // the same image.
    EXPECT_EQ(W().OpIco(10)->text(), "Custom");
    EXPECT_NE(W().ImIco(5)->pixmap().toImage(), W().ImIco(2)->pixmap().toImage());
}

TEST_F(FSetsTest, CustomIconOptionsListTheIconFilesOfTheIconsFolder) {
    // Only .ico files, in either letter case, are listed; other extensions and a folder named like
    // an icon are left out.
    for (const char* name : {"b.ico", "A.ICO", "note.txt", "picture.bmp"})
        WriteIcon(Icon(name), SampleIconFile());
    EnsureFolder(Icon("sub.ico"));
    W().ShowWindow();
    OpenCustomIcons();
    // Text left in the path field is cleared when the custom panel opens again.
    W().tIcoPath()->setText("left over");
    W().bIcoSets(1)->click();
    EXPECT_TRUE(W().FrSets(2)->isVisible());
    EXPECT_EQ(W().tIcoPath()->text(), "");
    QStringList listed = Listed();
    // Sorted because the listing order is not fixed here.
    listed.sort(Qt::CaseInsensitive);
    EXPECT_EQ(listed, (QStringList{"A.ICO", "b.ico"}));

    SelectListedIcon(0);
    EXPECT_TRUE(W().bCustomIco(2)->isEnabled());
    // The close button hides the custom panel, disables use-selected again and returns to the icon
    // panel.
    W().bCustomIco(3)->click();
    EXPECT_FALSE(W().FrSets(2)->isVisible());
    EXPECT_FALSE(W().bCustomIco(2)->isEnabled());
    EXPECT_TRUE(W().FrSets(1)->isVisible());
}

TEST_F(FSetsTest, TheWindowMakesRoomForTheCustomIconsAndGivesItBack) {
    W().ShowWindow();
    W().bSetWins(1)->click();
    // The panel width is measured before the custom panel opens. The window must then widen enough
    // to show the whole panel and return to exactly this size once the panel closes.
    const QSize narrow = W().size();
    W().bIcoSets(1)->click();
    EXPECT_GT(W().width(), narrow.width());
    const QRect panel(W().FrSets(2)->mapTo(&W(), QPoint(0, 0)), W().FrSets(2)->size());
    EXPECT_TRUE(W().rect().contains(panel)) << "the whole panel shows";
    W().bCustomIco(3)->click();
    EXPECT_EQ(W().size(), narrow);
}

TEST_F(FSetsTest, CustomIconOptionsMakeAMissingIconsFolder) {
    // The fresh temporary program folder has no icons folder until the custom panel opens.
    ASSERT_FALSE(FolderExists(state_.IconsFolder));
    OpenCustomIcons();
    EXPECT_TRUE(FolderExists(state_.IconsFolder));
    EXPECT_EQ(Listed(), QStringList());
}

TEST_F(FSetsTest, BrowseForAnIconStartsInTheIconsFolder) {
    OpenCustomIcons();
    EXPECT_FALSE(W().bCustomIco(1)->isEnabled());
    // No answer is queued, so the dialog is cancelled. The title and filter name are recorded as
    // the question's title and text, and the field stays empty.
    W().bCustomIco(0)->click();
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_EQ(dialogs_.asked()[0].title, "Select Icon File");
    EXPECT_EQ(dialogs_.asked()[0].text, "Icon Files(*.ico)");
    EXPECT_EQ(dialogs_.openPattern, "*.ico");
    EXPECT_EQ(dialogs_.openStartFolder, state_.IconsFolder);
    EXPECT_EQ(W().tIcoPath()->text(), "") << "cancelled";
    EXPECT_FALSE(W().bCustomIco(1)->isEnabled());

    // A real file answers the second browse, which fills the field and enables the add button.
    WriteIcon(Elsewhere("mine.ico"), SampleIconFile());
    dialogs_.Answer(Elsewhere("mine.ico"));
    W().bCustomIco(0)->click();
    EXPECT_EQ(W().tIcoPath()->text(), Elsewhere("mine.ico"));
    EXPECT_TRUE(W().bCustomIco(1)->isEnabled());
}

TEST_F(FSetsTest, BrowseForTheGiftletFolder) {
    const QString chosen = Elsewhere("cards");
    EnsureFolder(chosen);
    dialogs_.Answer(chosen);
    // Browsing only fills the field; the folder is stored when it is applied.
    W().bSets(0)->click();
    EXPECT_EQ(dialogs_.asked().at(0).title, Text(114));
    EXPECT_EQ(W().tPath()->text(), chosen);
    EXPECT_EQ(Stored("CardFol"), "unset") << "Apply stores it";

    // The second browse has no answer. Text(115) is shown and the field keeps the earlier choice.
    W().bSets(0)->click();
    EXPECT_EQ(dialogs_.Messages(), QStringList{Text(115)}) << "cancelled";
    EXPECT_EQ(W().tPath()->text(), chosen);
}

TEST_F(FSetsTest, AClickWhileAnotherIsHandledIsIgnored) {
    // Applying a missing folder raises a message. While that box waits, the callback clicks the
    // link apply button. That nested click is dropped, so no link text is stored; once the first
    // handler is done, the same click stores it.
    W().tPath()->setText(dir_.filePath("gone"));
    W().tLink()->setText("Later");
    dialogs_.duringMessage = [this] {
        W().bSets(2)->click();
    };
    W().bSets(1)->click();
    EXPECT_EQ(Stored("LinkText"), "unset");
    W().bSets(2)->click();
    EXPECT_EQ(Stored("LinkText"), "Later");
}

TEST_F(FSetsTest, CloseBoxHidesTheWindowAndKeepsItsContents) {
    W().ShowWindow();
    // Closing hides the window without rebuilding it, so text typed before closing is still there
    // when it is shown again.
    W().tLink()->setText("typed");
    W().close();
    EXPECT_FALSE(W().isVisible());
    W().ShowWindow();
    EXPECT_EQ(W().tLink()->text(), "typed");
}

struct StartCase {
    const char* name;
    std::map<QString, QString> settings;
    bool customIconFile;
    QString path; // relative to the temporary folder
    QString link;
    int option;
    // Whether the custom picture is non-null after start-up.
    bool customShown;
    bool compat4;
};

// Uses no fixture, because each case writes its settings before the window is built.
struct FSetsStart : testing::TestWithParam<StartCase> {};

TEST_P(FSetsStart, ShowsWhatTheSettingsHold) {
    const StartCase& c = GetParam();
    QTemporaryDir dir;
    SettingsStore store(dir.filePath("KVPLS2.ini"));
    EnsureFolder(dir.filePath("cards"));
    // %1 in a stored value becomes the temporary folder, so a case can store a path before that
    // folder is known.
    for (const auto& [key, value] : c.settings)
        store.write(SettingsStore::kSettings, key, value.contains("%1") ? value.arg(dir.path()) : value);
    AppState state(dir.filePath("program"));
    state.DesktopPath = dir.path();
    // mine.ico is written only when the case asks, which lets CustomIconGone store the name
    // without the file.
    if (c.customIconFile) {
        EnsureFolder(state.IconsFolder);
        WriteTextFile(state.IconsFolder + "/mine.ico", DrawnIcon());
    }
    ScriptedDialogs dialogs;
    // Compat4 is loaded here, which the fixture does not do, then folder and icon settings, then
    // the window takes them over.
    state.Compat4Mode = LoadCompat4(store);
    LoadFolderAndIconSettings(store, state);
    FSets window(state, store, dialogs);
    window.TakeOverSettings();

    // An empty path in a case means the desktop, which is the temporary folder.
    EXPECT_EQ(window.tPath()->text(), c.path.isEmpty() ? dir.path() : dir.filePath(c.path));
    EXPECT_EQ(window.tLink()->text(), c.link);
    EXPECT_TRUE(window.OpIco(c.option)->isChecked());
    EXPECT_EQ(!window.ImCustom()->pixmap().isNull(), c.customShown);
    EXPECT_EQ(window.Ck4()->isChecked(), c.compat4);
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, FSetsStart,
    testing::Values(StartCase{"FirstRun", {}, false, "", "Next Page", 0, false, false},
                    StartCase{"StoredChoices",
                              {{"CardFol", "%1/cards"},
                               {"LinkText", "Weiter"},
                               {"CurIcon", "ROSE"},
                               {"CurIconNum", "5"},
                               {"Compat4", "yes"}},
                              false,
                              "cards",
                              "Weiter",
                              5,
                              false,
                              true},
                    StartCase{"CustomIconPresent",
                              {{"CurIcon", "Custom"}, {"CurIconNum", "10"}, {"CustomIcon", "mine.ico"}},
                              true,
                              "",
                              "Next Page",
                              10,
                              true,
                              false},
                    StartCase{"CustomIconGone",
                              {{"CurIcon", "Custom"}, {"CurIconNum", "10"}, {"CustomIcon", "mine.ico"}},
                              false,
                              "",
                              "Next Page",
                              0,
                              false,
                              false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
