/*
 * Keeps only the last key noted. The caller asks Continues before a key goes into the history,
 * then reports it through Typed, whose record the next Continues compares against.
 */
#include "TypingRun.h"

namespace {

bool IsSpace(std::string_view html) {
    return html == " " || html == "&nbsp;";
}

bool IsEnter(std::string_view html) {
    return html == "<BR>" || html == R"(<BR CLEAR="all">)";
}

} // namespace

bool TypingRun::Continues(KeyKind kind, const pls::page::SavedRange& caret, std::uint64_t newestStep,
                          Clock::time_point now) const {
    return last_ && !last_->ended && last_->kind == kind && last_->step == newestStep &&
           now - last_->at < kPause && last_->caret == caret;
}

void TypingRun::Typed(KeyKind kind, std::string_view html, const pls::page::SavedRange& caret,
                      std::uint64_t newestStep, Clock::time_point now) {
    // A key that went on with the run finds its step still the newest.
    const bool joined = last_ && last_->step == newestStep && last_->kind == kind;
    const bool hasWord = joined && last_->hasWord;
    Last key{kind, caret, newestStep, now, false, hasWord};
    if (kind == KeyKind::Typing) {
        // For example "a", "b", " ": the space follows a word, so its key is ended and the next
        // key starts a new step, while a space before any word does not end it.
        key.ended = IsEnter(html) || (IsSpace(html) && hasWord);
        key.hasWord = hasWord || (!html.empty() && !IsSpace(html) && !IsEnter(html));
    }
    last_ = key;
}
