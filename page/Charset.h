#pragma once

namespace pls::page {

class Document;

// Makes the page say that it is UTF-8, which is what the program writes: every META that names an encoding
// is made to name utf-8, and a page that names none gets
// <META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=utf-8"> at the start of its HEAD. A browser on
// the recipient's machine then reads its letters and emoji as typed.
void declareUtf8(Document& document);

} // namespace pls::page
