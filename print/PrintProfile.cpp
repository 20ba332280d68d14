#include "PrintProfile.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace {

// A card on paper must not call home any more than the card on screen.
class OfflineOnly : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QString scheme = info.requestUrl().scheme();
        if (scheme != "file" && scheme != "data")
            info.block(true);
    }
};

} // namespace

QWebEngineProfile* MakePrintProfile(QObject* parent) {
    auto* profile = new QWebEngineProfile(parent);
    profile->setUrlRequestInterceptor(new OfflineOnly(profile));
    profile->setHttpCacheType(QWebEngineProfile::NoCache);
    return profile;
}

void SetUpSheetsPage(QWebEnginePage& page) {
    QWebEngineSettings* settings = page.settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
}
