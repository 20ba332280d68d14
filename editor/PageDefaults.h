#pragma once

#include <QString>

class EditedPage;
class SettingsStore;
struct BodyFont;

// The page's own properties: its title, background colour and picture, and the body's text face, size and
// colour and link colour. A new page takes the program's defaults (the settings); a page opened as it is
// gives its own. Each change is one step of the history.
class PageDefaults {
public:
    PageDefaults(EditedPage& page, const SettingsStore& settings);

    // Puts the defaults on the page just loaded.
    void Apply();
    // Takes the defaults from the page just loaded, writing back all but the size.
    void Take();
    // The defaults as the page now has them, without touching the page (after undo and redo).
    void Read();

    QString Title() const;
    void SetTitle(const QString& title);
    QString BGColor() const { return bgColor_; }
    void SetBGColor(const QString& color);
    QString BackPic() const;
    void SetBackPic(const QString& picture);
    QString BodyFontName() const { return bodyFontName_; }
    void SetBodyFontName(const QString& face);
    QString BodyFontSize() const { return bodyFontSize_; }
    void SetBodyFontSize(const QString& size);
    QString BodyFontColor() const { return bodyFontColor_; }
    void SetBodyFontColor(const QString& color);
    QString LinkColor() const { return linkColor_; }
    void SetLinkColor(const QString& color);
    // The body's font, which a new table cell's text block takes.
    BodyFont CellFont() const;

private:
    EditedPage& page_;
    QString bodyFontName_;
    QString bodyFontSize_;
    QString bodyFontColor_;
    QString linkColor_;
    QString bgColor_ = "#FFFFFF";
};
