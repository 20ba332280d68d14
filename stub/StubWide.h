/* Windows only: the stub's paths are UTF-8 text, which the wide-character calls take once converted, so
 * that every script and emoji in a name, a folder or a user's name survives. */
#ifndef PLS_STUB_STUB_WIDE_H
#define PLS_STUB_STUB_WIDE_H

#include <wchar.h>

/* Both return 0, or -1 (with an empty result) when the text is not valid or does not fit into `size`. */
int StubWide_FromUtf8(const char* text, wchar_t* wide, int size);
int StubWide_ToUtf8(const wchar_t* wide, char* text, int size);

#endif
