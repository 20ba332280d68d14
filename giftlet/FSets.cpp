/*
 * Settings window with two panels in a stacked widget: general settings (giftlet folder, next-page
 * link text, IE4 compatibility) and icon settings, whose custom-icons box opens and closes beside
 * the options. Each button command runs through Guarded. Checking and storing are left to
 * settings_, and any message in its outcome is shown in an information box. TakeOverSettings
 * copies the application state into the widgets, and closing only hides the window, so one
 * instance is shown again by ShowWindow.
 */
#include "FSets.h"

#include "ModFileOps.h"
#include "NumberedTexts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The text with this id from the numbered texts, decoded as UTF-8.
QString Text(int id) {
    return QString::fromUtf8(NumberedText(id).data());
}

QLabel* WrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// An icon file's picture at its own size; none when it cannot be read.
QPixmap IconPicture(const QString& path) {
    // An unreadable file gives a null image and so an empty pixmap, which leaves the label blank.
    return QPixmap::fromImage(QImage(path));
}

} // namespace

FSets::FSets(AppState& state, SettingsStore& store, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint), state_(state),
      dialogs_(dialogs), settings_(state, store) {
    setObjectName("FSets");
    setWindowTitle("Settings");
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    const char* const captions[] = {"General Settings", "Package Icon Settings"};
    for (int i = 0; i < 2; ++i) {
        bSetWins_[i] = new QPushButton(captions[i], this);
        bSetWins_[i]->setObjectName(QString("bSetWins_%1").arg(i));
        connect(bSetWins_[i], &QPushButton::clicked, this, [this, i] { ShowPanel(i); });
        buttons->addWidget(bSetWins_[i]);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    panels_ = new QStackedWidget(this);
    // Order matters: panel 0 is the general one and panel 1 the icon one, matching the captions
    // and the index that ShowPanel gets.
    panels_->addWidget(MakeGeneralPanel());
    panels_->addWidget(MakeIconPanel());
    layout->addWidget(panels_);
    // Starts on the general panel, with its own button disabled.
    ShowPanel(0);
}

QPushButton* FSets::MakeButton(const QString& caption, const QString& tip, const QString& name) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setToolTip(tip);
    return button;
}

QWidget* FSets::MakeGeneralPanel() {
    FrSets_[0] = new QGroupBox("  General Settings  ", this);
    FrSets_[0]->setObjectName("FrSets_0");
    tPath_ = new QLineEdit(FrSets_[0]);
    tPath_->setObjectName("tPath");
    tLink_ = new QLineEdit(FrSets_[0]);
    tLink_->setObjectName("tLink");
    Ck4_ = new QCheckBox("Check this box if using Internet Explorer 4", FrSets_[0]);
    Ck4_->setObjectName("Ck4");
    bSets_[0] = MakeButton("Browse", "Browse to select folder.", "bSets_0");
    bSets_[1] = MakeButton("Apply", "Apply folder path selection.", "bSets_1");
    bSets_[2] = MakeButton("Apply", "Set default next-page link text.", "bSets_2");
    auto* grid = new QGridLayout(FrSets_[0]);
    grid->addWidget(new QLabel("Default folder where finished giftlet files will be created:", FrSets_[0]), 0,
                    0, 1, 3);
    grid->addWidget(tPath_, 1, 0);
    grid->addWidget(bSets_[0], 1, 1);
    grid->addWidget(bSets_[1], 1, 2);
    grid->addWidget(new QLabel("Text of link to next page in multi-page giftlet files:", FrSets_[0]), 2, 0, 1,
                    3);
    grid->addWidget(tLink_, 3, 0);
    grid->addWidget(bSets_[2], 3, 2);
    grid->addWidget(
        WrappedLabel("Pageloft Studio may not work properly with Internet Explorer 4 installed, "
                     "particularly in Windows 95. If you have IE4 installed, check the box below to "
                     "optimize compatibility.",
                     FrSets_[0]),
        4, 0, 1, 3);
    grid->addWidget(Ck4_, 5, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(6, 1);
    connect(bSets_[0], &QPushButton::clicked, this, [this] { Guarded(&FSets::BrowseGiftletFolder); });
    connect(bSets_[1], &QPushButton::clicked, this, [this] { Guarded(&FSets::ApplyGiftletFolder); });
    connect(bSets_[2], &QPushButton::clicked, this, [this] { Guarded(&FSets::ApplyLinkText); });
    connect(Ck4_, &QCheckBox::clicked, this, [this](bool on) {
        settings_.SetCompat4(on);
        emit compat4Changed(on);
    });
    return FrSets_[0];
}

QWidget* FSets::MakeIconPanel() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(MakeIconOptions());
    row->addWidget(MakeCustomIcons());
    // The custom-icons box was just made by MakeCustomIcons and stays hidden until
    // OpenCustomIcons.
    FrSets_[2]->hide();
    return panel;
}

QGroupBox* FSets::MakeIconOptions() {
    FrSets_[1] = new QGroupBox("Select icon for giftlet files:", this);
    FrSets_[1]->setObjectName("FrSets_1");
    auto* grid = new QGridLayout(FrSets_[1]);
    for (int i = 0; i < GiftletSettings::kIconOptions; ++i) {
        OpIco_[i] = new QRadioButton(GiftletSettings::IconName(i), FrSets_[1]);
        OpIco_[i]->setObjectName(QString("OpIco_%1").arg(i));
        auto* picture = new QLabel(FrSets_[1]);
        picture->setFixedSize(36, 36);
        picture->setAlignment(Qt::AlignCenter);
        // The custom option has no built-in picture; its framed label shows whatever
        // ShowCustomIcon sets.
        if (i == GiftletSettings::kCustomOption) {
            picture->setObjectName("ImCustom");
            picture->setFrameShape(QFrame::Box);
            ImCustom_ = picture;
        } else {
            picture->setObjectName(QString("ImIco_%1").arg(i));
            picture->setPixmap(IconPicture(":/giftlet/icons/" + GiftletSettings::IconName(i) + ".ico"));
            ImIco_[i] = picture;
        }
        // Two options per row, each picture beside its button. For example, option 3 goes in row
        // 1, with the picture in column 2 and the button in column 3.
        grid->addWidget(picture, i / 2, (i % 2) * 2);
        grid->addWidget(OpIco_[i], i / 2, (i % 2) * 2 + 1);
    }
    // Option 0 stays checked until TakeOverSettings sets the stored choice.
    OpIco_[0]->setChecked(true);
    bIcoSets_[0] = MakeButton("Apply", "Assign selected icon as giftlet file icon.", "bIcoSets_0");
    bIcoSets_[1] =
        MakeButton("Custom Icon Options", "Open options to use custom icon for giftlet files.", "bIcoSets_1");
    grid->addWidget(bIcoSets_[0], 6, 0, 1, 2);
    grid->addWidget(bIcoSets_[1], 6, 2, 1, 2);
    connect(bIcoSets_[0], &QPushButton::clicked, this, [this] { Guarded(&FSets::ApplyIconChoice); });
    connect(bIcoSets_[1], &QPushButton::clicked, this, [this] { Guarded(&FSets::OpenCustomIcons); });
    return FrSets_[1];
}

QGroupBox* FSets::MakeCustomIcons() {
    FrSets_[2] = new QGroupBox("  Custom Icons  ", this);
    FrSets_[2]->setObjectName("FrSets_2");
    FrSets_[2]->setFixedWidth(340);
    tIcoPath_ = new QLineEdit(FrSets_[2]);
    tIcoPath_->setObjectName("tIcoPath");
    BoxIcons_ = new QListWidget(FrSets_[2]);
    BoxIcons_->setObjectName("BoxIcons");
    bCustomIco_[0] = MakeButton("Browse", "Browse for icon file.", "bCustomIco_0");
    bCustomIco_[1] =
        MakeButton("Add To Custom Icons List",
                   "Add icon file to list of icons that may be selected for giftlets.", "bCustomIco_1");
    bCustomIco_[2] =
        MakeButton("Use Selected Icon", "Assign selected icon as the custom icon.", "bCustomIco_2");
    bCustomIco_[3] = MakeButton({}, "Close custom icon options window.", "bCustomIco_3");
    bCustomIco_[3]->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    // Add waits for a path, browsed or typed; Use waits for a click on a list item.
    bCustomIco_[1]->setEnabled(false);
    bCustomIco_[2]->setEnabled(false);
    auto* grid = new QGridLayout(FrSets_[2]);
    grid->addWidget(
        WrappedLabel("Custom icons may be used for giftlet files. Find or make an icon(s) 32 x 32 "
                     "pixels in size, in 16-color format (4-bit). Any number of icons may be added to "
                     "the Custom Icons List and any icon from the list can be assigned as the icon to "
                     "be used when the Custom option is selected.",
                     FrSets_[2]),
        0, 0, 1, 2);
    grid->addWidget(bCustomIco_[3], 0, 2, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(new QLabel("Browse for icon (ICO) file:", FrSets_[2]), 1, 0, 1, 3);
    grid->addWidget(tIcoPath_, 2, 0, 1, 2);
    grid->addWidget(bCustomIco_[0], 2, 2);
    grid->addWidget(bCustomIco_[1], 3, 0, 1, 3);
    grid->addWidget(new QLabel("Custom Icons List:", FrSets_[2]), 4, 0, 1, 3);
    grid->addWidget(BoxIcons_, 5, 0, 1, 3);
    grid->addWidget(
        WrappedLabel(R"(To assign a custom icon select one from list and click "Use Selected Icon".)",
                     FrSets_[2]),
        6, 0, 1, 3);
    grid->addWidget(bCustomIco_[2], 7, 0, 1, 3);
    connect(bCustomIco_[0], &QPushButton::clicked, this, [this] { Guarded(&FSets::BrowseIconFile); });
    connect(bCustomIco_[1], &QPushButton::clicked, this, [this] { Guarded(&FSets::AddToCustomIcons); });
    connect(bCustomIco_[2], &QPushButton::clicked, this, [this] { Guarded(&FSets::UseSelectedIcon); });
    connect(bCustomIco_[3], &QPushButton::clicked, this, [this] { Guarded(&FSets::CloseCustomIcons); });
    // A path typed by hand can be added as well as a browsed one.
    connect(tIcoPath_, &QLineEdit::textEdited, this,
            [this](const QString& text) { bCustomIco_[1]->setEnabled(!text.trimmed().isEmpty()); });
    // Use is enabled only after a click that leaves a current item.
    connect(BoxIcons_, &QListWidget::itemClicked, this, [this] {
        if (BoxIcons_->currentItem())
            bCustomIco_[2]->setEnabled(true);
    });
    return FrSets_[2];
}

// While one command runs, any other command reached through the event loop (for example from
// behind one of its dialogs) is dropped, not queued.
void FSets::Guarded(void (FSets::*command)()) {
    if (busy_)
        return;
    busy_ = true;
    (this->*command)();
    busy_ = false;
}

void FSets::TakeOverSettings() {
    tPath_->setText(state_.GiftletFolder);
    tLink_->setText(state_.LinkText);
    // The stored option indexes the buttons directly, so it must be below kIconOptions.
    OpIco_[state_.Icon.option]->setChecked(true);
    ShowCustomIcon(state_.Icon.customIconFile);
    Ck4_->setChecked(state_.Compat4Mode);
}

void FSets::ShowWindow() {
    // It first opens over the middle of its owner; later it keeps the place the user gave it.
    if (!placed_ && parentWidget()) {
        // adjustSize comes first so that rect() already has the final size when the two centres
        // are aligned.
        adjustSize();
        move(parentWidget()->geometry().center() - rect().center());
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

void FSets::ShowPanel(int index) {
    // With two panels, 1 - index is always the other button, which becomes usable again.
    panels_->setCurrentIndex(index);
    bSetWins_[index]->setEnabled(false);
    bSetWins_[1 - index]->setEnabled(true);
}

void FSets::Tell(const SettingsOutcome& outcome) {
    // An empty message means there is nothing to tell.
    if (!outcome.message.isEmpty())
        dialogs_.MessageBox(outcome.message, MessageButtons::Ok, MessageIcon::Information);
}

void FSets::ShowCustomIcon(const QString& path) {
    // An empty path clears the custom picture.
    ImCustom_->setPixmap(path.isEmpty() ? QPixmap() : IconPicture(path));
}

void FSets::BrowseGiftletFolder() {
    const QString folder = dialogs_.BrowseForFolder(Text(114), this);
    // Browsing only fills the field, and only with an existing folder; otherwise the user is told
    // and the field keeps its text. Apply stores it.
    if (FolderExists(folder))
        tPath_->setText(folder);
    else
        Tell({false, Text(115)});
}

void FSets::ApplyGiftletFolder() {
    Tell(settings_.ApplyGiftletFolder(tPath_->text()));
}

void FSets::ApplyLinkText() {
    Tell(settings_.ApplyLinkText(tLink_->text()));
}

void FSets::ApplyIconChoice() {
    // Takes the index of the first checked button, or kIconOptions when none is checked; settings_
    // judges the value.
    int option = 0;
    while (option < GiftletSettings::kIconOptions && !OpIco_[option]->isChecked())
        ++option;
    Tell(settings_.ApplyIconChoice(option));
}

void FSets::OpenCustomIcons() {
    // The list is reloaded from settings_ each time the box opens, and the path field starts
    // empty.
    RefreshCustomIcons();
    tIcoPath_->clear();
    FrSets_[2]->show();
    FitToContents();
}

void FSets::RefreshCustomIcons() {
    BoxIcons_->clear();
    BoxIcons_->addItems(settings_.RefreshCustomIcons());
}

void FSets::BrowseIconFile() {
    // The folder is made first so that the dialog can open in it.
    EnsureFolder(state_.IconsFolder);
    const QString path =
        dialogs_.OpenFileDialog(this, "Select Icon File", "Icon Files(*.ico)", "*.ico", state_.IconsFolder);
    // A path that names no file leaves the field and buttons as they were.
    if (!FileExists(path))
        return;
    tIcoPath_->setText(path);
    bCustomIco_[1]->setEnabled(true);
}

void FSets::AddToCustomIcons() {
    const SettingsOutcome outcome = settings_.AddToCustomIcons(tIcoPath_->text());
    Tell(outcome);
    // When the icon is refused, the path and the Add button stay, so the user can correct and try
    // again.
    if (!outcome.taken)
        return;
    RefreshCustomIcons();
    // Add is disabled until a new path is browsed or typed, so a second click does not add the
    // same file twice.
    bCustomIco_[1]->setEnabled(false);
}

void FSets::UseSelectedIcon() {
    const QListWidgetItem* selected = BoxIcons_->currentItem();
    // A current item that is no longer selected counts as none; settings_ answers the empty name.
    const QString name = selected && selected->isSelected() ? selected->text() : QString();
    const SettingsOutcome outcome = settings_.UseSelectedIcon(name);
    // The picture changes only when settings_ takes the icon, before its message is shown.
    if (outcome.taken)
        ShowCustomIcon(settings_.CustomIconPath(name));
    Tell(outcome);
}

void FSets::CloseCustomIcons() {
    FrSets_[2]->hide();
    // Use starts disabled again, so that after the box reopens it waits for a new click on the
    // list.
    bCustomIco_[2]->setEnabled(false);
    FitToContents();
}

void FSets::FitToContents() {
    // The layouts keep the sizes they last measured; the custom icons panel has just been shown or hidden.
    QWidget* iconPanel = FrSets_[2]->parentWidget();
    // Without invalidating, the layout would keep the size it measured with the box in its old
    // state. resize to sizeHint lets the window shrink when the box hides as well as grow when it
    // shows.
    iconPanel->layout()->invalidate();
    iconPanel->updateGeometry();
    panels_->updateGeometry();
    layout()->activate();
    resize(sizeHint());
}

void FSets::closeEvent(QCloseEvent* event) {
    // Ignoring the close keeps the window and its fields, so ShowWindow brings them back as they
    // were.
    hide();
    event->ignore();
}
