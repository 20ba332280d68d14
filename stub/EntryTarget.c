/*
 * Decides where the entry in context->entry goes and prepares that place. The name becomes
 * context->path, refused names are reported, each parent folder is made outermost first, links met
 * on the way are removed, and an existing file is settled through the overwrite callback.
 * EntryTarget_Resolve is the only entry point, and the caller then creates the file at the path it
 * leaves in context->path. A rename answer runs the whole sequence again with the new name.
 */
#include "EntryTarget.h"

#include "ExtractReport.h"
#include "StubFiles.h"

#include <string.h>

/* Each rename answer uses one attempt; after four attempts the entry is skipped with no further
   report. */
enum { RENAME_ATTEMPTS_MAX = 4 };

/* A link left in the target could lead the entry's data anywhere; only the link goes, never what it names. */
static int RemoveLink(ExtractContext* context) {
    if (StubFiles_Kind(context->path) != STUB_PATH_LINK || StubFiles_RemoveLink(context->path) == 0)
        return 0;
    ExtractReport_Print(context->callbacks, "error:  cannot remove the link %s\n", context->path);
    ExtractContext_Note(context, EXTRACT_ERROR);
    return -1;
}

/* An existing folder is accepted silently; only a newly made one is reported, by its name below
   the target. */
static int MakeFolder(ExtractContext* context, const char* displayName) {
    if (RemoveLink(context) != 0)
        return -1;
    if (StubFiles_Kind(context->path) == STUB_PATH_FOLDER)
        return 0;
    if (StubFiles_MakeFolder(context->path) != 0) {
        ExtractReport_Print(context->callbacks, "error:  cannot create folder %s\n", context->path);
        ExtractContext_Note(context, EXTRACT_ERROR);
        return -1;
    }
    ExtractReport_Print(context->callbacks, "   creating: %-22s\n", displayName);
    return 0;
}

/* Every folder named in the path below the target, outermost first. */
static int MakeParentFolders(ExtractContext* context, size_t nameStart) {
    /* The search starts at nameStart, so slashes in the target and the one joining target and name
       are passed over. For a/b/c.txt the path is cut to target/a, then to target/a/b, and each cut
       is undone before the next, so the path is whole again on return, even on failure. */
    for (char* slash = strchr(context->path + nameStart, '/'); slash; slash = strchr(slash + 1, '/')) {
        *slash = '\0';
        int failed = MakeFolder(context, context->path + nameStart);
        *slash = '/';
        if (failed)
            return -1;
    }
    return 0;
}

static const char* RefusalReason(EntryPathKind kind) {
    switch (kind) {
    case ENTRY_PATH_TOO_LONG:
        return "path too long";
    case ENTRY_PATH_RESERVED:
        return "name reserved or changed by Windows";
    default:
        return "name is empty, absolute or leaves the folder";
    }
}

static EntryTargetResult RefuseName(ExtractContext* context, EntryPathKind kind) {
    ExtractReport_Print(context->callbacks, "   skipping: %-22s  %s\n", context->entry.name,
                        RefusalReason(kind));
    ExtractContext_Note(context, EXTRACT_ERROR);
    return ENTRY_TARGET_SKIP;
}

/* The callback may write a new entry name into the buffer when it answers OVERWRITE_RENAME. */
static int AskOverwrite(ExtractContext* context, const char* name) {
    /* Once an ALL or NONE answer has been given, these flags decide every later entry without
       asking; with no callback the file is replaced. */
    if (context->overwriteAll || !context->callbacks->overwrite)
        return OVERWRITE_YES;
    if (context->overwriteNone)
        return OVERWRITE_NO;
    char buffer[sizeof context->entry.name];
    strcpy(buffer, name);
    int answer = context->callbacks->overwrite(context->callbacks->user, buffer, sizeof buffer);
    context->overwriteAll = answer == OVERWRITE_ALL;
    context->overwriteNone = answer == OVERWRITE_NONE;
    /* The buffer is terminated at its end in case the callback filled it. The new name goes into
       entry.name, from which the next attempt rebuilds and rechecks the path. */
    if (answer == OVERWRITE_RENAME) {
        buffer[sizeof buffer - 1] = '\0';
        strcpy(context->entry.name, buffer);
    }
    return answer;
}

static EntryTargetResult ResolveExisting(ExtractContext* context, size_t nameStart, int* renamed) {
    if (StubFiles_Kind(context->path) == STUB_PATH_FOLDER) {
        ExtractReport_Print(context->callbacks, "error:  cannot create %s\n", context->path);
        ExtractContext_Note(context, EXTRACT_ERROR);
        return ENTRY_TARGET_SKIP;
    }
    int answer = AskOverwrite(context, context->path + nameStart);
    *renamed = answer == OVERWRITE_RENAME;
    if (*renamed)
        return ENTRY_TARGET_SKIP;
    /* A kept file counts as processed, so declining overwrites alone does not end the run as
       EXTRACT_NOTHING. */
    if (answer == OVERWRITE_NO || answer == OVERWRITE_NONE) {
        ++context->processed;
        return ENTRY_TARGET_SKIP;
    }
    StubFiles_MakeWritable(context->path);
    return ENTRY_TARGET_WRITE;
}

EntryTargetResult EntryTarget_Resolve(ExtractContext* context) {
    for (int attempt = 0; attempt < RENAME_ATTEMPTS_MAX; ++attempt) {
        size_t nameStart = 0;
        EntryPathKind kind =
            EntryPath_Build(context->settings->target, context->entry.name, context->path, &nameStart);
        /* A refused name is never retried, even when it came from a rename answer. */
        if (kind != ENTRY_PATH_FILE && kind != ENTRY_PATH_FOLDER)
            return RefuseName(context, kind);
        if (MakeParentFolders(context, nameStart) != 0)
            return ENTRY_TARGET_SKIP;
        if (kind == ENTRY_PATH_FOLDER)
            return MakeFolder(context, context->path + nameStart) == 0 ? ENTRY_TARGET_FOLDER_MADE
                                                                       : ENTRY_TARGET_SKIP;
        /* The final path gets the same link check as its parents before its kind is looked at. */
        if (RemoveLink(context) != 0)
            return ENTRY_TARGET_SKIP;
        if (StubFiles_Kind(context->path) == STUB_PATH_MISSING)
            return ENTRY_TARGET_WRITE;
        int renamed = 0;
        EntryTargetResult result = ResolveExisting(context, nameStart, &renamed);
        if (!renamed)
            return result;
    }
    return ENTRY_TARGET_SKIP;
}
