/* Each run of a Giftlet extracts into a folder of its own below the temporary folder, so that two cards open
 * at the same time never share a page, and nothing is ever written beside the Giftlet. The folders carry a
 * marker file, by which a later run recognises the ones a stub made and removes them once they are old. */
#ifndef PLS_STUB_RUN_FOLDER_H
#define PLS_STUB_RUN_FOLDER_H

#include "ExtractArchive.h"

#include <stddef.h>
#include <time.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RUN_FOLDER_MARKER "pageloft-giftlet.run"

enum {
    RUN_FOLDER_AGE_MAX = 7 * 24 * 60 * 60, /* seconds since the marker was written */
    RUN_FOLDER_STEM_MAX = 24,              /* bytes of the Giftlet's name kept in the folder's name */
    RUN_FOLDER_ATTEMPTS = 64               /* unique parts tried before giving up */
};

typedef struct GiftletRun {
    const char* ownPath; /* the Giftlet file; its name, without the extension, names the folder */
    const char*
        tempFolder;       /* the folder that receives the run folders, with or without a trailing separator */
    unsigned long unique; /* the first unique part tried */
    time_t now;
} GiftletRun;

/* The name of the run folder for the Giftlet at `ownPath` with the unique part `unique`: up to
 * RUN_FOLDER_STEM_MAX bytes of the Giftlet's name (whole characters only), "-" and eight hexadecimal digits.
 * Returns 0, or -1 when it does not fit into `size`. */
int RunFolder_Name(const char* ownPath, unsigned long unique, char* name, size_t size);

/* Makes a new run folder below the temporary folder and writes its marker into it; `folder` receives its
 * path. EXTRACT_OK, or EXTRACT_DISK_FULL when no folder could be made (nothing is then left behind). */
ExtractResult RunFolder_Make(const GiftletRun* run, char* folder, size_t size);

/* Removes every folder directly below the temporary folder that holds a marker older than RUN_FOLDER_AGE_MAX,
 * with all it holds. Links are removed as links, never followed; folders without a marker stay. */
void RunFolder_RemoveOld(const GiftletRun* run);

/* The whole run: old run folders removed, a new one made, the Giftlet's archive extracted into it. `folder`
 * receives the run folder's path. A run folder that cannot be made ends the run with EXTRACT_DISK_FULL before
 * anything is written. */
ExtractResult RunFolder_Extract(const GiftletRun* run, const ExtractCallbacks* callbacks, char* folder,
                                size_t size);

#ifdef __cplusplus
}
#endif

#endif
