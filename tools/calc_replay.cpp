// SPDX-License-Identifier: MIT
// calc-replay: drives the calculator's keys with no window, from a script on standard input, one
// line a command in the form tools/replay_script.h describes (">TEXT", "sep X", "reset", or captions).
// A typed line and each key pressed print one output line; "sep", "reset" and empty lines none.
//
// Each output line is one JSON object with these fields, in this order, separated by ", ":
//   "key"        the caption pressed, or ">" for a typed line
//   "display", "trace", "error"   the display line, the trace, the text the error box would show
//                ("" when none)
//   "operand1", "operand2", "result", "memory"   doubles, as strings in C99 hexadecimal form (%a)
//   "operator"   the operator code, a number; "point", "newnumber"   true or false
// A string holds the text's bytes as they are, UTF-8 included, except that a quote and a backslash
// take a backslash before them and a control byte (below 0x20, and 0x7F) is written \u00xx with
// lower-case hex digits.
//   "7 / 2 =" -> 4 lines, the last {"key": "=", "display": "3.5", "trace": "43.523.5", "error": "",
//                "operand1": "0x1.cp+1", "operand2": "0x0p+0", ... "point": false, "newnumber": false}
// Lines may end in LF or CR LF. Exit status: 0 when all input was read, 2 at the first line the
// script language refuses (its number and the reason go to standard error).
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/replay_script.h"

namespace {

constexpr int kBadInput = 2;

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += ch;
    }
  }
  return out + '"';
}

std::string Hex(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%a", value);
  return JsonString(buffer);
}

const char* Bool(bool value) { return value ? "true" : "false"; }

void Report(std::string_view key, const calc::HeadlessCalculator& headless, std::string_view error) {
  const calc::CalculatorState& s = headless.state();
  const calc::TextDisplay& display = headless.display();
  std::cout << "{\"key\": " << JsonString(key) << ", \"display\": " << JsonString(display.line)
            << ", \"trace\": " << JsonString(display.trace) << ", \"error\": " << JsonString(error)
            << ", \"operand1\": " << Hex(s.Operand1) << ", \"operand2\": " << Hex(s.Operand2)
            << ", \"result\": " << Hex(s.ResultValue) << ", \"memory\": " << Hex(s.MemoryValue)
            << ", \"operator\": " << static_cast<int>(s.OperatorCode)
            << ", \"point\": " << Bool(s.PointPressed) << ", \"newnumber\": " << Bool(s.NewNumberPending)
            << "}\n";
}

int Fail(std::size_t line_number, const std::string& what) {
  std::cout.flush();
  std::cerr << "calc-replay: line " << line_number << ": " << what << '\n';
  return kBadInput;
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  calc::HeadlessCalculator headless;
  const auto report = [&](std::string_view step, const calc::Raised& raised) {
    Report(step, headless, calc::ShownText(raised));
  };
  std::string line;
  for (std::size_t line_number = 1; std::getline(std::cin, line); ++line_number) {
    // A script saved with CR LF line ends runs as one with LF ends: the CR ends the line, it is
    // not part of its text.
    if (line.ends_with('\r')) line.pop_back();
    if (const std::string refused = replay::RunLine(headless, line, report); !refused.empty()) {
      return Fail(line_number, refused);
    }
  }
  return 0;
}
