// SPDX-License-Identifier: MIT
// Key sequences through the real handlers, with the display held as plain text. A sequence is
// the keys' captions separated by blanks; ">TEXT" types TEXT over the display line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>

#include "calc/calculator.h"
#include "calc/headless.h"
#include "tools/replay_script.h"

namespace calc {
namespace {

class KeySequences : public testing::Test {
 protected:
  HeadlessCalculator headless;
  std::string last_error;  // the shown text of the last error raised, "" when none

  // Runs script lines (calc-replay's form, one per "\n"); an error stops only its own key, as the
  // window's event loop does.
  void Press(std::string_view script) {
    for (std::size_t pos = 0; pos <= script.size();) {
      const std::size_t end = std::min(script.find('\n', pos), script.size());
      const std::string refused =
          replay::RunLine(headless, script.substr(pos, end - pos),
                          [&](std::string_view, const Raised& raised) { last_error = ShownText(raised); });
      ASSERT_EQ(refused, "") << script;
      pos = end + 1;
    }
  }

  const CalculatorState& state() const { return headless.state(); }
  const TextDisplay& display() const { return headless.display(); }
};

TEST_F(KeySequences, StartStateIsZeroAndDisplayShowsZero) {
  EXPECT_EQ(display().line, "0");
  const CalculatorState& s = state();
  EXPECT_EQ(s.Operand1, 0);
  EXPECT_EQ(s.OperatorCode, kNoOperator);
  EXPECT_FALSE(s.PointPressed);
  EXPECT_FALSE(s.NewNumberPending);
}

TEST_F(KeySequences, ClearKeepsOperatorMemoryAndFlags) {
  Press("4 M+ 5 + C");
  EXPECT_EQ(state().OperatorCode, kAdd);
  EXPECT_EQ(state().Operand1, 0);
  EXPECT_EQ(state().MemoryValue, 4);
  EXPECT_TRUE(state().NewNumberPending);
  EXPECT_EQ(display().line, "0");
}

TEST_F(KeySequences, EqualsLeavesTheShownValueAsFirstOperand) {
  Press("1 / 3 =");
  EXPECT_EQ(state().Operand1, 0.333333333333333);
  EXPECT_NE(state().Operand1, 1.0 / 3);
  EXPECT_EQ(state().Operand2, 0);
  EXPECT_EQ(state().ResultValue, 0);
  EXPECT_EQ(state().OperatorCode, kDivide);
}

TEST_F(KeySequences, MemoryRecallFeedsTheOperandWaitingForIt) {
  Press("7 M+ C MR");
  EXPECT_EQ(state().Operand1, 7);
  Press("5 + MR");
  EXPECT_EQ(state().Operand2, 7);
  EXPECT_TRUE(state().NewNumberPending);  // so the next digit begins a new number
}

TEST_F(KeySequences, DigitKeyAppendsAfterValueAndMemoryKeys) {
  Press("9 Sqrt 1");
  EXPECT_EQ(display().line, "31");
  Press("C 2 M+ 5");
  EXPECT_EQ(display().line, "25");
}

TEST_F(KeySequences, OperatorTagKeepsItsLowEightBits) {
  Press("6");
  btnplClick(headless.calculator(), 0x100 + kDivide);
  EXPECT_EQ(state().OperatorCode, kDivide);
}

// When a key fails, what it changed before the failing step stays and nothing after it happens.
TEST_F(KeySequences, FailedOperatorKeepsTheNewCodeOnly) {
  Press("2 + 3 =\n>abc");
  const CalculatorState before = state();
  Press("*");
  EXPECT_EQ(last_error, "'abc' is not a valid floating point value.");
  EXPECT_EQ(state().OperatorCode, kMultiply);
  EXPECT_EQ(state().Operand1, before.Operand1);
  EXPECT_EQ(state().NewNumberPending, before.NewNumberPending);
  EXPECT_EQ(state().PointPressed, before.PointPressed);
}

// An "=" whose evaluation fails reads the second operand and changes nothing else: no result, the
// display line and the trace as they were.
struct EvaluationErrorCase {
  const char* name;
  const char* keys;   // the keys before the "=" that fails
  const char* trace;  // what they leave on the trace; nullptr: not part of the case
  const char* error;
  double operand1, operand2;
  const char* line;
};

void PrintTo(const EvaluationErrorCase& c, std::ostream* out) { *out << c.name; }

class EvaluationErrors : public KeySequences, public testing::WithParamInterface<EvaluationErrorCase> {};

TEST_P(EvaluationErrors, ChangeNothingButOperand2) {
  const EvaluationErrorCase& c = GetParam();
  Press(c.keys);
  if (c.trace != nullptr) {
    EXPECT_EQ(display().trace, c.trace);
  }
  headless.display().trace = "before";  // a text that no key writes
  Press("=");
  EXPECT_EQ(last_error, c.error);
  EXPECT_EQ(state().Operand1, c.operand1);
  EXPECT_EQ(state().Operand2, c.operand2);
  EXPECT_EQ(state().ResultValue, 0);
  EXPECT_EQ(display().line, c.line);
  EXPECT_EQ(display().trace, "before");
}

INSTANTIATE_TEST_SUITE_P(
    KeySequences, EvaluationErrors,
    testing::Values(EvaluationErrorCase{"DivisionByZero", "5 / 0", nullptr,
                                        "Floating point division by zero.", 5, 0, "0"},
                    EvaluationErrorCase{"Overflow", ">1e300\n*\n>1e10", "Label1", "Floating point overflow.",
                                        1e300, 1e10, "1e10"}),
    [](const testing::TestParamInfo<EvaluationErrorCase>& info) { return info.param.name; });

TEST_F(KeySequences, ResultBeyondTheLargestDoubleOnceShownCannotBeReadBack) {
  // The largest double shows as 1.79769313486232E308, which itself rounds beyond it: the result
  // is on the display and in Operand1, and the read-back step raises.
  Press(">1.7976931348623157e308\n*\n>1\n=");
  EXPECT_EQ(last_error, "Floating point overflow.");
  EXPECT_EQ(display().line, "1.79769313486232E308");
  EXPECT_EQ(state().Operand1, 1.7976931348623157e308);
  EXPECT_EQ(state().ResultValue, 1.7976931348623157e308);
}

TEST_F(KeySequences, FailedMemoryKeysLeaveMemory) {
  Press("3 M+\n>?");
  for (const char* key : {"M+", "M-"}) {
    Press(key);
    EXPECT_EQ(last_error, "'?' is not a valid floating point value.");
    EXPECT_EQ(state().MemoryValue, 3);
  }
  Press(">1.7976931348623157e308\nM+ M- M-");
  Press("M-");
  EXPECT_EQ(last_error, "Floating point overflow.");
  EXPECT_EQ(state().MemoryValue, -DBL_MAX);  // 3 + max rounds to max, minus max twice
}

TEST_F(KeySequences, RecallOfUnshowableMemoryWritesTheDisplayThenRaises) {
  Press(">1.7976931348623157e308\nM+ C");
  Press("MR");
  EXPECT_EQ(last_error, "Floating point overflow.");
  EXPECT_EQ(display().line, "1.79769313486232E308");
  EXPECT_EQ(state().Operand1, 0);
}

TEST_F(KeySequences, CommaSeparatorReadsAndWritesCommas) {
  Press("sep ,");
  Press("7 / 2 =");
  EXPECT_EQ(display().line, "3,5");
  EXPECT_EQ(display().trace, "43,523,5");
  Press("C 1 . 5 Sqrt");  // the point key types a full stop whatever the separator
  EXPECT_EQ(last_error, "'1.5' is not a valid floating point value.");
}

// Pressing by caption is total: a text that is no caption presses nothing.
TEST_F(KeySequences, AnUnknownCaptionPressesNothing) {
  Press("7 +");
  const CalculatorState before = state();
  for (const std::string_view caption : {"", "7 ", "plus", "sqrt"}) {
    EXPECT_FALSE(headless.Press(caption)) << '"' << caption << '"';
  }
  EXPECT_EQ(display().line, "7");
  EXPECT_EQ(state().OperatorCode, before.OperatorCode);
  EXPECT_EQ(state().NewNumberPending, before.NewNumberPending);
  EXPECT_EQ(headless.Press("="), std::nullopt);  // and the calculator goes on: 7 + 7
  EXPECT_EQ(display().line, "14");
}

// Evaluate is defined for the four operator codes alone.
TEST(Evaluate, RefusesACodeThatIsNoOperator) {
  for (const std::uint8_t code : {std::uint8_t{kNoOperator}, std::uint8_t{5}, std::uint8_t{255}}) {
    EXPECT_THROW(Evaluate(code, 6, 3), std::invalid_argument) << int{code};
  }
}

}  // namespace
}  // namespace calc
