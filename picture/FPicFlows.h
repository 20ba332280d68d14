#pragma once

#include "CropDrag.h"
#include "ModPics.h"
#include "PictureWindow.h"

#include <QString>
#include <functional>
#include <optional>

class Dialogs;
class QWidget;

// What the picture editor toolbar shows besides its buttons: the read-only figures and the crop size.
struct PicToolbarTexts {
    QString tWd, tHt, tSz, tKVz, LabCropSize;
    QString LabZoom; // the zoom the picture is shown at, "33%"; "" without a picture
};

enum class CloseEditor { No, Yes };

// The flows of the picture editor toolbar `FPic`, without the window: each button's checks, messages and
// picture operations, and the crop rectangle dragged on the picture. A click while a flow of the toolbar runs
// (`ToolbarBusy`) is ignored.
class FPicFlows {
public:
    // `owner` owns the file dialogs; `reservedHeight` is the toolbar frame's height, in pixels, kept free
    // below the picture window.
    FPicFlows(ModPics& pics, PictureWindow& picture, Dialogs& dialogs, QWidget* owner,
              std::function<int()> reservedHeight);

    const PicToolbarTexts& Texts() const { return texts_; }
    bool ToolbarBusy() const { return toolbarBusy_; }

    // The main window opens the editor: no undo copy and no compressed picture are left from before.
    void PrepareOpen();

    void GetPic();
    void SaveJPG();
    void Crop();
    void Resize(const QString& percentText);
    void Compress(const QString& qualityText);
    void Undo();
    void Turn(PictureTurn turn);
    // 100% or Fit: the picture window shows the picture at that zoom.
    void Zoom(PictureWindow::Zoom zoom);
    // Hides the picture and empties the four figures; the undo copy stays.
    void CloseIm();
    // Hides the picture window; closing the editor also deletes the working files.
    void ClosePicture(CloseEditor closeEditor);

    // The mouse on the picture; each gives the outline to show (none: none).
    std::optional<QRect> PicMouseDown(QPointF at);
    // None: leave the outline as it is.
    std::optional<std::optional<QRect>> PicMouseMove(QPointF at);
    std::optional<QRect> PicMouseUp(QPointF at);

private:
    void Flow(const std::function<void()>& steps);
    bool PictureShown();
    void Tell(int textId);
    void Show(int width, int height);
    // After a change of the picture: its figures; the crop rectangle is gone with the picture it was on.
    void Changed(const ModPics::Figures& figures);
    void KeepInSight();

    ModPics& pics_;
    PictureWindow& picture_;
    Dialogs& dialogs_;
    QWidget* owner_;
    std::function<int()> reservedHeight_;
    CropDrag drag_;
    PicToolbarTexts texts_;
    bool toolbarBusy_ = false;
};
