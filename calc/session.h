// SPDX-License-Identifier: MIT
// The calculator's whole life without a window: a display held as text, one calculator on it,
// and the script lines of the replay tool. Tests, benchmarks and fuzzers drive the keys through
// it, as the window's event loop would: an error stops only the key that raised it.
//
// A script line is one of:
//   >TEXT      TEXT (possibly empty, blanks and tabs kept) becomes the display line, as if typed
//   sep X      the one character X becomes the decimal separator
//   reset      a fresh program: state as at start, display "0", trace "Label1"
//   (empty)    nothing
//   otherwise  key captions separated by blanks, pressed in order
// A line that is not UTF-8, names an unknown caption or a separator that is not one character is
// refused whole, before anything of it is done.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calculator.h"
#include "calc/errors.h"
#include "calc/keypad.h"
#include "calc/text_display.h"

namespace calc {

// What a key raised: nothing, or the error (everything an error holds is in its base).
using Raised = std::optional<CalcError>;

// The text an error box would show for it, "" for nothing.
std::string ShownText(const Raised& raised);

class Session {
 public:
  Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // A fresh program: state as at start, display "0", trace "Label1"; the separator stays.
  void Reset();

  // The display line becomes the text, as if the user typed it over the box.
  void Type(std::string_view text) { display_.line = text; }

  // Presses one key as a click would; the error it raised, if any.
  Raised Press(const Key& key);
  // Presses the key with that caption; a text that is no caption presses nothing and raises nothing.
  Raised Press(std::string_view caption);

  // Called after every key a script line presses and after a typed line: the step (the key's
  // caption, or ">" for a typed line) and what it raised.
  using StepObserver = std::function<void(std::string_view step, const Raised& raised)>;

  // Runs one script line; an empty result means it was run, anything else says why it was
  // refused (nothing of it was done).
  std::string RunLine(std::string_view line, const StepObserver& after_each = {});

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
