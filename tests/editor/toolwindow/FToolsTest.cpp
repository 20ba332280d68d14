/*
 * Drives the tool window's picture, page-properties, page-source, table and picture-size panels
 * end to end against a live web view showing a page written into a temporary project folder. Each
 * test gets a fresh FToolsTest fixture, queues scripted dialog answers on dialogs_ before the
 * action that asks for them, then works the panel's controls as a user would. Results are read
 * back three ways: the page source after "<BODY" through Body(), the file listing of the project
 * folder, and, where rendering matters, JavaScript run in the view through ViewSoon. Parameterized
 * suites run one action against a table of cases, and the TableWorld and Nth helpers let those
 * cases reach the fixture and the page's elements.
 */
#include "FTools.h"

#include "AppState.h"
#include "ArrivalCheck.h"
#include "Document.h"
#include "Element.h"
#include "ElementOps.h"
#include "FileSizeLimit.h"
#include "ModFileOps.h"
#include "ModPics.h"
#include "PagePropertiesPanel.h"
#include "PageSourcePanel.h"
#include "PageView.h"
#include "PicturePanel.h"
#include "PictureSizePanel.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "Swatch.h"
#include "TableGrid.h"
#include "TablePanel.h"
#include "TestPictures.h"
#include "WBUC.h"
#include "fBitmap.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QEvent>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

namespace {

// Milliseconds for every wait on the view; loading, script results and drops all arrive
// asynchronously, so each check polls up to this long.
constexpr int kTimeout = 15000;
// Passed unchanged as the second argument of every InsertPictureFromFile call in these tests.
constexpr int kReserved = 120;

// Scripted answers, with a press of the user's while the open-file dialog is up.
struct TestDialogs : ScriptedDialogs {
    // Runs at most once: the next OpenFileDialog call takes it and clears it, so later dialogs
    // answer without repeating the press.
    std::function<void()> duringOpen;
    QString OpenFileDialog(QWidget* owner, const QString& title, const QString& filterName,
                           const QString& filterPattern, const QString& startFolder) override {
        // std::exchange clears the member before the call, so a callback that itself reaches an
        // open dialog cannot fire again.
        if (duringOpen)
            std::exchange(duringOpen, nullptr)();
        // After the press, the queued scripted answer is returned as for any other open dialog.
        return ScriptedDialogs::OpenFileDialog(owner, title, filterName, filterPattern, startFolder);
    }
};

// The tool window over a stand-in main window, with the real edit surface showing page 1 of a project.
class FToolsTest : public testing::Test {
protected:
    // Members are built in declaration order, not in the order of this list, so dir_ exists before
    // its paths are handed to state_ and settings_, and tools_ comes last because it takes every
    // other member.
    FToolsTest()
        : state_(dir_.filePath("program")), settings_(dir_.filePath("KVPLS2.ini")),
          surface_(settings_, &main_), pics_(state_.ProgramFolder, picture_, dialogs_),
          tools_(&main_, surface_, dialogs_, state_, pics_, picture_) {
        // Inserted pictures are copied into the project folder, and the tests' own pictures are
        // written under "pictures", outside the project, so that insertion has to copy them.
        EnsureFolder(state_.ProjectFolder);
        EnsureFolder(dir_.filePath("pictures"));
        // The placement test derives its expected position from this geometry, so changing it only
        // moves the expected numbers.
        main_.setGeometry(100, 80, 900, 650);
        surface_.resize(900, 600);
        // The main window is shown so that isVisible checks on the tool window and the focus test
        // see real on-screen widgets.
        main_.show();
    }

    // Writes the page, loads it and blocks until the surface reports DocComplete; a failed ASSERT
    // here ends only this helper, and the calling test carries on against whatever page is shown.
    void Load(const QByteArray& page) {
        ASSERT_TRUE(WriteTextFile(state_.CurrentPageFile, page));
        // The spy exists before Navo, so a DocComplete emitted while Navo is still running is
        // still caught.
        QSignalSpy complete(&surface_, &WBUC::DocComplete);
        surface_.Navo(state_.CurrentPageFile, ApplyDefaults::No);
        ASSERT_TRUE(complete.wait(kTimeout)) << "the document never completed";
    }
    // Returns the full path, which tests queue as the open-file dialog's answer.
    QString Picture(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath("pictures/" + name);
        WritePictureFile(path, bytes);
        return path;
    }
    // The head is cut off, so contains checks and before/after comparisons concern only the body
    // and are not affected by the title.
    QString Body() const {
        const QString source = QString::fromUtf8(surface_.Source());
        return source.mid(source.indexOf("<BODY"));
    }
    // The page file is dropped from the listing, so tests compare the rest with exact lists, in
    // which both order and any extra file count.
    QStringList ProjectPictures() const {
        QStringList files = ListFiles(state_.ProjectFolder, "");
        files.removeAll("wgcard.html");
        return files;
    }
    // The view's answer to a script once it passes the check, or the last answer when the time is up.
    QString ViewSoon(const QString& script, const QString& expected) {
        // runJavaScript answers through a callback, so each poll sends the script again, waits 50
        // ms while events run, and compares; the qWaitFor result is discarded because the caller
        // compares the returned answer itself and so prints the last value on failure.
        QString answer;
        (void)QTest::qWaitFor(
            [&] {
                surface_.View().page()->runJavaScript(
                    script, QWebEngineScript::ApplicationWorld,
                    [&](const QVariant& value) { answer = value.toString(); });
                // qWait processes events; without it the callback could not deliver the answer
                // within the poll.
                QTest::qWait(50);
                return answer == expected;
            },
            kTimeout);
        return answer;
    }

    // Declaration order here is the construction order that the constructor relies on.
    QTemporaryDir dir_;
    AppState state_;
    TestDialogs dialogs_;
    SettingsStore settings_;
    QWidget main_;
    WBUC surface_;
    fBitmap picture_;
    ModPics pics_;
    // Takes the main widget, surface, dialogs, state, ModPics and fBitmap, which is why it is
    // declared last.
    FTools tools_;
};

// Minimal page whose title "Card" and text "Dear Ann" are what the properties and source tests
// look for.
const QByteArray kPage = R"(<HTML><HEAD><TITLE>Card</TITLE></HEAD><BODY><FONT>Dear Ann</FONT></BODY></HTML>)";

// Ok and Cancel map to bOKPic(0) and bOKPic(1); NotShown means the picture was inserted at once or
// refused without the panel.
enum class Panel { NotShown, Ok, Cancel };

// One insertion from a file: the picture written under the name in file, how the panel must
// behave, and what the body, the project folder and the view must show afterwards.
struct InsertCase {
    const char* name;
    const char* file;
    QByteArray bytes;
    Panel panel;
    const char* expectedImg; // "" when nothing may be inserted
    QStringList expectedFiles;
    const char* expectedSize = ""; // width x height in the panel's size fields
    const char* shownSize = "";    // width x height of the picture as the view decodes it
};

class PictureInsertionTest : public FToolsTest, public testing::WithParamInterface<InsertCase> {};

// The queued answer is taken by the open-file dialog that InsertPictureFromFile shows, and the
// panel either waits for a button or never appears.
TEST_P(PictureInsertionTest, PictureFromAFile) {
    const InsertCase& c = GetParam();
    Load(kPage);
    dialogs_.Answer(Picture(c.file, c.bytes));
    tools_.InsertPictureFromFile(&main_, kReserved);
    PicturePanel& panel = tools_.Picture();
    // The preview widget picture_ must show and hide together with the tool window.
    EXPECT_EQ(tools_.isVisible(), c.panel != Panel::NotShown);
    EXPECT_EQ(picture_.isVisible(), c.panel != Panel::NotShown) << "the preview shows with the panel";
    if (c.panel != Panel::NotShown) {
        EXPECT_EQ(tools_.windowTitle(), "View Image");
        // The panel's width and height fields joined as "W x H", compared with expectedSize.
        EXPECT_EQ(panel.TSpec(0)->text() + " x " + panel.TSpec(1)->text(), c.expectedSize);
        EXPECT_FALSE(panel.TSpec(2)->text().isEmpty()) << "size in KB";
        // After either button the panel and the preview close, and only OK may insert.
        panel.bOKPic(c.panel == Panel::Ok ? 0 : 1)->click();
        EXPECT_FALSE(tools_.isVisible());
        EXPECT_FALSE(picture_.isVisible());
    }
    // expectedImg is a C string, so dereferencing tests for "" and the no-insert branch runs.
    if (*c.expectedImg) {
        EXPECT_TRUE(Body().contains(QString::fromUtf8(c.expectedImg))) << Body().toStdString();
        // naturalWidth and naturalHeight are the size the view decoded, which may differ from the
        // tag's WIDTH and HEIGHT: in PhonePortraitFitted the tag says 640 x 853 while the view
        // decodes 1200 x 1600.
        const QString shown =
            "String(document.images[0].naturalWidth) + 'x' + document.images[0].naturalHeight";
        EXPECT_EQ(ViewSoon(shown, c.shownSize), c.shownSize) << "the view shows the copied picture";
    } else
        EXPECT_FALSE(Body().contains("<IMG")) << Body().toStdString();
    // The folder must hold exactly the copied file, so a refused or cancelled picture leaves
    // nothing behind.
    EXPECT_EQ(ProjectPictures(), c.expectedFiles);
}

// A 40 x 30 JPEG, light enough that no smaller copy is offered.
const QByteArray kJpeg = JpegBytes(PositionPicture(40, 30));
// A 16 x 12 red PNG encoded into memory through a QBuffer; the cases expect PNGs to go in without
// the panel.
const QByteArray kPng = [] {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    FilledPicture(16, 12, Qt::red).save(&buffer, "PNG");
    return bytes;
}();
const QByteArray kGif =
    QByteArray::fromBase64("R0lGODlhAgACAPAAAP8AAAAAACH5BAAAAAAALAAAAAACAAIAAAIChFEAOw==");

// By these cases: blanks in a name become underscores, other letters stay as they are, and the
// ending's case is kept. JPEG, BMP, WebP and GIF wait in the panel, PNG goes in at once, and other
// endings or unreadable bytes add nothing. EXIF orientation 6 swaps the sides: 4000 x 3000 becomes
// 3000 x 4000 and is fitted to 640 wide, so 4000 * 640 / 3000 = 853 high. BMP is stored as PNG and
// WebP as JPEG. The last lambda turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Editor, PictureInsertionTest,
    testing::Values(
        InsertCase{"BlanksBecomeUnderscores",
                   "My Photo.jpg",
                   kJpeg,
                   Panel::Ok,
                   R"(<IMG SRC="My_Photo.jpg" WIDTH="40" HEIGHT="30">)",
                   {"My_Photo.jpg"},
                   "40 x 30",
                   "40x30"},
        InsertCase{"PngAtOnceAtItsSize",
                   "flower.png",
                   kPng,
                   Panel::NotShown,
                   R"(<IMG SRC="flower.png" WIDTH="16" HEIGHT="12">)",
                   {"flower.png"},
                   "",
                   "16x12"},
        InsertCase{"AnyScriptInTheName",
                   "Straße 写真 café.png",
                   kPng,
                   Panel::NotShown,
                   R"(<IMG SRC="Straße_写真_café.png" WIDTH="16" HEIGHT="12">)",
                   {"Straße_写真_café.png"},
                   "",
                   "16x12"},
        InsertCase{"LongJpegEndingPreviewed",
                   "photo.jpeg",
                   kJpeg,
                   Panel::Ok,
                   R"(<IMG SRC="photo.jpeg" WIDTH="40" HEIGHT="30">)",
                   {"photo.jpeg"},
                   "40 x 30",
                   "40x30"},
        // As a camera names its photos.
        InsertCase{"UpperCaseJpgPreviewed",
                   "IMG_0042.JPG",
                   kJpeg,
                   Panel::Ok,
                   R"(<IMG SRC="IMG_0042.JPG" WIDTH="40" HEIGHT="30">)",
                   {"IMG_0042.JPG"},
                   "40 x 30",
                   "40x30"},
        InsertCase{"MixedCasePngAtOnce",
                   "flower.Png",
                   kPng,
                   Panel::NotShown,
                   R"(<IMG SRC="flower.Png" WIDTH="16" HEIGHT="12">)",
                   {"flower.Png"},
                   "",
                   "16x12"},
        InsertCase{"OtherEndingIgnored", "photo.tiff", kJpeg, Panel::NotShown, "", {}},
        InsertCase{"CancelCopiesNothing", "cat.gif", kGif, Panel::Cancel, "", {}, "2 x 2"},
        InsertCase{"DamagedJpegAddsNothing", "broken.jpg", DamagedJpeg(), Panel::NotShown, "", {}},
        InsertCase{"NoPictureAtAllAddsNothing", "notes.png", "just some text", Panel::NotShown, "", {}},
        // A phone's portrait photo: stored on its side, turned upright by its EXIF note.
        InsertCase{"RotatedPhotoHasUprightSize",
                   "portrait.jpg",
                   WithExifOrientation(JpegBytes(PositionPicture(40, 20)), 6),
                   Panel::Ok,
                   R"(<IMG SRC="portrait.jpg" WIDTH="20" HEIGHT="40">)",
                   {"portrait.jpg"},
                   "20 x 40",
                   "20x40"},
        // 4000 x 3000 as stored, upright 3000 x 4000: shown no wider than 640, its file as it was. The view
        // draws it from an upright copy of screen size, which it decodes in a fraction of the time.
        InsertCase{"PhonePortraitFitted",
                   "phone.jpg",
                   WithExifOrientation(JpegBytes(PositionPicture(4000, 3000)), 6),
                   Panel::Ok,
                   R"(<IMG SRC="phone.jpg" WIDTH="640" HEIGHT="853">)",
                   {"phone.jpg"},
                   "640 x 853",
                   "1200x1600"},
        InsertCase{"BmpPreviewedAndConverted",
                   "Birthday card.bmp",
                   PictureBytes(FilledPicture(30, 20, Qt::red), "BMP"),
                   Panel::Ok,
                   R"(<IMG SRC="Birthday_card.png" WIDTH="30" HEIGHT="20">)",
                   {"Birthday_card.png"},
                   "30 x 20",
                   "30x20"},
        InsertCase{"WebpPhotoConvertedToJpeg",
                   "beach.webp",
                   PictureBytes(NoisePicture(800, 600), "WEBP"),
                   Panel::Ok,
                   R"(<IMG SRC="beach.jpg" WIDTH="640" HEIGHT="480">)",
                   {"beach.jpg"},
                   "640 x 480",
                   "800x600"}),
    [](const testing::TestParamInfo<InsertCase>& info) { return std::string(info.param.name); });

// Two dialogs are expected in order: the open-file dialog with its title and filter, then a
// message naming the file that could not be read.
TEST_F(FToolsTest, ADamagedPictureIsToldAbout) {
    Load(kPage);
    dialogs_.Answer(Picture("broken.jpg", DamagedJpeg()));
    tools_.InsertPictureFromFile(&main_, kReserved);
    ASSERT_EQ(dialogs_.asked().size(), 2u);
    EXPECT_EQ(dialogs_.asked()[0].title, "Select Picture");
    EXPECT_EQ(dialogs_.asked()[0].text, "Pictures(*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.webp)");
    EXPECT_TRUE(dialogs_.asked()[1].text.startsWith("broken.jpg cannot be shown as a picture"));
}

// The typed height holds a quote and tags; the page must receive the quote as &quot;, so the whole
// text stays inside the HEIGHT value.
TEST_F(FToolsTest, TypedSizeGoesIntoThePageAsTyped) {
    Load(kPage);
    dialogs_.Answer(Picture("rose.jpg", kJpeg));
    tools_.InsertPictureFromFile(&main_, kReserved);
    tools_.Picture().TSpec(0)->setText("120");
    tools_.Picture().TSpec(1)->setText("90\"><B>x</B>");
    tools_.Picture().bOKPic(0)->click();
    EXPECT_TRUE(Body().contains(R"(<IMG SRC="rose.jpg" WIDTH="120" HEIGHT="90&quot;><B>x</B>">)"))
        << Body().toStdString();
    // Walks every parsed element to prove no B element came from the typed text.
    for (const pls::page::Element* element : surface_.WBDocument()->allElements())
        EXPECT_FALSE(element->hasTag("B")) << "whatever is typed stays a value";
}

// While the properties panel's background-picture dialog is open, the picture panel's OK is
// pressed; that press must do nothing, and the same press afterwards must work.
TEST_F(FToolsTest, APanelPressWhileAnotherRunsIsIgnored) {
    Load(kPage);
    dialogs_.Answer(Picture("rose.jpg", kJpeg));
    tools_.InsertPictureFromFile(&main_, kReserved);
    // Set only after the first insertion, so its open-file dialog does not fire the press; the
    // next dialog, for the background picture, does.
    dialogs_.duringOpen = [this] {
        tools_.Picture().bOKPic(0)->click();
    };
    // The second queued answer is taken by the background-picture dialog that bBackPic(0) opens.
    dialogs_.Answer(Picture("sea.jpg", kJpeg));
    tools_.Properties().bBackPic(0)->click();
    EXPECT_EQ(surface_.BackPic(), "sea.jpg");
    EXPECT_FALSE(Body().contains("<IMG")) << "the OK pressed meanwhile did nothing";
    EXPECT_TRUE(tools_.isVisible());
    tools_.Picture().bOKPic(0)->click();
    EXPECT_TRUE(Body().contains(R"(<IMG SRC="rose.jpg")")) << "a press afterwards works";
}

// A picture chosen from inside the project folder is used where it is: its bytes are unchanged
// after OK and the tag refers to it by name.
TEST_F(FToolsTest, PictureAlreadyInTheProjectStaysInPlace) {
    Load(kPage);
    const QString inProject = state_.ProjectFolder + "/rose.jpg";
    WritePictureFile(inProject, kJpeg);
    dialogs_.Answer(inProject);
    tools_.InsertPictureFromFile(&main_, kReserved);
    tools_.Picture().bOKPic(0)->click();
    EXPECT_EQ(ReadWholeFile(inProject).text, kJpeg);
    EXPECT_TRUE(Body().contains(R"(<IMG SRC="rose.jpg")"));
}

// A picture too heavy to send as it is: the panel offers a lighter copy, and the original stays untouched.
enum class Smaller { NotOffered, Offered, Made };

// One heavy-picture case: whether the smaller copy is offered and made, which button ends the
// panel, and what the body and the folder hold afterwards.
struct HeavyCase {
    const char* name;
    const char* file;
    QByteArray bytes;
    Smaller smaller;
    Panel panel;
    const char* expectedImg; // "" when nothing may be inserted
    QStringList expectedFiles;
};

class HeavyPictureTest : public FToolsTest, public testing::WithParamInterface<HeavyCase> {};

// The panel must wait for heavy pictures, PNG included, and the chosen file must keep its bytes
// whatever is pressed.
TEST_P(HeavyPictureTest, PanelOffersAndMakesASmallerCopy) {
    const HeavyCase& c = GetParam();
    Load(kPage);
    const QString original = Picture(c.file, c.bytes);
    dialogs_.Answer(original);
    tools_.InsertPictureFromFile(&main_, kReserved);
    PicturePanel& panel = tools_.Picture();
    ASSERT_TRUE(tools_.isVisible()) << "a heavy picture, PNG too, waits in the panel";
    // The offer is hidden exactly when the case says it is not offered.
    EXPECT_EQ(panel.bSmaller()->isHidden(), c.smaller == Smaller::NotOffered);
    EXPECT_EQ(panel.bSmaller()->text(), "Make it smaller for sending");
    if (c.smaller != Smaller::NotOffered) {
        EXPECT_TRUE(panel.LabSmaller()->text().startsWith("Heavy to send: 4000 x 3000 pixels, "))
            << panel.LabSmaller()->text().toStdString();
    }
    if (c.smaller == Smaller::Made) {
        // Making the copy fits 4000 x 3000 to 640 wide, 3000 * 640 / 4000 = 480 high, and puts the
        // copy's path in TPicPath.
        panel.bSmaller()->click();
        EXPECT_EQ(panel.TSpec(0)->text() + " x " + panel.TSpec(1)->text(), "640 x 480") << "fitted";
        const QString copy = panel.TPicPath()->text();
        // The label compares the original's size with the copy's, both as SizeForPeople writes
        // them.
        EXPECT_EQ(panel.LabSmaller()->text(), "Made smaller for sending: " + SizeForPeople(c.bytes.size()) +
                                                  " before, " + SizeForPeople(FileSize(copy)) + " now.");
        // Once made, the offer is disabled, so only one copy is made per picture.
        EXPECT_FALSE(panel.bSmaller()->isEnabled());
    }
    panel.bOKPic(c.panel == Panel::Ok ? 0 : 1)->click();
    if (*c.expectedImg)
        EXPECT_TRUE(Body().contains(QString::fromUtf8(c.expectedImg))) << Body().toStdString();
    else
        EXPECT_FALSE(Body().contains("<IMG")) << Body().toStdString();
    EXPECT_EQ(ProjectPictures(), c.expectedFiles);
    // Compared byte for byte with what was written, after every path, Cancel included.
    EXPECT_EQ(ReadWholeFile(original).text, c.bytes) << "the original file is never touched";
}

// 4000 x 3000 in both formats, heavy enough for the offer; kJpeg at 40 x 30 is the light contrast.
const QByteArray kHeavyJpeg = JpegBytes(PositionPicture(4000, 3000));
const QByteArray kHeavyPng = [] {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PositionPicture(4000, 3000).save(&buffer, "PNG");
    return bytes;
}();

// The copy takes the name with "_small" and underscores for blanks and is a JPEG even from a PNG;
// Cancel removes the copy too, and declining the offer still fits the original's tag to 640 x 480.
INSTANTIATE_TEST_SUITE_P(
    Editor, HeavyPictureTest,
    testing::Values(
        HeavyCase{"SmallerCopyAdded",
                  "Big Photo.jpg",
                  kHeavyJpeg,
                  Smaller::Made,
                  Panel::Ok,
                  R"(<IMG SRC="Big_Photo_small.jpg" WIDTH="640" HEIGHT="480">)",
                  {"Big_Photo_small.jpg"}},
        HeavyCase{"SmallerCopyOfAPngIsAJpeg",
                  "scan.png",
                  kHeavyPng,
                  Smaller::Made,
                  Panel::Ok,
                  R"(<IMG SRC="scan_small.jpg" WIDTH="640" HEIGHT="480">)",
                  {"scan_small.jpg"}},
        HeavyCase{
            "CancelTakesTheCopyAway", "Big Photo.jpg", kHeavyJpeg, Smaller::Made, Panel::Cancel, "", {}},
        HeavyCase{"OriginalAddedWhenNotMadeSmaller",
                  "Big Photo.jpg",
                  kHeavyJpeg,
                  Smaller::Offered,
                  Panel::Ok,
                  R"(<IMG SRC="Big_Photo.jpg" WIDTH="640" HEIGHT="480">)",
                  {"Big_Photo.jpg"}},
        HeavyCase{"LightPictureGetsNoOffer",
                  "rose.jpg",
                  kJpeg,
                  Smaller::NotOffered,
                  Panel::Ok,
                  R"(<IMG SRC="rose.jpg" WIDTH="40" HEIGHT="30">)",
                  {"rose.jpg"}}),
    [](const testing::TestParamInfo<HeavyCase>& info) { return std::string(info.param.name); });

// selected is the index of the one OpBod button that must be checked: 0 left, 1 center, 2 right.
struct AlignCase {
    const char* name;
    const char* bodyStyle;
    int selected;
};

class PropertiesAlignmentTest : public FToolsTest, public testing::WithParamInterface<AlignCase> {};

// The page's alignment comes from the BODY's style text, with or without a blank after the colon
// and in either case.
TEST_P(PropertiesAlignmentTest, OpeningSelectsThePageAlignment) {
    Load(QByteArray("<HTML><BODY style=\"") + GetParam().bodyStyle + "\">text</BODY></HTML>");
    tools_.ShowPageProperties();
    // Every button is checked, so exactly one must be on.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tools_.Properties().OpBod(i)->isChecked(), i == GetParam().selected) << i;
}

// With no text-align in the style, left is selected.
INSTANTIATE_TEST_SUITE_P(Editor, PropertiesAlignmentTest,
                         testing::Values(AlignCase{"RightAlignedSelectsRight", "text-align: right", 2},
                                         AlignCase{"CentredSelectsCenter", "text-align:CENTER", 1},
                                         AlignCase{"NoAlignmentSelectsLeft", "", 0}),
                         [](const testing::TestParamInfo<AlignCase>& info) {
                             return std::string(info.param.name);
                         });

// Each control must change the page as soon as it is used, with no OK needed; OK only closes the
// window.
TEST_F(FToolsTest, PagePropertiesChangeThePageAtOnce) {
    Load(kPage);
    tools_.ShowPageProperties();
    PagePropertiesPanel& panel = tools_.Properties();
    EXPECT_EQ(tools_.windowTitle(), "Page Properties");
    EXPECT_EQ(panel.TTitle()->text(), "Card");

    // Non-ASCII text and an emoji must come back unchanged through the title.
    panel.TTitle()->setText("For Ann – café 😀");
    panel.bTitle()->click();
    EXPECT_EQ(surface_.Title(), "For Ann – café 😀");

    // The colour answer comes out as "#00FF00" in the page and unchanged in the swatch.
    dialogs_.Answer(qint32(0x0000FF00)); // green
    panel.BoxColor(1)->click();
    EXPECT_EQ(surface_.BGColor(), "#00FF00");
    EXPECT_EQ(panel.BoxColor(1)->Color(), 0x0000FF00);
    const QString linkColor = surface_.LinkColor();
    // No answer is queued for this click, so the dialog returns nothing and the link colour must
    // stay.
    panel.BoxColor(0)->click(); // the scripted dialog cancels
    EXPECT_EQ(surface_.LinkColor(), linkColor) << "a cancelled colour changes nothing";

    panel.OpBod(1)->click();
    // The view applies the change asynchronously, so its computed style is polled.
    EXPECT_EQ(ViewSoon("getComputedStyle(document.body).textAlign", "center"), "center")
        << "Center centres the body's text";

    // A face of blanks only, confirmed with Return, gives the page "Arial, Helvetica".
    panel.BoxFace()->lineEdit()->setText("   ");
    QTest::keyClick(panel.BoxFace()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(surface_.BodyFontName(), "Arial, Helvetica");
    // The activated signal is emitted directly, as a user's pick would, and the body's size
    // becomes "5".
    panel.BoxSize()->activated(4);
    EXPECT_EQ(surface_.BodyFontSize(), "5");

    // The background picture is copied in with underscores and written as the BODY's BACKGROUND;
    // bBackPic(1) clears it again.
    dialogs_.Answer(Picture("sea view.jpg", kJpeg));
    panel.bBackPic(0)->click();
    EXPECT_EQ(surface_.BackPic(), "sea_view.jpg");
    EXPECT_EQ(ProjectPictures(), QStringList{"sea_view.jpg"})
        << dialogs_.askedTexts().join("|").toStdString();
    EXPECT_TRUE(Body().contains(R"(BACKGROUND="sea_view.jpg")")) << Body().toStdString();
    panel.bBackPic(1)->click();
    EXPECT_EQ(surface_.BackPic(), "");

    panel.bOKProps()->click();
    EXPECT_FALSE(tools_.isVisible());
}

struct TypedFaceCase {
    const char* name;
    const char* typed;
    bool taken;
};

class TypedFaceTest : public FToolsTest, public testing::WithParamInterface<TypedFaceCase> {};

// A face reaches the page's style and every new table's FACE only as a list of names; anything else is told
// and changes nothing.
TEST_P(TypedFaceTest, TheFaceBoxWritesOnlyAListOfNames) {
    // A valid face is set first, so that for a rejected entry both the page and the new table keep
    // a known face.
    const TypedFaceCase& c = GetParam();
    Load(kPage);
    tools_.ShowPageProperties();
    PagePropertiesPanel& panel = tools_.Properties();
    panel.BoxFace()->lineEdit()->setText("Verdana, Arial, Helvetica");
    QTest::keyClick(panel.BoxFace()->lineEdit(), Qt::Key_Return);
    // Taken after the first face, so it is the state a rejected entry must leave the body in.
    const QString before = Body();

    const QString typed = QString::fromUtf8(c.typed);
    panel.BoxFace()->lineEdit()->setText(typed);
    QTest::keyClick(panel.BoxFace()->lineEdit(), Qt::Key_Return);
    // A 300 x 100 table is made after the typed face, so its text block shows which face the page
    // then has.
    tools_.ShowToolPanel(3, "");
    tools_.Table().TTable(0)->setText("300");
    tools_.Table().TTable(1)->setText("100");
    tools_.Table().bOKTable(0)->click();

    const QString face = c.taken ? typed : "Verdana, Arial, Helvetica";
    EXPECT_EQ(surface_.BodyFontName(), face);
    // Double quotes in an accepted face would be written as &quot; in the FACE value.
    EXPECT_TRUE(Body().contains("FACE=\"" + QString(face).replace("\"", "&quot;") + "\""))
        << "the new table's text block takes the page's face\n"
        << Body().toStdString();
    if (c.taken) {
        EXPECT_TRUE(dialogs_.askedTexts().isEmpty()) << dialogs_.askedTexts().join("|").toStdString();
        // The opening BODY tag, up to its first '>', must differ once an accepted face is written.
        EXPECT_NE(Body().left(Body().indexOf('>')), before.left(before.indexOf('>')));
    } else {
        // One message naming the typed text between curly quotes, with an example of a valid list.
        EXPECT_EQ(
            dialogs_.askedTexts().join("|").toStdString(),
            ("\u201C" + typed +
             "\u201D is not a list of font names. Type the names of fonts separated by commas, for example: "
             "Verdana, Arial, Helvetica")
                .toStdString());
        EXPECT_EQ(Body().left(Body().indexOf('>')), before.left(before.indexOf('>')))
            << "the body is as it was";
        // None of the rejected text may leak into the body as colour, event attribute or style
        // braces.
        EXPECT_FALSE(Body().contains("red") || Body().contains("onload") || Body().contains("{"))
            << Body().toStdString();
    }
}

// Accepted: one name, a quoted name with a generic family, names in another script. Refused: a
// semicolon followed by more style, a double quote, braces.
INSTANTIATE_TEST_SUITE_P(Editor, TypedFaceTest,
                         testing::Values(TypedFaceCase{"OneName", "Comic Sans MS", true},
                                         TypedFaceCase{"QuotedNameAndGeneric", "'Times New Roman', serif",
                                                       true},
                                         TypedFaceCase{"OtherScript", "Noto Sans CJK JP, 游ゴシック", true},
                                         TypedFaceCase{"StyleAfterIt", "Comic Sans MS; color: red", false},
                                         TypedFaceCase{"AttributeBreakout", "x\" onload=\"", false},
                                         TypedFaceCase{"Braces", "a{}", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each switch of panel must show the window with only the new panel's frame visible, never two
// frames or an empty window.
TEST_F(FToolsTest, APanelReplacesAnotherWithoutShowingInBetween) {
    // For each Show event of the tool window it records the title and the names of its direct
    // QGroupBox children that are visible at that moment.
    struct ShownRecorder : QObject {
        QStringList shown;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show) {
                // The filter is installed only on tools_, so watched is that widget.
                auto* window = static_cast<QWidget*>(watched);
                for (QWidget* frame :
                     window->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) {
                    if (frame->isVisibleTo(window))
                        shown << window->windowTitle() + " / " + frame->objectName();
                }
            }
            // Returning false lets every event go on to the window unchanged.
            return false;
        }
    } recorder;
    Load(kPage);
    tools_.installEventFilter(&recorder);
    tools_.ShowPageProperties();
    tools_.ShowPageSource();
    tools_.ShowToolPanel(3, "");
    // Three switches, three shows, each with one frame: properties in FrTool_2, source in
    // FrTool_1, tables in FrTool_3.
    EXPECT_EQ(recorder.shown,
              QStringList({"Page Properties / FrTool_2", "Page Source / FrTool_1", "Tables / FrTool_3"}));
    // Detached before the local recorder is destroyed at the end of the test.
    tools_.removeEventFilter(&recorder);
}

// The window is centred across the main window and its bottom sits 4 pixels above the main
// window's bottom; at 435 x 323 over a main window of 100, 80, 900, 650 it goes to 550 - 217 =
// 333, 730 - 323 - 4 = 403.
TEST_F(FToolsTest, TheWindowOpensAtTheSamePlaceOverTheMainWindow) {
    Load(kPage);
    const QRect main = main_.geometry();
    // Mode 2 comes again after the larger mode 1, and the window is moved away before each call,
    // so a kept position cannot pass.
    for (int mode : {2, 1, 2}) {
        tools_.move(5, 5);
        tools_.ShowToolPanel(mode, "");
        const QSize size = tools_.size();
        // expandedTo returns the size unchanged only if both sides are already at least the
        // designed ones.
        EXPECT_EQ(size.expandedTo(FTools::PanelSize(mode)), size) << "never smaller than designed";
        EXPECT_EQ(tools_.geometry(),
                  QRect(main.left() + main.width() / 2 - size.width() / 2,
                        main.top() + main.height() - size.height() - 4, size.width(), size.height()))
            << mode;
    }
    // The designed sizes of modes 0, 1 and 2, checked as exact values.
    EXPECT_EQ(FTools::PanelSize(0), QSize(357, 189));
    EXPECT_EQ(FTools::PanelSize(1), QSize(622, 471));
    EXPECT_EQ(FTools::PanelSize(2), QSize(435, 323));
}

// The designed sizes assume narrower faces than this desktop may have: every caption stays whole.
TEST_F(FToolsTest, NoPanelCutsOffItsControls) {
    // Modes 0 to 4 are each shown, and every visible direct child is checked against its
    // minimumSizeHint.
    Load(kPage);
    for (int mode : {0, 1, 2, 3, 4}) {
        tools_.ShowToolPanel(mode, "");
        for (QWidget* panel : tools_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (panel->isVisible()) {
                const QSize needed = panel->minimumSizeHint();
                EXPECT_GE(panel->width(), needed.width()) << mode;
                EXPECT_GE(panel->height(), needed.height()) << mode;
            }
    }
}

// Save Changes is disabled until the text is edited, writes the file, reloads the page from it and
// leaves the window open; Close hides it and disables Save again.
TEST_F(FToolsTest, SaveChangesWritesTheSourceAndShowsThePageFromIt) {
    Load(kPage);
    tools_.ShowPageSource();
    PageSourcePanel& panel = tools_.Source();
    EXPECT_TRUE(panel.T1()->toPlainText().contains("Dear Ann"));
    EXPECT_FALSE(panel.bCloseText(1)->isEnabled());
    const QString edited = R"(<HTML><HEAD><TITLE>Card</TITLE></HEAD><BODY TEXT="#FF0000"><FONT>Liebe Anna – )"
                           R"(café 😀</FONT></BODY></HTML>)";
    panel.T1()->setPlainText(edited);
    ASSERT_TRUE(panel.bCloseText(1)->isEnabled()) << "editing enables Save Changes";
    // The spy exists before the click, so the reload's DocComplete cannot be missed.
    QSignalSpy complete(&surface_, &WBUC::DocComplete);
    panel.bCloseText(1)->click();
    ASSERT_TRUE(complete.wait(kTimeout));
    const QString saved = QString::fromUtf8(ReadWholeFile(state_.CurrentPageFile).text);
    EXPECT_TRUE(saved.contains("<FONT>Liebe Anna – café 😀</FONT>")) << saved.toStdString();
    EXPECT_TRUE(Body().contains("Liebe Anna – café 😀"));
    // The TEXT colour of the saved BODY becomes the surface's body font colour.
    EXPECT_EQ(surface_.BodyFontColor(), "#FF0000") << "the page's own body settings are taken over";
    EXPECT_TRUE(tools_.isVisible()) << "the window stays open";
    panel.bCloseText(0)->click();
    EXPECT_FALSE(tools_.isVisible());
    EXPECT_FALSE(panel.bCloseText(1)->isEnabled());
}

// When the page cannot be written, the file, the view's page and the typed edit all stay, and
// exactly one message is shown.
TEST_F(FToolsTest, SaveChangesThatCannotBeWrittenKeepsTheOldPage) {
    Load(kPage);
    const QByteArray before = ReadWholeFile(state_.CurrentPageFile).text;
    tools_.ShowPageSource();
    tools_.Source().T1()->setPlainText("<HTML><BODY>" + QString(100000, 'x') + "</BODY></HTML>");
    {
        // The Save click happens while a 4096 FileSizeLimit exists, and the page is over 100000
        // characters; the braces end the limit before the file is read back.
        const FileSizeLimit full(4096);
        tools_.Source().bCloseText(1)->click();
    }
    EXPECT_EQ(ReadWholeFile(state_.CurrentPageFile).text, before);
    ASSERT_EQ(dialogs_.askedTexts().size(), 1);
    EXPECT_TRUE(dialogs_.askedTexts()[0].startsWith("The page could not be written"));
    EXPECT_TRUE(tools_.Source().T1()->toPlainText().contains("xxxx")) << "the edit is still there";
}

// What a table case works with: the tool window's table panel over the loaded page.
struct TableWorld {
    FTools& tools;
    TablePanel& panel;
    WBUC& surface;
    pls::page::Document& document;
};

struct TableCase {
    const char* name;
    QByteArray body;
    std::function<void(TableWorld&)> act;
    // Text the page's body holds afterwards; empty: the body is as it was.
    QStringList expected;
    // The message shown, if any.
    QString message;
    // Whether the tool window is still visible after the action: true only when a message refused
    // the values.
    bool panelStaysOpen;
};

class TablePanelTest : public FToolsTest, public testing::WithParamInterface<TableCase> {};

// Each case acts through TableWorld, then the body must hold every expected text, or be unchanged
// when none is given, and exactly the expected message, or none, must have been shown.
TEST_P(TablePanelTest, PanelChangesThePageAsTheUserSaysOrNotAtAll) {
    const TableCase& c = GetParam();
    Load("<HTML><HEAD><TITLE>Card</TITLE></HEAD><BODY>" + c.body + "</BODY></HTML>");
    const QString before = Body();
    // WBDocument is the parsed page that was just loaded, and Nth searches it.
    TableWorld world{tools_, tools_.Table(), surface_, *surface_.WBDocument()};
    c.act(world);
    const QString after = Body();
    if (c.expected.isEmpty()) {
        EXPECT_EQ(after, before);
    }
    for (const QString& text : c.expected)
        EXPECT_TRUE(after.contains(text)) << text.toStdString() << "\n in " << after.toStdString();
    // The message must be the only dialog asked, and of kind "message".
    EXPECT_EQ(dialogs_.askedTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    if (!c.message.isEmpty()) {
        EXPECT_EQ(dialogs_.asked()[0].kind, "message");
    }
    EXPECT_EQ(tools_.isVisible(), c.panelStaysOpen);
}

// Opens the table panel, mode 3, and presses OK with the given width and height; the other fields
// keep whatever they hold.
void Create(TableWorld& w, const QString& width, const QString& height) {
    w.tools.ShowToolPanel(3, "");
    w.panel.TTable(0)->setText(width);
    w.panel.TTable(1)->setText(height);
    w.panel.bOKTable(0)->click();
}

// The element with the given tag at zero-based position nth in allElements; seen grows only on
// matching tags because && stops at the first false. The cases rely on TABLE 1 of kTwoTables being
// the table inside the first one's cell and TABLE 2 the last table. Throws out_of_range with the
// tag when there are fewer.
pls::page::Element& Nth(pls::page::Document& document, const char* tag, int nth) {
    int seen = 0;
    for (pls::page::Element* element : document.allElements()) {
        if (element->hasTag(tag) && seen++ == nth)
            return *element;
    }
    throw std::out_of_range(tag);
}

// A centred table whose one cell, aligned right and bottom, holds a nested table, followed by a
// left-aligned table, for checking that an edit reaches only its own table and cells.
const char* const kTwoTables =
    R"(<FONT>Dear Ann</FONT><TABLE ALIGN="Center" WIDTH="300" HEIGHT="100" BORDER="3" CELLPADDING="7">)"
    R"(<TBODY><TR><TD ALIGN="Right" VALIGN="Bottom"><TABLE><TBODY><TR><TD>inner</TD></TR></TBODY></TABLE>)"
    R"(</TD></TR></TBODY></TABLE><TABLE ALIGN="Left"><TBODY><TR><TD ALIGN="Left">other</TD></TR></TBODY></TABLE>)";
// The message expected for any width or height that is not a number of pixels.
const QString kMessage140 = "Table width and height must be entered as number of pixels.";

// The create panel starts as a left, top-aligned table with border 1, white background, padding 0,
// and one &nbsp; text block per cell. Padding 7, absent from the list, selects 5; a border and
// padding outside the list leave the boxes' earlier choices. Editing changes the table and its own
// cells, not the nested table's cell or the other table.
INSTANTIATE_TEST_SUITE_P(
    Editor, TablePanelTest,
    testing::Values(
        TableCase{"InitialStateMakesALeftTopTableWithBorder",
                  "<FONT>Dear Ann</FONT>",
                  [](TableWorld& w) {
                      EXPECT_EQ(w.tools.Table().title(), "  Create new table  ");
                      // No option is touched, so the table shows the panel's starting values.
                      Create(w, "300", "100");
                  },
                  {R"(<FONT>Dear Ann</FONT><TABLE ALIGN="Left" WIDTH="300" HEIGHT="100" BORDER="1" )"
                   R"(BGCOLOR="#FFFFFF" CELLPADDING="0"><TBODY><TR><TD ALIGN="Left" VALIGN="Top"><FONT )",
                   "&nbsp;</FONT></TD></TR></TBODY></TABLE></BODY>"},
                  "",
                  false},
        TableCase{"NoBorderWritesZero",
                  "<FONT>Dear Ann</FONT>",
                  [](TableWorld& w) {
                      w.panel.CkBorder()->setChecked(false);
                      // Padding index 2 is written as CELLPADDING="10", and OpVTD(2) as
                      // VALIGN="Bottom".
                      w.panel.BoxPadding()->setCurrentIndex(2);
                      w.panel.OpVTD(2)->setChecked(true);
                      Create(w, "120", "80");
                  },
                  {R"(BORDER="0")", R"(CELLPADDING="10")", R"(VALIGN="Bottom")"},
                  "",
                  false},
        TableCase{"PercentWidthIsRejected",
                  "<FONT>Dear Ann</FONT>",
                  [](TableWorld& w) { Create(w, "50%", "100"); },
                  {},
                  kMessage140,
                  true},
        TableCase{"EmptyHeightIsRejected",
                  "<FONT>Dear Ann</FONT>",
                  [](TableWorld& w) { Create(w, "100", ""); },
                  {},
                  kMessage140,
                  true},
        TableCase{"NewTableGoesToTheEndWithATextBlockCurrent",
                  "<FONT>Dear Ann</FONT><FONT>Love</FONT>",
                  [](TableWorld& w) {
                      // Though the first text block is current, the table goes after the last
                      // element of the body.
                      w.surface.SetCurrentElement(&Nth(w.document, "FONT", 0));
                      Create(w, "10", "10");
                  },
                  {"<FONT>Dear Ann</FONT><FONT>Love</FONT><TABLE "},
                  "",
                  false},
        TableCase{"EditFromACellChangesThatTableAndAllItsCells",
                  kTwoTables,
                  [](TableWorld& w) {
                      // Loads the first table into the panel, which switches it to editing: a
                      // different title, no new-table label, the table's own values.
                      w.panel.EditTableProperties(Nth(w.document, "TABLE", 0));
                      EXPECT_EQ(w.panel.title(), "  Edit table properties  ");
                      EXPECT_FALSE(w.panel.LabNewTable()->isVisible());
                      EXPECT_EQ(w.panel.TTable(0)->text(), "300");
                      EXPECT_EQ(w.panel.BoxBorder()->currentText(), "3");
                      EXPECT_EQ(w.panel.BoxPadding()->currentText(), "5") << "padding 7 selects 5";
                      // The table has no BGCOLOR, so the swatch shows the page's white.
                      EXPECT_EQ(w.panel.BoxColor3()->Color(), 0xFFFFFF) << "no colour of its own: the page's";
                      EXPECT_TRUE(w.panel.OpH(1)->isChecked());
                      EXPECT_TRUE(w.panel.OpHTD(2)->isChecked());
                      EXPECT_TRUE(w.panel.OpVTD(2)->isChecked());
                      w.panel.TTable(0)->setText("250");
                      // OpHTD(1) and OpVTD(0) become ALIGN="Center" and VALIGN="Top" in every cell
                      // of that table, including the cell holding the nested table.
                      w.panel.OpHTD(1)->setChecked(true);
                      w.panel.OpVTD(0)->setChecked(true);
                      w.panel.bOKTable(0)->click();
                  },
                  {R"(<TABLE ALIGN="Center" WIDTH="250" HEIGHT="100" BORDER="3" CELLPADDING="5" )"
                   R"(BGCOLOR="#FFFFFF">)",
                   R"(<TD ALIGN="Center" VALIGN="Top"><TABLE)", R"(<TD VALIGN="Top" ALIGN="Center">inner)",
                   R"(<TD ALIGN="Left">other)"},
                  "",
                  false},
        TableCase{
            "RowsAndColumnsMakeAGrid",
            "<FONT>Dear Ann</FONT>",
            [](TableWorld& w) {
                EXPECT_EQ(w.panel.SpinRows()->value(), 1);
                EXPECT_EQ(w.panel.SpinColumns()->value(), 1);
                w.panel.SpinRows()->setValue(4);
                w.panel.SpinColumns()->setValue(3);
                Create(w, "400", "100");
                // ShapeOf counts the rows and columns of the new table, 4 by 3 as set.
                const TableShape shape = ShapeOf(Nth(w.document, "TABLE", 0));
                EXPECT_EQ(shape.rows, 4);
                EXPECT_EQ(shape.columns, 3);
            },
            {R"(&nbsp;</FONT></TD><TD ALIGN="Left" VALIGN="Top"><FONT )", "&nbsp;</FONT></TD></TR><TR><TD "},
            "",
            false},
        TableCase{"EditModeShowsAndChangesRowsAndColumns",
                  kTwoTables,
                  [](TableWorld& w) {
                      // The outer table starts at 1 by 1 and grows to 2 by 2; new cells copy the
                      // first cell's Right and Bottom alignment.
                      w.panel.EditTableProperties(Nth(w.document, "TABLE", 0));
                      EXPECT_EQ(w.panel.SpinRows()->value(), 1);
                      EXPECT_EQ(w.panel.SpinColumns()->value(), 1);
                      w.panel.SpinRows()->setValue(2);
                      w.panel.SpinColumns()->setValue(2);
                      w.panel.bOKTable(0)->click();
                      const TableShape outer = ShapeOf(Nth(w.document, "TABLE", 0));
                      EXPECT_EQ(outer.rows, 2);
                      EXPECT_EQ(outer.columns, 2);
                      const TableShape inner = ShapeOf(Nth(w.document, "TABLE", 1));
                      // Rows plus columns of 2 means the nested table is still 1 by 1.
                      EXPECT_EQ(inner.rows + inner.columns, 2) << "the table inside stays as it was";
                  },
                  {R"(</TABLE></TD><TD ALIGN="Right" VALIGN="Bottom"><FONT )",
                   R"(</TR><TR><TD ALIGN="Right" VALIGN="Bottom"><FONT )"},
                  "",
                  false},
        TableCase{"BorderOutsideTheListKeepsTheList",
                  R"(<TABLE BORDER="20" CELLPADDING="100"><TBODY><TR><TD>x</TD></TR></TBODY></TABLE>)",
                  [](TableWorld& w) {
                      // Set before editing, so that border 20 and padding 100, absent from the
                      // lists, leave "5" and "15" selected.
                      w.panel.BoxBorder()->setCurrentIndex(4);
                      w.panel.BoxPadding()->setCurrentIndex(3);
                      w.panel.EditTableProperties(Nth(w.document, "TABLE", 0));
                      EXPECT_EQ(w.panel.BoxBorder()->currentText(), "5");
                      EXPECT_TRUE(w.panel.CkBorder()->isChecked());
                      EXPECT_EQ(w.panel.BoxPadding()->currentText(), "15");
                      // Ends with Cancel, so the body must be as loaded.
                      w.panel.bOKTable(1)->click();
                  },
                  {},
                  "",
                  false},
        TableCase{"EditModeWithoutACurrentTableChangesNothing",
                  kTwoTables,
                  [](TableWorld& w) {
                      w.panel.EditTableProperties(Nth(w.document, "TABLE", 0));
                      // The current element moves out of the table before OK, and the edit must
                      // then change nothing.
                      w.surface.SetCurrentElement(&Nth(w.document, "FONT", 0));
                      w.panel.TTable(0)->setText("5");
                      w.panel.bOKTable(0)->click();
                  },
                  {},
                  "",
                  false},
        TableCase{"CancelChangesNothing",
                  kTwoTables,
                  [](TableWorld& w) {
                      // TABLE 2 is the last table; Cancel must discard the typed width.
                      w.panel.EditTableProperties(Nth(w.document, "TABLE", 2));
                      w.panel.TTable(0)->setText("5");
                      w.panel.bOKTable(1)->click();
                  },
                  {},
                  "",
                  false}),
    [](const auto& info) { return info.param.name; });

// A panel that opens for input takes the keyboard from the page: what the user types next goes into its box.
TEST_F(FToolsTest, APanelOpenedWhileThePageHasTheKeyboardTakesIt) {
    // The main window is activated and the view focused, so the page has the keyboard when each
    // panel opens.
    Load(kPage);
    main_.activateWindow();
    surface_.View().setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main_, kTimeout));
    const QString before = Body();
    // The table panel's width box and the picture panel's width box, with the mode that opens
    // each.
    const std::pair<int, QLineEdit*> panels[] = {{3, tools_.Table().TTable(0)},
                                                 {0, tools_.Picture().TSpec(0)}};
    for (const auto& [mode, box] : panels) {
        tools_.ShowToolPanel(mode, "");
        // Activation comes from the desktop a moment after the window shows.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }, kTimeout))
            << "panel " << mode << ": the keyboard is with a "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                            : "nothing");
        // The create panel keeps its last values, so the box is emptied before typing.
        box->clear();
        // Keys go to whatever has focus, so "300" lands in the box only if the panel took the
        // keyboard.
        QTest::keyClicks(QApplication::focusWidget(), "300");
        EXPECT_EQ(box->text(), "300") << "panel " << mode;
        // Back to the main window before the next panel, so each starts from the same state.
        tools_.HideTools();
        main_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main_, kTimeout));
    }
    // None of the typed keys may have reached the page.
    EXPECT_EQ(Body(), before);
}

// After creating, the panel must open again with the last width, alignment and colour, and the
// view must show the table as the last element of the body.
TEST_F(FToolsTest, CreatePanelKeepsTheLastValuesAndTheViewShowsTheTable) {
    Load(kPage);
    TablePanel& panel = tools_.Table();
    tools_.ShowToolPanel(3, "");
    EXPECT_TRUE(panel.LabNewTable()->isVisible());
    panel.TTable(0)->setText("320");
    panel.TTable(1)->setText("90");
    // OpH(2) is written as ALIGN="Right".
    panel.OpH(2)->setChecked(true);
    // The colour integer is read low byte first as red, green, blue: FF, FF, CC, which is written
    // as BGCOLOR="#FFFFCC".
    dialogs_.Answer(qint32(0x00CCFFFF)); // pale yellow
    panel.BoxColor3()->click();
    panel.bOKTable(0)->click();
    EXPECT_TRUE(
        Body().contains(R"(<TABLE ALIGN="Right" WIDTH="320" HEIGHT="90" BORDER="1" BGCOLOR="#FFFFCC")"))
        << Body().toStdString();
    // Three answers joined by ':': the number of tables, the first table's width attribute, and
    // the tag of the body's last element.
    const QString shown = "document.querySelectorAll('table').length + ':' + "
                          "document.querySelector('table').getAttribute('width') + ':' + "
                          "(document.body.lastElementChild.tagName)";
    EXPECT_EQ(ViewSoon(shown, "1:320:TABLE"), "1:320:TABLE")
        << "the view shows the table where the page has it";
    tools_.ShowToolPanel(3, "");
    EXPECT_EQ(panel.TTable(0)->text(), "320");
    EXPECT_TRUE(panel.OpH(2)->isChecked());
    EXPECT_EQ(panel.BoxColor3()->Color(), 0x00CCFFFF);
}

// Picture files dragged from the file manager go in where they are dropped, in their order, fitted.
struct DropCase {
    const char* name;
    QByteArray page;
    const char* selector; // where they are dropped: the middle of this element
    QString expected;     // a pattern of the body; its groups, joined, are the text the drop split
    // What the captured groups of expected must join to: the text on both sides of the inserted
    // pictures.
    const char* splitText;
};

// Sends drag-and-drop events to the view at the screen position of an element found by a CSS
// selector.
class PictureDropTest : public FToolsTest, public testing::WithParamInterface<DropCase> {
protected:
    // Asks the view for the rounded centre of the first element the selector matches, as "x,y"; if
    // no answer comes in time the empty text gives (0, 0).
    QPoint CentreOf(const QString& selector) {
        const QString script = "(function(){const r=document.querySelector('" + selector +
                               "').getBoundingClientRect();return Math.round(r.left+r.width/2)+','+"
                               "Math.round(r.top+r.height/2);})()";
        QString answer;
        surface_.View().page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                              [&](const QVariant& value) { answer = value.toString(); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return !answer.isEmpty(); }, kTimeout));
        return {answer.section(',', 0, 0).toInt(), answer.section(',', 1, 1).toInt()};
    }
    // The events go straight to the view through sendEvent, so the drop is handled before Drop
    // returns, though the page may change later.
    void Drop(const QStringList& paths, const QPoint& at) {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&surface_.View(), &enter);
        // Without an accepted enter a real drag would never get to the drop.
        EXPECT_TRUE(enter.isAccepted()) << "the page takes files dragged onto it";
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&surface_.View(), &drop);
    }
};

// Two light pictures dropped in the middle of an element go in at the drop point, in their dropped
// order, copied with underscores, without the panel, and undoably.
TEST_P(PictureDropTest, TwoFilesGoInAtTheDropPoint) {
    const DropCase& c = GetParam();
    Load(c.page);
    const QStringList files = {Picture("a rose.png", kPng), Picture("cat.gif", kGif)};
    Drop(files, CentreOf(c.selector));
    const QRegularExpression expected(c.expected);
    // Insertion is awaited by polling the body against the pattern.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Body().contains(expected); }, kTimeout)) << Body().toStdString();
    const QRegularExpressionMatch match = expected.match(Body());
    QString split;
    // The captured groups are joined; in a text block they are the two halves of "Dear Ann", and
    // in an empty cell there are none, so the join is "".
    for (int i = 1; i <= match.lastCapturedIndex(); ++i)
        split += match.captured(i);
    EXPECT_EQ(split, QString::fromUtf8(c.splitText));
    EXPECT_EQ(ProjectPictures(), QStringList({"a_rose.png", "cat.gif"}));
    EXPECT_FALSE(tools_.isVisible()) << "light pictures need no panel";
    ASSERT_TRUE(surface_.CanUndo());
}

// Both pictures at the sizes of their files, in the order they were dropped.
const QString kTwoPictures =
    R"re(<IMG SRC="a_rose.png" WIDTH="16" HEIGHT="12"><IMG SRC="cat.gif" WIDTH="2" HEIGHT="2">)re";

// The first case splits the text of a FONT block, the second drops into an empty 200 x 120 cell.
INSTANTIATE_TEST_SUITE_P(
    Editor, PictureDropTest,
    testing::Values(
        DropCase{
            "IntoATextBlock",
            R"(<HTML><BODY style="margin:0"><FONT SIZE=7>Dear Ann</FONT><BR><FONT>PS</FONT></BODY></HTML>)",
            "font",
            R"re(<FONT SIZE="7">([^<]+))re" + kTwoPictures + R"re(([^<]+)</FONT><BR><FONT>PS</FONT>)re",
            "Dear Ann"},
        DropCase{"IntoATableCell",
                 R"(<HTML><BODY style="margin:0"><FONT>Dear Ann</FONT>)"
                 R"(<TABLE BORDER=1><TR><TD WIDTH=200 HEIGHT=120></TD><TD>x</TD></TR></TABLE></BODY></HTML>)",
                 "td", R"re(<TD WIDTH="200" HEIGHT="120">)re" + kTwoPictures + R"re(</TD><TD>x</TD>)re", ""}),
    [](const testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// A heavy photo dropped with a GIF and a folder: the panel holds the photo at 640 x 480, nothing
// enters until OK, then both pictures go in in order, and the folder is refused with a message.
TEST_F(PictureDropTest, AHeavyPhotoWaitsInThePanelAndTheNextAfterIt) {
    Load(R"(<HTML><BODY style="margin:0"><FONT SIZE=7>Dear Ann</FONT></BODY></HTML>)");
    const QString photo = Picture("Big Photo.jpg", kHeavyJpeg);
    const QString other = Picture("cat.gif", kGif);
    // dir_.path() is a folder, not a picture file; the point 5, 5 is near the body's top-left
    // corner.
    Drop({photo, other, dir_.path()}, {5, 5});
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools_.isVisible(); }, kTimeout));
    EXPECT_EQ(tools_.Picture().TSpec(0)->text() + " x " + tools_.Picture().TSpec(1)->text(), "640 x 480");
    EXPECT_FALSE(Body().contains("<IMG")) << "nothing goes in before the panel's OK";
    tools_.Picture().bOKPic(0)->click();
    EXPECT_TRUE(Body().contains(
        R"(<IMG SRC="Big_Photo.jpg" WIDTH="640" HEIGHT="480"><IMG SRC="cat.gif" WIDTH="2" HEIGHT="2">)"))
        << Body().toStdString();
    ASSERT_FALSE(dialogs_.asked().empty());
    EXPECT_TRUE(dialogs_.asked().back().text.contains("cannot be shown as a picture"))
        << "a folder dropped with them is no picture";
    EXPECT_EQ(ReadWholeFile(photo).text, kHeavyJpeg) << "the photo's file is never touched";
}

// A screenshot on the clipboard goes in as a picture file of the project; a photo as a JPEG, in the panel.
TEST_F(FToolsTest, APictureOnTheClipboardIsPastedAsAFileOfTheProject) {
    Load(kPage);
    // A flat 900 x 450 yellow picture goes in at once as Pasted1.png, fitted to 640 wide: 450 *
    // 640 / 900 = 320 high; the file keeps 900 x 450, which the view decodes.
    QGuiApplication::clipboard()->setImage(FilledPicture(900, 450, Qt::yellow));
    surface_.PasteNewest();
    EXPECT_TRUE(Body().contains(R"(<IMG SRC="Pasted1.png" WIDTH="640" HEIGHT="320">)"))
        << Body().toStdString();
    EXPECT_EQ(QImageReader(state_.ProjectFolder + "/Pasted1.png").size(), QSize(900, 450));
    EXPECT_EQ(ViewSoon("String(document.images[0].naturalWidth)", "900"), "900");

    // A noisy 400 x 300 picture, pasted through the other call, must wait in the panel instead.
    QGuiApplication::clipboard()->setImage(NoisePicture(400, 300));
    surface_.Paste(PasteFrom::SystemClipboard);
    ASSERT_TRUE(tools_.isVisible()) << "a photo is previewed as a chosen JPEG is";
    // Cancelling the panel must leave no second file and no second IMG.
    tools_.Picture().bOKPic(1)->click();
    EXPECT_EQ(ProjectPictures(), QStringList{"Pasted1.png"}) << "a cancelled paste leaves no file behind";
    EXPECT_EQ(Body().count("<IMG"), 1);
}

// The picture-size panel keeps proportions while Keep is checked, restores the file's own size,
// refuses text that is no number, and its change is undone in one step.
TEST_F(FToolsTest, PictureSizeKeepsProportionsAndKnowsTheOriginal) {
    // The file is 400 x 300 while the page shows it at 200 x 150, so the panel's values and the
    // original size differ.
    WritePictureFile(state_.ProjectFolder + "/rose.png",
                     PictureBytes(FilledPicture(400, 300, Qt::red), "PNG"));
    Load(R"(<HTML><BODY><IMG SRC="rose.png" WIDTH="200" HEIGHT="150"></BODY></HTML>)");
    pls::page::Element* picture = nullptr;
    // The loop keeps the last IMG found; the page has one.
    for (pls::page::Element* element : surface_.WBDocument()->allElements())
        picture = element->hasTag("IMG") ? element : picture;
    ASSERT_NE(picture, nullptr);
    PictureSizePanel& panel = tools_.PictureSize();
    panel.EditPictureSize(*picture);
    EXPECT_TRUE(tools_.isVisible());
    EXPECT_EQ(panel.TPicSize(0)->text() + " x " + panel.TPicSize(1)->text(), "200 x 150");
    panel.TPicSize(0)->selectAll();
    // With Keep checked, 320 wide gives 320 * 150 / 200 = 240 high.
    QTest::keyClicks(panel.TPicSize(0), "320");
    EXPECT_EQ(panel.TPicSize(1)->text(), "240") << "the height follows in proportion";
    // With Keep off the height changes alone and the width stays 320.
    panel.CkKeep()->setChecked(false);
    panel.TPicSize(1)->selectAll();
    QTest::keyClicks(panel.TPicSize(1), "100");
    EXPECT_EQ(panel.TPicSize(0)->text(), "320");
    panel.bOKSize(0)->click();
    EXPECT_TRUE(Body().contains(R"(<IMG SRC="rose.png" WIDTH="320" HEIGHT="100">)")) << Body().toStdString();

    panel.EditPictureSize(*picture);
    // bOriginal reads the file's own 400 x 300.
    panel.bOriginal()->click();
    EXPECT_EQ(panel.TPicSize(0)->text() + " x " + panel.TPicSize(1)->text(), "400 x 300");
    panel.TPicSize(0)->setText("wide");
    // "wide" is no number, so OK leaves the panel open and the page at 320 x 100.
    panel.bOKSize(0)->click();
    EXPECT_TRUE(tools_.isVisible()) << "a size that is no number is not taken";
    EXPECT_TRUE(Body().contains(R"(WIDTH="320" HEIGHT="100")"));
    panel.bOKSize(1)->click();
    // One Undo after Cancel brings back 200 x 150, so the refused and cancelled attempts left
    // nothing to undo before the size change.
    surface_.Undo();
    EXPECT_TRUE(Body().contains(R"(<IMG SRC="rose.png" WIDTH="200" HEIGHT="150">)")) << Body().toStdString();
}

} // namespace
