#pragma once

#include <QIcon>
#include <QString>
#include <array>

struct AppState;
struct ThemeRow;
class Dialogs;
class MainMenus;
class ProjectWorkspace;
class Swatch;
class WBUC;

// The Themes menu: preset background pictures (shipped in the program's samples folder) with background,
// text and link colours (see ThemeTable). A theme is the card's: it goes on every page of the project, one
// undo step on each page, and copies its picture into the project folder. The pages left on the way are
// written; the page on show is written at its next save.
class Themes {
public:
    enum class Kind { Theme, Stationery };
    static constexpr int kCount = 7;

    Themes(const AppState& state, ProjectWorkspace& workspace, WBUC& page, Dialogs& dialogs,
           Swatch& bodyColorSwatch);

    // The theme at the menu index on every page; an index outside the menu does nothing. The page on show
    // stays on show.
    void Apply(Kind kind, int index);
    // Removes every heart picture that the Hearts theme put on the page.
    void RemoveHeartPicture();
    // Gives every item of the Themes menu a small piece of its picture as its icon.
    void SetThemeMenuBitmaps(const MainMenus& menus) const;

private:
    QString SamplesFolder() const;
    // Copies a picture of the samples folder into the project folder unless it is there already.
    void CopyIntoProject(const QString& picture) const;
    void AddHeartPicture();
    void ApplyToShownPage(Kind kind, int index, const ThemeRow& row);

    const AppState& state_;
    ProjectWorkspace& workspace_;
    WBUC& page_;
    Dialogs& dialogs_;
    Swatch& bodyColorSwatch_;
};
