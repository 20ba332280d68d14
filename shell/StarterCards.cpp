/*
 * Lists the starter cards and the names of their occasions, and turns a card's resource folder
 * into the files of a new project. StarterPageFiles finds a card's pages by probing page numbers
 * from 1 until the first missing file. StarterCardProject reads each of those pages and fills its
 * placeholders for the locale. It then collects the pictures each filled page refers to, once
 * each, and appends those pictures from the shared pictures folder after all the pages. A card
 * with a linkKey also gets its link text in the locale's language.
 */
#include "StarterCards.h"

#include "ModFileOps.h"
#include "PageFileOutput.h"
#include "StarterTexts.h"

#include <QStringList>
#include <iterator>

namespace {

// A null linkKey means the card has no link text, and StarterCardProject then leaves linkText as
// it was made.
constexpr StarterCard kCards[] = {
    {"kidbirthday", Occasion::Birthday, "Birthday for a child", nullptr},
    {"grownupbirthday", Occasion::Birthday, "Birthday for a grown-up", nullptr},
    {"wedding", Occasion::Wedding, "Wedding invitation", "wedding.schedule"},
    {"thankyou", Occasion::ThankYou, "Thank you", nullptr},
    {"newbaby", Occasion::NewBaby, "New baby", "newbaby.more"},
    {"getwell", Occasion::GetWell, "Get well", nullptr},
    {"christmas", Occasion::Holidays, "Christmas", nullptr},
    {"newyear", Occasion::Holidays, "New Year", nullptr},
    {"easter", Occasion::Holidays, "Easter", nullptr},
    {"diwali", Occasion::Holidays, "Diwali", nullptr},
    {"sympathy", Occasion::Sympathy, "Sympathy", nullptr},
    {"party", Occasion::Party, "Invitation to a party", nullptr},
};

// Indexed by int(Occasion), so the order must follow the enum; the static_assert checks only the
// count, not the order.
constexpr const char* kOccasions[] = {"Birthday", "Wedding",  "Thank you", "New baby",
                                      "Get well", "Holidays", "Sympathy",  "Party"};
static_assert(std::size(kOccasions) == kOccasionCount);

const QString kRoot = QStringLiteral(":/starters/");

} // namespace

std::span<const StarterCard> StarterCards() {
    return kCards;
}

QString OccasionCaption(Occasion occasion) {
    // The enum's value is the index: Occasion::Holidays is 5 and gives "Holidays".
    return kOccasions[int(occasion)];
}

QStringList StarterPageFiles(const StarterCard& card) {
    QStringList pages;
    // The loop stops at the first missing number, so a folder holding pages 1, 2 and 4 yields only
    // pages 1 and 2.
    for (int page = 1; FileExists(kRoot + card.id + '/' + PageFileName(page)); ++page)
        pages << kRoot + card.id + '/' + PageFileName(page);
    return pages;
}

ProjectStart StarterCardProject(const StarterCard& card, const QLocale& locale) {
    ProjectStart start;
    QStringList pictures;
    for (const QString& page : StarterPageFiles(card)) {
        const QByteArray filled = FillStarterTexts(ReadWholeFile(page).text, locale);
        // The project file keeps only the last path component of the resource path, dropping
        // ":/starters/" and the card's folder.
        start.files.push_back({page.section('/', -1), filled});
        // Pictures are gathered in first-seen order with duplicates skipped, so a background
        // shared by two pages is added once.
        for (const QString& picture : FixPictureRefs(filled).pictures)
            if (!pictures.contains(picture))
                pictures << picture;
    }
    // Pictures come from the common pictures folder, not the card's own folder, and follow every
    // page in start.files.
    for (const QString& picture : pictures)
        start.files.push_back({picture, ReadWholeFile(kRoot + "pictures/" + picture).text});
    if (card.linkKey)
        start.linkText = StarterText(card.linkKey, locale);
    return start;
}
