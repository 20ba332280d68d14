/* The package stub's archive layer: extracts every entry of a ZIP archive (PKWARE APPNOTE) that may be
 * preceded by bytes of any length, such as the stub itself in front of a Giftlet. Portable C; the few
 * file-system calls that differ between systems go through StubFiles.h. */
#ifndef PLS_STUB_EXTRACT_ARCHIVE_H
#define PLS_STUB_EXTRACT_ARCHIVE_H

#include "ExtractTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

ExtractResult ExtractArchive(const ExtractSettings* settings, const ExtractCallbacks* callbacks);

#ifdef __cplusplus
}
#endif

#endif
