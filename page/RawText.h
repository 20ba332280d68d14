#pragma once

#include <string>
#include <string_view>

namespace pls::page {

// The text of an element that the parser takes literally (STYLE, SCRIPT, XMP, IFRAME, NOEMBED, NOFRAMES), as
// it can be written between the element's tags so that parsing gives it back: ended by the end tag that
// follows it and by nothing before. A text that cannot be (one that holds the end tag, a script left inside
// "<!--<script" that would run past its end tag and swallow the rest of the page) is changed as little as
// keeps the page whole: "</" becomes "<\/" and "<!--" becomes "<\!--". Line ends and NUL are written as the
// parser reads them back (asParsedText). `name` is the element's lower-case name.
std::string writableRawText(std::string_view name, std::string_view text);

// Whether parsing `text` as the content of the raw text element ends exactly at the end tag written after it
// (WHATWG HTML, tokenization: the RAWTEXT and script data states).
bool endsAtItsEndTag(std::string_view name, std::string_view text);

// What the parser's input stream makes of text that is not escaped: line feeds for line ends, U+FFFD for NUL
// and for the code points that utf8::isReplacedWhenRaw names.
std::string asParsedText(std::string_view text);

} // namespace pls::page
