// Key sequences through the real handlers, with the display held as plain text. A sequence is
// the keys' captions separated by blanks; ">TEXT" types TEXT over the display line.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <sstream>
#include <string>

#include "calc/calculator.h"
#include "calc/errors.h"
#include "calc/key_names.h"
#include "calc/text_display.h"

namespace calc {
namespace {

class Keys : public testing::Test {
 protected:
  TextDisplay display;
  Calculator calc{.state = {}, .display = display};
  std::string last_error;  // the shown text of the last error raised, "" when none

  void SetUp() override { FormCreate(calc); }

  // Presses every key in turn; an error stops only its own key, as the window's event loop does.
  void Press(const std::string& sequence) {
    std::istringstream keys(sequence);
    for (std::string key; keys >> key;) {
      last_error.clear();
      try {
        if (key.front() == '>') {
          display.line = key.substr(1);
        } else {
          ASSERT_TRUE(IsKeyCaption(key)) << key;
          PressKey(calc, key);
        }
      } catch (const CalcError& e) {
        last_error = ShownMessage(e.message());
      }
    }
  }
};

struct Sequence {
  const char* keys;
  const char* display;
  const char* trace = "Label1";  // untouched until the first evaluation
  const char* error = "";        // shown text of an error raised by the last key
};

class KeySequences : public Keys, public testing::WithParamInterface<Sequence> {};

TEST_P(KeySequences, ShowDisplayTraceAndError) {
  const Sequence& s = GetParam();
  Press(s.keys);
  EXPECT_EQ(display.line, s.display) << s.keys;
  EXPECT_EQ(display.trace, s.trace) << s.keys;
  EXPECT_EQ(last_error, s.error) << s.keys;
}

INSTANTIATE_TEST_SUITE_P(
    EntryKeys, KeySequences,
    testing::Values(Sequence{"", "0"}, Sequence{"0 0 0", "0"}, Sequence{"1 2", "12"},
                    Sequence{"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6", "123456789012345"},
                    Sequence{"2 + 3 = 4", "54", "1535"}, Sequence{". .", "0."}, Sequence{"5 + 8 . .", "8.."},
                    Sequence{"5 + .", "0."}, Sequence{"5 + . 5", "0.5"},
                    Sequence{"1 2 Backspace Backspace Backspace", ""},
                    Sequence{"1 2 Backspace Backspace Backspace 7", "7"}, Sequence{"5 + C 3 =", "3"},
                    Sequence{">-1.5e-7654321000 9", "-1.5e-7654321000"},  // fifteen characters: no digit fits
                    Sequence{">\xC3\xA9\xC3\xA9 Backspace", "\xC3\xA9"}));

INSTANTIATE_TEST_SUITE_P(
    Operators, KeySequences,
    testing::Values(Sequence{"2 + 3 =", "5", "1535"}, Sequence{"2 + 3 = =", "10", "110510"},
                    Sequence{"2 + 3 + 4 =", "7", "1747"}, Sequence{"3 + + 4 =", "7", "1747"},
                    Sequence{"7 / 2 =", "3.5", "43.523.5"}, Sequence{"1 - 3 =", "-2", "2-23-2"},
                    Sequence{"1 / 3 =", "0.333333333333333", "40.33333333333333330.333333333333333"},
                    Sequence{"9 9 9 9 9 9 9 9 * 9 9 9 9 9 9 9 9 =", "9.9999998E15", "39.9999998E15999999999.9999998E15"},
                    Sequence{"2 + 3 = * 2 =", "10", "310210"}, Sequence{"0 - 5 =", "5"},
                    Sequence{"+ 3 =", "3"}, Sequence{"5 - 5 =", "0", "2050"},
                    Sequence{"5 - 5 = =", "0", "2050"},
                    Sequence{"5 / 0 =", "0", "Label1", "Floating point division by zero."},
                    Sequence{"5 Backspace +", "", "Label1", "'' is not a valid floating point value."},
                    Sequence{"1 . 5 + 2 . 5 .", "2.5."},
                    Sequence{"1 . 5 + 2 . 5 . =", "2.5.", "Label1", "'2.5.' is not a valid floating point value."},
                    Sequence{"5 + . 5 + 2 =", "2.5", "12.522.5"},  // "." began the new number, so "+" works
                    Sequence{">1e308 * 1 0 =", "10", "Label1", "Floating point overflow."}));

INSTANTIATE_TEST_SUITE_P(
    ValueAndMemoryKeys, KeySequences,
    testing::Values(Sequence{"-/+", "0"}, Sequence{"0 0 7 -/+", "-7"}, Sequence{"0 . 0 0 0 0 1 -/+", "-1E-5"},
                    Sequence{"1 . -/+", "-1"}, Sequence{"2 Sqrt", "1.4142135623731"},
                    Sequence{"4 Sqrt Sqrt", "1.4142135623731"}, Sequence{"5 -/+ Sqrt", "-5"},
                    Sequence{"0 1/X", "0"}, Sequence{"3 1/X", "0.333333333333333"},
                    Sequence{"4 1/X M+ MR", "0.25"}, Sequence{"9 Sqrt + 1 =", "4", "1414"},
                    Sequence{"5 + 3 Sqrt =", "6.73205080756888", "16.732050807568881.732050807568886.73205080756888"},
                    Sequence{"7 M+ C MR", "7"}, Sequence{"3 M+ M+ MR", "6"}, Sequence{"MC MR", "0"},
                    Sequence{"M- MR", "0"}, Sequence{"5 M+ 2 M- MR", "-47"},
                    Sequence{"7 M+ C 5 + MR 3 =", "8", "1838"}, Sequence{"1 + 2 MR =", "1", "1101"},
                    Sequence{">4.9e-324 1/X", "4.9e-324", "Label1", "Floating point overflow."},
                    Sequence{">1.7e308 M+ M+", "1.7e308", "Label1", "Floating point overflow."},
                    Sequence{">x Sqrt", "x", "Label1", "'x' is not a valid floating point value."}));

TEST_F(Keys, StartStateIsZeroAndDisplayShowsZero) {
  EXPECT_EQ(display.line, "0");
  const CalculatorState& s = calc.state;
  EXPECT_EQ(s.Operand1, 0);
  EXPECT_EQ(s.OperatorCode, kNoOperator);
  EXPECT_FALSE(s.PointPressed);
  EXPECT_FALSE(s.NewNumberPending);
}

TEST_F(Keys, ClearKeepsOperatorMemoryAndFlags) {
  Press("4 M+ 5 + C");
  EXPECT_EQ(calc.state.OperatorCode, kAdd);
  EXPECT_EQ(calc.state.Operand1, 0);
  EXPECT_EQ(calc.state.MemoryValue, 4);
  EXPECT_TRUE(calc.state.NewNumberPending);
  EXPECT_EQ(display.line, "0");
}

TEST_F(Keys, EqualsLeavesTheShownValueAsFirstOperand) {
  Press("1 / 3 =");
  EXPECT_EQ(calc.state.Operand1, 0.333333333333333);
  EXPECT_NE(calc.state.Operand1, 1.0 / 3);
  EXPECT_EQ(calc.state.Operand2, 0);
  EXPECT_EQ(calc.state.ResultValue, 0);
  EXPECT_EQ(calc.state.OperatorCode, kDivide);
}

TEST_F(Keys, MemoryRecallFeedsTheOperandWaitingForIt) {
  Press("7 M+ C MR");
  EXPECT_EQ(calc.state.Operand1, 7);
  Press("5 + MR");
  EXPECT_EQ(calc.state.Operand2, 7);
  EXPECT_TRUE(calc.state.NewNumberPending);  // so the next digit begins a new number
}

TEST_F(Keys, DigitKeyAppendsAfterValueAndMemoryKeys) {
  Press("9 Sqrt 1");
  EXPECT_EQ(display.line, "31");
  Press("C 2 M+ 5");
  EXPECT_EQ(display.line, "25");
}

TEST_F(Keys, OperatorTagKeepsItsLowEightBits) {
  Press("6");
  btnplClick(calc, 0x100 + kDivide);
  EXPECT_EQ(calc.state.OperatorCode, kDivide);
}

// When a key fails, what it changed before the failing step stays and nothing after it happens.
TEST_F(Keys, FailedOperatorKeepsTheNewCodeOnly) {
  Press("2 + 3 = >abc");
  const CalculatorState before = calc.state;
  Press("*");
  EXPECT_EQ(last_error, "'abc' is not a valid floating point value.");
  EXPECT_EQ(calc.state.OperatorCode, kMultiply);
  EXPECT_EQ(calc.state.Operand1, before.Operand1);
  EXPECT_EQ(calc.state.NewNumberPending, before.NewNumberPending);
  EXPECT_EQ(calc.state.PointPressed, before.PointPressed);
}

TEST_F(Keys, DivisionByZeroKeepsTheReadOperand) {
  Press("5 / 0");
  display.trace = "before";
  Press("=");
  EXPECT_EQ(last_error, "Floating point division by zero.");
  EXPECT_EQ(calc.state.Operand1, 5);
  EXPECT_EQ(calc.state.Operand2, 0);
  EXPECT_EQ(calc.state.ResultValue, 0);
  EXPECT_EQ(display.trace, "before");
  EXPECT_EQ(display.line, "0");
}

TEST_F(Keys, OverflowInEvaluationChangesNothingButOperand2) {
  Press(">1e300 * >1e10");
  Press("=");
  EXPECT_EQ(last_error, "Floating point overflow.");
  EXPECT_EQ(calc.state.Operand1, 1e300);
  EXPECT_EQ(calc.state.Operand2, 1e10);
  EXPECT_EQ(calc.state.ResultValue, 0);
  EXPECT_EQ(display.line, "1e10");
  EXPECT_EQ(display.trace, "Label1");
}

TEST_F(Keys, ResultBeyondTheLargestDoubleOnceShownCannotBeReadBack) {
  // The largest double shows as 1.79769313486232E308, which itself rounds beyond it: the result
  // is on the display and in Operand1, and the read-back step raises.
  Press(">1.7976931348623157e308 * >1 =");
  EXPECT_EQ(last_error, "Floating point overflow.");
  EXPECT_EQ(display.line, "1.79769313486232E308");
  EXPECT_EQ(calc.state.Operand1, 1.7976931348623157e308);
  EXPECT_EQ(calc.state.ResultValue, 1.7976931348623157e308);
}

TEST_F(Keys, FailedMemoryKeysLeaveMemory) {
  Press("3 M+ >?");
  for (const char* key : {"M+", "M-"}) {
    Press(key);
    EXPECT_EQ(last_error, "'?' is not a valid floating point value.");
    EXPECT_EQ(calc.state.MemoryValue, 3);
  }
  Press(">1.7976931348623157e308 M+ M- M-");
  Press("M-");
  EXPECT_EQ(last_error, "Floating point overflow.");
  EXPECT_EQ(calc.state.MemoryValue, -DBL_MAX);  // 3 + max rounds to max, minus max twice
}

TEST_F(Keys, RecallOfUnshowableMemoryWritesTheDisplayThenRaises) {
  Press(">1.7976931348623157e308 M+ C");
  Press("MR");
  EXPECT_EQ(last_error, "Floating point overflow.");
  EXPECT_EQ(display.line, "1.79769313486232E308");
  EXPECT_EQ(calc.state.Operand1, 0);
}

TEST_F(Keys, CommaSeparatorReadsAndWritesCommas) {
  calc.separator = U',';
  Press("7 / 2 =");
  EXPECT_EQ(display.line, "3,5");
  EXPECT_EQ(display.trace, "43,523,5");
  Press("C 1 . 5 Sqrt");  // the point key types a full stop whatever the separator
  EXPECT_EQ(last_error, "'1.5' is not a valid floating point value.");
}

}  // namespace
}  // namespace calc
