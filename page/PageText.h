#pragma once

#include <string>

namespace pls::page {

class Node;

// The text of a page as a reader sees it, for a plain-text rendering (a mail's text part, for one): white
// space collapsed as the browser does, a line break for each BR and around each block, a blank line around
// paragraphs and headings, and after a link's text its address in angle brackets (RFC 3986 appendix C) where
// the address leads somewhere on its own (it has a scheme such as https: or mailto:; a page's link to
// another page of the card means nothing in a text). Nothing of the head, scripts or style sheets. Lines are
// joined with "\n" and carry no blanks at their ends; the text has no empty lines at its start or end.
std::string PageText(const Node& root);

} // namespace pls::page
