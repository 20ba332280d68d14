#pragma once

#include "Document.h"
#include "Element.h"
#include "TextRange.h"

#include <random>

namespace pls::page::test {

// Which operations to draw from: the text and element operations alone, or also attributes, the title and
// background, element moves and links.
enum class EditKinds { TextAndElements, All };

// Random editing operations on a page, as a fuzzer would make them: pastes, typing, formatting, element HTML,
// attributes, the title and background, element moves and links. Every operation goes through the page's
// public editing interface; a seed gives the same operations every run.
class RandomEdits {
public:
    RandomEdits(unsigned seed, EditKinds kinds) : random_(seed), kinds_(kinds) {}

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    // Makes one operation; some find nothing to change.
    void step(Document& document);

private:
    TextRange someRange(Document& document);
    Element* someElement(Document& document);
    void changeElement(Document& document);

    std::mt19937 random_;
    EditKinds kinds_;
};

} // namespace pls::page::test
