// SPDX-License-Identifier: MIT
#include "calc/calculator.h"

#include "calc/arithmetic.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/utf8.h"

namespace calc {
namespace {

// Counted in characters: sign, separator and exponent letters all take room.
constexpr std::size_t kMaxTypedChars = 15;

// The point key always types a full stop, whatever the decimal separator in force.
constexpr char kPoint = '.';

double ReadDisplay(const Calculator& c) { return TextToValue(c.display.readDisplayLine(), c.separator); }

void ShowValue(Calculator& c, double value) { c.display.writeDisplayLine(ValueToText(value, c.separator)); }

bool IsOperator(std::uint8_t code) { return code >= kAdd && code <= kDivide; }

}  // namespace

void FormCreate(Calculator& c) {
  c.display.writeDisplayLine("0");
  CalculatorState& s = c.state;
  s.Operand1 = s.Operand2 = s.MemoryValue = s.ResultValue = 0;
  s.OperatorCode = kNoOperator;
  s.PointPressed = false;
}

void SpeedButton8Click(Calculator& c, std::string_view caption) {
  if (c.display.readDisplayLine() == "0") c.display.writeDisplayLine("");
  if (c.state.NewNumberPending && !c.state.PointPressed) {
    c.display.writeDisplayLine("");
    c.state.NewNumberPending = false;
  }
  std::string line = c.display.readDisplayLine();
  if (utf8::CharCount(line) >= kMaxTypedChars) return;
  c.display.writeDisplayLine(line.append(caption));
}

void btnpointClick(Calculator& c) {
  std::string line = c.display.readDisplayLine();
  if (line.find(kPoint) != std::string::npos && c.state.OperatorCode == kNoOperator) return;
  if (c.state.NewNumberPending) {
    c.display.writeDisplayLine("0.");
    // Beginning a new number ends the new-number state, as it does for a digit key; otherwise
    // every operator key after "5 + . 5" would be refused for good.
    c.state.NewNumberPending = false;
  } else {
    c.display.writeDisplayLine(line + kPoint);
  }
  c.state.PointPressed = true;
}

void btnbsClick(Calculator& c) {
  const std::string line = c.display.readDisplayLine();
  c.display.writeDisplayLine(utf8::WithoutLastChar(line));
}

void btncreClick(Calculator& c) {
  c.state.Operand1 = c.state.Operand2 = c.state.ResultValue = 0;
  c.display.writeDisplayLine("0");
}

void btnplClick(Calculator& c, int tag) {
  if (c.state.NewNumberPending) return;
  c.state.OperatorCode = static_cast<std::uint8_t>(tag);  // the low 8 bits
  Do_Operation(c);
}

void Do_Operation(Calculator& c) {
  c.state.Operand1 = ReadDisplay(c);
  c.state.NewNumberPending = true;
  c.state.PointPressed = false;
}

void FindResult(Calculator& c) {
  CalculatorState& s = c.state;
  if (!IsOperator(s.OperatorCode)) return;
  s.ResultValue = Evaluate(s.OperatorCode, s.Operand1, s.Operand2);
  s.Operand1 = s.ResultValue;
  // The trace is operator code, first operand, second operand and result; the first operand is
  // the result by now.
  const std::string result = ValueToText(s.ResultValue, c.separator);
  c.display.writeTraceText(ValueToText(s.OperatorCode, c.separator) + result +
                           ValueToText(s.Operand2, c.separator) + result);
  c.display.writeDisplayLine(result);
}

void btneqlClick(Calculator& c) {
  CalculatorState& s = c.state;
  if (s.Operand1 == 0 || s.OperatorCode == kNoOperator) return;
  s.Operand2 = ReadDisplay(c);
  FindResult(c);
  // The shown text, not the exact result, goes on as the first operand.
  s.Operand1 = ReadDisplay(c);
  s.Operand2 = 0;
  s.ResultValue = 0;
}

void btnplmiClick(Calculator& c) { ShowValue(c, ReadDisplay(c) * -1); }

void btnsqrtClick(Calculator& c) {
  const double x = ReadDisplay(c);
  if (x < 0) return;
  ShowValue(c, SquareRoot(x));
}

void btn1dClick(Calculator& c) {
  const double x = ReadDisplay(c);
  if (x == 0) return;
  ShowValue(c, Reciprocal(x));
}

void btnmrClick(Calculator& c) {
  ShowValue(c, c.state.MemoryValue);
  // The operand receives the recalled value as shown, rounded to 15 digits.
  double& operand = c.state.OperatorCode == kNoOperator ? c.state.Operand1 : c.state.Operand2;
  operand = ReadDisplay(c);
}

void btnmcClick(Calculator& c) { c.state.MemoryValue = 0; }

void btnmplClick(Calculator& c) { c.state.MemoryValue = Evaluate(kAdd, ReadDisplay(c), c.state.MemoryValue); }

void btnmmiClick(Calculator& c) {
  c.state.MemoryValue = Evaluate(kSubtract, c.state.MemoryValue, ReadDisplay(c));
}

}  // namespace calc
