// The starter card gallery on the real main window: reached from the File menu and the start-up window,
// filtered by occasion, used with the keyboard, and what choosing a card makes of the project.
#include "StarterGallery.h"

#include "FSplash.h"
#include "MainWindowFixture.h"
#include "PageFileOutput.h"
#include "StarterCards.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// The gallery belongs to the real main window, and its list and occasion box are driven directly,
// as a user would drive them.
class StarterGalleryTest : public MainWindowFixture {
protected:
    StarterGallery& Gallery() { return window_.StarterCards(); }
    // Rows that the occasion filter hides are left out, and the captions are kept in list order.
    QStringList ShownCards() {
        QStringList shown;
        for (int row = 0; row < Gallery().ListCards()->count(); ++row)
            if (!Gallery().ListCards()->item(row)->isHidden())
                shown << Gallery().ListCards()->item(row)->text();
        return shown;
    }
    // Picks the occasion's cards and opens the first with Enter, as a person using the keyboard does.
    void OpenWithKeyboard(Occasion occasion) {
        // Entry 0 of the occasion box shows every card, and the occasions follow in the enum's
        // order, hence 1 plus the enum value.
        Gallery().BoxOccasion()->setCurrentIndex(1 + int(occasion));
        // Return on the list opens its current item, which the filter has set to the first card
        // shown.
        QTest::keyClick(Gallery().ListCards(), Qt::Key_Return);
    }
    QByteArray PageFileBytes(int page) {
        return ReadWholeFile(state_.ProjectFolder + '/' + PageFileName(page)).text;
    }
};

TEST_F(StarterGalleryTest, FileMenuShowsAPictureOfEveryCardFilteredByOccasion) {
    window_.Menus().Item("mNewStarter")->trigger();

    ASSERT_TRUE(Gallery().isVisible());
    ASSERT_EQ(Gallery().ListCards()->count(), int(StarterCards().size()));
    for (int row = 0; row < Gallery().ListCards()->count(); ++row) {
        // The icon is drawn at 200 by 150 pixels, and the pixel near the bottom-left corner must
        // not be white, which shows that the card's background is drawn.
        const QImage picture = Gallery().ListCards()->item(row)->icon().pixmap(200, 150).toImage();
        ASSERT_FALSE(picture.isNull());
        EXPECT_NE(picture.pixelColor(5, 140), QColor(Qt::white)) << "its background shows, row " << row;
    }
    Gallery().BoxOccasion()->setCurrentIndex(1 + int(Occasion::Birthday));
    EXPECT_EQ(ShownCards(), (QStringList{"Birthday for a child", "Birthday for a grown-up"}));
    Gallery().BoxOccasion()->setCurrentIndex(1 + int(Occasion::Holidays));
    EXPECT_EQ(ShownCards(), (QStringList{"Christmas", "New Year", "Easter", "Diwali"}));
    EXPECT_EQ(Gallery().ListCards()->currentItem()->text(), "Christmas")
        << "the keyboard starts on a shown card";
    Gallery().BoxOccasion()->setCurrentIndex(0);
    EXPECT_EQ(ShownCards().size(), int(StarterCards().size()));
}

TEST_F(StarterGalleryTest, EnterOpensTheChosenCardAsANewUnsavedProject) {
    // The start-up window's button opens the same gallery as the File menu.
    window_.Splash().bStarter()->click();
    ASSERT_TRUE(Gallery().isVisible()) << "the start-up window's button shows the gallery";
    // The spy is made before the card is opened so that its DocComplete is not missed.
    QSignalSpy complete(&Page(), &WBUC::DocComplete);

    OpenWithKeyboard(Occasion::Wedding);

    ASSERT_TRUE(complete.wait(kTimeout));
    EXPECT_FALSE(Gallery().isVisible());
    EXPECT_TRUE(Page().Source().contains("We are getting married"));
    EXPECT_TRUE(PageFileBytes(2).contains("<TABLE")) << "the schedule table on page 2";
    EXPECT_EQ(window_.windowTitle(), "Pageloft Studio - Project1");
    EXPECT_TRUE(dialogs_.asked().empty());
}

TEST_F(StarterGalleryTest, ChoosingOneOnUnsavedWorkAsksFirst) {
    ASSERT_TRUE(ShowPage("<HTML><BODY><FONT>my own card</FONT></BODY></HTML>"));
    // ProjectChanged marks the project unsaved, so choosing a card has to ask first.
    window_.Workspace().Unsaved().ProjectChanged();
    window_.Menus().Item("mNewStarter")->trigger();
    // The Cancel reply is queued before the card is chosen, as the question comes while it opens.
    dialogs_.Answer(MessageAnswer::Cancel);

    OpenWithKeyboard(Occasion::Sympathy);

    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_EQ(dialogs_.asked().front().title, "Discard?");
    EXPECT_TRUE(Page().Source().contains("my own card")) << "the work stays when the user cancels";
    // The asterisk in the title shows that the project is still unsaved after the cancel.
    EXPECT_EQ(window_.windowTitle(), "Pageloft Studio - *Project1");
}

// Every page of every card: saved, shown again and saved again, it is the same file.
TEST_F(StarterGalleryTest, EveryStarterCardSettlesInTheEditor) {
    for (const StarterCard& card : StarterCards()) {
        SCOPED_TRACE(card.id);
        QSignalSpy opened(&Page(), &WBUC::DocComplete);
        window_.NewFromStarterCard(card);
        ASSERT_TRUE(opened.wait(kTimeout));
        for (int page = 1; page <= int(StarterPageFiles(card).size()); ++page) {
            SCOPED_TRACE(page);
            QSignalSpy shown(&Page(), &WBUC::DocComplete);
            if (page > 1) {
                window_.Workspace().SwitchPage(page);
                ASSERT_TRUE(shown.wait(kTimeout));
            }
            // Save, reload the saved file and save again; equal bytes show that loading and saving
            // leave each page as it is.
            ASSERT_TRUE(window_.Workspace().SaveCurrentPage());
            const QByteArray saved = PageFileBytes(page);
            QSignalSpy reloaded(&Page(), &WBUC::DocComplete);
            window_.Workspace().LoadPage(state_.ProjectFolder + '/' + PageFileName(page));
            ASSERT_TRUE(reloaded.wait(kTimeout));
            ASSERT_TRUE(window_.Workspace().SaveCurrentPage());
            EXPECT_EQ(PageFileBytes(page), saved);
        }
    }
}

} // namespace
