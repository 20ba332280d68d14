/*
 * Tests for the Qt dialogs: the colour dialog and its colour numbers, the message box, the file
 * lists that name filters leave, the folder each file dialog starts in, and saves refused in the
 * program's working folders. ModalAnswers polls the active modal widget on a 20 ms timer, so a
 * test queues its answers before calling a blocking dialog method. The queued steps then run
 * inside that call's event loop. FileDialogTest builds a throwaway home whose Pictures and
 * Documents folders are the ones used, and a settings file that a second SettingsStore can read
 * again, as after a restart. The tests check what QtDialogs reports, where each dialog starts and
 * what settings it leaves behind.
 */
#include "QtDialogs.h"

#include "AppState.h"
#include "ModFileOps.h"
#include "PictureImport.h"
#include "SettingsStore.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Milliseconds to wait for a file list to load; twice this is how long ModalAnswers keeps waiting
// for a step's dialog.
constexpr int kTimeout = 5000;

// Answers the modal dialogs as they come up, one step each, in order. A dialog that comes up when the steps
// are used up, or any dialog after ten seconds, is closed, so a test never hangs.
class ModalAnswers {
public:
    ModalAnswers() {
        // The lambda captures this, so the object must not move or be copied while the timer runs.
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerShown(); });
        started_.start();
        timer_.start(20);
    }

    // Steps match by type, so a step for a QFileDialog does nothing while a QMessageBox is up.
    // Then returns *this so steps can be chained.
    template <typename Dialog> ModalAnswers& Then(std::function<void(Dialog*)> answer) {
        // A step reports whether it took the dialog; AnswerShown advances only on true.
        steps_.push_back([answer](QWidget* modal) {
            auto* dialog = qobject_cast<Dialog*>(modal);
            if (dialog)
                answer(dialog);
            return dialog != nullptr;
        });
        return *this;
    }
    // True once every queued step has matched a dialog; a step whose dialog never appeared leaves
    // this false.
    bool AllAnswered() const { return next_ == steps_.size(); }

private:
    // Runs every 20 ms. A modal of the wrong type is left open until 10 s pass, giving the
    // expected dialog time to come up on top of it.
    void AnswerShown() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (next_ < steps_.size() && steps_[next_](modal))
            ++next_;
        else if (next_ == steps_.size() || started_.elapsed() > 2 * kTimeout)
            modal->close();
    }

    // Owned here, so it stops when the object is destroyed at the end of the test.
    QTimer timer_;
    QElapsedTimer started_;
    std::vector<std::function<bool(QWidget*)>> steps_;
    // Index of the next step to run; it equals steps_.size() when all have been used.
    size_t next_ = 0;
};

TEST(QtDialogs, ColorDialogOffersSaveThisColorAndKeepsCustomColours) {
    // Colour numbers keep red in the low byte: 0x0000FF is red, and the test expects the dialog to
    // offer it as QColor(255, 0, 0).
    std::array<qint32, 16> custom{};
    custom[0] = 0x0000FF;
    ModalAnswers answers;
    answers.Then<QColorDialog>([&](QColorDialog* dialog) {
        QStringList buttons;
        for (auto* button : dialog->findChildren<QPushButton*>())
            buttons << button->text();
        EXPECT_TRUE(buttons.contains("Save This Color")) << buttons.join(", ").toStdString();
        EXPECT_EQ(QColorDialog::customColor(0), QColor(255, 0, 0)) << "custom colours offered";
        // Stands in for the user storing a colour while the dialog is open; green 128 comes back
        // as 0x008000.
        QColorDialog::setCustomColor(1, QColor(0, 128, 0));
        dialog->accept();
    });
    // The starting colour 0xFF0000 is blue in this byte order, and accepting without a change
    // should return it as it was.
    const qint32 chosen = QtDialogs().ChooseColorDialog(nullptr, 0xFF0000, custom);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(chosen, 0xFF0000) << "blue as a colour number";
    EXPECT_EQ(custom[0], 0x0000FF);
    EXPECT_EQ(custom[1], 0x008000) << "a colour the user stored comes back";
}

TEST(QtDialogs, CancelledColorDialogGivesMinusOne) {
    std::array<qint32, 16> custom{};
    ModalAnswers answers;
    answers.Then<QColorDialog>([](QColorDialog* dialog) { dialog->reject(); });
    // The starting colour is ignored once the dialog is rejected.
    EXPECT_EQ(QtDialogs().ChooseColorDialog(nullptr, 0x123456, custom), -1);
}

TEST(QtDialogs, MessageBoxHasProgramTitleAndNamedButtons) {
    ModalAnswers answers;
    answers.Then<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Pageloft Studio");
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box->button(QMessageBox::No)->click();
    });
    QtDialogs qtDialogs;
    // Called through the Dialogs interface, to check that QtDialogs works behind it.
    Dialogs& dialogs = qtDialogs;
    EXPECT_EQ(dialogs.MessageBox("Save?", MessageButtons::YesNoCancel, MessageIcon::Question),
              MessageAnswer::No);
}

// Readable in a failure message.
std::string Shown(const QString& text) {
    return text.toStdString();
}
std::string Shown(const QStringList& texts) {
    return texts.join(" | ").toStdString();
}

// Takes a copy and sorts it so that lists compare whatever their order; names are joined with " |
// ".
QString Sorted(QStringList names) {
    names.sort();
    return names.join(" | ");
}

// The names the dialog's file list shows.
QString Listed(const QFileDialog& dialog) {
    // Looks up Qt's own list view by its object name; that widget exists only in the non-native
    // dialog.
    const auto* view = dialog.findChild<QListView*>("listView");
    if (!view)
        return "(no list)";
    QStringList names;
    // Reads only the rows under the view's root index, which are the current folder's entries as
    // shown.
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    return Sorted(names);
}

// One folder's files, the filter handed to SetUpFileDialog, the names expected in the list, and
// the filter text expected in the type combo box.
struct ListingCase {
    const char* name;
    QString filterName;
    QString filterPattern;
    QStringList files;
    QStringList listed;
    const char* shownFilter;
};

// Lets gtest print a case by its name instead of dumping its fields.
void PrintTo(const ListingCase& c, std::ostream* out) {
    *out << c.name;
}

class FileDialogListingTest : public testing::TestWithParam<ListingCase> {};

// The cases mix upper and lower case extensions, so listing them checks that patterns match
// regardless of case.
TEST_P(FileDialogListingTest, ListsWhatItOffersWhateverTheCase) {
    const ListingCase& c = GetParam();
    QTemporaryDir folder;
    for (const QString& file : c.files)
        ASSERT_TRUE(WriteTextFile(folder.filePath(file), "x")) << file.toStdString();
    QFileDialog dialog;
    QtDialogs::SetUpFileDialog(dialog, {QtDialogs::QtNameFilter(c.filterName, c.filterPattern)});
    // Only Qt's own dialog has a QFileSystemModel; a native dialog would make the test
    // meaningless, so it stops here.
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr) << "Qt's own dialog, not the desktop's";
    // Set up before setDirectory, so that the load signal cannot be missed.
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dialog.setDirectory(folder.path());
    dialog.show();
    const QString expected = Sorted(c.listed);
    // QFileSystemModel fills in its rows asynchronously, so the test waits for one load and for
    // the expected listing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !loaded.isEmpty() && Listed(dialog) == expected; }, kTimeout));
    EXPECT_EQ(Shown(Listed(dialog)), Shown(expected));
    // The expected text shows how the filter is written back: "Picture Files(*.bmp;*.jpg)" becomes
    // "Picture Files (*.bmp *.jpg)", with a space before the bracket and spaces in place of
    // semicolons.
    EXPECT_EQ(Shown(dialog.findChild<QComboBox*>("fileTypeCombo")->currentText()), c.shownFilter);
    dialog.close();
}

INSTANTIATE_TEST_SUITE_P(
    QtDialogs, FileDialogListingTest,
    testing::Values(ListingCase{"PicturesOfThePage",
                                kWebGraphicsName,
                                kWebGraphicsPattern,
                                {"IMG_0042.JPG", "a.jpeg", "b.Png", "c.gif", "c.txt", "Grüße 写真 🌄.JPEG"},
                                {"IMG_0042.JPG", "a.jpeg", "b.Png", "c.gif", "Grüße 写真 🌄.JPEG"},
                                "Web Graphics (*.gif *.jpg *.jpeg *.png)"},
                    ListingCase{"PicturesOfThePictureEditor",
                                "Picture Files(*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.ico)",
                                "*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.ico",
                                {"SCAN.BMP", "star.Ico", "photo.jpg", "notes.txt", "card.html"},
                                {"SCAN.BMP", "star.Ico", "photo.jpg"},
                                "Picture Files (*.bmp *.jpg *.jpeg *.gif *.png *.ico)"},
                    ListingCase{"HtmlPages",
                                "HTML Files(*.html)",
                                "*.html",
                                {"Card.HTML", "old.html", "short.htm", "photo.jpg"},
                                {"Card.HTML", "old.html"},
                                "HTML Files (*.html)"}),
    [](const testing::TestParamInfo<ListingCase>& info) { return std::string(info.param.name); });

// Sets an environment variable for the life of the object.
class ScopedVariable {
public:
    // Saves whether the variable was set and its old value before overwriting it, so the
    // destructor can put back exactly what was there.
    ScopedVariable(const char* name, const QString& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value.toUtf8());
    }
    ~ScopedVariable() {
        // A variable that was unset is unset again, not left set to an empty value.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Creates the folder and any missing parents, and returns the path so it can initialise a member.
QString MadeFolder(const QString& path) {
    QDir().mkpath(path);
    return path;
}

// A user's home with its Pictures and Documents folders, and the program's own folders beside it.
class FileDialogTest : public testing::Test {
protected:
    // The constructor body runs after every member below, so state_ already knows its work and
    // recovery folders.
    FileDialogTest() {
        MadeFolder(state_.WorkFolder);
        MadeFolder(state_.RecoveryFolder);
    }

    // Answers the file dialog that comes next: notes where it starts, then chooses `path` by typing it, or
    // cancels when `path` is empty.
    void ThenChoose(const QString& path) {
        answers_.Then<QFileDialog>([this, path](QFileDialog* dialog) {
            starts_ << dialog->directory().absolutePath();
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            // As a user types it, whichever field has the focus.
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        });
    }
    // Reads back what the dialogs stored in the settings section; the result is empty when nothing
    // was stored.
    QString Remembered(const char* key) const { return store_.read(SettingsStore::kSettings, key, {}); }

    // The members depend on one another in declaration order: root_ gives home_, and HOME points
    // there before the folders and AppState are built.
    QTemporaryDir root_;
    const QString home_ = root_.path() + "/home";
    ScopedVariable homeVariable_{"HOME", home_};
    // No user-dirs.dirs of the machine's user: Pictures and Documents are those under home_.
    ScopedVariable configVariable_{"XDG_CONFIG_HOME", home_ + "/.config"};
    // Made after HOME is set, so these are the Pictures and Documents of the throwaway home.
    const QString pictures_ = MadeFolder(home_ + "/Pictures");
    const QString documents_ = MadeFolder(home_ + "/Documents");
    AppState state_{root_.path() + "/program"};
    // Kept as a path so a second SettingsStore can read the same file later.
    const QString settingsFile_ = root_.path() + "/settings.ini";
    SettingsStore store_{settingsFile_};
    QtDialogs dialogs_{store_, state_};
    // Declared after dialogs_, so its timer starts only once everything it will answer exists.
    ModalAnswers answers_;
    // Each scripted file dialog appends the folder it started in.
    QStringList starts_;
};

QString OpenPicture(Dialogs& dialogs) {
    return dialogs.OpenFileDialog(nullptr, "Select Picture", kWebGraphicsName, kWebGraphicsPattern);
}

// Expected starts: Pictures first, then the trip folder after a picture is chosen there. The
// cancelled second call does not change that, and after the restart it is still the trip folder.
TEST_F(FileDialogTest, PictureDialogStartsInPicturesThenWhereTheLastPictureCameFrom) {
    const QString trip = MadeFolder(home_ + "/Reise 旅行 🌄");
    ASSERT_TRUE(WriteTextFile(trip + "/IMG_0042.JPG", "x"));
    ThenChoose(trip + "/IMG_0042.JPG");
    ThenChoose({});
    EXPECT_EQ(Shown(OpenPicture(dialogs_)), Shown(trip + "/IMG_0042.JPG"));
    EXPECT_EQ(Shown(OpenPicture(dialogs_)), "");

    // After a restart.
    SettingsStore storeAgain(settingsFile_);
    QtDialogs dialogsAgain(storeAgain, state_);
    ThenChoose({});
    OpenPicture(dialogsAgain);
    EXPECT_TRUE(answers_.AllAnswered());
    EXPECT_EQ(Shown(starts_), Shown(QStringList{pictures_, trip, trip}));
}

TEST_F(FileDialogTest, ACallsOwnStartFolderIsKeptAndNotRemembered) {
    // A remembered picture folder that the explicit start folder must override without being
    // replaced.
    store_.write(SettingsStore::kSettings, "LastPictureFolder", pictures_);
    const QString icons = MadeFolder(state_.IconsFolder);
    ASSERT_TRUE(WriteTextFile(icons + "/star.ico", "x"));
    ThenChoose(icons + "/star.ico");
    EXPECT_EQ(
        Shown(dialogs_.OpenFileDialog(nullptr, "Select Icon File", "Icon Files(*.ico)", "*.ico", icons)),
        Shown(icons + "/star.ico"));
    EXPECT_EQ(Shown(starts_), Shown(QStringList{icons}));
    EXPECT_EQ(Shown(Remembered("LastPictureFolder")), Shown(pictures_));
}

// With no save folder remembered, it starts in Documents.
TEST_F(FileDialogTest, EmailDialogOffersItsThreeKindsInDocuments) {
    answers_.Then<QFileDialog>([this](QFileDialog* dialog) {
        starts_ << dialog->directory().absolutePath();
        EXPECT_EQ(Shown(dialog->nameFilters()), "Email files (*.eml) | Text files (*.txt) | All files (*)");
        dialog->reject();
    });
    EXPECT_EQ(Shown(dialogs_.SaveEmailDialog(nullptr, "Save Email")), "");
    EXPECT_EQ(Shown(starts_), Shown(QStringList{documents_}));
}

struct SaveStartCase {
    const char* name;
    // Checked with *lastSaveFolder below: an empty string means nothing is written to the
    // settings.
    const char* lastSaveFolder; // under the temporary root; "" when none is remembered
    bool lastSaveFolderExists;
    bool documentsExists;
    const char* start; // under the temporary root
};

void PrintTo(const SaveStartCase& c, std::ostream* out) {
    *out << c.name;
}

// Reuses the fixture's throwaway home, with a case for each start.
class SaveStartTest : public FileDialogTest, public testing::WithParamInterface<SaveStartCase> {};

TEST_P(SaveStartTest, SaveDialogStartsInTheLastSaveFolderOrDocuments) {
    const SaveStartCase& c = GetParam();
    // A remembered folder can be written without being created, which gives the GoneLastSaveFolder
    // case.
    if (*c.lastSaveFolder) {
        const QString last = root_.path() + "/" + c.lastSaveFolder;
        store_.write(SettingsStore::kSettings, "LastSaveFolder", last);
        if (c.lastSaveFolderExists)
            MadeFolder(last);
    }
    // Removing Documents leaves only home, as in the HomeWithoutDocuments case.
    if (!c.documentsExists)
        QDir(documents_).removeRecursively();
    // Cancelling is enough, since only the starting folder is checked.
    ThenChoose({});
    EXPECT_EQ(Shown(dialogs_.SaveFileDialog(nullptr, "Save Icon", "Icon Files(*.ico)", "*.ico", "ico")), "");
    EXPECT_EQ(Shown(starts_), Shown(QStringList{root_.path() + "/" + c.start}));
}

INSTANTIATE_TEST_SUITE_P(
    QtDialogs, SaveStartTest,
    testing::Values(SaveStartCase{"DocumentsAtFirst", "", false, true, "home/Documents"},
                    SaveStartCase{"HomeWithoutDocuments", "", false, false, "home"},
                    SaveStartCase{"LastSaveFolder", "home/Karten 🎂", true, true, "home/Karten 🎂"},
                    SaveStartCase{"GoneLastSaveFolder", "home/gone", false, true, "home/Documents"},
                    SaveStartCase{"NeverTheCardFolder", "program/card", true, true, "home/Documents"},
                    SaveStartCase{"NeverInsideTheRecoveryFolder", "program/recovery/old", true, true,
                                  "home/Documents"}),
    [](const testing::TestParamInfo<SaveStartCase>& info) { return std::string(info.param.name); });

// A folder under the program's card or recovery folders, where a save is expected to be refused.
struct RefusedCase {
    const char* name;
    const char* folder; // under the temporary root
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class RefusedSaveTest : public FileDialogTest, public testing::WithParamInterface<RefusedCase> {};

// Script: the first file dialog picks a name in the refused folder. The message box is
// acknowledged with Ok, and the second file dialog is accepted with the name it offers.
TEST_P(RefusedSaveTest, SaveIntoAWorkingFolderIsRefusedAndAskedAgain) {
    const QString refused = MadeFolder(root_.path() + "/" + GetParam().folder);
    ThenChoose(refused + "/Card.html");
    QString told;
    answers_.Then<QMessageBox>([&told](QMessageBox* box) {
        told = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QString offeredAgain;
    answers_.Then<QFileDialog>([&](QFileDialog* dialog) {
        starts_ << dialog->directory().absolutePath();
        // value(0) gives an empty string if the dialog preselects nothing, so the check below
        // fails instead of crashing.
        offeredAgain = dialog->selectedFiles().value(0);
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(
        Shown(dialogs_.SaveFileDialog(nullptr, "Save Text to File", "HTML Files(*.html)", "*.html", "html")),
        Shown(documents_ + "/Card.html"));
    EXPECT_TRUE(answers_.AllAnswered());
    EXPECT_EQ(Shown(told),
              Shown("Card.html cannot be saved in " + refused +
                    ": Pageloft Studio keeps its working files there and replaces them as you work, so the "
                    "file would be lost. Please choose another folder, such as your Documents folder."));
    // Both dialogs start in Documents, including the second one, opened after the refusal.
    EXPECT_EQ(Shown(starts_), Shown(QStringList{documents_, documents_}));
    EXPECT_EQ(Shown(offeredAgain), Shown(documents_ + "/Card.html")) << "the name typed is kept";
    // The refusal comes before any write, so the refused folder stays empty.
    EXPECT_FALSE(FileExists(refused + "/Card.html"));
    // Only the folder actually saved to is remembered, never the refused one.
    EXPECT_EQ(Shown(Remembered("LastSaveFolder")), Shown(documents_));
}

INSTANTIATE_TEST_SUITE_P(QtDialogs, RefusedSaveTest,
                         testing::Values(RefusedCase{"CardFolder", "program/card"},
                                         RefusedCase{"FolderInsideTheCardFolder", "program/card/pictures"},
                                         RefusedCase{"RecoveryFolder", "program/recovery"}),
                         [](const testing::TestParamInfo<RefusedCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
