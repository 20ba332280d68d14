#pragma once

#include <QObject>
#include <QString>

class EditedPage;
class PageBridge;
class PictureHandles;
class SettingsStore;
class ViewBinding;
enum class Placement;

namespace pls::page {
class Element;
}

// The pictures on the page: which one is at hand, the handles that follow the selected one and give it a new
// size, and putting new ones in.
class PagePictures : public QObject {
    Q_OBJECT

public:
    PagePictures(EditedPage& page, ViewBinding& binding, PageBridge& bridge, PictureHandles& handles,
                 const SettingsStore& settings);

    // A picture's IMG element, placed where the current element says or at the caret, as one step.
    void InsertPicture(const QString& html, Placement placement);
    // The widest a new picture shows, in pixels (a setting).
    int PictureFitWidth() const;
    // The picture that is clicked or selected, whose handles show; null when there is none.
    pls::page::Element* SelectedPicture() const;
    // The picture a right-click was on, else the selected one; null when there is none.
    pls::page::Element* PictureAtHand() const;
    // Gives the picture the size as its WIDTH and HEIGHT, as one step.
    void SetPictureSize(pls::page::Element& picture, const QSize& size);
    // Shows the handles on the picture that is clicked or selected, or none.
    void Follow();
    void HideHandles();
    PictureHandles& Handles() const { return handles_; }

private:
    EditedPage& page_;
    ViewBinding& binding_;
    PictureHandles& handles_;
    const SettingsStore& settings_;
};
