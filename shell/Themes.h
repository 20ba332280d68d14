#pragma once

#include <QIcon>
#include <QString>
#include <array>

struct AppState;
class Dialogs;
class MainMenus;
class Swatch;
class WBUC;

// The Themes menu: preset background pictures (shipped in the program's samples folder) with a body text
// colour, put on the current page. A theme changes the page in the editor and copies its picture into the
// project folder; the page file is written at the next save of the page.
class Themes {
public:
    enum class Kind { Theme, Stationery };
    static constexpr int kCount = 7;

    Themes(const AppState& state, WBUC& page, Dialogs& dialogs, Swatch& bodyColorSwatch);

    // The theme at the menu index; an index outside the menu does nothing.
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

    const AppState& state_;
    WBUC& page_;
    Dialogs& dialogs_;
    Swatch& bodyColorSwatch_;
};
