// SPDX-License-Identifier: MIT
// The calculator without a window: a display held as plain text and one calculator on it. Its keys
// are pressed as the window's clicks press them, and an error stops only the key that raised it:
// it comes back as a value, where the window turns it into an error box. The replay tool, the
// tests, the benchmarks and the fuzzers drive the keys through it.
//   HeadlessCalculator h;  h.Press("7"); h.Press("/"); h.Press("2"); h.Press("=")
//     -> display().line "3.5", display().trace "43.523.5", nothing raised
//   h.Type("abc"); h.Press("+")  -> raises EConvertError "'abc' is not a valid floating point value"
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/calculator.h"
#include "calc/errors.h"
#include "calc/keypad.h"

namespace calc {

// The display line and the trace label's caption, as plain text.
class TextDisplay final : public DisplayPort {
 public:
  std::string line;
  std::string trace{kInitialTrace};

  std::string readDisplayLine() const override { return line; }
  void writeDisplayLine(std::string_view text) override { line = text; }
  void writeTraceText(std::string_view text) override { trace = text; }
};

// What a key raised: nothing, or the error (everything an error holds is in its base).
using Raised = std::optional<CalcError>;

// The text the error box shows for what a key raised (BoxText), "" for nothing.
std::string ShownText(const Raised& raised);

class HeadlessCalculator {
 public:
  // As the program starts: state zeroed, display "0", trace "Label1", a full stop as separator.
  HeadlessCalculator();
  HeadlessCalculator(const HeadlessCalculator&) = delete;  // the calculator refers to the display
  HeadlessCalculator& operator=(const HeadlessCalculator&) = delete;

  // A fresh program: state as at start, display "0", trace "Label1"; the separator stays.
  void Reset();

  // The display line becomes the text, as if the user typed it over the box.
  void Type(std::string_view text) { display_.line = text; }

  // Presses one key as a click would; the error it raised, if any.
  Raised Press(const Key& key);
  // Presses the key with that caption; a text that is no caption presses nothing and raises nothing.
  Raised Press(std::string_view caption);

  Calculator& calculator() { return calculator_; }
  const Calculator& calculator() const { return calculator_; }
  const CalculatorState& state() const { return calculator_.state; }
  const TextDisplay& display() const { return display_; }
  TextDisplay& display() { return display_; }

 private:
  TextDisplay display_;
  Calculator calculator_{.state = {}, .display = display_};
};

}  // namespace calc
