/*
 * Turns the maps and lists that the page's script sends into typed reports and emits them as
 * program signals. Paths become QList<int> and points become ViewPoint, with an offset of -1 when
 * the page gave none. selects_ counts the selections the program has asked for since the page was
 * ready, so that selectionChanged can drop reports made before the latest request.
 */
#include "PageBridge.h"

namespace {

// An entry that is not a number becomes 0 through toInt.
QList<int> ToPath(const QVariantList& list) {
    QList<int> path;
    path.reserve(list.size());
    for (const QVariant& index : list)
        path << index.toInt();
    return path;
}

// Missing keys leave the defaults: button 0 (left), an empty path, a caret offset of -1 and no
// caret box.
PointerReport ToReport(const QVariantMap& event) {
    PointerReport report;
    report.target = ToPath(event.value("target").toList());
    report.tag = event.value("tag").toString();
    report.position = QPoint(event.value("x").toInt(), event.value("y").toInt());
    report.button = event.value("button").toInt();
    const QVariantMap point = event.value("point").toMap();
    report.caret = PageBridge::ToViewPoint(point);
    report.caretBox = PageBridge::ToCaretBox(point.value("rect"));
    const QVariantMap selection = event.value("selection").toMap();
    // An empty or absent selection map means no selection came with the event.
    if (!selection.isEmpty())
        report.selection = ViewSelection{PageBridge::ToViewPoint(selection.value("anchor").toMap()),
                                         PageBridge::ToViewPoint(selection.value("focus").toMap())};
    return report;
}

} // namespace

// A negative x means the page could not place the caret. E.g. {x: 10, y: 20, height: 16} gives
// QRect(10, 20, 1, 16), a caret one pixel wide.
std::optional<QRect> PageBridge::ToCaretBox(const QVariant& rect) {
    const QVariantMap box = rect.toMap();
    if (box.isEmpty() || box.value("x").toInt() < 0)
        return std::nullopt;
    return QRect(box.value("x").toInt(), box.value("y").toInt(), 1, box.value("height").toInt());
}

ViewPoint PageBridge::ToViewPoint(const QVariantMap& point) {
    if (point.isEmpty())
        return {};
    return {ToPath(point.value("path").toList()), point.value("offset").toInt()};
}

void PageBridge::RequestSelect(const QVariantList& anchorPath, int anchorOffset,
                               const QVariantList& focusPath, int focusOffset) {
    // The pre-increment means the first request carries 1, so the number sent always equals the
    // count asked for so far.
    emit selectRequested(++selects_, anchorPath, anchorOffset, focusPath, focusOffset);
}

void PageBridge::ready() {
    // A new page starts counting again, so its reports are compared against 0.
    selects_ = 0;
    emit pageReady();
}

void PageBridge::mouseDown(const QVariantMap& event) {
    emit mousePressed(ToReport(event));
}

void PageBridge::mouseUp(const QVariantMap& event) {
    emit mouseReleased(ToReport(event));
}

void PageBridge::click(const QVariantMap& event) {
    emit clicked(ToReport(event));
}

void PageBridge::doubleClick(const QVariantMap& event) {
    emit doubleClicked(ToReport(event));
}

void PageBridge::hover(const QString& tag, const QVariantList& path) {
    emit hovered(tag, ToPath(path));
}

void PageBridge::keyDown(const QVariantMap& key) {
    const QString chord = key.value("chord").toString();
    // "ctrl" maps to Ctrl, an empty chord to None, and any other text to Other.
    KeyReport report{key.value("keyCode").toInt(), key.value("shift").toBool(),
                     chord == "ctrl"   ? Chord::Ctrl
                     : chord.isEmpty() ? Chord::None
                                       : Chord::Other,
                     key.value("text").toString(), std::nullopt};
    const QVariantMap echo = key.value("echo").toMap();
    if (!echo.isEmpty())
        report.echo = Echo{echo.value("id").toInt(), ToViewPoint(echo), echo.value("applied").toInt(),
                           ToCaretBox(echo.value("rect"))};
    emit keyPressed(report);
}

void PageBridge::selectionChanged(int selects, const QVariantList& anchorPath, int anchorOffset,
                                  const QVariantList& focusPath, int focusOffset) {
    // A report that crossed the program's newer selection on its way would undo it.
    if (selects < selects_)
        return;
    // E.g. after the program's third request selects_ is 3: a report carrying 2 is dropped, while
    // one carrying 3 is passed on.
    emit selectionReported({ToPath(anchorPath), anchorOffset}, {ToPath(focusPath), focusOffset});
}

void PageBridge::caretRect(int requestId, const QVariantMap& rect) {
    emit caretRectAnswered(requestId, ToCaretBox(rect));
}

void PageBridge::caretStep(int requestId, const QVariantMap& point) {
    // A point without "column" reports -1.
    emit caretStepAnswered(requestId, ToViewPoint(point), point.value("column", -1).toInt());
}

void PageBridge::pictureBox(const QVariantMap& box) {
    if (box.isEmpty()) {
        emit pictureBoxReported(std::nullopt);
        return;
    }
    emit pictureBoxReported(QRect(box.value("x").toInt(), box.value("y").toInt(), box.value("width").toInt(),
                                  box.value("height").toInt()));
}

void PageBridge::pointReport(int requestId, const QVariantMap& event) {
    emit pointAnswered(requestId, ToReport(event));
}

void PageBridge::markBoxes(const QVariantList& boxes) {
    QList<QRect> rects;
    rects.reserve(boxes.size());
    for (const QVariant& box : boxes) {
        const QVariantList sides = box.toList();
        // An entry without exactly four sides is skipped rather than reported as a partial
        // rectangle.
        if (sides.size() == 4)
            rects << QRect(sides[0].toInt(), sides[1].toInt(), sides[2].toInt(), sides[3].toInt());
    }
    emit markBoxesReported(rects);
}
