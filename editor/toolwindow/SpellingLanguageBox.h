#pragma once

#include <QComboBox>

struct AppState;
class Dialogs;
class WBUC;

// The box of the card's language for spelling: "No checking" and each installed dictionary's language. A
// choice is kept in the card's project folder at once, for every page, and the page is checked again.
class SpellingLanguageBox : public QComboBox {
    Q_OBJECT

public:
    SpellingLanguageBox(WBUC& surface, AppState& state, Dialogs& dialogs, QWidget* parent);

    // Shows the language the card is checked in.
    void ShowCardLanguage();

private:
    void Choose(int index);

    WBUC& surface_;
    AppState& state_;
    Dialogs& dialogs_;
};
