/*
 * Lists "No checking", stored with an empty code, followed by each installed dictionary's
 * language, with the language code kept as item data. ShowCardLanguage selects the card's code,
 * adding an item when the list lacks it. A choice by the user sets the surface's spelling language
 * for the same card and writes the code to the project folder, warning when that write fails.
 */
#include "SpellingLanguageBox.h"

#include "AppState.h"
#include "CardLanguage.h"
#include "Dialogs.h"
#include "Dictionaries.h"
#include "PageSpelling.h"
#include "WBUC.h"

SpellingLanguageBox::SpellingLanguageBox(WBUC& surface, AppState& state, Dialogs& dialogs, QWidget* parent)
    : QComboBox(parent), surface_(surface), state_(state), dialogs_(dialogs) {
    setObjectName("BoxSpelling");
    setToolTip("The language this card's words are checked in; misspelt ones are underlined in red.");
    addItem("No checking", QString());
    for (const Dictionary& dictionary : InstalledDictionaries())
        addItem(LanguageName(dictionary.code), dictionary.code);
    // activated fires only on a user's choice and not on setCurrentIndex, so showing the card's
    // language never writes it back to the project folder.
    connect(this, &QComboBox::activated, this, &SpellingLanguageBox::Choose);
}

void SpellingLanguageBox::ShowCardLanguage() {
    const QString language = surface_.Spelling().Card().Language();
    int index = findData(language);
    if (index < 0) {
        // A code the card names by another name of its dictionary ("fr_FR" for "fr").
        addItem(LanguageName(language), language);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

void SpellingLanguageBox::Choose(int index) {
    const QString code = itemData(index).toString();
    surface_.Spelling().SetLanguage(code, PageSpelling::SameCard::Yes);
    if (!WriteCardLanguage(state_.ProjectFolder, code))
        dialogs_.MessageBox("The card's language could not be kept: its file in the project folder could not "
                            "be written. The page is checked in it until the card is opened again.",
                            MessageButtons::Ok, MessageIcon::Warning);
}
