#pragma once

#include <QList>
#include <QObject>

class Dialogs;
class QAction;
class QMenu;
class WBUC;

// The top of the right-click menu on a misspelt word: up to five suggestions (choosing one puts it in place
// of the word), "Add to Dictionary" and "Ignore", then a line. On any other place the menu is as ever.
class SpellingMenu : public QObject {
    Q_OBJECT

public:
    SpellingMenu(QMenu& menu, WBUC& surface, Dialogs& dialogs);

    // Puts the items for the word of the last right-click at the top of the menu, or none.
    void Fill();

private:
    QAction* AddItem(const QString& caption, const QString& name, QAction* before);

    QMenu& menu_;
    WBUC& surface_;
    Dialogs& dialogs_;
    QList<QAction*> items_;
};
