#pragma once

#include "ViewCopies.h"

#include <QByteArray>
#include <QString>
#include <QThreadPool>
#include <QWebEngineUrlSchemeHandler>

// The view's own URL scheme "plspage:". The page is served from the program's document, as UTF-8 of any size,
// under the path of its file, so relative picture names resolve against the page's folder. Every other path
// is served only when it is a regular file inside the page's folder (no link leading out, no device or pipe),
// read off the window's thread; anything else shows as a broken picture.
class PageScheme : public QWebEngineUrlSchemeHandler {
    Q_OBJECT

public:
    static constexpr const char* kName = "plspage";

    // Must run before the application object is made.
    static void Register();

    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    // Serves `html` as the page file `path` and gives the address to show it at. Each showing has addresses
    // of its own for the page and its pictures: the engine keeps pictures by address from page to page, and
    // a picture edited since must show as it is now.
    QUrl SetPage(const QString& path, const QByteArray& html);
    // Starts making what the view will be served for a picture that is about to go into the page.
    void Prepare(const QString& path);
    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    QString pagePath_;
    QByteArray pageHtml_;
    int showings_ = 0;
    ViewCopies copies_;
    // Last, so that it is the first to go and waits for its work while the copies are still there.
    QThreadPool pool_;
};
