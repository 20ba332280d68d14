#include "RunFolder.h"

#include "EntryPath.h"
#include "StubFiles.h"

#include <stdio.h>
#include <string.h>

enum {
    /* Folders nested deeper than this are left for a later run: every level costs the stack a listing. */
    RUN_FOLDER_DEPTH_MAX = 32
};

static const char kDefaultStem[] = "Giftlet";
static const char kMarkerText[] = "Made by a Pageloft Studio Giftlet; removed a week after.\r\n";

/* Appends `name` to the path of `length` bytes, with "/" between unless the path is empty or ends in a
 * separator. Returns 0, or -1 (the path unchanged) when the result would not fit into `size`. */
static int Join(char* path, size_t size, size_t* length, const char* name) {
    size_t at = *length;
    int separator = at > 0 && path[at - 1] != '/' && path[at - 1] != '\\';
    size_t added = strlen(name) + (size_t)separator;
    if (at + added + 1 > size)
        return -1;
    if (separator)
        path[at++] = '/';
    strcpy(path + at, name);
    *length += added;
    return 0;
}

static int IsSeparator(char c) {
    return c == '/' || c == '\\';
}

/* The stem of the Giftlet's file name: after its last separator, before its last dot (a leading dot starts
 * no extension), cut to RUN_FOLDER_STEM_MAX bytes at a character boundary of the UTF-8 text. */
static size_t StemOf(const char* ownPath, const char** stem) {
    const char* base = ownPath;
    for (const char* c = ownPath; *c; ++c) {
        if (IsSeparator(*c))
            base = c + 1;
    }
    const char* dot = strrchr(base, '.');
    size_t length = dot && dot > base ? (size_t)(dot - base) : strlen(base);
    if (length > RUN_FOLDER_STEM_MAX) {
        length = RUN_FOLDER_STEM_MAX;
        while (length > 0 && ((unsigned char)base[length] & 0xC0) == 0x80)
            --length;
    }
    *stem = base;
    return length;
}

int RunFolder_Name(const char* ownPath, unsigned long unique, char* name, size_t size) {
    const char* stem = NULL;
    size_t length = StemOf(ownPath, &stem);
    if (length == 0) {
        stem = kDefaultStem;
        length = sizeof kDefaultStem - 1;
    }
    static const char kHex[] = "0123456789abcdef";
    if (length + 1 + 8 + 1 > size)
        return -1;
    memcpy(name, stem, length);
    name[length++] = '-';
    for (int shift = 28; shift >= 0; shift -= 4)
        name[length++] = kHex[(unique >> shift) & 0xF];
    name[length] = '\0';
    return 0;
}

static int WriteMarker(const char* folder) {
    char marker[ENTRY_PATH_MAX];
    size_t length = 0;
    marker[0] = '\0';
    if (Join(marker, sizeof marker, &length, folder) != 0 ||
        Join(marker, sizeof marker, &length, RUN_FOLDER_MARKER) != 0)
        return -1;
    FILE* file = StubFiles_Create(marker);
    if (!file)
        return -1;
    size_t written = fwrite(kMarkerText, 1, sizeof kMarkerText - 1, file);
    int closed = fclose(file);
    if (written == sizeof kMarkerText - 1 && closed == 0)
        return 0;
    StubFiles_RemoveFile(marker);
    return -1;
}

ExtractResult RunFolder_Make(const GiftletRun* run, char* folder, size_t size) {
    /* An empty temporary folder would make the run folder relative to wherever the Giftlet was started. */
    if (!run->tempFolder || !run->tempFolder[0] || size == 0)
        return EXTRACT_DISK_FULL;
    char name[RUN_FOLDER_STEM_MAX + 16];
    for (unsigned long attempt = 0; attempt < RUN_FOLDER_ATTEMPTS; ++attempt) {
        size_t length = 0;
        folder[0] = '\0';
        if (RunFolder_Name(run->ownPath, run->unique + attempt, name, sizeof name) != 0 ||
            Join(folder, size, &length, run->tempFolder) != 0 || Join(folder, size, &length, name) != 0)
            break;
        if (StubFiles_MakeFolder(folder) == 0) {
            if (WriteMarker(folder) == 0)
                return EXTRACT_OK;
            StubFiles_RemoveFolder(folder);
            break;
        }
        /* Only a name taken already is worth another try. */
        if (StubFiles_Kind(folder) == STUB_PATH_MISSING)
            break;
    }
    folder[0] = '\0';
    return EXTRACT_DISK_FULL;
}

/* One path buffer for a whole removal, so that each level of folders costs the stack little. */
typedef struct TreeRemoval {
    char path[ENTRY_PATH_MAX];
    size_t length;
    int depth;
    int incomplete; /* something stayed: the run folder keeps its marker */
    time_t now;
} TreeRemoval;

static void RemoveContents(TreeRemoval* removal);

static void RemoveEntry(void* user, const char* name) {
    TreeRemoval* removal = user;
    /* The run folder's own marker goes last, see RemoveRunFolder. */
    if (removal->depth == 1 && strcmp(name, RUN_FOLDER_MARKER) == 0)
        return;
    size_t length = removal->length;
    if (Join(removal->path, sizeof removal->path, &removal->length, name) != 0)
        return;
    int failed = 0;
    switch (StubFiles_Kind(removal->path)) {
    case STUB_PATH_FOLDER:
        RemoveContents(removal);
        failed = StubFiles_RemoveFolder(removal->path);
        break;
    case STUB_PATH_LINK:
        failed = StubFiles_RemoveLink(removal->path);
        break;
    case STUB_PATH_FILE:
        failed = StubFiles_RemoveFile(removal->path);
        break;
    case STUB_PATH_MISSING:
        break;
    }
    removal->incomplete |= failed != 0;
    removal->path[length] = '\0';
    removal->length = length;
}

static void RemoveContents(TreeRemoval* removal) {
    if (removal->depth >= RUN_FOLDER_DEPTH_MAX) {
        removal->incomplete = 1;
        return;
    }
    ++removal->depth;
    StubFiles_ListFolder(removal->path, RemoveEntry, removal);
    --removal->depth;
}

/* The marker goes last, so that a removal cut short is taken up again by a later run. */
static void RemoveRunFolder(TreeRemoval* removal, size_t folderLength) {
    char marker[ENTRY_PATH_MAX];
    strcpy(marker, removal->path);
    removal->path[folderLength] = '\0';
    removal->length = folderLength;
    removal->incomplete = 0;
    RemoveContents(removal);
    if (!removal->incomplete && StubFiles_RemoveFile(marker) == 0)
        StubFiles_RemoveFolder(removal->path);
}

static int IsOldMarker(const TreeRemoval* removal) {
    time_t written = 0;
    return StubFiles_Kind(removal->path) == STUB_PATH_FILE &&
           StubFiles_ModifiedTime(removal->path, &written) == 0 &&
           removal->now - written > RUN_FOLDER_AGE_MAX;
}

static void RemoveIfOld(void* user, const char* name) {
    TreeRemoval* removal = user;
    size_t length = removal->length;
    if (Join(removal->path, sizeof removal->path, &removal->length, name) == 0 &&
        StubFiles_Kind(removal->path) == STUB_PATH_FOLDER) {
        size_t folderLength = removal->length;
        if (Join(removal->path, sizeof removal->path, &removal->length, RUN_FOLDER_MARKER) == 0 &&
            IsOldMarker(removal))
            RemoveRunFolder(removal, folderLength);
    }
    removal->path[length] = '\0';
    removal->length = length;
}

void RunFolder_RemoveOld(const GiftletRun* run) {
    TreeRemoval removal;
    removal.length = 0;
    removal.path[0] = '\0';
    removal.depth = 0;
    removal.now = run->now;
    if (!run->tempFolder || !run->tempFolder[0] ||
        Join(removal.path, sizeof removal.path, &removal.length, run->tempFolder) != 0)
        return;
    StubFiles_ListFolder(removal.path, RemoveIfOld, &removal);
}

ExtractResult RunFolder_Extract(const GiftletRun* run, const ExtractCallbacks* callbacks, char* folder,
                                size_t size) {
    RunFolder_RemoveOld(run);
    ExtractResult made = RunFolder_Make(run, folder, size);
    if (made != EXTRACT_OK)
        return made;
    ExtractSettings settings = {run->ownPath, folder};
    return ExtractArchive(&settings, callbacks);
}
