#pragma once

#include <string>
#include <string_view>

namespace pls::page {

// The page's body size in CSS and the FONT SIZE numbers of text blocks, matched as today's browsers draw
// them: FONT SIZE=3 is "medium", so body text and a text block of the same number look the same.

// "1" to "7" as "x-small" to "xxx-large"; anything else gives "medium", the browsers' own default.
std::string cssFontSize(std::string_view number);
// The number whose text looks like the CSS size: a keyword in any case, or pixels (48px is "7"), taken to the
// nearest number; the browsers' default "3" for none or a size that cannot be read. An older page's
// "xx-small" gives "1".
std::string htmlFontSize(std::string_view css);

} // namespace pls::page
