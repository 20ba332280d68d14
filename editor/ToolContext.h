#pragma once

struct AppState;
class Dialogs;
class FTools;
class ModPics;
class PictureWindow;
class WBUC;

// What the tool window's panels work with: the edit surface, the user's dialogs, the program's state and the
// picture preview.
struct ToolContext {
    FTools& tools;
    WBUC& surface;
    Dialogs& dialogs;
    AppState& state;
    ModPics& pics;
    PictureWindow& picture;
};
