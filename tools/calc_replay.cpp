// calc-replay: drives the calculator's keys with no window, from a script on standard input.
//
//   >TEXT       TEXT (possibly empty) becomes the display line, as if typed over it; one output line
//   sep X       X becomes the decimal separator, as a settings change would; no output
//   reset       a fresh program: state as at start, display "0", trace "Label1"; no output
//   (empty)     ignored
//   otherwise   key captions separated by blanks, pressed in order; one output line per key
//
// Each output line is one JSON object with the display, the trace, the error text the message box
// would show ("" when none) and every field of the state, doubles in C99 hexadecimal form.
// Exit status: 0 when all input was read, 2 for an unknown caption or a line that is not UTF-8.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "calc/errors.h"
#include "calc/key_names.h"
#include "calc/text_display.h"
#include "calc/utf8.h"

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

void Report(std::string_view key, const calc::Calculator& c, const calc::TextDisplay& display,
            std::string_view error) {
  const calc::CalculatorState& s = c.state;
  std::cout << "{\"key\": " << JsonString(key) << ", \"display\": " << JsonString(display.line)
            << ", \"trace\": " << JsonString(display.trace) << ", \"error\": " << JsonString(error)
            << ", \"operand1\": " << Hex(s.Operand1) << ", \"operand2\": " << Hex(s.Operand2)
            << ", \"result\": " << Hex(s.ResultValue) << ", \"memory\": " << Hex(s.MemoryValue)
            << ", \"operator\": " << static_cast<int>(s.OperatorCode) << ", \"point\": " << Bool(s.PointPressed)
            << ", \"newnumber\": " << Bool(s.NewNumberPending) << "}\n";
}

std::vector<std::string_view> SplitOnBlanks(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while ((pos = line.find_first_not_of(' ', pos)) != std::string_view::npos) {
    const std::size_t end = std::min(line.find(' ', pos), line.size());
    words.push_back(line.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

// The whole program's life as the window would live it: one display, one state.
struct Session {
  calc::TextDisplay display;
  calc::Calculator calculator{.state = {}, .display = display};

  Session() { Reset(); }

  void Reset() {
    calculator.state = {};
    display.trace = calc::kInitialTrace;
    calc::FormCreate(calculator);
  }

  template <typename Action>
  void Run(std::string_view key, Action action) {
    std::string error;
    try {
      action();
    } catch (const calc::CalcError& e) {
      error = calc::ShownMessage(e.message());
    }
    Report(key, calculator, display, error);
  }
};

int Fail(std::size_t line_number, const std::string& what) {
  std::cout.flush();
  std::cerr << "calc-replay: line " << line_number << ": " << what << '\n';
  return kBadInput;
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  Session session;
  std::string line;
  for (std::size_t line_number = 1; std::getline(std::cin, line); ++line_number) {
    if (!calc::utf8::IsValid(line)) return Fail(line_number, "not valid UTF-8");
    const std::string_view command = line;
    if (command.empty()) continue;
    if (command.front() == '>') {
      session.Run(">", [&] { session.display.line = command.substr(1); });
    } else if (command.starts_with("sep ")) {
      const std::optional<char32_t> separator = calc::utf8::SingleCodePoint(command.substr(4));
      if (!separator) return Fail(line_number, "a separator is one character: " + line);
      session.calculator.separator = *separator;
    } else if (command == "reset") {
      session.Reset();
    } else {
      const std::vector<std::string_view> keys = SplitOnBlanks(command);
      for (const std::string_view key : keys) {
        if (!calc::IsKeyCaption(key)) return Fail(line_number, "unknown key \"" + std::string(key) + "\"");
      }
      for (const std::string_view key : keys) session.Run(key, [&] { calc::PressKey(session.calculator, key); });
    }
  }
  return 0;
}
