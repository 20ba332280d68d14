/*
 * Keeps the body's defaults (face, size, text and link colour, background colour) as fields, and
 * moves them between those fields and the page's BODY. Apply writes the fields onto a page; Take
 * and Read copy the page's values into them. Each setter opens a history step, stores its field
 * and writes the page. The fields start from the settings, with the link colour fixed and the
 * background white.
 */
#include "PageDefaults.h"

#include "Document.h"
#include "EditedPage.h"
#include "FontSizes.h"
#include "PageBody.h"
#include "QtText.h"
#include "SettingsStore.h"
#include "TableOps.h"

using namespace pls::page;

// A missing setting falls back to the literal given here. The link colour does not come from the
// settings at all.
PageDefaults::PageDefaults(EditedPage& page, const SettingsStore& settings)
    : page_(page), bodyFontName_(settings.read(SettingsStore::kSettings, "BFace", "Arial, Helvetica")),
      bodyFontSize_(settings.read(SettingsStore::kSettings, "BSz", "3")),
      bodyFontColor_(settings.read(SettingsStore::kSettings, "BCol", "#000000")), linkColor_("#0000FF") {}

void PageDefaults::Apply() {
    Document& document = page_.Page();
    PageBody body(document);
    body.setAttribute(BodyAttribute::TextColour, ToStdString(bodyFontColor_));
    body.setAttribute(BodyAttribute::LinkColour, ToStdString(linkColor_));
    body.setAttribute(BodyAttribute::ActiveLinkColour, ToStdString(linkColor_));
    // The size is kept as the HTML size number and is turned into a CSS size only when it is
    // written.
    body.setStyle(BodyStyle::FontSize, cssFontSize(ToStdString(bodyFontSize_)));
    body.setStyle(BodyStyle::FontFamily, ToStdString(bodyFontName_));
    // bgColor_ holds whatever Read or SetBGColor last stored, else its initial #FFFFFF.
    document.setBackgroundColor(ToStdString(bgColor_));
}

void PageDefaults::Read() {
    Document& document = page_.Page();
    const PageBody body(document);
    bodyFontColor_ = ToQString(body.attribute(BodyAttribute::TextColour));
    linkColor_ = ToQString(body.attribute(BodyAttribute::LinkColour));
    bodyFontName_ = ToQString(body.style(BodyStyle::FontFamily));
    bodyFontSize_ = ToQString(htmlFontSize(body.style(BodyStyle::FontSize)));
    // An empty background colour on the page keeps the field as it was, rather than blanking it.
    if (const std::string colour = document.backgroundColor(); !colour.empty())
        bgColor_ = ToQString(colour);
}

void PageDefaults::Take() {
    const PageBody body(page_.Page());
    // Each setter call opens its own history step and writes the value back. SetLinkColor also
    // sets the visited link colour to match.
    SetBodyFontColor(ToQString(body.attribute(BodyAttribute::TextColour)));
    SetLinkColor(ToQString(body.attribute(BodyAttribute::LinkColour)));
    SetBodyFontName(ToQString(body.style(BodyStyle::FontFamily)));
    // Read, never written back: a page keeps the size it was saved with, whatever number names it now.
    bodyFontSize_ = ToQString(htmlFontSize(body.style(BodyStyle::FontSize)));
}

QString PageDefaults::Title() const {
    return page_.Loaded() ? ToQString(page_.Page().title()) : QString();
}

// The step is opened even when no page is loaded; nothing is written then.
void PageDefaults::SetTitle(const QString& title) {
    const StepScope step(page_.History());
    if (page_.Loaded())
        page_.Page().setTitle(ToStdString(title));
}

void PageDefaults::SetBGColor(const QString& color) {
    const StepScope step(page_.History());
    if (!page_.Loaded())
        return;
    bgColor_ = color;
    page_.Page().setBackgroundColor(ToStdString(color));
}

QString PageDefaults::BackPic() const {
    return page_.Loaded() ? ToQString(PageBody(page_.Page()).attribute(BodyAttribute::Background))
                          : QString();
}

void PageDefaults::SetBackPic(const QString& picture) {
    const StepScope step(page_.History());
    if (page_.Loaded())
        PageBody(page_.Page()).setAttribute(BodyAttribute::Background, ToStdString(picture));
}

void PageDefaults::SetBodyFontName(const QString& face) {
    const StepScope step(page_.History());
    if (!page_.Loaded())
        return;
    bodyFontName_ = face;
    PageBody(page_.Page()).setStyle(BodyStyle::FontFamily, ToStdString(face));
}

void PageDefaults::SetBodyFontSize(const QString& size) {
    const StepScope step(page_.History());
    if (!page_.Loaded())
        return;
    bodyFontSize_ = size;
    PageBody(page_.Page()).setStyle(BodyStyle::FontSize, cssFontSize(ToStdString(size)));
}

void PageDefaults::SetBodyFontColor(const QString& color) {
    const StepScope step(page_.History());
    // Unlike the other setters, this one stores the field even with no page loaded, so a later
    // Apply puts this colour on the next page.
    bodyFontColor_ = color;
    if (page_.Loaded())
        PageBody(page_.Page()).setAttribute(BodyAttribute::TextColour, ToStdString(color));
}

void PageDefaults::SetLinkColor(const QString& color) {
    const StepScope step(page_.History());
    if (!page_.Loaded())
        return;
    linkColor_ = color;
    PageBody body(page_.Page());
    body.setAttribute(BodyAttribute::LinkColour, ToStdString(color));
    body.setAttribute(BodyAttribute::ActiveLinkColour, ToStdString(color));
    // A visited link in the browser's own purple would be unreadable on many backgrounds.
    body.setAttribute(BodyAttribute::VisitedLinkColour, ToStdString(color));
}

BodyFont PageDefaults::CellFont() const {
    // Built from the fields, not from the page, so it matches the page only as of the last Apply,
    // Take, Read or setter call.
    return {ToStdString(bodyFontName_), ToStdString(bodyFontSize_), ToStdString(bodyFontColor_)};
}
