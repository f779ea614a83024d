// SPDX-License-Identifier: MIT
// calc-replay's script language: one command a line, run on a headless calculator
// (calc/headless.h). The tests and the fuzzers run their key scripts in it too.
//
// A script line is one of:
//   >TEXT      TEXT (possibly empty, blanks and tabs kept) becomes the display line, as if typed
//   sep X      the one character X becomes the decimal separator
//   reset      a fresh program: state as at start, display "0", trace "Label1"
//   (empty)    nothing
//   otherwise  key captions separated by blanks, pressed in order
// A line that is not UTF-8, names an unknown caption or a separator that is not one character is
// refused whole, before anything of it is done.
//   "7 / 2 ="  -> presses 7, /, 2 and =        "7 sin"  -> refused: unknown key "sin"
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "calc/headless.h"

namespace replay {

// Called after every key a script line presses and after a typed line: the step (the key's
// caption, or ">" for a typed line) and what it raised.
using StepObserver = std::function<void(std::string_view step, const calc::Raised& raised)>;

// Runs one script line; an empty result means it was run, anything else says why it was refused
// (nothing of it was done).
std::string RunLine(calc::HeadlessCalculator& headless, std::string_view line,
                    const StepObserver& after_each = {});

}  // namespace replay
