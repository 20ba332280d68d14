/* The package stub's front end: extracts the archive appended to this program into a folder of its own below
 * the temporary folder and, when that went without any warning or error, opens the first page there,
 * maximised. The recipient sees either the page or nothing; the exit code is always 0. Nothing is written
 * beside the Giftlet, and the current folder is never changed. */
#include "EntryPath.h"
#include "ExtractArchive.h"
#include "RunFolder.h"
#include "StubWide.h"

#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <windows.h>

static int DiscardText(void* user, const char* text, unsigned long length) {
    (void)user;
    (void)text;
    return (int)length;
}

static int ReplaceAlways(void* user, char* fileName, size_t size) {
    (void)user;
    (void)fileName;
    (void)size;
    return 1;
}

static int CancelAllPasswords(void* user, char* buffer, int size, const char* prompt, const char* entryName) {
    (void)user;
    (void)buffer;
    (void)size;
    (void)prompt;
    (void)entryName;
    return PASSWORD_CANCEL_ALL;
}

static void IgnoreReport(void* user, const EntryReport* entry) {
    (void)user;
    (void)entry;
}

/* Every path goes through the wide-character calls: the Giftlet's name, its folder and the user's temporary
 * folder may hold any script. */
static int OwnPath(char* path, int size) {
    wchar_t wide[ENTRY_PATH_MAX];
    DWORD length = GetModuleFileNameW(NULL, wide, ENTRY_PATH_MAX);
    if (length == 0 || length >= ENTRY_PATH_MAX)
        return -1;
    return StubWide_ToUtf8(wide, path, size);
}

static int TempFolder(char* path, int size) {
    wchar_t wide[MAX_PATH + 1];
    DWORD length = GetTempPathW(MAX_PATH + 1, wide);
    if (length == 0 || length > MAX_PATH)
        return -1;
    return StubWide_ToUtf8(wide, path, size);
}

/* The page is named by its full path, so it opens from the run folder whatever folder is current. */
static void OpenPage(const char* folder) {
    static const char kPage[] = "\\wgcard.html";
    char page[ENTRY_PATH_MAX];
    wchar_t widePage[ENTRY_PATH_MAX];
    wchar_t wideFolder[ENTRY_PATH_MAX];
    size_t length = strlen(folder);
    if (length + sizeof kPage > sizeof page)
        return;
    memcpy(page, folder, length);
    memcpy(page + length, kPage, sizeof kPage);
    for (char* c = page; *c; ++c) {
        if (*c == '/')
            *c = '\\';
    }
    if (StubWide_FromUtf8(page, widePage, ENTRY_PATH_MAX) == 0 &&
        StubWide_FromUtf8(folder, wideFolder, ENTRY_PATH_MAX) == 0)
        ShellExecuteW(NULL, NULL, widePage, NULL, wideFolder, SW_SHOWMAXIMIZED);
}

static void ExtractAndOpen(const ExtractCallbacks* callbacks) {
    char ownPath[ENTRY_PATH_MAX];
    char tempFolder[ENTRY_PATH_MAX];
    char runFolder[ENTRY_PATH_MAX];
    if (OwnPath(ownPath, sizeof ownPath) != 0 || TempFolder(tempFolder, sizeof tempFolder) != 0)
        return;
    /* Unique among the runs of this moment; a folder of the same name is skipped in any case. */
    GiftletRun run = {ownPath, tempFolder, GetCurrentProcessId() << 16 ^ GetTickCount(), time(NULL)};
    if (RunFolder_Extract(&run, callbacks, runFolder, sizeof runFolder) == EXTRACT_OK)
        OpenPage(runFolder);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showState) {
    (void)instance;
    (void)previous;
    (void)commandLine;
    (void)showState;
    ExtractCallbacks* callbacks = calloc(1, sizeof *callbacks);
    if (callbacks) {
        callbacks->print = DiscardText;
        callbacks->overwrite = ReplaceAlways;
        callbacks->password = CancelAllPasswords;
        callbacks->report = IgnoreReport;
        ExtractAndOpen(callbacks);
    }
    free(callbacks);
    PostQuitMessage(0);
    return 0;
}
