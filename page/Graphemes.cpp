#include "Graphemes.h"

#include "Utf8.h"

#include <memory>
#include <unicode/ubrk.h>
#include <unicode/utext.h>

namespace pls::page::graphemes {

namespace {

struct CloseIterator {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// One character break iterator per thread, opened once: opening one costs far more than a step.
UBreakIterator* characterBreaks() {
    thread_local std::unique_ptr<UBreakIterator, CloseIterator> breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* iterator = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
        return std::unique_ptr<UBreakIterator, CloseIterator>(U_SUCCESS(status) ? iterator : nullptr);
    }();
    return breaks.get();
}

enum class Direction { Forward, Backward };

// The distance to the next cluster boundary, or 0 when the break rules cannot be had (then the caller steps
// one code point, which is never worse than before).
std::size_t clusterLength(std::string_view text, std::size_t offset, Direction direction) {
    UBreakIterator* breaks = characterBreaks();
    if (!breaks)
        return 0;
    UErrorCode status = U_ZERO_ERROR;
    UText utext = UTEXT_INITIALIZER;
    utext_openUTF8(&utext, text.data(), int64_t(text.size()), &status);
    ubrk_setUText(breaks, &utext, &status);
    std::size_t length = 0;
    if (U_SUCCESS(status)) {
        // UText over UTF-8 counts native indexes in bytes, as the model does.
        const int32_t boundary = direction == Direction::Forward ? ubrk_following(breaks, int32_t(offset))
                                                                 : ubrk_preceding(breaks, int32_t(offset));
        if (boundary != UBRK_DONE)
            length = direction == Direction::Forward ? std::size_t(boundary) - offset
                                                     : offset - std::size_t(boundary);
    }
    utext_close(&utext);
    return length;
}

// Between two ASCII characters every rule but CR LF breaks (UAX #29, GB3 and GB999); marks, joiners and
// prepended characters that could bind them are never ASCII. Plain text so takes no trip through the rules.
bool isAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

} // namespace

std::size_t nextLength(std::string_view text, std::size_t offset) {
    if (offset >= text.size())
        return 0;
    if (isAscii(text[offset]) && text[offset] != '\r' &&
        (offset + 1 == text.size() || isAscii(text[offset + 1])))
        return 1;
    const std::size_t length = clusterLength(text, offset, Direction::Forward);
    return length ? length : utf8::nextLength(text, offset);
}

std::size_t previousLength(std::string_view text, std::size_t offset) {
    if (offset == 0 || offset > text.size())
        return 0;
    if (isAscii(text[offset - 1]) && text[offset - 1] != '\n' && (offset == 1 || isAscii(text[offset - 2])))
        return 1;
    const std::size_t length = clusterLength(text, offset, Direction::Backward);
    return length ? length : utf8::previousLength(text, offset);
}

} // namespace pls::page::graphemes
