#pragma once

#include <QImage>
#include <QObject>
#include <QString>

class EditedPage;
enum class PasteFrom;

// Cut, copy and paste in the page. The page keeps a text clipboard and an element clipboard of its own, and
// puts what it cuts or copies on the desktop's clipboard as well (as text, and as HTML), so that the newest
// copy, here or in another program, is what Ctrl+V pastes: one clipboard, as on every desktop.
class PageClipboard : public QObject {
    Q_OBJECT

public:
    explicit PageClipboard(EditedPage& page) : page_(page) {}

    QString TextClip() const;
    QString TagClip() const;
    bool HasTextClip() const;
    bool HasTagClip() const;

    void Cut();
    void Copy();
    // A paste from the system clipboard of a picture and no text raises PicturePasted instead.
    void Paste(PasteFrom from);
    // What was cut or copied last, here or in another program.
    void PasteNewest();

signals:
    // A paste found a picture on the clipboard, and no text.
    void PicturePasted(const QImage& picture);

private:
    // Puts the page's own clipboard on the desktop's when `taken` (something was cut or copied).
    void Publish(bool taken);
    // Emits PicturePasted and is true when the clipboard holds a picture and no text.
    bool PastedPicture();

    EditedPage& page_;
};
