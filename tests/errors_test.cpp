// SPDX-License-Identifier: MIT
#include "calc/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace calc {
namespace {

// Checks the way from an error to the text a user sees: the message it carries, the full stop
// ShownMessage may add, and the shortened quote in BoxText. The full stop is first tried alone on
// texts at its edges, then together with the shortening. Long inputs and their expected quotes are
// built with N.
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

// Another language gives its own mark; the rule that decides whether it is added stays the same.
TEST(ShownMessage, EndsWithTheFullStopItIsGiven) {
  EXPECT_EQ(ShownMessage("\u6d6e\u52d5", "\u3002"), "\u6d6e\u52d5\u3002");  // Japanese: "。"
  // The last character is weighed against the full stop and not against the mark passed in, so
  // this text gets no second mark.
  EXPECT_EQ(ShownMessage("Fertig.", "\u3002"), "Fertig.");
  EXPECT_EQ(ShownMessage("", "\u3002"), "");
}

TEST(Errors, CarryTheirMessagesWholeEvenWithNulBytes) {
  // The length is given because the literal alone would end at the NUL, leaving just "1".
  const std::string text("1\0x", 3);
  EXPECT_EQ(EConvertError(text).message(), "'" + text + "' is not a valid floating point value");
  EXPECT_EQ(EOverflow().message(), "Floating point overflow");
  EXPECT_EQ(EZeroDivide().message(), "Floating point division by zero");
}

std::string N(int count, std::string_view piece) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

// One code point each, but two and three bytes in UTF-8, so a limit counted in bytes would fail
// the cases below. Both must stay defined ahead of kBoxExamples, which is built from them at
// start-up.
const std::string kE = "\u00e9", kCut = "\u2026";

struct BoxCase {
  const char* name;
  std::string quoted;
  std::string shown_quote;  // what the box quotes of it
};

// Up to 100 characters stay whole; a longer quote keeps its first 50 and last 49 around the
// one-character mark, 100 again. Of 60 a's and 41 b's that leaves 50 a's, the mark, 8 a's and 41
// b's.
const BoxCase kBoxExamples[] = {
    {"empty quote", "", ""},
    {"100 characters, whole", N(100, "7"), N(100, "7")},
    {"101 characters, cut", N(60, "a") + N(41, "b"), N(50, "a") + kCut + N(8, "a") + N(41, "b")},
    {"counted in code points", N(101, kE), N(50, kE) + kCut + N(49, kE)},
    {"100 code points of two bytes, whole", N(100, kE), N(100, kE)},
    {"apostrophes inside", "'" + N(110, "1") + "'", "'" + N(49, "1") + kCut + N(48, "1") + "'"},
    {"ten megabytes", N(10'000'000, "5"), N(50, "5") + kCut + N(49, "5")},
};

TEST(BoxText, ShortensALongQuotedTextOnly) {
  for (const BoxCase& c : kBoxExamples) {
    EXPECT_EQ(FittedQuote(c.quoted), c.shown_quote) << c.name;  // what every language's box quotes
    EXPECT_EQ(BoxText(EConvertError(c.quoted)),
              "'" + c.shown_quote + "' is not a valid floating point value.")
        << c.name;
  }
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
