// The 25 keys by caption, for everything that drives the calculator without its window: the replay
// tool, tests, benchmarks and fuzzers. The window binds its buttons to the handlers directly.
#pragma once

#include <array>
#include <string_view>

#include "calc/calculator.h"

namespace calc {

inline constexpr std::array<std::string_view, 25> kKeyCaptions = {
    "MR", "MC", "M+", "M-", "7", "4", "1", "0", "8", "5", "2", "-/+", "9",
    "6",  "3",  ".",  "/",  "*", "-", "+", "Backspace", "C", "Sqrt", "1/X", "="};

bool IsKeyCaption(std::string_view caption);

// Presses the key with that caption (which must satisfy IsKeyCaption) as a click would.
void PressKey(Calculator& c, std::string_view caption);

}  // namespace calc
