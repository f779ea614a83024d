// SPDX-License-Identifier: MIT
#include "calc/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace calc {
namespace {

TEST(ShownMessage, EndsWithAFullStopWhenTheLastCharacterSortsAfterIt) {
  struct Case {
    std::string message, shown;
  } cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"'' is not a valid floating point value", "'' is not a valid floating point value."},
      {"", ""},
      {"Done.", "Done."},               // already ends in a full stop
      {"Huh-", "Huh-"},                 // "-" (45) sorts before "."
      {"a/", "a/."},                    // "/" (47) sorts after it
      {"caf\xC3\xA9", "caf\xC3\xA9."},  // a non-ASCII last character sorts after it too
  };
  for (const Case& c : cases) EXPECT_EQ(ShownMessage(c.message), c.shown) << c.message;
}

TEST(Errors, CarryTheirMessagesWholeEvenWithNulBytes) {
  const std::string text("1\0x", 3);
  EXPECT_EQ(EConvertError(text).message(), "'" + text + "' is not a valid floating point value");
  EXPECT_EQ(EOverflow().message(), "Floating point overflow");
  EXPECT_EQ(EZeroDivide().message(), "Floating point division by zero");
}

std::string Repeat(int count, std::string_view piece) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

std::string BoxOf(const std::string& quoted) {
  return "'" + quoted + "' is not a valid floating point value.";
}

TEST(BoxText, ShortensALongQuotedTextOnly) {
  const std::string e = "\u00e9", cut = "\u2026";
  struct Case {
    const char* name;
    std::string quoted, shown;
  } cases[] = {
      // clang-format off
      {"empty quote", "", BoxOf("")},
      {"100 characters, whole", Repeat(100, "7"), BoxOf(Repeat(100, "7"))},
      {"101 characters, cut", Repeat(60, "a") + Repeat(41, "b"), BoxOf(Repeat(50, "a") + cut + Repeat(8, "a") + Repeat(41, "b"))},
      {"counted in code points", Repeat(101, e), BoxOf(Repeat(50, e) + cut + Repeat(49, e))},
      {"100 code points of two bytes, whole", Repeat(100, e), BoxOf(Repeat(100, e))},
      {"apostrophes inside", "'" + Repeat(110, "1") + "'", BoxOf("'" + Repeat(49, "1") + cut + Repeat(48, "1") + "'")},
      {"ten megabytes", Repeat(10'000'000, "5"), BoxOf(Repeat(50, "5") + cut + Repeat(49, "5"))},
      // clang-format on
  };
  for (const Case& c : cases) EXPECT_EQ(BoxText(EConvertError(c.quoted)), c.shown) << c.name;
  EXPECT_EQ(BoxText(EOverflow()), "Floating point overflow.");
  EXPECT_EQ(BoxText(EZeroDivide()), "Floating point division by zero.");
}

TEST(Errors, KeepTheTextTheyQuoteAndTheirKind) {
  const std::string text("1\0x", 3);
  EXPECT_EQ(EConvertError(text).quotedText(), text);
  EXPECT_EQ(EConvertError(text).kind(), ErrorKind::kConvert);
  EXPECT_EQ(EOverflow().quotedText(), "");
  EXPECT_EQ(EOverflow().kind(), ErrorKind::kOverflow);
  EXPECT_EQ(EZeroDivide().kind(), ErrorKind::kZeroDivide);
}

}  // namespace
}  // namespace calc
