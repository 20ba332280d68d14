#pragma once

struct AppState;
class Dialogs;
class ModPics;
class PictureWindow;
class ToolHost;
class WBUC;

// What the tool window's panels work with: the window that holds them, the edit surface, the user's dialogs,
// the program's state and the picture preview.
struct ToolContext {
    ToolHost& tools;
    WBUC& surface;
    Dialogs& dialogs;
    AppState& state;
    ModPics& pics;
    PictureWindow& picture;
};
