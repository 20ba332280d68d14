/*
 * Decides whether a raw-text or script element's text, written between its tags, parses back to
 * itself. It scans the text with the end tag appended and checks where the element would end. For
 * script the scan follows the escaped and double-escaped script states; other elements end at the
 * first matching end tag. writableRawText normalizes line ends and replaced characters, keeps the
 * text when the check passes, and escapes it otherwise.
 */
#include "RawText.h"

#include "AsciiCase.h"
#include "Utf8.h"

namespace pls::page {

namespace {

bool isTagEnd(char c) {
    return c == '\t' || c == '\n' || c == '\f' || c == ' ' || c == '/' || c == '>';
}

// Whether the name, in any case, and a character that ends a tag name stand at offset.
bool namedTagAt(std::string_view s, std::size_t offset, std::string_view name) {
    // A character must follow the name, so a name at the very end is no tag, and "</scriptx" does
    // not match because x cannot end a tag name.
    return s.size() > offset + name.size() && toLowerAscii(s.substr(offset, name.size())) == name &&
           isTagEnd(s[offset + name.size()]);
}

bool endTagAt(std::string_view s, std::size_t offset, std::string_view name) {
    return s.substr(offset, 2) == "</" && namedTagAt(s, offset + 2, name);
}

std::size_t rawTextEnd(std::string_view s, std::string_view name) {
    for (std::size_t i = 0; i < s.size(); ++i)
        if (endTagAt(s, i, name))
            return i;
    return s.size();
}

// The script data states, with the dashes that a "-->" needs counted in each of the two escaped levels.
enum class Script { Data, Escaped, EscapedDash, EscapedDashDash, Double, DoubleDash, DoubleDashDash };

Script afterDash(Script state) {
    switch (state) {
    case Script::Escaped:
        return Script::EscapedDash;
    case Script::Double:
        return Script::DoubleDash;
    case Script::EscapedDash:
    case Script::EscapedDashDash:
        return Script::EscapedDashDash;
    default:
        return Script::DoubleDashDash;
    }
}

bool isDoubleEscaped(Script state) {
    return state == Script::Double || state == Script::DoubleDash || state == Script::DoubleDashDash;
}

std::size_t scriptEnd(std::string_view s) {
    Script state = Script::Data;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (state == Script::Data) {
            if (s.substr(i, 4) == "<!--") {
                // The two dashes of "<!--" already count, so "<!-->" returns straight to Data.
                state = Script::EscapedDashDash;
                i += 4;
                continue;
            }
            if (endTagAt(s, i, "script"))
                return i;
            ++i;
            continue;
        }
        const bool doubled = isDoubleEscaped(state);
        if (c == '-') {
            state = afterDash(state);
        } else if (c == '>' && (state == Script::EscapedDashDash || state == Script::DoubleDashDash)) {
            state = Script::Data;
        } else if (c == '<' && !doubled && endTagAt(s, i, "script")) {
            return i;
        } else if (c == '<' && !doubled && namedTagAt(s, i + 1, "script")) {
            state = Script::Double;
            // This skips "<script" and the character that ended its name; the step of 9 below does
            // the same for "</script".
            i += 8;
            continue;
        } else if (c == '<' && doubled && endTagAt(s, i, "script")) {
            state = Script::Escaped;
            i += 9;
            continue;
        } else {
            // Any other character resets the dash count within the current escape level.
            state = doubled ? Script::Double : Script::Escaped;
        }
        ++i;
    }
    return s.size();
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is never scanned again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

std::string asParsedText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); i += utf8::nextLength(text, i)) {
        const char32_t c = utf8::codePointAt(text, i);
        // A CR before LF is dropped and a lone CR becomes LF.
        if (c == '\r' && text.substr(i, 2) == "\r\n")
            continue;
        if (c == '\r')
            out += '\n';
        else if (c == 0 || utf8::isReplacedWhenRaw(c))
            out += "\xEF\xBF\xBD";
        else
            out.append(text.substr(i, utf8::nextLength(text, i)));
    }
    return out;
}

bool endsAtItsEndTag(std::string_view name, std::string_view text) {
    const std::string written = std::string(text) + "</" + std::string(name) + ">";
    // An end earlier than the text's length means the text closes the element itself. An end at
    // the full written length means none was found, since a script escape ran past the appended
    // tag.
    const std::size_t end = name == "script" ? scriptEnd(written) : rawTextEnd(written, name);
    return end == text.size();
}

std::string writableRawText(std::string_view name, std::string_view text) {
    // The text is normalized first, so the check sees it as the parser will read it.
    std::string written = asParsedText(text);
    if (endsAtItsEndTag(name, written))
        return written;
    written = replaceAll(std::move(written), "</", "<\\/");
    return replaceAll(std::move(written), "<!--", "<\\!--");
}

} // namespace pls::page
