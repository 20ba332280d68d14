/*
 * Applies a preset background picture with background, text and link colours to every page of the
 * project, and gives the menu items icons cut from the theme pictures. Apply first checks that the
 * sample picture exists and copies it into the project folder. It then makes each other page the
 * shown page in turn and themes it. Last it returns to the page first shown and themes that one.
 * Each page's change is one undo step. The Hearts theme adds a heart picture element, while every
 * other Theme and every Stationery removes one.
 */
#include "Themes.h"

#include "AppState.h"
#include "ColorText.h"
#include "Dialogs.h"
#include "Document.h"
#include "EditHistory.h"
#include "Element.h"
#include "MainMenus.h"
#include "ModFileOps.h"
#include "NumberedTexts.h"
#include "ProjectWorkspace.h"
#include "Swatch.h"
#include "ThemeTable.h"
#include "WBUC.h"

#include <QAction>
#include <QImage>
#include <QPixmap>

namespace {

// Index of the "Hearts" row in kThemeRows; only the Theme kind checks it.
constexpr int kHearts = 1;
constexpr const char* kHeartPicture = "hearttop.gif";
// The id that RemoveHeartPicture looks for to find the hearts again.
constexpr const char* kHeartId = "heartpic";
constexpr int kMenuIconSize = 16;

// Expects 0 <= index < kCount; Apply checks this before any call, and SetThemeMenuBitmaps only
// loops within that range.
const ThemeRow& RowOf(Themes::Kind kind, int index) {
    return kind == Themes::Kind::Theme ? kThemeRows[index] : kStationeryRows[index];
}

pls::page::Element* FirstHeartPicture(const pls::page::Document& document) {
    // Returns the first heart in document order, or null when the page has none.
    for (pls::page::Element* element : document.allElements())
        if (element->attributeOrEmpty("id") == kHeartId)
            return element;
    return nullptr;
}

} // namespace

Themes::Themes(const AppState& state, ProjectWorkspace& workspace, WBUC& page, Dialogs& dialogs,
               Swatch& bodyColorSwatch)
    : state_(state), workspace_(workspace), page_(page), dialogs_(dialogs),
      bodyColorSwatch_(bodyColorSwatch) {}

QString Themes::SamplesFolder() const {
    return state_.ShareFolder + "/samples/";
}

void Themes::CopyIntoProject(const QString& picture) const {
    const QString target = state_.ProjectFolder + "/" + picture;
    if (!FileExists(target))
        CopyFileOver(SamplesFolder() + picture, target);
}

void Themes::Apply(Kind kind, int index) {
    // For example, -1 or 7 returns without a message or any change.
    if (index < 0 || index >= kCount)
        return;
    const ThemeRow& row = RowOf(kind, index);
    const QString picture = row.picture;
    // With the sample picture missing, the project is left untouched and the message names the
    // picture.
    if (!FileExists(SamplesFolder() + picture)) {
        dialogs_.MessageBox(QString::fromUtf8(NumberedText(141)) + picture +
                                QString::fromUtf8(NumberedText(142)),
                            MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    CopyIntoProject(picture);
    // Page numbers start at 1; the shown page is skipped here and themed last.
    const int shown = state_.CurrentPageNumber;
    const int pages = workspace_.CountPages().count;
    for (int page = 1; page <= pages; ++page) {
        if (page == shown)
            continue;
        workspace_.SwitchPage(page);
        // A page that could not be written keeps the editor: the theme stops there.
        if (state_.CurrentPageNumber != page)
            return;
        ApplyToShownPage(kind, index, row);
    }
    // For example, with three pages and page 2 shown, pages 1 and 3 are themed, then page 2 is
    // shown again and themed; if switching back fails, page 2 stays unthemed.
    if (state_.CurrentPageNumber != shown)
        workspace_.SwitchPage(shown);
    if (state_.CurrentPageNumber == shown)
        ApplyToShownPage(kind, index, row);
}

void Themes::ApplyToShownPage(Kind kind, int index, const ThemeRow& row) {
    // The theme's whole effect on a page is one step to undo.
    const auto step = page_.OneStep();
    // Stationery clears any hearts inside the same undo step as its colours.
    if (kind == Kind::Stationery)
        RemoveHeartPicture();
    page_.SetBGColor(row.backColor);
    page_.SetBackPic(row.picture);
    page_.SetBodyFontColor(row.textColor);
    page_.SetLinkColor(row.linkColor);
    // The body colour swatch follows the new text colour.
    bodyColorSwatch_.SetColor(HexToColor(row.textColor));
    if (kind == Kind::Stationery)
        return;
    // Only reached for Kind::Theme, since Stationery has returned above.
    if (index == kHearts)
        AddHeartPicture();
    else
        RemoveHeartPicture();
}

void Themes::AddHeartPicture() {
    // Without its picture the theme is still complete, so nothing is said.
    if (!FileExists(SamplesFolder() + kHeartPicture))
        return;
    CopyIntoProject(kHeartPicture);
    // The heart element's markup is numbered text 143.
    page_.AddNewElement(QString::fromUtf8(NumberedText(143)));
}

// Looks for the next heart afresh after each deletion, so that hearts standing side by side all go.
void Themes::RemoveHeartPicture() {
    // The loop ends once the page has no document or no heart is left.
    while (const pls::page::Document* document = page_.WBDocument()) {
        pls::page::Element* heart = FirstHeartPicture(*document);
        if (!heart)
            return;
        page_.DeleteElement(heart);
    }
}

void Themes::SetThemeMenuBitmaps(const MainMenus& menus) const {
    for (Kind kind : {Kind::Theme, Kind::Stationery})
        for (int index = 0; index < kCount; ++index) {
            // A missing or unreadable picture leaves its menu item without an icon.
            const QImage picture(SamplesFolder() + RowOf(kind, index).picture);
            if (picture.isNull())
                continue;
            // The icon is the picture's top-left 32 by 32 corner scaled down to 16 by 16.
            const QImage piece =
                picture.copy(0, 0, kMenuIconSize * 2, kMenuIconSize * 2)
                    .scaled(kMenuIconSize, kMenuIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // For example, index 3 of the Theme kind names "mmtheme_3", Forest Green, and index 0
            // of Stationery names "mmthemeS_0", Parchment.
            const QString item = QString(kind == Kind::Theme ? "mmtheme_%1" : "mmthemeS_%1").arg(index);
            menus.Item(item)->setIcon(QIcon(QPixmap::fromImage(piece)));
        }
}
