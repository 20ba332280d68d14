#pragma once

#include <QWidget>

class QUrl;
class QWebEngineView;

// The help page in a window of the program itself, so it shows on every desktop, with or without a browser
// of the user's. Only local files are shown: the help works offline, and its links lead from page to page.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* owner);

    // Shows the local page `url` and brings the window to the front.
    void ShowPage(const QUrl& url);

    QWebEngineView& View() const { return *view_; }

private:
    QWebEngineView* view_;
};
