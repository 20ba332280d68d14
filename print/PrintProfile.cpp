#include "PrintProfile.h"

#include <QDir>
#include <QMutex>
#include <QSet>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace {

// A card on paper must not call home any more than the card on screen, and it reads no file but the sheets
// and the card's pictures: a page's style could name any file the engine may read.
class SheetFilesOnly : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void Allow(const QStringList& paths) {
        QSet<QString> allowed;
        for (const QString& path : paths)
            allowed.insert(QDir::cleanPath(path));
        const QMutexLocker lock(&mutex_);
        allowed_ = std::move(allowed);
    }

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl url = info.requestUrl();
        if (url.scheme() == "data")
            return;
        const QMutexLocker lock(&mutex_);
        if (url.scheme() != "file" || !allowed_.contains(QDir::cleanPath(url.toLocalFile())))
            info.block(true);
    }

private:
    QMutex mutex_;
    QSet<QString> allowed_;
};

} // namespace

QWebEngineProfile* MakePrintProfile(QObject* parent) {
    auto* profile = new QWebEngineProfile(parent);
    profile->setUrlRequestInterceptor(new SheetFilesOnly(profile));
    profile->setHttpCacheType(QWebEngineProfile::NoCache);
    return profile;
}

void AllowSheetFiles(QWebEngineProfile& profile, const QStringList& paths) {
    if (auto* filter = profile.findChild<SheetFilesOnly*>(QString(), Qt::FindDirectChildrenOnly))
        filter->Allow(paths);
}

void SetUpSheetsPage(QWebEnginePage& page) {
    QWebEngineSettings* settings = page.settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
}
