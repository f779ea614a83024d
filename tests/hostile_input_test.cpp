// SPDX-License-Identifier: MIT
// Huge and hostile display lines through the real handlers: every key either works or raises the
// error of the text it read, and a failed key changes nothing but what came before its failing
// step (an operator key has already taken its code).
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "calc/keypad.h"
#include "calc/session.h"
#include "tests/reference/checks.h"
#include "tests/reference/random_cases.h"

namespace proof {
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

// A session after the start's keys; Type() then puts the hostile line on the display.
struct Keys : calc::Session {
  explicit Keys(std::string_view keys) { EXPECT_EQ(RunLine(keys), ""); }
};

// Whether the key converts the display line as it finds it.
bool ReadsTheLine(std::string_view caption, const calc::CalculatorState& s) {
  if (caption == "=") return s.Operand1 != 0 && s.OperatorCode != calc::kNoOperator;
  for (const std::string_view reader : {"-/+", "Sqrt", "1/X", "M+", "M-"}) {
    if (caption == reader) return true;
  }
  return calc::FindKey(caption)->tag != calc::kNoOperator &&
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
      Keys keys(start.keys);
      keys.Type(text);
      const calc::CalculatorState before = keys.state();
      const std::string trace = keys.display().trace;
      const calc::Raised error = keys.Press(key);
      if (line.value || !ReadsTheLine(caption, before)) {
        EXPECT_FALSE(error) << error->message();
        continue;
      }
      ASSERT_TRUE(error);
      EXPECT_TRUE(error->message() == quoted) << "wrong message, " << error->message().size() << " bytes";
      calc::CalculatorState expected = before;
      if (key.tag != calc::kNoOperator) expected.OperatorCode = static_cast<std::uint8_t>(key.tag);
      EXPECT_TRUE(SameState(keys.state(), expected));
      EXPECT_TRUE(keys.display().line == text);
      EXPECT_EQ(keys.display().trace, trace);
    }
  }
  if (line.value) {  // and the number is the one written
    Keys keys("");
    keys.Type(text);
    EXPECT_FALSE(keys.Press("*"));
    EXPECT_EQ(keys.state().Operand1, *line.value);
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, HostileLines, testing::ValuesIn(kLines),
                         [](const testing::TestParamInfo<HostileLine>& info) { return info.param.name; });

TEST(HostileLines, TheDigitKeyCountsCharactersNotBytes) {
  Keys keys("");
  const std::string& fifteen_letters = kFifteenLetters;
  keys.Type(fifteen_letters);
  EXPECT_FALSE(keys.Press("7"));
  EXPECT_EQ(keys.display().line, fifteen_letters);  // full at 15 characters, though 30 bytes long
  keys.Type(fifteen_letters.substr(2));
  EXPECT_FALSE(keys.Press("7"));
  EXPECT_EQ(keys.display().line, fifteen_letters.substr(2) + "7");
  keys.Type(Repeated(LongLineChars(), '7'));
  EXPECT_FALSE(keys.Press("7"));
  EXPECT_EQ(keys.display().line.size(), LongLineChars());
}

TEST(HostileLines, BackspaceRemovesOneWholeCharacter) {
  Keys keys("");
  const std::string& fifteen_letters = kFifteenLetters;
  keys.Type(fifteen_letters);
  EXPECT_FALSE(keys.Press("Backspace"));
  EXPECT_EQ(keys.display().line, fifteen_letters.substr(0, fifteen_letters.size() - 2));
  keys.Type("5\xC3");
  EXPECT_FALSE(keys.Press("Backspace"));
  EXPECT_EQ(keys.display().line, "5");
  keys.Type(Repeated(LongLineChars(), '7'));
  EXPECT_FALSE(keys.Press("Backspace"));
  EXPECT_EQ(keys.display().line.size(), LongLineChars() - 1);
}

}  // namespace
}  // namespace proof
