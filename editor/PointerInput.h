#pragma once

#include "ElementRef.h"
#include "MouseSelection.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

class EditedPage;
class KeyboardInput;
class PageBridge;
class PagePictures;
class PageSpelling;
class PageView;
class ViewBinding;
struct PointerReport;

namespace pls::page {
class Element;
}

// The pointer on the page: presses, clicks and double-clicks set the selection state (see MouseSelection),
// a right-click marks the element and the word it was on, the pointer's element is followed, and files
// dropped on the page are placed where they were dropped. Positions are pixels relative to the view.
class PointerInput : public QObject {
    Q_OBJECT

public:
    PointerInput(EditedPage& page, ViewBinding& binding, PageView& view, PageSpelling& spelling,
                 PagePictures& pictures, KeyboardInput& keys);

    // The element under the pointer, as the last ElementHover told; null off the page.
    pls::page::Element* HoveredElement() const { return hovered_.get(); }

signals:
    void Click(const QString& tag, int x, int y, int left, int top);
    void RightClick();
    void DoubleClick(const QString& tag);
    // The pointer moved onto an element of the page (HoveredElement), or off the page with tag "".
    void ElementHover(const QString& tag);
    // Files were dropped on the page; the current element and text range stand where they were dropped.
    void PicturesDropped(const QStringList& paths);

private:
    void OnMousePressed(const PointerReport& report);
    void OnMouseReleased(const PointerReport& report);
    void OnClicked(const PointerReport& report);
    void OnDoubleClicked(const PointerReport& report);
    void OnHovered(const QString& tag, const QList<int>& path);
    void OnFilesDropped(const QStringList& paths, const QPoint& position);
    bool TakesClicks() const;

    EditedPage& page_;
    ViewBinding& binding_;
    PageSpelling& spelling_;
    PagePictures& pictures_;
    KeyboardInput& keys_;
    MouseSelection mouse_;
    pls::page::ElementRef hovered_;
};
