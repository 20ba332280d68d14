#pragma once

#include "FPicFlows.h"

#include <QWidget>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class fBitmap;

// The picture editor "Pageloft Picture Editor": a maximized window whose toolbar frame `FrPicEdit` sits at
// the bottom centre, working on the picture shown in the picture window `fBitmap` above it. The buttons run
// the flows of FPicFlows; the close box closes the editor as its Close button does.
class FPic : public QWidget {
    Q_OBJECT

public:
    FPic(QWidget* owner, ModPics& pics, fBitmap& picture, Dialogs& dialogs, std::function<void()> openHelp);

    // The main window's command: shown maximized, without an undo copy or compressed picture from before.
    void OpenEditor();
    FPicFlows& Flows() { return flows_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QFrame* BuildToolbar();
    QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QString& tooltip,
                        const std::function<void()>& flow);
    void ShowTexts();
    void ClosePicEdit();

    fBitmap& picture_;
    FPicFlows flows_;
    std::function<void()> openHelp_;
    QFrame* frPicEdit_ = nullptr;
    QLineEdit* tWd_ = nullptr;
    QLineEdit* tHt_ = nullptr;
    QLineEdit* tSz_ = nullptr;
    QLineEdit* tKVz_ = nullptr;
    QLineEdit* tPercSize_ = nullptr;
    QLineEdit* tPercComp_ = nullptr;
    QLabel* labCropSize_ = nullptr;
    QLabel* labZoom_ = nullptr;
};
