// SPDX-License-Identifier: MIT
#include "tests/reference/checks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "calc/errors.h"
#include "calc/headless.h"
#include "calc/keypad.h"
#include "calc/number_text.h"
#include "calc/utf8.h"
#include "tests/reference/reference.h"
#include "tests/separators.h"
#include "tools/replay_script.h"

namespace tests {
namespace {

using reference::Error;
using reference::Outcome;

constexpr std::size_t kQuotedBytes = 120;  // findings show no more of a text than this

// A text as a finding shows it: printable ASCII as it is, other bytes as \xNN, long texts cut.
std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text.substr(0, kQuotedBytes)) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7F && ch != '"' && ch != '\\') {
      out += ch;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      out += escape;
    }
  }
  if (text.size() > kQuotedBytes) out += "...(" + std::to_string(text.size()) + " bytes)";
  return out + '"';
}

std::string ConvertMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// What one conversion or key came to, with its error's message checked on the way: a
// conversion error must quote `read_text`, the others carry their fixed texts.
struct Observed {
  Outcome outcome;
  Finding bad_message;
};

// An error checked against what it must say: a conversion error quotes `read_text`, the others
// carry their fixed texts.
Observed FromError(const calc::CalcError& e, std::string_view read_text) {
  const auto observed = [&](Error error, std::string_view wanted) {
    Observed o{{error, 0}, {}};
    if (e.message() != wanted) o.bad_message = "message " + Quote(e.message()) + ", wanted " + Quote(wanted);
    return o;
  };
  switch (e.kind()) {
    case calc::ErrorKind::kConvert:
      return observed(Error::kConvert, ConvertMessage(read_text));
    case calc::ErrorKind::kOverflow:
      return observed(Error::kOverflow, calc::kOverflowMessage);
    case calc::ErrorKind::kZeroDivide:
      return observed(Error::kZeroDivide, calc::kZeroDivideMessage);
  }
  return {{Error::kNone, 0}, "an error of no known kind"};
}

template <typename Action>
Observed Observe(Action action, std::string_view read_text) {
  try {
    return {{Error::kNone, action()}, {}};
  } catch (const calc::CalcError& e) {
    return FromError(e, read_text);
  }
}

Finding Disagreement(std::string_view what, std::string_view actual, std::string_view expected) {
  return std::string(what) + ": calc " + std::string(actual) + ", reference " + std::string(expected);
}

// ---- Key scripts -----------------------------------------------------------------------------

constexpr std::string_view kQuietCaptions[] = {"0", "1", "2", "3", "4",         "5", "6",
                                               "7", "8", "9", ".", "Backspace", "C", "MC"};

bool IsQuiet(std::string_view caption) {
  return std::find(std::begin(kQuietCaptions), std::end(kQuietCaptions), caption) != std::end(kQuietCaptions);
}

// A decimal separator must not be a character the number grammar already gives a meaning to
// (nor NUL, which no display line can hold); a script's "sep" line naming one is ignored.
bool CanSeparate(char32_t separator) {
  return separator != 0 &&
         std::u32string_view(U"0123456789+-Ee ").find(separator) == std::u32string_view::npos;
}

struct Snapshot {
  calc::CalculatorState state;
  std::string line;
  std::string trace;
};

// Runs script lines on a headless calculator and checks every key they press.
class ScriptRun {
 public:
  Finding RunLine(std::string_view line) {
    if (line.starts_with("sep ")) {
      const auto separator = calc::utf8::SingleCodePoint(line.substr(4));
      if (separator && !CanSeparate(*separator)) return {};
    }
    Snapshot before = Now();
    Finding finding;
    // A line the script language refuses does nothing, which leaves nothing to check.
    (void)replay::RunLine(headless_, line, [&](std::string_view step, const calc::Raised& raised) {
      if (!finding && step != ">") finding = CheckKey(step, before, raised);
      before = Now();
    });
    return finding;
  }

 private:
  Snapshot Now() const { return {headless_.state(), display().line, display().trace}; }
  const calc::TextDisplay& display() const { return headless_.display(); }
  std::string_view separator() const { return headless_.calculator().separator.text(); }

  std::string Shown(double value) const { return reference::ShowValue(value, separator()); }

  Finding CheckKey(std::string_view caption, const Snapshot& before, const calc::Raised& raised) const {
    const Observed observed = raised ? FromError(*raised, before.line) : Observed{};
    const std::string where = "key " + std::string(caption) + " on display " + Quote(before.line);
    if (observed.bad_message) return where + ": " + *observed.bad_message;
    if (headless_.state().OperatorCode > calc::kDivide)
      return where + ": operator code " + std::to_string(headless_.state().OperatorCode);
    const Error error = observed.outcome.error;
    if (error != Error::kNone && IsQuiet(caption))
      return where + ": raised " + reference::Describe(observed.outcome);
    if (caption == "=") return CheckEquals(before, error, where);
    if (Finding finding = CheckOperatorKey(caption, before, error, where)) return finding;
    if (Finding finding = CheckRecall(caption, before, error, where)) return finding;
    if (Finding finding = CheckValueKey(caption, before, error, where)) return finding;
    if (display().trace != before.trace) return where + ": trace changed to " + Quote(display().trace);
    if (error != Error::kNone) return CheckFailedKeyKeptState(before, caption, where);
    return {};
  }

  // A failed key keeps everything but what it did before the failing step: an operator key has
  // already taken its code, "MR" has already shown the memory.
  Finding CheckFailedKeyKeptState(const Snapshot& before, std::string_view caption,
                                  const std::string& where) const {
    calc::CalculatorState expected = before.state;
    if (const int tag = calc::FindKey(caption)->tag) expected.OperatorCode = static_cast<std::uint8_t>(tag);
    if (!SameState(headless_.state(), expected)) return where + ": the failed key changed the state";
    const std::string expected_line = caption == "MR" ? Shown(before.state.MemoryValue) : before.line;
    if (display().line != expected_line)
      return where + ": the failed key left display " + Quote(display().line);
    return {};
  }

  // An operator key before a new number is refused and changes nothing. Otherwise it takes its
  // code and the display line, read as the reference reads it, as the first operand, or it raises
  // the reading's error.
  Finding CheckOperatorKey(std::string_view caption, const Snapshot& before, Error error,
                           const std::string& where) const {
    const int tag = calc::FindKey(caption)->tag;
    if (tag == calc::kNoOperator) return {};
    calc::CalculatorState expected = before.state;
    Error expected_error = Error::kNone;
    if (!before.state.NewNumberPending) {
      const Outcome read = reference::ReadText(before.line, separator());
      expected.OperatorCode = static_cast<std::uint8_t>(tag);
      expected_error = read.error;
      if (read.error == Error::kNone) {
        expected.Operand1 = read.value;
        expected.NewNumberPending = true;
        expected.PointPressed = false;
      }
    }
    if (error != expected_error) return Disagreement(where, ErrorName(error), ErrorName(expected_error));
    if (!SameState(headless_.state(), expected)) return where + ": state differs from the reference";
    if (display().line != before.line) return where + ": the display changed to " + Quote(display().line);
    return {};
  }

  // "MR" shows the memory as the reference writes it; the operand that waits for a number (the
  // first before any operator key, the second after one) takes that text as the reference reads
  // it, or the key raises the reading's error.
  Finding CheckRecall(std::string_view caption, const Snapshot& before, Error error,
                      const std::string& where) const {
    if (caption != "MR") return {};
    const std::string shown = Shown(before.state.MemoryValue);
    if (display().line != shown) return Disagreement(where + " display", Quote(display().line), Quote(shown));
    const Outcome read = reference::ReadText(shown, separator());
    if (error != read.error) return Disagreement(where, ErrorName(error), ErrorName(read.error));
    if (error != Error::kNone) return {};
    calc::CalculatorState expected = before.state;
    (expected.OperatorCode == calc::kNoOperator ? expected.Operand1 : expected.Operand2) = read.value;
    if (!SameState(headless_.state(), expected)) return where + ": state differs from the reference";
    return {};
  }

  // The value and memory keys against the reference, from the display line they read: what they
  // show or keep, or the error they raise. Sqrt of a negative and 1/X of zero do nothing.
  Finding CheckValueKey(std::string_view caption, const Snapshot& before, Error error,
                        const std::string& where) const {
    const bool to_memory = caption == "M+" || caption == "M-";
    if (!to_memory && caption != "-/+" && caption != "Sqrt" && caption != "1/X") return {};
    const Outcome read = reference::ReadText(before.line, separator());
    const double x = read.value, memory = before.state.MemoryValue;
    Outcome expected = read;
    if (read.error != Error::kNone) {
      // the reading's error
    } else if (caption == "-/+") {
      expected.value = -x;
    } else if (caption == "Sqrt" || caption == "1/X") {
      if (caption == "Sqrt" ? x < 0 : x == 0) return {};
      expected = caption == "Sqrt" ? reference::SquareRoot(x) : reference::Reciprocal(x);
    } else {
      expected = caption == "M+" ? reference::Evaluate(calc::kAdd, x, memory)
                                 : reference::Evaluate(calc::kSubtract, memory, x);
    }
    if (error != expected.error) return Disagreement(where, ErrorName(error), ErrorName(expected.error));
    if (error != Error::kNone) return {};
    if (to_memory) {
      return SameBits(headless_.state().MemoryValue, expected.value)
                 ? Finding{}
                 : where + ": memory differs from the reference";
    }
    const std::string shown = Shown(expected.value);
    if (display().line != shown) return Disagreement(where + " display", Quote(display().line), Quote(shown));
    return {};
  }

  // "=" step by step against the reference: read the second operand, evaluate, show, read back.
  Finding CheckEquals(const Snapshot& before, Error error, const std::string& where) const {
    const calc::CalculatorState& s = before.state;
    const auto expect = [&](Error wanted, const calc::CalculatorState& state, std::string_view line,
                            std::string_view trace) -> Finding {
      if (error != wanted) return Disagreement(where, ErrorName(error), ErrorName(wanted));
      if (!SameState(headless_.state(), state)) return where + ": state differs from the reference";
      if (display().line != line) return Disagreement(where + " display", Quote(display().line), Quote(line));
      if (display().trace != trace)
        return Disagreement(where + " trace", Quote(display().trace), Quote(trace));
      return {};
    };
    if (s.Operand1 == 0 || s.OperatorCode == calc::kNoOperator)
      return expect(Error::kNone, s, before.line, before.trace);

    const Outcome second = reference::ReadText(before.line, separator());
    if (second.error != Error::kNone) return expect(second.error, s, before.line, before.trace);

    calc::CalculatorState after = s;
    after.Operand2 = second.value;
    const Outcome result = reference::Evaluate(s.OperatorCode, s.Operand1, second.value);
    if (result.error != Error::kNone) return expect(result.error, after, before.line, before.trace);

    const std::string shown = Shown(result.value);
    const std::string trace = Shown(s.OperatorCode) + shown + Shown(second.value) + shown;
    const Outcome read_back = reference::ReadText(shown, separator());
    after.Operand1 = after.ResultValue = result.value;
    if (read_back.error != Error::kNone) return expect(read_back.error, after, shown, trace);
    after.Operand1 = read_back.value;
    after.Operand2 = after.ResultValue = 0;
    return expect(Error::kNone, after, shown, trace);
  }

  static std::string ErrorName(Error error) {
    return error == Error::kNone ? "no error" : reference::Describe({error, 0});
  }

  calc::HeadlessCalculator headless_;
};

}  // namespace

bool SameState(const calc::CalculatorState& a, const calc::CalculatorState& b) {
  return SameBits(a.Operand1, b.Operand1) && SameBits(a.Operand2, b.Operand2) &&
         SameBits(a.ResultValue, b.ResultValue) && SameBits(a.MemoryValue, b.MemoryValue) &&
         a.OperatorCode == b.OperatorCode && a.PointPressed == b.PointPressed &&
         a.NewNumberPending == b.NewNumberPending;
}

std::pair<Outcome, Finding> CalcReading(std::string_view text, char32_t separator) {
  Observed observed = Observe([&] { return calc::TextToValue(text, separator); }, text);
  if (observed.bad_message)
    *observed.bad_message = "TextToValue(" + Quote(text) + "): " + *observed.bad_message;
  return {observed.outcome, observed.bad_message};
}

Finding CheckTextReading(std::string_view text, char32_t separator) {
  const Outcome expected = reference::ReadText(text, calc::DecimalSeparator(separator).text());
  const auto [actual, bad_message] = CalcReading(text, separator);
  if (bad_message) return bad_message;
  if (!(actual == expected)) {
    return Disagreement("TextToValue(" + Quote(text) + ")", reference::Describe(actual),
                        reference::Describe(expected));
  }
  return {};
}

Finding CheckShownText(double x, char32_t separator) {
  const std::string separator_text(calc::DecimalSeparator(separator).text());
  const std::string shown = calc::ValueToText(x, separator);
  const std::string where = "ValueToText(" + reference::Describe({Error::kNone, x}) + ")";
  const std::string expected = reference::ShowValue(x, separator_text);
  if (shown != expected) return Disagreement(where, Quote(shown), Quote(expected));

  // The only text that 15-digit rounding takes past the largest double.
  const std::string beyond_largest = "1" + separator_text + "79769313486232E308";
  const std::string_view magnitude = std::string_view(shown).substr(shown.starts_with('-') ? 1 : 0);
  const auto [back, bad_message] = CalcReading(shown, separator);
  if (bad_message) return bad_message;
  if (magnitude == beyond_largest) {
    if (back.error != Error::kOverflow) return where + ": " + Quote(shown) + " read back without overflow";
  } else if (back.error != Error::kNone) {
    return where + ": " + Quote(shown) + " read back as " + reference::Describe(back);
  } else if (const std::string again = calc::ValueToText(back.value, separator); again != shown) {
    return where + ": " + Quote(shown) + " read back shows " + Quote(again);
  }

  if (x != 0) {
    const std::string positive = calc::ValueToText(std::fabs(x), separator);
    const std::string negative = calc::ValueToText(-std::fabs(x), separator);
    if (negative != "-" + positive)
      return where + ": negated shows " + Quote(negative) + " beside " + Quote(positive);
  }

  for (const char32_t other : kSeparators) {
    const std::string other_text(calc::DecimalSeparator(other).text());
    const std::size_t first = shown.find(other_text);
    if (other != separator && first != std::string::npos)
      return where + ": " + Quote(shown) + " holds another separator";
    if (other == separator && first != std::string::npos &&
        shown.find(other_text, first + 1) != std::string::npos) {
      return where + ": " + Quote(shown) + " holds the separator twice";
    }
  }
  return {};
}

Finding CheckKeyScript(std::string_view script) {
  ScriptRun run;
  for (std::size_t pos = 0; pos <= script.size();) {
    const std::size_t end = std::min(script.find('\n', pos), script.size());
    if (Finding finding = run.RunLine(script.substr(pos, end - pos))) return finding;
    pos = end + 1;
  }
  return {};
}

}  // namespace tests
