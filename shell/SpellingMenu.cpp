/*
 * Rebuilds the spelling items at the top of a right-click menu each time Fill runs. The items
 * added last time are removed. When the page spelling has a taken word, bold suggestions, "Add to
 * Dictionary", "Ignore" and a separator are put above the menu's first action. Each action added,
 * the separator included, is recorded in items_ so the next Fill removes exactly those.
 */
#include "SpellingMenu.h"

#include "Dialogs.h"
#include "PageSpelling.h"
#include "WBUC.h"

#include <QAction>
#include <QMenu>

// The menu is the QObject parent, so this object is deleted with it.
SpellingMenu::SpellingMenu(QMenu& menu, WBUC& surface, Dialogs& dialogs)
    : QObject(&menu), menu_(menu), surface_(surface), dialogs_(dialogs) {}

QAction* SpellingMenu::AddItem(const QString& caption, const QString& name, QAction* before) {
    auto* item = new QAction(caption, &menu_);
    item->setObjectName(name);
    menu_.insertAction(before, item);
    items_ << item;
    return item;
}

void SpellingMenu::Fill() {
    // The items of the menu shown before go now, not as it closed: the chosen one runs after that.
    for (QAction* item : std::exchange(items_, {})) {
        menu_.removeAction(item);
        item->deleteLater();
    }
    PageSpelling& spelling = surface_.Spelling();
    const std::optional<PageSpelling::Word> word = spelling.WordTaken();
    if (!word)
        return;
    // This is read after the old items are gone, so it is the menu's own first action. It is null
    // for an empty menu, and insertAction then appends.
    QAction* first = menu_.actions().value(0);
    for (int i = 0; i < word->suggestions.size(); ++i) {
        const QString suggestion = word->suggestions[i];
        QAction* item = AddItem(suggestion, QString("mSpell_%1").arg(i), first);
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        // The suggestion is captured by value, because the word's list lives only during Fill.
        connect(item, &QAction::triggered, this, [this, suggestion] { surface_.MendWord(suggestion); });
    }
    connect(AddItem("Add to Dictionary", "mSpellAdd", first), &QAction::triggered, this, [this, &spelling] {
        if (!spelling.AddWordAtHand())
            dialogs_.MessageBox("The word could not be kept in your dictionary: its file in the program's "
                                "data folder could not be written. It counts as correct until you quit.",
                                MessageButtons::Ok, MessageIcon::Warning);
    });
    connect(AddItem("Ignore", "mSpellIgnore", first), &QAction::triggered, this, [this, &spelling] {
        if (!spelling.IgnoreWordAtHand())
            dialogs_.MessageBox(
                "The word could not be kept as ignored: the card's file in its project folder "
                "could not be written. It is ignored until the card is opened again.",
                MessageButtons::Ok, MessageIcon::Warning);
    });
    // The separator is recorded too, so the next Fill removes it with the other items.
    items_ << menu_.insertSeparator(first);
}
