#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pls::page {

class Document;
class Element;

// The one reader of what a page names for the browser to fetch. Every output, saving and the view ask it, so
// that they agree on which pictures a page shows and none of them reads a file the card does not hold.
//
// Pictures are an IMG's or an image INPUT's SRC and the BACKGROUND of BODY, TABLE, TR, TH and TD. Every other
// attribute that makes a browser fetch something is listed too, so that an output can leave it out: SRC of
// any other element, BACKGROUND of any other element, POSTER, OBJECT's DATA, SRCSET, LINK's and BASE's HREF,
// and HREF or XLINK:HREF of SVG elements other than links.

// What a reference stands for.
enum class ReferenceKind {
    CardFile, // a file of the card, by its bare file name
    Web,      // an http: or https: address
    Data,     // a data: address: the content itself
    Empty,    // names nothing
    Outside,  // anything else: a path, a file: address, a drive, another host, another scheme
};

enum class ReferenceUse { Picture, Other };

struct ReadReference {
    ReferenceKind kind;
    std::string name; // for a card file: the file name, decoded, in UTF-8
};

// Reads an attribute's value (character references already decoded by the parser) by the URL rules: blanks
// and controls at the ends and tabs and line breaks inside are dropped, a query or fragment is not part of
// the name, percent-escapes are decoded once. A card file is what is left when that is a bare file name:
// nothing is a card file that holds "/" or "\" (before or after decoding), is "." or "..", starts with a
// drive letter, holds a NUL, or is not UTF-8.
ReadReference readReference(std::string_view value);

// The reference a page holds for the card's file `name`: the name itself, with "%", "#" and "?" escaped, so
// that readReference gives the name back.
std::string cardFileReference(std::string_view name);

struct PageReference {
    Element* element;
    std::string attribute; // lower case, as the model names attributes
    ReferenceUse use;
    ReadReference reference;
};

// Every reference of the page, in document order.
std::vector<PageReference> pageReferences(const Document& document);

} // namespace pls::page
