/*
 * Parses a STYLE attribute's text into an ordered list of property and value pairs, lets one
 * property at a time be read, replaced or removed, and writes the list back as text. Property
 * names are stored in lower case and compared without regard to case, while values keep their
 * spelling, trimmed of blanks.
 */
#include "InlineStyle.h"

#include "AsciiCase.h"

#include <algorithm>

namespace pls::page {

namespace {

// A text of blanks only gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\f") - first + 1);
}

} // namespace

// Declarations split at ";" outside quotes and parentheses, so font-family: "A; B" stays whole.
InlineStyle::InlineStyle(std::string_view text) {
    std::size_t begin = 0;
    char quote = 0;
    int depth = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // A virtual ";" one past the end closes the last declaration, so "color: red" with no
        // trailing semicolon is still read.
        const char c = i < text.size() ? text[i] : ';';
        if (quote) {
            // Inside quotes only the same quote character ends them; a ";" or parenthesis there is
            // part of the value.
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(' || c == ')') {
            // Depth counts open parentheses, as in url(a;b); a stray ")" can take it below zero,
            // and a ";" still splits then.
            depth += c == '(' ? 1 : -1;
        } else if (c == ';' && depth <= 0) {
            const std::string_view declaration = text.substr(begin, i - begin);
            const auto colon = declaration.find(':');
            // A piece without ":" or with a blank name, such as " ; " or ": red", is dropped.
            if (colon != std::string_view::npos && !trimmed(declaration.substr(0, colon)).empty())
                declarations_.emplace_back(toLowerAscii(trimmed(declaration.substr(0, colon))),
                                           std::string(trimmed(declaration.substr(colon + 1))));
            begin = i + 1;
        }
    }
}

// Searches from the end, so with "color: red; color: blue" the later blue wins; an absent property
// gives "".
std::string InlineStyle::value(std::string_view property) const {
    for (auto it = declarations_.rbegin(); it != declarations_.rend(); ++it)
        if (equalsIgnoringCase(it->first, property))
            return it->second;
    return {};
}

void InlineStyle::setValue(std::string_view property, std::string_view value) {
    // Only the first matching declaration is changed, and it keeps its place; a new property goes
    // at the end.
    const auto it = std::find_if(declarations_.begin(), declarations_.end(),
                                 [&](const auto& d) { return equalsIgnoringCase(d.first, property); });
    if (it == declarations_.end()) {
        if (!value.empty())
            declarations_.emplace_back(toLowerAscii(property), std::string(value));
    } else if (value.empty()) {
        declarations_.erase(it);
    } else {
        it->second = value;
    }
}

std::string InlineStyle::text() const {
    std::string result;
    for (const auto& [property, value] : declarations_)
        result += (result.empty() ? "" : "; ") + property + ": " + value;
    return result;
}

} // namespace pls::page
