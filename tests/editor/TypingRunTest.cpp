// Which keys make one undo step: a run of typing, Backspace or Delete, ended by a pause, a caret move, Enter,
// a space after a word or another step.
#include "TypingRun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Stroke {
    KeyKind kind;
    const char* html;       // what the key inserted
    int pauseMs = 100;      // since the key before
    bool moved = false;     // the caret was put elsewhere before the key
    bool otherStep = false; // another command made a step before the key
};

struct RunCase {
    const char* name;
    std::vector<Stroke> strokes;
    const char* steps; // per key: '-' starts a step, '+' goes on with the one before
};

Stroke T(const char* html) {
    return {KeyKind::Typing, html};
}

const Stroke kBackspace{KeyKind::Backspace, ""};
const Stroke kDelete{KeyKind::Delete, ""};

const RunCase kCases[] = {
    {"AWordWithItsSpaceIsOneStep",
     {T("D"), T("e"), T("a"), T("r"), T(" "), T("A"), T("n"), T("n")},
     "-++++-++"},
    {"ANonBreakingSpaceEndsAWordToo", {T("a"), T("&nbsp;"), T("b")}, "-+-"},
    {"EnterEndsTheRunItBelongsTo", {T("h"), T("i"), T("<BR>"), T("a")}, "-++-"},
    {"ShiftEnterToo", {T("h"), T(R"(<BR CLEAR="all">)"), T("a")}, "-+-"},
    {"APauseOfASecondEndsTheRun", {T("a"), T("b"), {KeyKind::Typing, "c", 1000}}, "-+-"},
    {"AShorterPauseDoesNot", {T("a"), T("b"), {KeyKind::Typing, "c", 999}}, "-++"},
    {"ACaretMoveEndsTheRun", {T("a"), T("b"), {KeyKind::Typing, "c", 100, true}}, "-+-"},
    {"SpacesBeforeAWordStayWithIt", {T(" "), T(" "), T("a"), T("b"), T(" "), T("c")}, "-++++-"},
    {"ABackspaceRunIsOneStep", {kBackspace, kBackspace, kBackspace}, "-++"},
    {"ADeleteRunIsOneStep", {kDelete, kDelete}, "-+"},
    {"TypingAfterBackspaceIsANewStep", {T("a"), kBackspace, kBackspace, T("b")}, "--+-"},
    {"BackspaceAndDeleteAreSeparateRuns", {kBackspace, kDelete}, "--"},
    {"AnotherStepInBetweenEndsTheRun", {T("a"), {KeyKind::Typing, "b", 100, false, true}}, "--"},
};

class TypingRuns : public testing::TestWithParam<RunCase> {};

TEST_P(TypingRuns, GroupKeysIntoSteps) {
    const RunCase& c = GetParam();
    TypingRun run;
    TypingRun::Clock::time_point now{};
    std::uint64_t newest = 0;
    std::size_t caret = 0;
    std::string steps;
    for (const Stroke& stroke : c.strokes) {
        now += std::chrono::milliseconds(stroke.pauseMs);
        if (stroke.moved)
            caret += 10;
        if (stroke.otherStep)
            ++newest;
        const pls::page::SavedRange before{{0}, caret, {0}, caret};
        const bool joins = run.Continues(stroke.kind, before, newest, now);
        steps += joins ? '+' : '-';
        if (!joins)
            ++newest;
        caret += stroke.kind == KeyKind::Typing ? 1 : 0;
        run.Typed(stroke.kind, stroke.html, {{0}, caret, {0}, caret}, newest, now);
    }
    EXPECT_EQ(steps, c.steps);
}

INSTANTIATE_TEST_SUITE_P(Keys, TypingRuns, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

} // namespace
