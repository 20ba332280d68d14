#pragma once

#include <string>
#include <string_view>

namespace pls::page {

// Text written into markup so that the page's parser reads the same text back (WHATWG HTML, "Serializing
// HTML fragments", escaping a string): the one escaper of every page and output the program writes.
//
// Both modes write "&" as "&amp;" and a no-break space as "&nbsp;"; a carriage return as "&#13;" (standing
// raw it would become a line feed), NUL as U+FFFD, and a control or noncharacter that the parser reads as
// U+FFFD when it stands raw as a numeric reference that keeps it. Everything else, non-ASCII and emoji
// included, is written as the UTF-8 it is.
//   Text       element content, TITLE's too: "<" and ">" as "&lt;" and "&gt;"; both quotes stay.
//   Attribute  a value inside double quotes, the one way the program quotes: '"' as "&quot;"; "<", ">" and
//              "'" stay, as inside double quotes they end nothing.
//
// Typing and pasting put text into the page through Text mode, each with one rule of its own before it:
//   typing    leaves out C0 controls and DEL, which keyboard layouts give for Tab, Escape and the like;
//   pasting   makes each line break (CR LF, CR or LF) a BR and leaves out NUL, as the parser leaves it out of
//             the text it reads.
enum class EscapeMode { Text, Attribute };

void appendEscaped(std::string& out, std::string_view text, EscapeMode mode);
std::string escaped(std::string_view text, EscapeMode mode);

} // namespace pls::page
