#pragma once

#include <QString>
#include <QStringList>

class EditedPage;
enum class MoveResult;
enum class Nudge;
enum class Selected;
enum class Toward;

namespace pls::page {
class Element;
}

// The commands on what is selected: formatting the text selection, and deleting, replacing, adding and moving
// whole elements. Each is one step of the history.
class SelectionCommands {
public:
    explicit SelectionCommands(EditedPage& page) : page_(page) {}

    Selected IfSelection() const;

    // Formatting of the text selection; nothing happens while a whole element is selected.
    void SetSelColor(const QString& color);
    void SetSelBackColor(const QString& color);
    void SetSelFontFace(const QString& face);
    void SetSelFontSize(const QString& size);
    void ToggleBold();
    void ToggleItalic();
    void ToggleUnderline();
    // Makes the selected text a link to the address.
    void CreateLinkSel(const QString& url);
    // Colour, face, size and background colour at the caret, and "*" when the four are valid.
    QStringList CurFontProps() const;
    QString SelText() const;
    void SetSelText(const QString& html);

    void DeleteElement(pls::page::Element* element);
    void ReplaceElemHTML(pls::page::Element* element, const QString& html);
    void AddNewElement(const QString& html);
    // New content where the current element says (see ElementOps).
    void InsertElementHTML(const QString& html);
    void MoveElementOneSpace(Nudge nudge);
    // Swaps the selected text block or picture with the nearest one that way, within 10 elements.
    MoveResult MoveElementOneElement(Toward toward);

private:
    EditedPage& page_;
};
