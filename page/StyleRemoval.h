#pragma once

#include "FormatRuns.h"

#include <string_view>

namespace pls::page {

// The text styles that formatting turns on and off, each by its elements: bold by B and STRONG, italic by I
// and EM, underline by U.
enum class ToggledStyle { Bold, Italic, Underline };

// The element that turns the style on, lower case.
std::string_view styleTag(ToggledStyle style);
bool isStyleElement(const Node& node, ToggledStyle style);
// Every piece of visible text in the runs has the style already.
bool allStyled(const std::vector<NodeRun>& runs, const Node& limit, ToggledStyle style);
// Takes the style away from the runs: styled ancestors are split around them, styled elements inside
// unwrapped.
void removeStyle(const std::vector<NodeRun>& runs, const Node& limit, ToggledStyle style);

} // namespace pls::page
