#pragma once

#include "IconMaker.h"

#include <QMainWindow>
#include <array>
#include <functional>

class IconView;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

// The icon editor window: the icon magnified seven times in `PicBig` and at real size in `Pic1`, the five
// shape tools, four pen widths, the move buttons, the palette and the transparent colour, undo and clear, and
// the File, Edit and Help menus. Made once and shown and hidden; its close box hides it.
class fIconMaker : public QMainWindow {
    Q_OBJECT

public:
    fIconMaker(Dialogs& dialogs, std::function<void()> openHelp, QWidget* owner = nullptr);

    // Starts afresh and shows the window: a blank icon, the line tool, width 1, no current file.
    void ShowEditor();
    void ResetIconEditor();
    const IconMaker& Maker() const { return maker_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildTools();
    QWidget* BuildView();
    QWidget* BuildColours();
    void BuildMenus();
    void SelectTool(int index);
    void SelectWidth(int index);
    void SetToolCursor();
    // Shows what the icon maker holds now.
    void Refresh();

    IconMaker maker_;
    std::function<void()> openHelp_;
    std::array<QToolButton*, 5> bOps_{};
    std::array<QRadioButton*, 4> OpW_{};
    std::array<QLabel*, 4> LabLine_{};
    std::array<QPushButton*, 4> bMoveIm_{};
    std::array<QLabel*, 16> PCols_{};
    IconView* PicBig_ = nullptr;
    QLabel* Pic1_ = nullptr;
    QLabel* PicColor_ = nullptr;
    QPushButton* bUndo_ = nullptr;
};
