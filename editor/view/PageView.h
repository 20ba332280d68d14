#pragma once

#include "PageBridge.h"

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWebEngineView>

class PageScheme;
class QWebChannel;
class QWebEngineProfile;

// The browser view that shows the current page. It never runs the page's own scripts, loads nothing but local
// files, follows no link and shows no menu of its own. Its script reports the user's input through `Bridge()`
// and applies the program's changes, so that what the user sees stays equal to the program's document.
class PageView : public QWebEngineView {
    Q_OBJECT

public:
    // What a process that shows pages does before its application object is made: the engine shares its
    // graphics contexts and the page scheme is registered.
    static void PrepareProcess();

    explicit PageView(QWidget* parent = nullptr);
    ~PageView() override;

    // Shows the page `html` as the page file `path`; `Bridge().pageReady` follows when the page is shown and
    // its script listens.
    void ShowPage(const QString& path, const QByteArray& html);

    // Starts readying a picture file that is about to go into the page, so that it shows at once when it
    // does.
    void PreparePicture(const QString& path);

    // Applies changes (a JSON array, in the order they happened) to the displayed page.
    void ApplyChanges(const QString& changesJson);
    void Select(const ViewPoint& anchor, const ViewPoint& focus);
    // Asks for the caret rectangle at a point; the answer comes as `Bridge().caretRectAnswered` with the id.
    int RequestCaretRect(const ViewPoint& point);

    PageBridge& Bridge() { return *bridge_; }

signals:
    // Files dragged from the file manager were dropped on the page at a point, in pixels relative to the
    // view.
    void filesDropped(const QStringList& paths, const QPoint& position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    class Page;
    class OfflineInterceptor;

    // Follows the engine's input widget, which it makes anew as it needs.
    void WatchInput();
    // Takes a drag or drop of files, which the engine would open as a page; false for anything else.
    bool TakeFileDrop(QEvent* event);

    QWebEngineProfile* profile_;
    OfflineInterceptor* interceptor_;
    PageScheme* scheme_;
    Page* page_;
    QWebChannel* channel_;
    PageBridge* bridge_;
    int nextRequest_ = 1;
    QPointer<QWidget> input_;
};
