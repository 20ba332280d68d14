/*
 * A line edit that writes each edit the user makes into the card file at once and mirrors it in
 * the shared state.
 */
#include "CardLinkField.h"

#include "CardFile.h"

CardLinkField::CardLinkField(AppState& state, QWidget* parent) : QLineEdit(parent), state_(state) {
    setObjectName("tCardLink");
    setToolTip("The words of this card's links to its next page.");
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The state follows only a successful write, trimmed as the file keeps it.
        if (WriteCardLinkText(state_.ProjectFolder, text))
            state_.CardLinkText = text.trimmed();
    });
}

void CardLinkField::ShowCardText() {
    setPlaceholderText(state_.LinkText);
    setText(state_.CardLinkText);
}
