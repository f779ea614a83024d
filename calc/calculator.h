// SPDX-License-Identifier: MIT
// The calculator's state and every key's effect, with no window in sight.
//
// The typed number lives only in the display line, which the user may also edit by keyboard: each
// key reads it afresh through DisplayPort, works on the few values and flags of CalculatorState and
// writes text back. A key that meets an error throws it and stops; what it changed before stays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/arithmetic.h"
#include "calc/separator.h"

namespace calc {

struct CalculatorState {
  double Operand1 = 0;  // first operand; after "=" the value shown as the result
  double Operand2 = 0;
  double ResultValue = 0;  // result of the last evaluation, cleared again by "="
  double MemoryValue = 0;
  std::uint8_t OperatorCode = kNoOperator;  // never returns to 0 after the first operator key
  bool PointPressed = false;                // the point key was pressed since the last accepted operator key
  bool NewNumberPending = false;            // the next digit begins a new number; operator keys are refused
};

// The three window operations the keys use. The display line is the first line of the display
// box; writing it leaves any further lines alone.
class DisplayPort {
 public:
  virtual ~DisplayPort() = default;
  virtual std::string readDisplayLine() const = 0;
  virtual void writeDisplayLine(std::string_view text) = 0;
  virtual void writeTraceText(std::string_view text) = 0;
};

// The trace label's caption until the first evaluation writes the trace.
inline constexpr std::string_view kInitialTrace = "Label1";

// What every key works on: the one state, the display, and the decimal separator in force.
struct Calculator {
  CalculatorState state;
  DisplayPort& display;
  DecimalSeparator separator = kDefaultSeparator;
};

// Entry keys: they only edit the display line and never raise an error.
void FormCreate(Calculator& c);
void SpeedButton8Click(Calculator& c, std::string_view caption);  // the ten digit keys
void btnpointClick(Calculator& c);
void btnbsClick(Calculator& c);
void btncreClick(Calculator& c);

// Operators and evaluation. Operator keys record an operator and never evaluate a pending one.
void btnplClick(Calculator& c, int tag);  // the four operator keys; tag is the operator code
void Do_Operation(Calculator& c);
void FindResult(Calculator& c);
void btneqlClick(Calculator& c);

// Value keys (they change only the display line) and the memory register.
void btnplmiClick(Calculator& c);
void btnsqrtClick(Calculator& c);
void btn1dClick(Calculator& c);
void btnmrClick(Calculator& c);
void btnmcClick(Calculator& c);
void btnmplClick(Calculator& c);
void btnmmiClick(Calculator& c);

}  // namespace calc
