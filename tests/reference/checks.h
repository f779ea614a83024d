// SPDX-License-Identifier: MIT
// Checks that hold calc/ against the reference, shared by the randomised tests and the fuzzers.
// Each returns a description of the first thing that is wrong, or nothing when all is well.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/calculator.h"
#include "tests/reference/reference.h"

namespace tests {

using Finding = std::optional<std::string>;

// What TextToValue gives for a text, as an outcome; an error whose message is not its own (a
// conversion error must quote the text verbatim) is also a finding.
std::pair<reference::Outcome, Finding> CalcReading(std::string_view text, char32_t separator);

// Every field equal, doubles bit for bit.
bool SameState(const calc::CalculatorState& a, const calc::CalculatorState& b);

// TextToValue(text, separator) gives what the reference reads: the same double (bit for bit) or
// the same error, a conversion error's message holding the text verbatim.
Finding CheckTextReading(std::string_view text, char32_t separator);

// For a finite double x and one separator:
// - ValueToText(x) is what the reference shows;
// - the shown text reads back without error, except the overflow of a text that 15-digit
//   rounding took past the largest double ("1.79769313486232E308");
// - showing what was read back gives the same text again;
// - -|x| shows as "-" followed by the text of |x| (zero aside);
// - the text holds no decimal separator but this one, and that at most once.
Finding CheckShownText(double x, char32_t separator);

// Runs a script of keys and display edits on a headless calculator, one line at a time in
// calc-replay's script language (tools/replay_script.h); a line it refuses does nothing, and so does
// a separator that is a digit, sign, blank, E or NUL. After every key:
// - OperatorCode is 0 to 4;
// - an error is one of the three with its exact message, a conversion error quoting the display
//   line the key found, a zero division only from "=" dividing; entry keys raise none;
// - a failed key changed nothing but what came before its failing step (an operator key's code,
//   the memory shown by "MR", the operand "=" had read);
// - the trace is "Label1" or the concatenation its rule defines, and "=" agrees with the
//   reference's arithmetic and digits;
// - "-/+", "Sqrt", "1/X", "M+" and "M-" show or keep what the reference computes from the display
//   line, or raise the error it finds;
// - an operator key is refused before a new number, and otherwise takes its code and the line as
//   the reference reads it for the first operand (or raises the reading's error);
// - "MR" shows the memory as the reference writes it and gives the waiting operand that text read
//   back.
Finding CheckKeyScript(std::string_view script);

}  // namespace tests
