// SPDX-License-Identifier: MIT
// Huge and hostile display lines through the real handlers: every key either works or raises the
// error of the text it read, and a failed key changes nothing but what came before its failing
// step (an operator key has already taken its code).
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "calc/headless.h"
#include "calc/keypad.h"
#include "tests/reference/checks.h"
#include "tests/reference/random_cases.h"
#include "tools/replay_script.h"

namespace tests {
namespace {

// The longest lines are ten megabytes (a million blanks): far past the 12,000 digits that reading
// weighs one by one, and past the display box's paste limit. The sanitizer and emulator runs
// give them a tenth of a megabyte, which takes every path the full size takes
// (DESKCALC_LONG_LINE_CHARS).
std::size_t LongLineChars() { return EnvironmentNumber("DESKCALC_LONG_LINE_CHARS", 10'000'000); }
std::size_t BlankRunChars() { return LongLineChars() / 10; }

std::string Repeated(std::size_t count, char ch) { return std::string(count, ch); }

// The fifteen letters ÄÖÜßéèêàçñøåæœž: 15 characters in 30 bytes.
const std::string kFifteenLetters =
    "\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F\xC3\xA9\xC3\xA8\xC3\xAA\xC3\xA0\xC3\xA7\xC3\xB1\xC3\xB8\xC3\xA5\xC3"
    "\xA6\xC5\x93\xC5\xBE";

// 1 + 2^-53 + 2^-64: halfway between two extended values, the lower of which is halfway between
// two doubles. To even it is 1, the least bit more and it is the double above.
const std::string kHalfwayTwice = "1.0000000000000001110765125711399292640635394491255283355712890625";

struct HostileLine {
  std::string name;
  std::string (*text)();        // made when its test runs: a line may be megabytes long
  std::optional<double> value;  // nothing: not a number
};

void PrintTo(const HostileLine& line, std::ostream* out) { *out << line.name; }

const HostileLine kLines[] = {
    {"LongRunOfDigits", [] { return Repeated(LongLineChars(), '7'); },
     std::nullopt},  // beyond the extended range
    {"LongFraction", [] { return "0." + Repeated(LongLineChars(), '3'); }, 1.0 / 3},
    {"LongRunOfLeadingZeros", [] { return Repeated(LongLineChars(), '0') + "7"; }, 7},
    {"LongRunOfZerosAfterThePoint", [] { return "." + Repeated(LongLineChars(), '0') + "7"; },
     0},  // underflow
    {"AHalfwayPointAndLongZeros", [] { return kHalfwayTwice + Repeated(LongLineChars(), '0'); }, 1},
    {"AHalfwayPointAndADigitFarBehind", [] { return kHalfwayTwice + Repeated(LongLineChars(), '0') + "1"; },
     0x1.0000000000001p+0},
    {"LongRunAndABadEnd", [] { return Repeated(LongLineChars(), '7') + "x"; }, std::nullopt},
    {"LongFractionAndABadEnd", [] { return "0." + Repeated(LongLineChars(), '3') + "?"; }, std::nullopt},
    {"ManyBlanks", [] { return Repeated(BlankRunChars(), ' '); }, std::nullopt},
    {"ADigitInManyBlanks",
     [] { return Repeated(BlankRunChars(), ' ') + "5" + Repeated(BlankRunChars(), ' '); }, 5},
    {"ControlCharacter", [] { return std::string("\x01"); }, std::nullopt},
    {"CarriageReturn", [] { return std::string("5\r"); }, std::nullopt},
    {"LineFeed", [] { return std::string("\n5"); }, std::nullopt},
    {"Tab", [] { return std::string("\t5"); }, std::nullopt},
    {"Delete", [] { return std::string("5\x7F"); }, std::nullopt},
    {"Escape", [] { return std::string("\x1B[0m5"); }, std::nullopt},
    {"Nul", [] { return std::string("5\0", 2); }, std::nullopt},
    {"InvalidByte", [] { return std::string("\xFF"); }, std::nullopt},
    {"CutSequence", [] { return std::string("5\xC3"); }, std::nullopt},
    {"OverlongDigit", [] { return std::string("\xC0\xB5"); }, std::nullopt},
    {"Surrogate", [] { return std::string("\xED\xA0\x80"); }, std::nullopt},
    {"BeyondUnicode", [] { return std::string("\xF4\x90\x80\x80"); }, std::nullopt},
    {"FifteenLetters", [] { return kFifteenLetters; }, std::nullopt},
};

// Where a key starts from: a fresh calculator with 2 in memory, or one that also has 5 + pending.
struct Start {
  const char* name;
  const char* keys;
};
constexpr Start kStarts[] = {{"fresh", "2 M+ C"}, {"5 + pending", "2 M+ C 5 +"}};

// A calculator after the start's keys; Type() then puts the hostile line on the display.
struct CalculatorAfter : calc::HeadlessCalculator {
  explicit CalculatorAfter(std::string_view keys) { EXPECT_EQ(replay::RunLine(*this, keys), ""); }
};

// Whether the key converts the display line as it finds it.
bool ReadsTheLine(const calc::Key& key, const calc::CalculatorState& s) {
  if (key.caption == "=") return s.Operand1 != 0 && s.OperatorCode != calc::kNoOperator;
  for (const std::string_view reader : {"-/+", "Sqrt", "1/X", "M+", "M-"}) {
    if (key.caption == reader) return true;
  }
  return key.tag != calc::kNoOperator &&
         !s.NewNumberPending;  // an operator key is refused before a new number
}

class HostileLines : public testing::TestWithParam<HostileLine> {};

TEST_P(HostileLines, EveryKeyGivesTheValueOrTheErrorOfTheLine) {
  const HostileLine& line = GetParam();
  const std::string text = line.text();
  const std::string quoted = "'" + text + "' is not a valid floating point value";
  for (const Start& start : kStarts) {
    for (const calc::Key& key : calc::kKeypad) {
      const std::string_view caption = key.caption;
      SCOPED_TRACE(std::string(start.name) + ", key " + std::string(caption));
      CalculatorAfter headless(start.keys);
      headless.Type(text);
      const calc::CalculatorState before = headless.state();
      const std::string trace = headless.display().trace;
      const calc::Raised error = headless.Press(key);
      if (line.value || !ReadsTheLine(key, before)) {
        EXPECT_FALSE(error) << error->message();
        continue;
      }
      ASSERT_TRUE(error);
      EXPECT_TRUE(error->message() == quoted) << "wrong message, " << error->message().size() << " bytes";
      calc::CalculatorState expected = before;
      if (key.tag != calc::kNoOperator) expected.OperatorCode = static_cast<std::uint8_t>(key.tag);
      EXPECT_TRUE(SameState(headless.state(), expected));
      EXPECT_TRUE(headless.display().line == text);
      EXPECT_EQ(headless.display().trace, trace);
    }
  }
  if (line.value) {  // and the number is the one written
    CalculatorAfter headless("");
    headless.Type(text);
    EXPECT_FALSE(headless.Press("*"));
    EXPECT_EQ(headless.state().Operand1, *line.value);
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, HostileLines, testing::ValuesIn(kLines),
                         [](const testing::TestParamInfo<HostileLine>& info) { return info.param.name; });

TEST(HostileLines, TheDigitKeyCountsCharactersNotBytes) {
  CalculatorAfter headless("");
  const std::string& fifteen_letters = kFifteenLetters;
  headless.Type(fifteen_letters);
  EXPECT_FALSE(headless.Press("7"));
  EXPECT_EQ(headless.display().line, fifteen_letters);  // full at 15 characters, though 30 bytes long
  headless.Type(fifteen_letters.substr(2));
  EXPECT_FALSE(headless.Press("7"));
  EXPECT_EQ(headless.display().line, fifteen_letters.substr(2) + "7");
  headless.Type(Repeated(LongLineChars(), '7'));
  EXPECT_FALSE(headless.Press("7"));
  EXPECT_EQ(headless.display().line.size(), LongLineChars());
}

TEST(HostileLines, BackspaceRemovesOneWholeCharacter) {
  CalculatorAfter headless("");
  const std::string& fifteen_letters = kFifteenLetters;
  headless.Type(fifteen_letters);
  EXPECT_FALSE(headless.Press("Backspace"));
  EXPECT_EQ(headless.display().line, fifteen_letters.substr(0, fifteen_letters.size() - 2));
  headless.Type("5\xC3");
  EXPECT_FALSE(headless.Press("Backspace"));
  EXPECT_EQ(headless.display().line, "5");
  headless.Type(Repeated(LongLineChars(), '7'));
  EXPECT_FALSE(headless.Press("Backspace"));
  EXPECT_EQ(headless.display().line.size(), LongLineChars() - 1);
}

}  // namespace
}  // namespace tests
