/*
 * A modal dialog showing each starter card as an icon of its first page, with an occasion filter
 * above the list. The icons are built by FillPictures on the first ShowGallery. Each item stores
 * its card's index into StarterCards() under Qt::UserRole. ShowOccasion and OpenCurrent map items
 * back to cards through that index. Activating an item or pressing Open hides the dialog and emits
 * chosen with a reference into the card table.
 */
#include "StarterGallery.h"

#include "ModFileOps.h"
#include "PageSketch.h"
#include "StarterCards.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

constexpr QSize kPictureSize(200, 150);

// The small picture of the card's first page as a new project would show it.
QPixmap FirstPageSketch(const StarterCard& card) {
    // The whole project, pages and pictures, is written into a temporary folder so the sketch can
    // find the pictures beside the page; QTemporaryDir removes the folder when it leaves scope at
    // return.
    const QTemporaryDir folder;
    // QLocale() is the application's default locale, so the sketches show the words in that
    // language.
    for (const ProjectStart::File& file : StarterCardProject(card, QLocale()).files)
        WriteTextFile(folder.filePath(file.name), file.bytes);
    // The sketch is made while the folder still holds every file, before the folder is removed.
    return QPixmap::fromImage(PageSketch(folder.filePath("wgcard.html"), kPictureSize));
}

} // namespace

StarterGallery::StarterGallery(QWidget* owner) : QDialog(owner) {
    setModal(true);
    setObjectName("StarterGallery");
    setWindowTitle("New from Starter Card");
    boxOccasion_ = new QComboBox(this);
    boxOccasion_->setObjectName("BoxOccasion");
    // Row 0 is "All occasions", so combo index i above 0 stands for Occasion(i - 1); ShowOccasion
    // relies on this offset.
    boxOccasion_->addItem("All occasions");
    for (int occasion = 0; occasion < kOccasionCount; ++occasion)
        boxOccasion_->addItem(OccasionCaption(Occasion(occasion)));
    auto* occasionLabel = new QLabel("&Occasion:", this);
    occasionLabel->setBuddy(boxOccasion_);

    listCards_ = new QListWidget(this);
    listCards_->setObjectName("ListCards");
    listCards_->setViewMode(QListView::IconMode);
    listCards_->setIconSize(kPictureSize);
    // Each grid cell adds 24 pixels of width and 44 of height around the picture, room for the
    // wrapped caption below it.
    listCards_->setGridSize(kPictureSize + QSize(24, 44));
    listCards_->setResizeMode(QListView::Adjust);
    listCards_->setMovement(QListView::Static);
    listCards_->setWordWrap(true);
    // Room for four columns by three rows of grid cells plus a margin: 4 * (200 + 24) + 30 = 926
    // wide, 3 * (150 + 44) + 10 = 592 high.
    listCards_->setMinimumSize(4 * (kPictureSize.width() + 24) + 30, 3 * (kPictureSize.height() + 44) + 10);

    auto* buttons = new QDialogButtonBox(this);
    bOpen_ = buttons->addButton("Open", QDialogButtonBox::AcceptRole);
    bOpen_->setObjectName("bOpen");
    buttons->addButton(QDialogButtonBox::Cancel);

    auto* filter = new QHBoxLayout;
    filter->addWidget(occasionLabel);
    filter->addWidget(boxOccasion_);
    filter->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(new QLabel("Choose a card to begin from. It opens as a new card; change everything "
                                 "you like.",
                                 this));
    layout->addWidget(listCards_, 1);
    layout->addWidget(buttons);

    // Before FillPictures has run the list is empty, so a filter change then only clears the
    // current item.
    connect(boxOccasion_, &QComboBox::currentIndexChanged, this, &StarterGallery::ShowOccasion);
    connect(listCards_, &QListWidget::itemActivated, this, &StarterGallery::OpenCurrent);
    // Both activation and Open go through OpenCurrent, which does nothing without a visible
    // current item, so the dialog then stays open.
    connect(buttons, &QDialogButtonBox::accepted, this, &StarterGallery::OpenCurrent);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void StarterGallery::ShowGallery() {
    // The pictures are filled before the dialog shows, so the list has items and a current row
    // when it takes focus.
    FillPictures();
    show();
    raise();
    activateWindow();
    listCards_->setFocus();
}

// The pictures are made the first time the gallery is shown, so a program that never shows it pays nothing.
void StarterGallery::FillPictures() {
    // filled_ keeps later calls from adding the cards a second time.
    if (filled_)
        return;
    filled_ = true;
    const std::span<const StarterCard> cards = StarterCards();
    for (std::size_t index = 0; index < cards.size(); ++index) {
        auto* item =
            new QListWidgetItem(QIcon(FirstPageSketch(cards[index])), cards[index].caption, listCards_);
        // StarterCards() returns a fixed table, so the stored index stays valid for the dialog's
        // whole life.
        item->setData(Qt::UserRole, int(index));
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // The first card is current from the start, so Open works without a click.
    listCards_->setCurrentRow(0);
}

void StarterGallery::ShowOccasion(int filterIndex) {
    QListWidgetItem* firstShown = nullptr;
    for (int row = 0; row < listCards_->count(); ++row) {
        QListWidgetItem* item = listCards_->item(row);
        const StarterCard& card = StarterCards()[std::size_t(item->data(Qt::UserRole).toInt())];
        // For example, filterIndex 6 stands for Occasion 5, Holidays, and shows christmas,
        // newyear, easter and diwali.
        const bool shown = filterIndex == 0 || int(card.occasion) == filterIndex - 1;
        item->setHidden(!shown);
        if (shown && !firstShown)
            firstShown = item;
    }
    // With no card shown this is null, which leaves no current item, and OpenCurrent then does
    // nothing.
    listCards_->setCurrentItem(firstShown);
}

void StarterGallery::OpenCurrent() {
    const QListWidgetItem* item = listCards_->currentItem();
    // A hidden current item is refused too, so a card filtered out of view is never opened.
    if (!item || item->isHidden())
        return;
    // The dialog is hidden before chosen is emitted, so it is already gone while the receiver acts
    // on the card.
    hide();
    emit chosen(StarterCards()[std::size_t(item->data(Qt::UserRole).toInt())]);
}
