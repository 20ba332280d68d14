/*
 * Passes the editor's selection commands to the free functions over the page's edit state,
 * converting QString to and from std::string. Most changes run inside page_.Edited, which wraps
 * the call and, for MoveElementOneElement, returns its result. AddNewElement and
 * MoveElementOneSpace instead hold a StepScope on the page history while the call runs.
 * IfSelection, CurFontProps and SelText only read the edit state and do not go through Edited.
 */
#include "SelectionCommands.h"

#include "Document.h"
#include "EditedPage.h"
#include "ElementOps.h"
#include "FormatCommand.h"
#include "QtText.h"
#include "Selection.h"
#include "SelectionFormat.h"
#include "TextRange.h"

using namespace pls::page;

Selected SelectionCommands::IfSelection() const {
    // The leading :: picks the global free function rather than this member of the same name.
    return ::IfSelection(page_.Edit());
}

void SelectionCommands::SetSelColor(const QString& color) {
    page_.Edited([&] { FormatSelection(page_.Edit(), FormatCommand::ForeColor, ToStdString(color)); });
}

void SelectionCommands::SetSelBackColor(const QString& color) {
    page_.Edited([&] { FormatSelection(page_.Edit(), FormatCommand::BackColor, ToStdString(color)); });
}

void SelectionCommands::SetSelFontFace(const QString& face) {
    page_.Edited([&] { FormatSelection(page_.Edit(), FormatCommand::FontName, ToStdString(face)); });
}

void SelectionCommands::SetSelFontSize(const QString& size) {
    page_.Edited([&] { FormatSelection(page_.Edit(), FormatCommand::FontSize, ToStdString(size)); });
}

void SelectionCommands::ToggleBold() {
    // The toggles pass an empty value, since the command alone says what changes.
    page_.Edited([&] { FormatSelection(page_.Edit(), FormatCommand::Bold, {}); });
}

void SelectionCommands::ToggleItalic() {
    page_.Edited([&] { FormatSelection(page_.Edit(), FormatCommand::Italic, {}); });
}

void SelectionCommands::ToggleUnderline() {
    page_.Edited([&] { FormatSelection(page_.Edit(), FormatCommand::Underline, {}); });
}

void SelectionCommands::CreateLinkSel(const QString& url) {
    // Unlike the other formatting commands, a link is made only on a loaded page whose selection
    // type is "Text"; otherwise nothing happens and Edited is not called.
    if (!page_.Loaded() || page_.Page().selection().type() != "Text")
        return;
    page_.Edited([&] {
        // The range comes from the document's own selection rather than the edit state, and
        // CreateLink is applied to it with the address as the value.
        TextRange range = page_.Page().selection().createRange();
        execCommand(range, FormatCommand::CreateLink, ToStdString(url));
    });
}

QStringList SelectionCommands::CurFontProps() const {
    QStringList props;
    // Each property is converted in turn, so the list keeps the order and count the global
    // function gives.
    for (const std::string& prop : ::CurFontProps(page_.Edit()))
        props << ToQString(prop);
    return props;
}

QString SelectionCommands::SelText() const {
    return ToQString(::SelText(page_.Edit()));
}

void SelectionCommands::SetSelText(const QString& html) {
    page_.Edited([&] { ::SetSelText(page_.Edit(), ToStdString(html)); });
}

void SelectionCommands::DeleteElement(Element* element) {
    page_.Edited([&] { ::DeleteElement(page_.Edit(), element); });
}

void SelectionCommands::ReplaceElemHTML(Element* element, const QString& html) {
    page_.Edited([&] { ::ReplaceElemHTML(page_.Edit(), element, ToStdString(html)); });
}

void SelectionCommands::AddNewElement(const QString& html) {
    // The StepScope lives until the function returns, which makes the addition one history step
    // without going through Edited.
    const StepScope step(page_.History());
    ::AddNewElement(page_.Edit(), ToStdString(html));
}

void SelectionCommands::InsertElementHTML(const QString& html) {
    page_.Edited([&] { ::InsertElementHTML(page_.Edit(), ToStdString(html)); });
}

void SelectionCommands::MoveElementOneSpace(Nudge nudge) {
    const StepScope step(page_.History());
    ::MoveElementOneSpace(page_.Edit(), nudge);
}

MoveResult SelectionCommands::MoveElementOneElement(Toward toward) {
    // Edited's return value is passed on, so the MoveResult reaches the caller.
    return page_.Edited([&] { return ::MoveElementOneElement(page_.Edit(), toward); });
}
