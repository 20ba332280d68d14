/*
 * Ties the selected IMG element to the resize handles. The bridge's picture-box reports are passed
 * to the handles' Follow, and a resize from the handles writes WIDTH and HEIGHT onto the selected
 * picture. Follow hands the picture at hand to the binding's Watch, or hides the handles when
 * there is none.
 */
#include "PagePictures.h"

#include "EditedPage.h"
#include "Element.h"
#include "ElementOps.h"
#include "PictureFit.h"
#include "PictureHandles.h"
#include "QtText.h"
#include "ViewBinding.h"

using namespace pls::page;

PagePictures::PagePictures(EditedPage& page, ViewBinding& binding, PageBridge& bridge,
                           PictureHandles& handles, const SettingsStore& settings)
    : page_(page), binding_(binding), handles_(handles), settings_(settings) {
    connect(&bridge, &PageBridge::pictureBoxReported, &handles, &PictureHandles::Follow);
    connect(&handles, &PictureHandles::resized, this, [this](const QSize& size) {
        // A resize with no picture selected is dropped.
        if (Element* picture = SelectedPicture())
            SetPictureSize(*picture, size);
    });
}

void PagePictures::InsertPicture(const QString& html, Placement placement) {
    page_.Edited([&] {
        if (placement == Placement::AtCaret)
            ::InsertAtCaret(page_.Edit(), ToStdString(html));
        else
            ::InsertElementHTML(page_.Edit(), ToStdString(html));
    });
}

int PagePictures::PictureFitWidth() const {
    return FitWidth(settings_);
}

Element* PagePictures::SelectedPicture() const {
    const EditState& edit = page_.Edit();
    // The selected element is checked before the current one, and the first that is an IMG is
    // returned.
    for (Element* element : {edit.selectedElement.get(), edit.currentElement.get()}) {
        if (element && element->hasTag("IMG"))
            return element;
    }
    return nullptr;
}

Element* PagePictures::PictureAtHand() const {
    if (Element* clicked = page_.RightClicked(); clicked && clicked->hasTag("IMG"))
        return clicked;
    return SelectedPicture();
}

void PagePictures::SetPictureSize(Element& picture, const QSize& size) {
    const StepScope step(page_.History());
    // Example: a 120 by 80 size gives width="120" and height="80".
    picture.setAttribute("width", std::to_string(size.width()));
    picture.setAttribute("height", std::to_string(size.height()));
}

void PagePictures::Follow() {
    Element* picture = SelectedPicture();
    // Watch is called with null too when no picture is selected.
    binding_.Watch(picture);
    if (!picture)
        HideHandles();
}

void PagePictures::HideHandles() {
    handles_.Follow(std::nullopt);
}
