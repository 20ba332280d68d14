/*
 * Converts page bytes to UTF-8 text and moves through UTF-8 text one code point at a time.
 * validSequenceLength is the one strict check. isValid and replaceInvalid step through the text
 * with it, and fromPageBytes reads every byte as one code point when isValid rejects the whole
 * input. nextLength, previousLength, codePointAt and the UTF-16 offset conversions only count
 * continuation bytes, so they expect text that has already passed through one of those converters.
 */
#include "Utf8.h"

#include <array>

namespace pls::page::utf8 {

namespace {

// Encodes a code point of at most three bytes; callers pass only values below U+10000 (bytes,
// table entries and U+FFFD), so no four-byte form is needed. Example: U+00E9 is below 0x800 and
// gives 0xC3 0xA9.
void appendCodePoint(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// True for bytes of the form 10xxxxxx, the second to fourth bytes of a multi-byte sequence.
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed sequence at offset, or 0 when the bytes there do not start one
// (Unicode Standard, table 3-7: no overlong forms, no surrogates, nothing above U+10FFFF).
std::size_t validSequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) {
        return static_cast<unsigned char>(s[i + k]);
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    // low and high bound the second byte only. They tighten for E0 (no overlong three-byte forms),
    // ED (no surrogates), F0 (no overlong four-byte forms) and F4 (nothing above U+10FFFF).
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only start overlong two-byte forms, and F5 to FF or a stray continuation
    // byte start no sequence; all of them reach the final else.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test comes first so that no byte past the end is read: E2 in the last two
    // positions returns 0 before byte(1).
    if (i + length > s.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!isContinuation(byte(k)))
            return 0;
    return length;
}

} // namespace

bool isValid(std::string_view bytes) {
    // Empty input is valid, because the loop never runs.
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = validSequenceLength(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string fromPageBytes(std::string_view bytes) {
    // A byte order mark is no part of the text: the browser's decoder drops it too.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (isValid(bytes))
        return std::string(bytes);
    // Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
    static constexpr std::array<char32_t, 32> high{
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string text;
    // Each byte becomes one code point of one to three bytes, so the quarter extra only covers
    // text with a few high bytes without reallocating.
    text.reserve(bytes.size() + bytes.size() / 4);
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        // Bytes below 0x80 stay one byte, and 0xA0 to 0xFF are their own code points in two bytes.
        // Example: byte 0xE9 becomes C3 A9.
        appendCodePoint(text, value >= 0x80 && value < 0xA0 ? high[value - 0x80] : value);
    }
    return text;
}

std::string replaceInvalid(std::string_view text) {
    // Valid input is copied whole, without the byte-by-byte rebuild.
    if (isValid(text))
        return std::string(text);
    std::string valid;
    valid.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = validSequenceLength(text, i);
        // Only the single byte that starts no sequence is replaced, and the scan resumes at the
        // next byte. So a cut-off E2 82 at the end gives two U+FFFD.
        if (length == 0) {
            appendCodePoint(valid, 0xFFFD);
            ++i;
        } else {
            valid.append(text.substr(i, length));
            i += length;
        }
    }
    return valid;
}

char32_t codePointAt(std::string_view text, std::size_t offset) {
    // The length counts continuation bytes, and the lead mask keeps the payload bits for that
    // length. Example: E2 82 AC gives 0x02, then 0x82, then (0x82<<6)|0x2C = 0x20AC. At the end of
    // the text the length is 0 and the result is 0.
    const std::size_t length = nextLength(text, offset);
    const auto byte = [&](std::size_t k) {
        return char32_t(static_cast<unsigned char>(text[offset + k]));
    };
    static constexpr char32_t leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = length > 0 && length <= 4 ? byte(0) & leadMask[length] : 0;
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (byte(k) & 0x3F);
    return c;
}

bool isReplacedWhenRaw(char32_t c) {
    // The mask 0xFFFE drops the plane bits, so the last line matches U+FFFE and U+FFFF in every
    // plane. NUL, tab, line feed, form feed and carriage return are not matched.
    return (c >= 0x01 && c <= 0x08) || c == 0x0B || (c >= 0x0E && c <= 0x1F) || (c >= 0x7F && c <= 0x9F) ||
           (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

std::size_t nextLength(std::string_view text, std::size_t offset) {
    if (offset >= text.size())
        return 0;
    std::size_t length = 1;
    // Counts the lead plus the continuation bytes after it, stopping at the end. The lead is not
    // checked, so a stray continuation byte still advances by at least one.
    while (offset + length < text.size() && isContinuation(static_cast<unsigned char>(text[offset + length])))
        ++length;
    return length;
}

std::size_t previousLength(std::string_view text, std::size_t offset) {
    if (offset == 0 || offset > text.size())
        return 0;
    std::size_t length = 1;
    // length < offset stops at the start of the text, so the result never exceeds offset.
    while (length < offset && isContinuation(static_cast<unsigned char>(text[offset - length])))
        ++length;
    return length;
}

std::size_t utf16FromByteOffset(std::string_view text, std::size_t byteOffset) {
    std::size_t units = 0;
    // A four-byte sequence is a code point above U+FFFF, which UTF-16 stores as two units; shorter
    // ones take one. Example: "a", a four-byte character, then "b" with byteOffset 5 gives 3
    // units.
    for (std::size_t i = 0; i < byteOffset && i < text.size(); i += nextLength(text, i))
        units += nextLength(text, i) == 4 ? 2 : 1;
    return units;
}

std::size_t byteOffsetFromUtf16(std::string_view text, std::size_t utf16Offset) {
    std::size_t i = 0;
    // Stops at the first code point boundary where the units reach utf16Offset, so an offset
    // inside a surrogate pair lands after the whole sequence. Example: the same text with 2 units
    // gives byte 5.
    for (std::size_t units = 0; units < utf16Offset && i < text.size(); i += nextLength(text, i))
        units += nextLength(text, i) == 4 ? 2 : 1;
    return i;
}

} // namespace pls::page::utf8
