/*
 * Turns the page bridge's pointer reports into editing state and signals. The constructor connects
 * the bridge's press, release, click, double-click and hover signals, and the view's file drops,
 * to the private handlers. A press with button 0 clears the selection state, and a release with
 * button 2 marks the right-clicked element and word. Clicks and double-clicks go through the
 * MouseSelection member, and a drop first asks the binding for a report at the drop point. Each
 * handler first checks that the binding is ready; clicks and drops also need a loaded page.
 */
#include "PointerInput.h"

#include "EditedPage.h"
#include "KeyboardInput.h"
#include "PagePictures.h"
#include "PageSpelling.h"
#include "PageView.h"
#include "ViewBinding.h"

using namespace pls::page;

PointerInput::PointerInput(EditedPage& page, ViewBinding& binding, PageView& view, PageSpelling& spelling,
                           PagePictures& pictures, KeyboardInput& keys)
    : page_(page), binding_(binding), spelling_(spelling), pictures_(pictures), keys_(keys),
      mouse_(page.Edit(), binding) {
    PageBridge& bridge = view.Bridge();
    connect(&bridge, &PageBridge::mousePressed, this, &PointerInput::OnMousePressed);
    connect(&bridge, &PageBridge::mouseReleased, this, &PointerInput::OnMouseReleased);
    connect(&bridge, &PageBridge::clicked, this, &PointerInput::OnClicked);
    connect(&bridge, &PageBridge::doubleClicked, this, &PointerInput::OnDoubleClicked);
    connect(&bridge, &PageBridge::hovered, this, &PointerInput::OnHovered);
    connect(&view, &PageView::filesDropped, this, &PointerInput::OnFilesDropped);
}

// Clicks, double-clicks and drops need both a ready binding and a loaded page, while presses,
// releases and hovers check only the binding.
bool PointerInput::TakesClicks() const {
    return binding_.Ready() && page_.Loaded();
}

void PointerInput::OnMousePressed(const PointerReport& report) {
    if (!binding_.Ready() || report.button != 0)
        return;
    // The caret-after-typing note, the edit selection and the right-click mark are all dropped, so
    // none of them outlives the press.
    spelling_.CaretAfterTyping(nullptr);
    page_.Edit().ClearSelectionState();
    page_.SetRightClicked(nullptr);
}

void PointerInput::OnMouseReleased(const PointerReport& report) {
    // Without a hook on the browser's window, the release is the one place that sees a right-click.
    if (binding_.Ready() && report.button == 2) {
        // The element mark and the word are both set before RightClick is emitted, so handlers of
        // the signal see them.
        page_.SetRightClicked(mouse_.ElementAt(report.target));
        spelling_.TakeWordAt(report.caret);
        emit RightClick();
    }
}

void PointerInput::OnClicked(const PointerReport& report) {
    if (!TakesClicks())
        return;
    // A click places the caret afresh, so the column the keyboard input keeps is forgotten first.
    keys_.ForgetColumn();
    const MouseSelection::Click click = mouse_.OnClick(report);
    // A height of zero or less leaves the page's caret height as it was.
    if (click.height > 0)
        page_.SetCaretHeight(click.height);
    pictures_.Follow();
    emit Click(click.tag, report.position.x(), report.position.y(), click.left, click.top);
}

void PointerInput::OnDoubleClicked(const PointerReport& report) {
    if (!TakesClicks())
        return;
    // Without a tag no DoubleClick is emitted, but pictures still follow the new selection.
    const std::optional<QString> tag = mouse_.OnDoubleClick(report);
    pictures_.Follow();
    if (tag)
        emit DoubleClick(*tag);
}

void PointerInput::OnHovered(const QString& tag, const QList<int>& path) {
    if (!binding_.Ready())
        return;
    // hovered_ takes whatever ElementAt gives for the path, which may be null.
    hovered_.reset(mouse_.ElementAt(path));
    emit ElementHover(tag);
}

void PointerInput::OnFilesDropped(const QStringList& paths, const QPoint& position) {
    if (!TakesClicks())
        return;
    // The answer comes through the callback, which checks Loaded again before it acts, because the
    // page may no longer be loaded by then.
    binding_.AskPoint(position, [this, paths](const std::optional<PointerReport>& report) {
        if (!report || !page_.Loaded())
            return;
        // Typing is broken off and the selection cleared before the click at the drop point sets
        // the current element, so PicturesDropped reports paths that will be placed there.
        page_.Typing().Break();
        page_.Edit().ClearSelectionState();
        mouse_.OnClick(*report);
        pictures_.Follow();
        emit PicturesDropped(paths);
    });
}
