#include "EntryPath.h"

#include <string.h>

typedef int (*ComponentTest)(const char* component, size_t length);

static int AnyComponent(const char* name, ComponentTest test) {
    for (const char* component = name; *component;) {
        const char* end = strchr(component, '/');
        size_t length = end ? (size_t)(end - component) : strlen(component);
        if (test(component, length))
            return 1;
        component += length + (end ? 1 : 0);
    }
    return 0;
}

/* ".." climbs; Windows also drops trailing dots and blanks, so ".. " and "..." climb there as well. */
static int ClimbsOut(const char* component, size_t length) {
    size_t dots = 0;
    for (size_t i = 0; i < length; ++i) {
        if (component[i] == '.')
            ++dots;
        else if (component[i] != ' ')
            return 0;
    }
    return dots >= 2;
}

static int HasDriveLetter(const char* name) {
    char first = name[0];
    return ((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z')) && name[1] == ':';
}

static int IsUnsafe(const char* name) {
    return name[0] == '\0' || name[0] == '/' || HasDriveLetter(name) || AnyComponent(name, ClimbsOut);
}

/* Windows matches device names in ASCII only, ignoring case; each word here has three capital letters. */
static int StartsWithAny(const char* text, const char* const* words, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        size_t matched = 0;
        while (matched < 3 && (text[matched] & ~0x20) == words[i][matched])
            ++matched;
        if (matched == 3)
            return 1;
    }
    return 0;
}

/* A digit 1 to 9, or a superscript one, two or three in UTF-8, which Windows counts as a port number too. */
static int IsPortNumber(const char* text, size_t length) {
    if (length == 1)
        return text[0] >= '1' && text[0] <= '9';
    if (length != 2 || (unsigned char)text[0] != 0xC2)
        return 0;
    unsigned char last = (unsigned char)text[1];
    return last == 0xB9 || last == 0xB2 || last == 0xB3;
}

/* Windows opens the device whatever follows the first dot, and ignores blanks in front of that dot. */
static int IsDeviceName(const char* component, size_t length) {
    static const char* const named[] = {"CON", "PRN", "AUX", "NUL"};
    static const char* const numbered[] = {"COM", "LPT"};
    const char* dot = memchr(component, '.', length);
    size_t stem = dot ? (size_t)(dot - component) : length;
    while (stem > 0 && component[stem - 1] == ' ')
        --stem;
    if (stem < 3)
        return 0;
    return (stem == 3 && StartsWithAny(component, named, sizeof named / sizeof named[0])) ||
           (StartsWithAny(component, numbered, sizeof numbered / sizeof numbered[0]) &&
            IsPortNumber(component + 3, stem - 3));
}

/* Windows drops trailing dots and blanks, so "a.png." would land on "a.png"; "." stays this folder. */
static int EndsInDotOrBlank(const char* component, size_t length) {
    if (length == 0 || (length == 1 && component[0] == '.'))
        return 0;
    return component[length - 1] == '.' || component[length - 1] == ' ';
}

static int IsReservedComponent(const char* component, size_t length) {
    return IsDeviceName(component, length) || EndsInDotOrBlank(component, length);
}

/* A ":" past a drive letter would name a data stream of the file before it. */
static int IsReserved(const char* name) {
    return strchr(name, ':') != NULL || AnyComponent(name, IsReservedComponent);
}

EntryPathKind EntryPath_Build(const char* target, const char* name, char* path, size_t* nameStart) {
    size_t prefix = target ? strlen(target) + 1 : 0;
    size_t length = strlen(name);
    if (prefix + length + 1 > ENTRY_PATH_MAX)
        return ENTRY_PATH_TOO_LONG;
    if (target) {
        memcpy(path, target, prefix - 1);
        path[prefix - 1] = '/';
    }
    for (size_t i = 0; i <= length; ++i)
        path[prefix + i] = name[i] == '\\' ? '/' : name[i];
    *nameStart = prefix;
    if (IsUnsafe(path + prefix))
        return ENTRY_PATH_UNSAFE;
    if (IsReserved(path + prefix))
        return ENTRY_PATH_RESERVED;
    if (length && path[prefix + length - 1] == '/') {
        path[prefix + length - 1] = '\0';
        return path[prefix] ? ENTRY_PATH_FOLDER : ENTRY_PATH_UNSAFE;
    }
    return ENTRY_PATH_FILE;
}
