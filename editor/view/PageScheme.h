#pragma once

#include <QByteArray>
#include <QCache>
#include <QString>
#include <QWebEngineUrlSchemeHandler>
#include <optional>

// The view's own URL scheme "plspage:". The page is served from the program's document, as UTF-8 of any size,
// under the path of its file, so relative picture names resolve against the page's folder; every other path
// is served from the local file system.
class PageScheme : public QWebEngineUrlSchemeHandler {
    Q_OBJECT

public:
    static constexpr const char* kName = "plspage";

    // Must run before the application object is made.
    static void Register();
    static QUrl UrlOf(const QString& path);

    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void SetPage(const QString& path, const QByteArray& html);
    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    // The screen-size copy of a large photo, made once for each version of its file: a page shown again, or
    // another page naming the same photo, is served without decoding it again.
    std::optional<QByteArray> ViewCopyOf(const QString& path);

    QString pagePath_;
    QByteArray pageHtml_;
    QCache<QString, QByteArray> viewCopies_{64 * 1024}; // in kilobytes
};
