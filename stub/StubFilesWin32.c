/*
 * Implements the StubFiles and StubWide calls on Windows by turning each UTF-8 path into UTF-16
 * and calling the wide-character functions. Each call widens its path into a WidePath on its own
 * stack, and a path that fails to convert becomes empty, so the call fails instead of acting on
 * another name. Kind reports any reparse point as a link. The removal calls reset attributes
 * first, because DeleteFileW and RemoveDirectoryW refuse read-only entries. Times are converted
 * between FILETIME and time_t, and listed names come back as UTF-8.
 */
#include "EntryPath.h"
#include "StubFiles.h"
#include "StubWide.h"

#include <string.h>
#include <windows.h>

/* The wide form of a UTF-8 path; an empty string when it is not valid UTF-8 or too long, so every call fails.
 */
typedef struct WidePath {
    /* ENTRY_PATH_MAX counts wide characters here; Widen passes it as the buffer size. */
    wchar_t text[ENTRY_PATH_MAX];
} WidePath;

int StubWide_FromUtf8(const char* text, wchar_t* wide, int size) {
    /* A length of -1 converts the terminator too. MB_ERR_INVALID_CHARS makes ill-formed UTF-8 fail
       instead of turning into replacement characters. */
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide, size))
        return 0;
    wide[0] = L'\0';
    return -1;
}

int StubWide_ToUtf8(const wchar_t* wide, char* text, int size) {
    if (WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, size, NULL, NULL))
        return 0;
    text[0] = '\0';
    return -1;
}

static const wchar_t* Widen(const char* path, WidePath* wide) {
    /* The result is ignored on purpose: a failed conversion leaves the text empty, and the Windows
       call then fails on it. */
    StubWide_FromUtf8(path, wide->text, ENTRY_PATH_MAX);
    return wide->text;
}

FILE* StubFiles_OpenRead(const char* path) {
    WidePath wide;
    return _wfopen(Widen(path, &wide), L"rb");
}

static DWORD AttributesOf(const char* path) {
    WidePath wide;
    return GetFileAttributesW(Widen(path, &wide));
}

StubPathKind StubFiles_Kind(const char* path) {
    DWORD attributes = AttributesOf(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return STUB_PATH_MISSING;
    /* The reparse check comes before the directory check, because a link to a folder also carries
       FILE_ATTRIBUTE_DIRECTORY. */
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return STUB_PATH_LINK;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? STUB_PATH_FOLDER : STUB_PATH_FILE;
}

int StubFiles_MakeFolder(const char* path) {
    WidePath wide;
    return CreateDirectoryW(Widen(path, &wide), NULL) ? 0 : -1;
}

/* A link to a folder (or a junction) goes with RemoveDirectory, which leaves the folder it names alone. */
int StubFiles_RemoveLink(const char* path) {
    WidePath wide;
    DWORD attributes = AttributesOf(path);
    Widen(path, &wide);
    /* The directory bit read before is kept, so a folder link is still taken down with
       RemoveDirectoryW once read-only is cleared. */
    SetFileAttributesW(wide.text, FILE_ATTRIBUTE_NORMAL | (attributes & FILE_ATTRIBUTE_DIRECTORY));
    BOOL done =
        (attributes & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryW(wide.text) : DeleteFileW(wide.text);
    return done ? 0 : -1;
}

int StubFiles_RemoveFile(const char* path) {
    WidePath wide;
    SetFileAttributesW(Widen(path, &wide), FILE_ATTRIBUTE_NORMAL);
    return DeleteFileW(wide.text) ? 0 : -1;
}

int StubFiles_RemoveFolder(const char* path) {
    WidePath wide;
    SetFileAttributesW(Widen(path, &wide), FILE_ATTRIBUTE_NORMAL);
    return RemoveDirectoryW(wide.text) ? 0 : -1;
}

/* Apart from the listing, so that its buffers are off the stack while the entries are visited. */
static HANDLE FindFirst(const char* path, WIN32_FIND_DATAW* found) {
    /* The pattern is the path followed by "\*". `length + 3` counts the backslash, the star and
       the terminator; "C:\T", at 4 bytes, needs 7. */
    char pattern[ENTRY_PATH_MAX];
    WidePath wide;
    size_t length = strlen(path);
    if (length + 3 > sizeof pattern)
        return INVALID_HANDLE_VALUE;
    memcpy(pattern, path, length);
    strcpy(pattern + length, "\\*");
    return FindFirstFileW(Widen(pattern, &wide), found);
}

int StubFiles_ListFolder(const char* path, void (*visit)(void* user, const char* name), void* user) {
    WIN32_FIND_DATAW found;
    HANDLE listing = FindFirst(path, &found);
    if (listing == INVALID_HANDLE_VALUE)
        return -1;
    do {
        /* cFileName holds at most MAX_PATH UTF-16 units, and none of them takes more than three
           UTF-8 bytes. A name that still fails to convert is skipped, not visited. */
        char name[MAX_PATH * 3 + 1];
        if (StubWide_ToUtf8(found.cFileName, name, sizeof name) == 0 && strcmp(name, ".") != 0 &&
            strcmp(name, "..") != 0)
            visit(user, name);
    } while (FindNextFileW(listing, &found));
    FindClose(listing);
    return 0;
}

FILE* StubFiles_Create(const char* path) {
    WidePath wide;
    return _wfopen(Widen(path, &wide), L"wb");
}

void StubFiles_MakeWritable(const char* path) {
    WidePath wide;
    DWORD attributes = GetFileAttributesW(Widen(path, &wide));
    /* Read-only, hidden and system are cleared, so that a replacing open can succeed; all other
       bits stay. */
    if (attributes != INVALID_FILE_ATTRIBUTES)
        SetFileAttributesW(wide.text, attributes & ~(DWORD)(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                                            FILE_ATTRIBUTE_SYSTEM));
}

int StubFiles_SetTime(const char* path, time_t modified) {
    WidePath wide;
    HANDLE file = CreateFileW(Widen(path, &wide), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return -1;
    /* FILETIME counts 100 ns steps from 1601; time_t seconds from 1970. */
    ULONGLONG ticks = ((ULONGLONG)((long long)modified + 11644473600LL)) * 10000000ULL;
    /* With the epoch offset above, `modified` 0 becomes 116444736000000000 ticks, split into its
       low and high 32 bits. */
    FILETIME stamp = {(DWORD)ticks, (DWORD)(ticks >> 32)};
    /* A NULL creation time leaves that time alone; last access and last write both get `stamp`. */
    BOOL done = SetFileTime(file, NULL, &stamp, &stamp);
    CloseHandle(file);
    return done ? 0 : -1;
}

int StubFiles_ModifiedTime(const char* path, time_t* modified) {
    WidePath wide;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(Widen(path, &wide), GetFileExInfoStandard, &data))
        return -1;
    /* The division drops the part below one second; a file written at tick 116444736009999999
       reads back as time_t 0. */
    ULONGLONG ticks =
        (ULONGLONG)data.ftLastWriteTime.dwHighDateTime << 32 | data.ftLastWriteTime.dwLowDateTime;
    *modified = (time_t)((long long)(ticks / 10000000ULL) - 11644473600LL);
    return 0;
}

int StubFiles_SetDosAttributes(const char* path, unsigned attributes) {
    WidePath wide;
    DWORD wanted = attributes & (DOS_READ_ONLY | DOS_HIDDEN | DOS_SYSTEM | DOS_ARCHIVE);
    /* The DOS bits have the same values as FILE_ATTRIBUTE_READONLY, HIDDEN, SYSTEM and ARCHIVE, so
       the masked value passes through unchanged. Zero becomes FILE_ATTRIBUTE_NORMAL, which clears
       every attribute. */
    return SetFileAttributesW(Widen(path, &wide), wanted ? wanted : FILE_ATTRIBUTE_NORMAL) ? 0 : -1;
}

/* An unflagged name is in the code page of the machine, as the ANSI file functions took it. */
int StubFiles_NameFromCodePage(char* name, size_t size) {
    WidePath wide;
    char converted[ENTRY_PATH_MAX];
    /* The conversion goes from the code page to UTF-16 and then to UTF-8. The length check leaves
       room for the terminator, and `name` is changed only when all three steps succeed. */
    if (!MultiByteToWideChar(CP_ACP, 0, name, -1, wide.text, ENTRY_PATH_MAX) ||
        !WideCharToMultiByte(CP_UTF8, 0, wide.text, -1, converted, ENTRY_PATH_MAX, NULL, NULL) ||
        strlen(converted) >= size)
        return -1;
    strcpy(name, converted);
    return 0;
}
