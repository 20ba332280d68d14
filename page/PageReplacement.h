#pragma once

namespace pls::page {

class Document;

// Gives the page the content of the replacement through the mutation primitives: the attributes of the root,
// head and body, and the content of head and body. What lies elsewhere (a doctype, comments around the root,
// frames) is not carried over; the caller compares the serializations to see whether the pages now agree.
void replacePageContent(Document& page, const Document& replacement);

} // namespace pls::page
