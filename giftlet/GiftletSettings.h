#pragma once

#include "AppState.h"
#include "SettingsStore.h"

#include <QString>
#include <QStringList>

// What a choice of the settings window came to: whether it was taken, and the text to show the user (empty
// for none). A refused choice stores nothing.
struct SettingsOutcome {
    bool taken = false;
    QString message;
};

// The Giftlet choices of the settings window without the window: the Giftlet folder, the link text, the icon
// choice, the custom icons in the icons folder and the compatibility switch. Every choice taken is stored in
// the settings at once and takes effect in the application state at once.
class GiftletSettings {
public:
    GiftletSettings(AppState& state, SettingsStore& store);

    static constexpr int kIconOptions = 11;
    static constexpr int kCustomOption = 10;
    // The icon name of option 0 to 10: a built-in icon's name, or "Custom" for option 10.
    static QString IconName(int option);

    // Refused with text 115 unless `folder` is an existing folder.
    SettingsOutcome ApplyGiftletFolder(const QString& folder);
    // Blanks around the text are dropped; an empty text changes nothing.
    SettingsOutcome ApplyLinkText(const QString& text);
    // Always taken; text 116 tells that option 10 has no usable custom icon to go with it yet.
    SettingsOutcome ApplyIconChoice(int option);
    void SetCompat4(bool on);

    // The names of the icon files in the icons folder, which is made when it is missing.
    QStringList RefreshCustomIcons();
    // Copies a usable icon file into the icons folder under its own name, replacing a file of that name.
    SettingsOutcome AddToCustomIcons(const QString& path);
    // Assigns the icon file `name` of the icons folder as the custom icon; text 124 on success.
    SettingsOutcome UseSelectedIcon(const QString& name);
    // The full path of a custom icon file by its name.
    QString CustomIconPath(const QString& name) const;

private:
    void Store(const char* key, const QString& value);

    AppState& state_;
    SettingsStore& store_;
};
