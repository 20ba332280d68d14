#pragma once

#include <cstddef>
#include <string_view>

namespace pls::page::graphemes {

// Byte length of the user-perceived character (extended grapheme cluster, Unicode Standard Annex #29) that
// starts at offset: an emoji with its modifiers and joiners, a flag, a letter with its combining marks. The
// text must be valid UTF-8; 0 at the end.
std::size_t nextLength(std::string_view text, std::size_t offset);
// Byte length of the user-perceived character that ends at offset; 0 at the start.
std::size_t previousLength(std::string_view text, std::size_t offset);

} // namespace pls::page::graphemes
