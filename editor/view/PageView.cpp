/*
 * Shows a page in a web view whose own profile reaches only the page's scheme, data: and qrc:, and
 * which loads only the address that ShowPage sets. Two scripts run in the application world and
 * talk to PageBridge over a web channel. An event filter on the engine's focus proxy, moved
 * whenever the proxy changes, accepts drops of local files and passes committed input-method text
 * to the program. PrepareProcess must run before the application object exists.
 */
#include "PageView.h"

#include "PageScheme.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QMimeData>
#include <QTimer>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace {

// Gives an empty string when the resource cannot be opened, and the script is then inserted with
// no code.
QString ResourceText(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QWebEngineScript IsolatedScript(const QString& name, const QString& source) {
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setRunsOnSubFrames(false);
    return script;
}

// The local files a drag carries; none when it carries anything else too.
QStringList LocalFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        paths << url.toLocalFile();
    }
    return paths;
}

QVariantList ToVariantList(const QList<int>& path) {
    QVariantList list;
    for (int index : path)
        list << index;
    return list;
}

} // namespace

// Only local content reaches the page: the program works offline, and a card must not call home.
class PageView::OfflineInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    // Anything else, such as an http picture in a card, is blocked and shows as broken.
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QString scheme = info.requestUrl().scheme();
        if (scheme != PageScheme::kName && scheme != "data" && scheme != "qrc")
            info.block(true);
    }
};

// Goes only where the program sends it: a click on a link stays on the page.
class PageView::Page : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    QUrl expected;

protected:
    // Sub-frames are never navigated. expected is cleared once taken, so each ShowPage lets one
    // load through and a link to the same address is then refused.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (!isMainFrame || url != expected)
            return false;
        expected.clear();
        return true;
    }
};

// Both steps must happen before the application object is made, since Register needs that order.
void PageView::PrepareProcess() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    PageScheme::Register();
}

PageView::PageView(QWidget* parent)
    : QWebEngineView(parent), profile_(new QWebEngineProfile(this)),
      interceptor_(new OfflineInterceptor(this)), scheme_(new PageScheme(this)),
      page_(new Page(profile_, this)), channel_(new QWebChannel(this)), bridge_(new PageBridge(this)) {
    // The profile is made here without a storage name, so it is off the record and separate from
    // any other profile in the process.
    profile_->setUrlRequestInterceptor(interceptor_);
    profile_->installUrlSchemeHandler(PageScheme::kName, scheme_);
    profile_->setHttpCacheType(QWebEngineProfile::NoCache);

    QWebEngineSettings* settings = page_->settings();
    // Only the page's own scripts are turned off; the scripts inserted below run in the
    // application world, and the bridge is reached from there.
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);

    channel_->registerObject("bridge", bridge_);
    // The channel uses the same world as the inserted scripts, so only they can see the bridge.
    page_->setWebChannel(channel_, QWebEngineScript::ApplicationWorld);
    page_->scripts().insert(IsolatedScript("qwebchannel", ResourceText(":/qtwebchannel/qwebchannel.js")));
    page_->scripts().insert(IsolatedScript("pageview", ResourceText(":/pageview/pageview.js")));
    setPage(page_);
    setContextMenuPolicy(Qt::NoContextMenu);
    // The focus proxy may be replaced when a page loads, so the filter is checked again then, as
    // well as once now.
    connect(page_, &QWebEnginePage::loadFinished, this, &PageView::WatchInput);
    WatchInput();
}

PageView::~PageView() {
    // The page goes before the profile it lives in.
    setPage(nullptr);
    delete page_;
}

// A ChildAdded waits one event-loop turn because the proxy is set after the child is added;
// ChildPolished comes later and is handled at once.
void PageView::childEvent(QChildEvent* event) {
    QWebEngineView::childEvent(event);
    // The view takes a new child as its focus proxy only after adding it.
    if (event->type() == QEvent::ChildAdded)
        QTimer::singleShot(0, this, &PageView::WatchInput);
    else if (event->type() == QEvent::ChildPolished)
        WatchInput();
}

// Moves the filter from the old proxy to the new one, so at most one widget is watched.
void PageView::WatchInput() {
    QWidget* input = focusProxy();
    if (input == input_)
        return;
    if (input_)
        input_->removeEventFilter(this);
    input_ = input;
    if (input_)
        input_->installEventFilter(this);
}

bool PageView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != input_)
        return QWebEngineView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return TakeFileDrop(event);
    case QEvent::InputMethodQuery: {
        // The page is never editable for the engine, yet people type into it: dead keys, compose sequences,
        // input methods and emoji pickers of the desktop must stay on.
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        // The widget answers first so the other queries keep the engine's values, and only
        // ImEnabled is forced on. Returning true stops the widget from answering again.
        static_cast<QObject*>(input_)->event(query);
        if (query->queries() & Qt::ImEnabled)
            query->setValue(Qt::ImEnabled, true);
        return true;
    }
    case QEvent::InputMethod: {
        // Nothing shows while composing; the committed text is typed once.
        const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
        if (!commit.isEmpty())
            emit bridge_->textCommitted(commit);
        // Consuming the event keeps the engine from putting the text into the page itself; the
        // program types it through textCommitted.
        return true;
    }
    default:
        // Every other event on the proxy goes on to the engine as usual.
        return false;
    }
}

void PageView::ShowPage(const QString& path, const QByteArray& html) {
    // expected is set before load, so acceptNavigationRequest accepts exactly this address.
    page_->expected = scheme_->SetPage(path, html);
    page_->load(page_->expected);
}

void PageView::PreparePicture(const QString& path) {
    scheme_->Prepare(path);
}

void PageView::ApplyChanges(const QString& changesJson) {
    emit bridge_->changesReady(changesJson);
}

void PageView::Select(const ViewPoint& anchor, const ViewPoint& focus) {
    bridge_->RequestSelect(ToVariantList(anchor.path), anchor.offset, ToVariantList(focus.path),
                           focus.offset);
}

int PageView::RequestCaretRect(const ViewPoint& point) {
    // The post-increment gives ids 0, 1, 2, …, which callers match against caretRectAnswered.
    const int id = nextRequest_++;
    emit bridge_->caretRectRequested(id, ToVariantList(point.path), point.offset);
    return id;
}

void PageView::dragEnterEvent(QDragEnterEvent* event) {
    if (!TakeFileDrop(event))
        QWebEngineView::dragEnterEvent(event);
}

void PageView::dragMoveEvent(QDragMoveEvent* event) {
    if (!TakeFileDrop(event))
        QWebEngineView::dragMoveEvent(event);
}

void PageView::dropEvent(QDropEvent* event) {
    if (!TakeFileDrop(event))
        QWebEngineView::dropEvent(event);
}

bool PageView::TakeFileDrop(QEvent* event) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList paths = LocalFiles(drop->mimeData());
    if (paths.isEmpty())
        return false;
    // The copy action leaves the dragged files where they are. Enter and move are accepted so the
    // cursor shows a drop is allowed, and only Drop emits.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (event->type() == QEvent::Drop)
        emit filesDropped(paths, drop->position().toPoint());
    return true;
}
