/* Implements the StubFiles calls for the native test build as thin POSIX wrappers, most returning
   the system call's 0 or -1 unchanged. Kind uses lstat, so a symbolic link is reported as a link
   and never followed; the run-folder removal relies on this when it picks RemoveLink, RemoveFile
   or RemoveFolder. The feature macro has to come before every include so that lstat and the dirent
   calls are declared. */
#define _POSIX_C_SOURCE 200809L
#include "StubFiles.h"

#include <dirent.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

FILE* StubFiles_OpenRead(const char* path) {
    return fopen(path, "rb");
}

StubPathKind StubFiles_Kind(const char* path) {
    struct stat info;
    /* Any lstat failure, not only a missing path, is reported as STUB_PATH_MISSING. */
    if (lstat(path, &info) != 0)
        return STUB_PATH_MISSING;
    if (S_ISLNK(info.st_mode))
        return STUB_PATH_LINK;
    return S_ISDIR(info.st_mode) ? STUB_PATH_FOLDER : STUB_PATH_FILE;
}

int StubFiles_MakeFolder(const char* path) {
    /* The process umask narrows 0777, as with any mkdir. */
    return mkdir(path, 0777);
}

int StubFiles_RemoveLink(const char* path) {
    return unlink(path);
}

int StubFiles_RemoveFile(const char* path) {
    return unlink(path);
}

int StubFiles_RemoveFolder(const char* path) {
    return rmdir(path);
}

int StubFiles_ListFolder(const char* path, void (*visit)(void* user, const char* name), void* user) {
    DIR* folder = opendir(path);
    if (!folder)
        return -1;
    for (struct dirent* entry = readdir(folder); entry; entry = readdir(folder)) {
        /* The folder stays open while `visit` runs, so the visitor can remove the entry it was
           handed. */
        if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
            visit(user, entry->d_name);
    }
    closedir(folder);
    return 0;
}

FILE* StubFiles_Create(const char* path) {
    return fopen(path, "wb");
}

void StubFiles_MakeWritable(const char* path) {
    struct stat info;
    /* Only the owner's write bit is added; when stat fails, the file is left as it is. */
    if (stat(path, &info) == 0)
        chmod(path, info.st_mode | S_IWUSR);
}

int StubFiles_SetTime(const char* path, time_t modified) {
    /* Access and modification time are both set to `modified`. */
    struct utimbuf times = {modified, modified};
    return utime(path, &times);
}

int StubFiles_ModifiedTime(const char* path, time_t* modified) {
    struct stat info;
    if (stat(path, &info) != 0)
        return -1;
    *modified = info.st_mtime;
    return 0;
}

/* Hidden, system and archive have no meaning here; read-only takes away the write permissions. */
int StubFiles_SetDosAttributes(const char* path, unsigned attributes) {
    struct stat info;
    /* Without DOS_READ_ONLY nothing changes and 0 is returned; hidden, system and archive are
       dropped here. */
    if (!(attributes & DOS_READ_ONLY))
        return 0;
    if (stat(path, &info) != 0)
        return -1;
    return chmod(path, info.st_mode & ~(mode_t)(S_IWUSR | S_IWGRP | S_IWOTH));
}

/* Names are bytes here, whatever their encoding. */
int StubFiles_NameFromCodePage(char* name, size_t size) {
    (void)name;
    (void)size;
    return 0;
}
