#pragma once

#include "ToolContext.h"
#include "ToolHost.h"

#include <QSize>
#include <QWidget>
#include <array>
#include <functional>

class PagePropertiesPanel;
class PageSourcePanel;
class PicturePanel;
class PictureSizePanel;
class TablePanel;

// The tool window: a small modeless window owned by the main window that shows one of four panels at a time,
// always at the same place over the bottom of the main window. Panel modes: 0 the picture panel, 1 the page
// source, 2 the page properties, 3 and 4 the table panel to create or edit a table, 5 a picture's size.
class FTools : public QWidget, public ToolHost {
    Q_OBJECT

public:
    FTools(QWidget* mainWindow, WBUC& surface, Dialogs& dialogs, AppState& state, ModPics& pics,
           PictureWindow& picture);

    // Client size of each panel mode, in pixels.
    static QSize PanelSize(int mode);

    void ShowToolPanel(int mode, const QString& text) override;
    void ShowPageProperties();
    // The current page's HTML into the source panel, shown.
    void ShowPageSource();
    void InsertPictureFromFile(QWidget* owner, int reservedHeight);
    // To the bottom of the window order, and hidden.
    void HideTools() override;

    void Guarded(const std::function<void()>& command) override;
    QWidget* Window() override { return this; }

    PicturePanel& Picture() const { return *picturePanel_; }
    PictureSizePanel& PictureSize() const { return *sizePanel_; }
    PageSourcePanel& Source() const { return *sourcePanel_; }
    PagePropertiesPanel& Properties() const { return *propertiesPanel_; }
    TablePanel& Table() const { return *tablePanel_; }

private:
    std::array<QWidget*, 5> Frames() const;

    QWidget* mainWindow_;
    WBUC& surface_;
    bool busy_ = false;
    PicturePanel* picturePanel_;
    PageSourcePanel* sourcePanel_;
    PagePropertiesPanel* propertiesPanel_;
    TablePanel* tablePanel_;
    PictureSizePanel* sizePanel_;
};
