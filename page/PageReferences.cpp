/*
 * Classifies each attribute on the page that makes a browser fetch something, reading its value by
 * a subset of the URL rules as a card file name, a web or data address, nothing, or something
 * outside. pageReferences walks all elements and their attributes, keeps only the fetching ones,
 * marks picture uses and reads each value through readReference, with srcset never taken as a card
 * file. cardFileReference goes the other way, writing a name so that readReference gives it back.
 */
#include "PageReferences.h"

#include "AsciiCase.h"
#include "Document.h"
#include "Element.h"
#include "Utf8.h"

#include <optional>

namespace pls::page {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// URL Standard, basic URL parser: leading and trailing C0 controls and spaces go, and so do tabs and line
// breaks anywhere.
std::string cleaned(std::string_view value) {
    // Every byte up to 0x20 counts, which covers the C0 controls and space; the bytes of UTF-8
    // sequences are above 0x7F and stay.
    const auto isEdge = [](char c) {
        return static_cast<unsigned char>(c) <= 0x20;
    };
    while (!value.empty() && isEdge(value.front()))
        value.remove_prefix(1);
    while (!value.empty() && isEdge(value.back()))
        value.remove_suffix(1);
    std::string text;
    for (char c : value)
        if (c != '\t' && c != '\n' && c != '\r')
            text += c;
    return text;
}

// The scheme, lower case, when the reference starts with one (URL Standard, scheme state).
std::optional<std::string> schemeOf(std::string_view text) {
    // A scheme is a letter, then letters, digits, "+", "-" or "." up to a ":", so "C:x" reads as
    // scheme "c" and "a b:c" has none.
    if (text.empty() || !isAsciiLetter(text.front()))
        return std::nullopt;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ':')
            return toLowerAscii(text.substr(0, i));
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '+' && c != '-' && c != '.')
            return std::nullopt;
    }
    // Text with no ":" has no scheme, so "photo.jpg" goes on to be read as a file.
    return std::nullopt;
}

int hexValue(char c) {
    if (isAsciiDigit(c))
        return c - '0';
    const char lower = lowerAscii(c);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// A "%" without two hex digits stays as it is, as the URL Standard's percent-decode leaves it.
std::string percentDecoded(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both following characters must exist and be hex digits: "%41" gives "A", while "%4" or
        // "%G1" are copied unchanged.
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
            hexValue(text[i + 2]) >= 0) {
            bytes += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

bool isBareFileName(std::string_view name) {
    // A drive prefix can only show up here after decoding, as in "C%3Ax", because an undecoded
    // "C:x" already reads as a scheme.
    const bool drive = name.size() >= 2 && isAsciiLetter(name[0]) && name[1] == ':';
    // The explicit length of 3 puts NUL in the set of characters searched for.
    return !name.empty() && name != "." && name != ".." && !drive &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos && utf8::isValid(name);
}

ReadReference readFileReference(std::string_view path) {
    // Decoding can make separators; the raw form must hold none either, or "a/..%2Fb" would slip through.
    const std::string_view beforeQuery = path.substr(0, path.find_first_of("?#"));
    if (beforeQuery.empty())
        return {ReferenceKind::Empty, {}};
    if (beforeQuery.find_first_of("/\\") != std::string_view::npos)
        return {ReferenceKind::Outside, {}};
    std::string name = percentDecoded(beforeQuery);
    if (!isBareFileName(name))
        return {ReferenceKind::Outside, {}};
    return {ReferenceKind::CardFile, std::move(name)};
}

bool isPictureReference(const Element& element, std::string_view attribute) {
    // SRC is a picture only on IMG and on an INPUT whose type is "image" in any case.
    if (attribute == "src")
        return element.hasTag("IMG") ||
               (element.hasTag("INPUT") && equalsIgnoringCase(element.attributeOrEmpty("type"), "image"));
    return attribute == "background" && element.isHtmlNamed({"body", "table", "tr", "th", "td"});
}

// Whether the attribute, on this element, makes a browser fetch what it names.
bool fetches(const Element& element, std::string_view attribute) {
    // On SVG elements any href counts except on A, a link; in HTML, href counts only on LINK and
    // BASE.
    if (element.elementNamespace() == Namespace::Svg)
        return (attribute == "href" || attribute == "xlink:href") && !element.hasTag("A");
    if (attribute == "href")
        return element.isHtmlNamed({"link", "base"});
    if (attribute == "data")
        return element.isHtmlNamed({"object"});
    // These names count on any other element, so both an IMG's SRC and any other element's SRC are
    // listed.
    return attribute == "src" || attribute == "background" || attribute == "poster" ||
           attribute == "srcset" || attribute == "lowsrc" || attribute == "dynsrc";
}

ReadReference readAttribute(std::string_view attribute, std::string_view value) {
    ReadReference read = readReference(value);
    // A list of candidates: only whole web or data: addresses are taken as such; a picture of the card is
    // named by SRC.
    if (attribute == "srcset" && read.kind == ReferenceKind::CardFile)
        read = {ReferenceKind::Outside, {}};
    return read;
}

} // namespace

ReadReference readReference(std::string_view value) {
    const std::string text = cleaned(value);
    if (text.empty())
        return {ReferenceKind::Empty, {}};
    // Only http and https are web addresses; any other scheme, file: included, is outside.
    if (const std::optional<std::string> scheme = schemeOf(text)) {
        if (*scheme == "http" || *scheme == "https")
            return {ReferenceKind::Web, {}};
        if (*scheme == "data")
            return {ReferenceKind::Data, {}};
        return {ReferenceKind::Outside, {}};
    }
    // Without a scheme the text is a relative reference, read as a possible card file name.
    return readFileReference(text);
}

std::string cardFileReference(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string reference;
    for (char c : name) {
        // Only these three are escaped, because readReference cuts at "?" and "#" and decodes "%":
        // "a%b#c" becomes "a%25b%23c".
        if (c == '%' || c == '#' || c == '?') {
            reference += '%';
            reference += kHex[static_cast<unsigned char>(c) >> 4];
            reference += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            reference += c;
        }
    }
    return reference;
}

std::vector<PageReference> pageReferences(const Document& document) {
    std::vector<PageReference> references;
    for (Element* element : document.allElements()) {
        for (const Attribute& attribute : element->attributes()) {
            // Lowered so that fetches, isPictureReference and the reported attribute match names
            // written in any case.
            const std::string name = toLowerAscii(attribute.name);
            if (!fetches(*element, name))
                continue;
            references.push_back(
                {element, name,
                 isPictureReference(*element, name) ? ReferenceUse::Picture : ReferenceUse::Other,
                 readAttribute(name, attribute.value)});
        }
    }
    return references;
}

} // namespace pls::page
