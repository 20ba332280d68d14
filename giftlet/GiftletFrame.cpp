/*
 * Runs the Create Giftlet panel. MakeGiftlet checks the chosen folder and name, confirms any
 * overwrite and saves the open page. It then builds through GiftletBuilder with a progress bar and
 * a Cancel button, reports the outcome and offers a test run. A watcher on the project folder and
 * its files restarts a single-shot timer, so a burst of changes brings one new size estimate. The
 * busy_ flag keeps a command from starting while another still runs.
 */
#include "GiftletFrame.h"

#include "ArrivalCheck.h"
#include "CardLinkField.h"
#include "GiftletContents.h"
#include "GiftletNames.h"
#include "GiftletTestRun.h"
#include "ModFileOps.h"
#include "NumberedTexts.h"
#include "SaveTarget.h"

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

// Used as the field's first text and when the settings hold no GreetName.
constexpr const char* kDefaultGiftletName = "Greeting.exe";
// Saving a page or adding a picture comes as a burst of changes; the size is worked out once after it.
constexpr int kArrivalUpdateDelayMs = 300;

// Failure messages and the folder dialog's title come from these numbered texts.
QString Text(int id) {
    return QString::fromUtf8(NumberedText(id).data());
}

} // namespace

GiftletFrame::GiftletFrame(AppState& state, SettingsStore& store, Dialogs& dialogs,
                           std::function<bool()> saveCurrentPage, QWidget* parent)
    : QGroupBox("  Create Giftlet File  ", parent), state_(state), store_(store), dialogs_(dialogs),
      saveCurrentPage_(std::move(saveCurrentPage)), builder_(state, store) {
    setObjectName("FrOps_0");
    tMakePath_ = new QLineEdit(this);
    tMakePath_->setObjectName("tMakePath");
    tMakeFileName_ = new QLineEdit(kDefaultGiftletName, this);
    tMakeFileName_->setObjectName("tMakeFileName");
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Create giftlet file", this), 0, 0, 1, 3);
    grid->addWidget(new QLabel("Make giftlet file in:", this), 1, 0, 1, 3);
    grid->addWidget(tMakePath_, 2, 0, 1, 3);
    grid->addWidget(new QLabel("File name:", this), 3, 0, 1, 3);
    grid->addWidget(tMakeFileName_, 4, 0, 1, 3);
    // The three buttons share row 5 at columns 0 to 2 and get the object names bCreate_0 to
    // bCreate_2.
    const std::pair<const char*, const char*> buttons[] = {
        {"OK", "Make package file now - in folder and with name as entered here."},
        {"Browse", "Browse to choose location for making package file."},
        {"Close", "Close window."}};
    for (int i = 0; i < 3; ++i) {
        bCreate_[i] = new QPushButton(buttons[i].first, this);
        bCreate_[i]->setObjectName(QString("bCreate_%1").arg(i));
        bCreate_[i]->setToolTip(buttons[i].second);
        grid->addWidget(bCreate_[i], 5, i);
    }
    labArrive_ = new QLabel(this);
    labArrive_->setObjectName("LabArrive");
    labArrive_->setWordWrap(true);
    grid->addWidget(labArrive_, 6, 0, 1, 3);
    prgBuild_ = new QProgressBar(this);
    prgBuild_->setObjectName("PrgBuild");
    prgBuild_->setRange(0, 100);
    bCancelBuild_ = new QPushButton("Cancel", this);
    bCancelBuild_->setObjectName("bCancelBuild");
    bCancelBuild_->setToolTip("Stop making the giftlet file. No file is left behind.");
    grid->addWidget(prgBuild_, 7, 0, 1, 2);
    grid->addWidget(bCancelBuild_, 7, 2);
    prgBuild_->hide();
    bCancelBuild_->hide();
    tCardLink_ = new CardLinkField(state_, this);
    grid->addWidget(new QLabel("Link to the next page:", this), 8, 0);
    grid->addWidget(tCardLink_, 8, 1, 1, 2);
    // Only sets the flag; the build sees it the next time it calls progress.cancelled.
    connect(bCancelBuild_, &QPushButton::clicked, this, [this] { cancelRequested_ = true; });
    projectWatcher_ = new QFileSystemWatcher(this);
    arrivalUpdate_ = new QTimer(this);
    arrivalUpdate_->setSingleShot(true);
    arrivalUpdate_->setInterval(kArrivalUpdateDelayMs);
    // An estimate reads the whole project, so it is skipped while the panel is hidden; Open makes
    // a fresh one.
    connect(arrivalUpdate_, &QTimer::timeout, this, [this] {
        if (isVisible())
            UpdateArrivalLine();
    });
    // Each change restarts the timer, so the update waits until 300 ms pass with no further
    // change.
    connect(projectWatcher_, &QFileSystemWatcher::directoryChanged, arrivalUpdate_,
            qOverload<>(&QTimer::start));
    connect(projectWatcher_, &QFileSystemWatcher::fileChanged, arrivalUpdate_, qOverload<>(&QTimer::start));
    connect(bCreate_[0], &QPushButton::clicked, this, [this] { Guarded(&GiftletFrame::MakeGiftlet); });
    connect(bCreate_[1], &QPushButton::clicked, this,
            [this] { Guarded(&GiftletFrame::BrowseGiftletFolder); });
    // Close does not go through Guarded, but it is still ignored while a command runs.
    connect(bCreate_[2], &QPushButton::clicked, this, [this] {
        if (!busy_)
            emit closeRequested();
    });
}

void GiftletFrame::Guarded(void (GiftletFrame::*command)()) {
    if (busy_)
        return;
    // The flag is cleared only when the command returns. A click delivered meanwhile by a nested
    // event loop, as in the build or a dialog, is dropped.
    busy_ = true;
    (this->*command)();
    busy_ = false;
}

void GiftletFrame::Open() {
    tMakePath_->setText(state_.GiftletFolder);
    tMakeFileName_->setText(store_.read(SettingsStore::kSettings, "GreetName", kDefaultGiftletName));
    tCardLink_->ShowCardText();
    UpdateArrivalLine();
}

// The folder tells of files added and removed, each file of being written.
void GiftletFrame::WatchProject() {
    // Earlier paths are dropped first, since the project folder may have changed.
    const QStringList watched = projectWatcher_->files() + projectWatcher_->directories();
    if (!watched.isEmpty())
        projectWatcher_->removePaths(watched);
    // Files that have just arrived need a watch of their own, so the file list is taken afresh on
    // every update.
    projectWatcher_->addPath(state_.ProjectFolder);
    QStringList files;
    for (const QString& name : ListFiles(state_.ProjectFolder, ""))
        files << state_.ProjectFolder + "/" + name;
    if (!files.isEmpty())
        projectWatcher_->addPaths(files);
}

void GiftletFrame::UpdateArrivalLine() {
    WatchProject();
    const GiftletEstimate estimate = EstimateGiftlet(state_);
    const QString leftOut = LeftOutLine(estimate.leftOut);
    // A second line about what the packaging leaves out appears only when there is something to
    // tell.
    labArrive_->setText(GiftletArrivalLine(estimate.size) + (leftOut.isEmpty() ? QString() : '\n' + leftOut));
}

QString GiftletFrame::NameToBuild() {
    const QString typed = tMakeFileName_->text();
    // A slash is refused rather than changed, and the empty result tells MakeGiftlet to stop.
    if (typed.contains('/')) {
        dialogs_.MessageBox(GiftletNameWithSlashMessage(), MessageButtons::Ok, MessageIcon::Information);
        return {};
    }
    const QString name = SafeGiftletFileName(typed);
    // When the safe name differs from the typed name, the user is told and the field takes the
    // safe name, so the next build starts from it.
    if (name != GiftletFileName(typed)) {
        dialogs_.MessageBox(GiftletNameChangedMessage(GiftletFileName(typed), name), MessageButtons::Ok,
                            MessageIcon::Information);
        tMakeFileName_->setText(name);
    }
    return name;
}

GiftletOutcome GiftletFrame::BuildWithProgress(const QString& folder, const QString& name) {
    // A flag left set by an earlier cancelled build must not stop this one.
    cancelRequested_ = false;
    prgBuild_->setValue(0);
    prgBuild_->show();
    bCancelBuild_->show();
    // The buttons are disabled while the build runs, because cancelled processes events and their
    // clicks would otherwise be handled mid-build.
    for (QPushButton* button : bCreate_)
        button->setEnabled(false);
    ZipProgress progress;
    // done runs from 0 to 1, so 0.42 shows as 42.
    progress.advanced = [this](double done) {
        prgBuild_->setValue(int(done * 100));
    };
    progress.cancelled = [this] {
        // Processing events here lets the Cancel click and the bar's repaints through during the
        // build.
        QCoreApplication::processEvents();
        return cancelRequested_;
    };
    const GiftletOutcome built = builder_.BuildGiftlet(folder, name, progress);
    for (QPushButton* button : bCreate_)
        button->setEnabled(true);
    prgBuild_->hide();
    bCancelBuild_->hide();
    return built;
}

void GiftletFrame::MakeGiftlet() {
    const QString name = NameToBuild();
    if (name.isEmpty())
        return;
    const QString folder = GiftletFolderPath(tMakePath_->text());
    if (!FolderExists(folder)) {
        dialogs_.MessageBox("Folder path for giftlet file is not valid.", MessageButtons::Ok,
                            MessageIcon::Information);
        return;
    }
    const QString target = folder + "/" + name;
    // The existing file is only replaced once the new one is complete.
    if (ConfirmSaveTarget(dialogs_, target).isEmpty())
        return;
    // The open page is saved first so the build packs what the user sees; if the save fails,
    // nothing is built.
    if (!saveCurrentPage_())
        return;
    const GiftletOutcome built = BuildWithProgress(folder, name);
    if (built.code == GiftletResult::Cancelled)
        return;
    if (built.code != GiftletResult::Written) {
        // Failure texts follow the result codes: NoFiles, code 5, shows text 132.
        dialogs_.MessageBox(Text(127 + int(built.code)), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    // The name is stored only after a successful build, whether or not the user chooses to test
    // it.
    if (dialogs_.MessageBox(GiftletCreatedQuestion(target, built.size), MessageButtons::YesNo,
                            MessageIcon::Question) == MessageAnswer::Yes)
        TestGiftlet(folder, name);
    store_.write(SettingsStore::kSettings, "GreetName", name);
}

void GiftletFrame::TestGiftlet(const QString& folder, const QString& name) {
    // Only a failure to start is reported; once started, the run is left to the user.
    switch (StartGiftletTestRun(folder, name)) {
    case TestRunResult::Started:
        break;
    case TestRunResult::NoWine:
        dialogs_.MessageBox(
            "A Giftlet is a Windows program, and Wine, which runs Windows programs here, is not "
            "installed. The Giftlet file is made: to test it, install Wine, or open it on a "
            "Windows computer.",
            MessageButtons::Ok, MessageIcon::Information);
        break;
    case TestRunResult::StartFailed:
        dialogs_.MessageBox("Test of file failed. Try testing the file by hand.", MessageButtons::Ok,
                            MessageIcon::Information);
        break;
    }
}

void GiftletFrame::BrowseGiftletFolder() {
    const QString folder = dialogs_.BrowseForFolder(Text(126), this);
    // Any choice that is not an existing folder is refused and leaves the field and the setting
    // unchanged.
    if (!FolderExists(folder)) {
        dialogs_.MessageBox("Error. Folder does not exist.", MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    tMakePath_->setText(folder);
    // The folder is kept in the state and in the setting CardFol, and announced to listeners, so
    // later builds start there.
    state_.GiftletFolder = folder;
    store_.write(SettingsStore::kSettings, "CardFol", folder);
    emit giftletFolderChosen(folder);
}
