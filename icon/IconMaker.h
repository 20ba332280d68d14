#pragma once

#include "IconGeometry.h"
#include "IconPalette.h"
#include "IconPlanes.h"

#include <QImage>
#include <QString>
#include <Qt>

class Dialogs;
class QWidget;

// Asked before Save writes over an icon file that holds more than the editor keeps, after the file's name.
inline const QString kRicherIconQuestion = QStringLiteral(
    " holds several sizes or more colours than the icon editor keeps. Saving replaces it with this one "
    "32 x 32 icon of 16 colours. Replace it?");

// What the icon editor window shows and does, without the window: the icon's surfaces and their undo copies,
// the zoomed view with its preview line, the tool, pen width and colour, the current file, and the commands.
class IconMaker {
public:
    explicit IconMaker(Dialogs& dialogs);

    const IconPlanes& Planes() const { return planes_; }
    // The zoomed view: `Pic1` magnified seven times, with the preview line while a drag is in progress.
    const QImage& PicBig() const { return picBig_; }
    bool UndoEnabled() const { return undoEnabled_; }
    IconTool Tool() const { return tool_; }
    int LineWidth() const { return lineWidth_; }
    qint32 CurrentColour() const { return currentColour_; }
    const QString& CurrentFile() const { return currentFile_; }
    const QString& Caption() const { return caption_; }
    bool EditorBusy() const { return editorBusy_; }

    // Every opening of the editor starts with a blank icon, the line tool, width 1 and no current file.
    void ResetIconEditor();
    void ClearIcon();
    void SelectTool(IconTool tool) { tool_ = tool; }
    void SelectLineWidth(int width) { lineWidth_ = width; }
    void SelectColour(qint32 colour) { currentColour_ = colour; }

    // The mouse in the zoomed view, at pixels of the view.
    void Press(Qt::MouseButton button, QPoint pixel);
    void Drag(Qt::MouseButtons buttons, QPoint pixel);
    void Release(Qt::MouseButton button, QPoint pixel);

    void Undo();
    void Move(MoveDirection direction);
    void Open(QWidget* owner);
    // Save writes over the current file without a question, unless the file holds more than the editor
    // keeps; with none it is Save As.
    void Save(QWidget* owner);
    void SaveAs(QWidget* owner);
    // Pastes the clipboard's picture, if it holds one.
    void Paste();

private:
    void RedrawZoomedView();
    // Draws the preview line from the press point to `end` by inverting, so drawing it again removes it.
    void InvertPreview(QPoint end);
    void TakeUndoCopies();
    void ShowFile(const QString& path);
    bool WriteTo(const QString& path);

    Dialogs& dialogs_;
    IconPlanes planes_;
    IconPlanes undoPlanes_;
    QImage picBig_;
    QImage picBig2_;
    bool undoEnabled_ = false;
    IconTool tool_ = IconTool::Line;
    int lineWidth_ = 1;
    qint32 currentColour_ = TransparentColour;
    QString currentFile_;
    QString caption_;
    bool editorBusy_ = false;
    bool mouseIsDown_ = false;
    QPoint startCell_;
    QPoint startPix_;
    QPoint prevPix_{-1, -1};
};
