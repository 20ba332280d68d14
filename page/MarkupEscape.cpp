#include "MarkupEscape.h"

#include "Utf8.h"

#include <cstdio>

namespace pls::page {

namespace {

constexpr std::string_view noBreakSpace = "\xC2\xA0";
constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// The C1 controls whose numeric reference stands for a Windows-1252 character instead (WHATWG HTML, "numeric
// character reference end state").
bool isRemappedReference(char32_t c) {
    return c >= 0x80 && c <= 0x9F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

// A code point that would not survive standing as itself in the page, as a reference that parses back to it;
// none parses back to a remapped C1 control, which becomes U+FFFD, as it would anyway.
std::string writtenReference(char32_t c) {
    if (isRemappedReference(c))
        return std::string(replacementCharacter);
    char reference[16];
    std::snprintf(reference, sizeof reference, "&#x%X;", unsigned(c));
    return reference;
}

// The bytes that may have to be written otherwise: those escaped, and the first bytes of the code points that
// isReplacedWhenRaw names (C1 controls, noncharacters).
bool mayNeedEscape(unsigned char byte) {
    return byte < 0x20 || byte == '&' || byte == '"' || byte == '<' || byte == '>' || byte == 0x7F ||
           byte == 0xC2 || byte == 0xEF || (byte >= 0xF0 && byte <= 0xF4);
}

} // namespace

// A carriage return would reach the tree as a line feed, and NUL not at all or as U+FFFD: the first is
// written as a reference, the second as what it would become.
void appendEscaped(std::string& out, std::string_view text, EscapeMode mode) {
    std::size_t plain = 0;
    const auto flush = [&](std::size_t i, std::string_view entity, std::size_t skip) {
        out.append(text.substr(plain, i - plain));
        out.append(entity);
        plain = i + skip;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!mayNeedEscape(static_cast<unsigned char>(c)))
            continue;
        if (c == '&')
            flush(i, "&amp;", 1);
        else if (text.substr(i, 2) == noBreakSpace)
            flush(i, "&nbsp;", 2);
        else if (c == '\r')
            flush(i, "&#13;", 1);
        else if (c == '\0')
            flush(i, replacementCharacter, 1);
        else if (const char32_t point = utf8::codePointAt(text, i); utf8::isReplacedWhenRaw(point))
            flush(i, writtenReference(point), utf8::nextLength(text, i));
        else if (mode == EscapeMode::Attribute && c == '"')
            flush(i, "&quot;", 1);
        else if (mode == EscapeMode::Text && c == '<')
            flush(i, "&lt;", 1);
        else if (mode == EscapeMode::Text && c == '>')
            flush(i, "&gt;", 1);
    }
    out.append(text.substr(plain));
}

std::string escaped(std::string_view text, EscapeMode mode) {
    std::string out;
    out.reserve(text.size());
    appendEscaped(out, text, mode);
    return out;
}

} // namespace pls::page
