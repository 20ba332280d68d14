/* The file-system calls of the archive layer that differ between Windows and the native test build. Paths are
 * UTF-8 on Windows (the wide-character functions take them, so every script survives); native paths are
 * bytes. */
#ifndef PLS_STUB_STUB_FILES_H
#define PLS_STUB_STUB_FILES_H

#include <stddef.h>
#include <stdio.h>
#include <time.h>

typedef enum StubPathKind {
    STUB_PATH_MISSING,
    STUB_PATH_FILE,
    STUB_PATH_FOLDER,
    STUB_PATH_LINK
} StubPathKind;

/* DOS attribute bits that an entry may carry (the low byte of its external attributes). */
enum { DOS_READ_ONLY = 0x01, DOS_HIDDEN = 0x02, DOS_SYSTEM = 0x04, DOS_ARCHIVE = 0x20 };

/* Opens the file for binary reading; NULL on failure. */
FILE* StubFiles_OpenRead(const char* path);
/* A link (symbolic link or junction) is reported as such, never as what it points to. */
StubPathKind StubFiles_Kind(const char* path);
/* Returns 0 on success. */
int StubFiles_MakeFolder(const char* path);
/* Removes the link itself, never what it points to; returns 0 on success. */
int StubFiles_RemoveLink(const char* path);
/* Removes a file, read-only or not; returns 0 on success. */
int StubFiles_RemoveFile(const char* path);
/* Removes an empty folder; returns 0 on success. */
int StubFiles_RemoveFolder(const char* path);
/* Calls `visit` with the name of each entry of the folder but "." and "..". An entry that `visit` removes
 * does not upset the listing. Returns 0 when the folder could be listed. */
int StubFiles_ListFolder(const char* path, void (*visit)(void* user, const char* name), void* user);
/* Creates or truncates the file for binary writing; NULL on failure. */
FILE* StubFiles_Create(const char* path);
/* Lets an existing read-only file be replaced. */
void StubFiles_MakeWritable(const char* path);
int StubFiles_SetTime(const char* path, time_t modified);
/* The time the file was last written; returns 0 on success. */
int StubFiles_ModifiedTime(const char* path, time_t* modified);
/* Applies the bits of DOS_READ_ONLY .. DOS_ARCHIVE that the system knows. */
int StubFiles_SetDosAttributes(const char* path, unsigned attributes);
/* Turns a name stored in the system's code page into the path encoding, in place; -1 when it would not fit.
 */
int StubFiles_NameFromCodePage(char* name, size_t size);

#endif
