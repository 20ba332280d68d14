#pragma once

#include "EditMarks.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

// Which keys make a run: typed characters, Backspace, Delete.
enum class KeyKind { Typing, Backspace, Delete };

// Groups typing into undo steps: a run of keys of one kind is one step, up to a pause of a second, a caret
// move, or (typing) an Enter or a space after a word, which end the step they belong to.
class TypingRun {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kPause{1000};

    // Whether a key of the kind, typed now with the caret there, goes on with the step of the keys before
    // it; newestStep is the history's newest step (another step in between ends the run).
    bool Continues(KeyKind kind, const pls::page::SavedRange& caret, std::uint64_t newestStep,
                   Clock::time_point now) const;
    // Notes the key just typed: what it inserted ("" for Backspace and Delete), where it left the caret,
    // and the step it went into.
    void Typed(KeyKind kind, std::string_view html, const pls::page::SavedRange& caret,
               std::uint64_t newestStep, Clock::time_point now);
    void Break() { last_.reset(); }

    // The time of a key; a test sets its own clock.
    Clock::time_point Now() const { return clock_(); }
    void SetClock(std::function<Clock::time_point()> clock) { clock_ = std::move(clock); }

private:
    struct Last {
        KeyKind kind;
        pls::page::SavedRange caret;
        std::uint64_t step;
        Clock::time_point at;
        bool ended;
        bool hasWord;
    };
    std::optional<Last> last_;
    std::function<Clock::time_point()> clock_ = [] {
        return Clock::now();
    };
};
