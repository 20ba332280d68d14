#pragma once

#include "AppState.h"

#include <QLineEdit>

// The field of the card's own text for its links to the next page. It shows the text the card's links take
// (the settings' text greyed while the card has none of its own) and keeps what is typed as the card's own at
// once, in the card's project folder.
class CardLinkField : public QLineEdit {
    Q_OBJECT

public:
    CardLinkField(AppState& state, QWidget* parent);

    // Shows the text of the card now open.
    void ShowCardText();

private:
    AppState& state_;
};
