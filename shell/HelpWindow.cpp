/*
 * Shows help in a top-level window holding a web view whose page runs no JavaScript, reaches no
 * remote address from local content and follows only local-file links. The window title follows
 * the title of the loaded page, and ShowPage loads a URL and brings the window forward.
 */
#include "HelpWindow.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// Follows links to local files only; anything else would need the network, which help never does.
class LocalPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    // Refusing every URL that is not a local file leaves a web link on a help page without effect;
    // the view stays on the current page.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override { return url.isLocalFile(); }
};

} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window), view_(new QWebEngineView(this)) {
    setObjectName("HelpWindow");
    setWindowTitle("Pageloft Studio Help");
    // The page is parented to the view, so it is deleted with the view.
    auto* page = new LocalPage(view_);
    page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    view_->setPage(page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    resize(820, 640);
    connect(view_, &QWebEngineView::titleChanged, this, [this](const QString& title) {
        // While the page has no title, for example before it has loaded, the window keeps the
        // plain help title.
        setWindowTitle(title.isEmpty() ? "Pageloft Studio Help" : title + " - Pageloft Studio Help");
    });
}

void HelpWindow::ShowPage(const QUrl& url) {
    view_->load(url);
    show();
    raise();
    activateWindow();
}
