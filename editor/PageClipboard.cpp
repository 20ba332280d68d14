/*
 * Connects the page's own text and element clipboards, which live in the edit state, with the
 * desktop's clipboard. Cut and Copy run the page's operations, then Publish puts what they took
 * there as text and HTML, tagged with a private format. PasteNewest uses that tag to tell whether
 * another program copied since. Any paste from the desktop first checks for a picture without
 * text, which goes out through PicturePasted instead.
 */
#include "PageClipboard.h"

#include "EditedPage.h"
#include "ElementOps.h"
#include "QtText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// Marks what the page put on the desktop's clipboard, so that a later copy elsewhere is known as newer.
const QString kOwnClipboardFormat = QStringLiteral("application/x-pageloft-studio-clip");

} // namespace

QString PageClipboard::TextClip() const {
    return ToQString(page_.Edit().textClip);
}

QString PageClipboard::TagClip() const {
    return ToQString(page_.Edit().tagClip);
}

bool PageClipboard::HasTextClip() const {
    return !page_.Edit().textClip.empty();
}

bool PageClipboard::HasTagClip() const {
    return !page_.Edit().tagClip.empty();
}

void PageClipboard::Cut() {
    // This is read before the cut runs, so Publish follows whether the selection the cut acted on
    // had anything in it.
    const bool taken = IfSelection(page_.Edit()) != Selected::Nothing;
    page_.Edited([&] { ::Cut(page_.Edit()); });
    Publish(taken);
}

void PageClipboard::Copy() {
    const bool taken = IfSelection(page_.Edit()) != Selected::Nothing;
    ::Copy(page_.Edit());
    Publish(taken);
}

void PageClipboard::Publish(bool taken) {
    if (!taken)
        return;
    const EditState& edit = page_.Edit();
    // setMimeData passes ownership of data to the clipboard.
    auto* data = new QMimeData;
    data->setText(ToQString(edit.clipText));
    // The HTML is the element clip when an element was copied last, else the text clip. The plain
    // text is always clipText.
    data->setHtml(ToQString(edit.lastCopiedElement ? edit.tagClip : edit.textClip));
    data->setData(kOwnClipboardFormat, {});
    QGuiApplication::clipboard()->setMimeData(data);
}

bool PageClipboard::PastedPicture() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!page_.Loaded() || !data || !data->hasImage() || data->hasText())
        return false;
    emit PicturePasted(qvariant_cast<QImage>(data->imageData()));
    return true;
}

void PageClipboard::PasteNewest() {
    if (PastedPicture())
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Another program's copy replaced the page's own marked one: that is the newer.
    const bool system = data && data->hasText() && !data->hasFormat(kOwnClipboardFormat);
    // Example: copy in the page, then in a text editor. The marker is gone, so the desktop's text
    // is pasted. When both own clips are empty, the desktop is the only source.
    if (system || (!HasTextClip() && !HasTagClip()))
        Paste(PasteFrom::SystemClipboard);
    else
        Paste(page_.Edit().lastCopiedElement ? PasteFrom::TagClip : PasteFrom::TextClip);
}

void PageClipboard::Paste(PasteFrom from) {
    if (from == PasteFrom::SystemClipboard && PastedPicture())
        return;
    const QString clipboard =
        from == PasteFrom::SystemClipboard ? QGuiApplication::clipboard()->text() : QString();
    page_.Edited([&] { ::Paste(page_.Edit(), from, ToStdString(clipboard)); });
    // A paste from the tag clip, and a paste that leaves no text range, skip the caret report.
    if (from != PasteFrom::TagClip && page_.Edit().currentTextRange)
        page_.ReportCaretMoved();
}
