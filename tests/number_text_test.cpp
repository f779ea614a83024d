// SPDX-License-Identifier: MIT
// Conversion tables for the display text. Expected doubles are hexadecimal literals where the
// decimal form could hide a last-bit difference.
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>

namespace calc {
namespace {

// The message of the error that reading the text raises, or "accepted".
std::string MessageOf(std::string_view text, DecimalSeparator separator = kDefaultSeparator) {
  try {
    TextToValue(text, separator);
  } catch (const CalcError& e) {
    return e.message();
  }
  return "accepted";
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

struct ReadCase {
  std::string text;
  double expected;
};

class ReadsNumber : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsNumber, WithFullStop) {
  const double value = TextToValue(GetParam().text);
  EXPECT_EQ(value, GetParam().expected) << '"' << GetParam().text << '"';
  EXPECT_EQ(std::signbit(value), std::signbit(GetParam().expected)) << '"' << GetParam().text << '"';
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Grammar, ReadsNumber,
                         testing::Values(ReadCase{"0", 0.0},
                                         ReadCase{"12", 12},
                                         ReadCase{" 12 ", 12},
                                         ReadCase{"   12", 12},
                                         ReadCase{"00012", 12},
                                         ReadCase{".", 0.0},
                                         ReadCase{"-.", -0.0},
                                         ReadCase{"+.", 0.0},
                                         ReadCase{"-0", -0.0},
                                         ReadCase{"1.", 1},
                                         ReadCase{".5", 0.5},
                                         ReadCase{"+7", 7},
                                         ReadCase{"-7", -7},
                                         ReadCase{"1e3", 1000},
                                         ReadCase{"1e+3", 1000},
                                         ReadCase{"1E-3", 0.001},
                                         ReadCase{".5e1", 5},
                                         ReadCase{".e1", 0.0},
                                         ReadCase{"1E", 1},
                                         ReadCase{"1e+", 1},
                                         ReadCase{"2.5E-", 2.5},
                                         ReadCase{"1E0000000000003", 1000},  // leading exponent zeros never reach the limit
                                         ReadCase{"0.1", 0x1.999999999999ap-4},
                                         ReadCase{"0.3", 0x1.3333333333333p-2},
                                         ReadCase{"9007199254740993", 0x1p+53},  // halfway between doubles: ties to even
                                         ReadCase{"1.7976931348623157E308", DBL_MAX},
                                         ReadCase{"1.7976931348623158e308", DBL_MAX},  // still rounds down to the largest double
                                         ReadCase{"4.9406564584124654E-324", 0x1p-1074},  // smallest subnormal
                                         ReadCase{"2.2250738585072014E-308", DBL_MIN},
                                         ReadCase{"1e-400", 0.0},
                                         ReadCase{"-1e-400", -0.0},
                                         ReadCase{"1e-4999", 0.0},  // beyond even extended's subnormals
                                         ReadCase{"0.000000000000000000000000000000000000001e39", 1},
                                         // either side of the limits of a short text: 19 and 20 digits, 10^27 and 10^28
                                         ReadCase{"9999999999999999999", 0x1.158e460913dp+63},
                                         ReadCase{"99999999999999999999", 0x1.5af1d78b58c4p+66},
                                         ReadCase{"123456789e27", 0x1.7c6e3bfccd992p+116},
                                         ReadCase{"123456789e28", 0x1.db89cafc00ff7p+119},
                                         ReadCase{"1e-27", 0x1.3ce9a36f23c1p-90},
                                         ReadCase{"1e-28", 0x1.fb0f6be506019p-94}));
// clang-format on

// The "two roundings" case: a text just above a halfway point between two doubles, by less than
// extended precision can hold, rounds to the halfway point first and then to even.
TEST(ReadsNumber, RoundsTwiceThroughExtended) {
  // 1 + 2^-53 + 2^-80: one rounding would give 1 + 2^-52, two give 1.
  EXPECT_EQ(TextToValue("1.00000000000000011102230246251566636831481088739152"), 1.0);
  EXPECT_EQ(TextToValue("1.00000000000000011102230246251565404236316680908203126"), 1.0);
  // Display-sized texts round twice as well (one rounding would give the next double up).
  EXPECT_EQ(TextToValue("53.04479450442388"), 0x1.a85bbd389c542p+5);
  EXPECT_EQ(TextToValue("8728365575585.916504"), 0x1.fc0ec84b687aap+42);
  EXPECT_EQ(TextToValue("805599327724878554e-27"), 0x1.bae206a83f248p-31);
}

TEST(ReadsNumber, WithOtherSeparators) {
  EXPECT_EQ(TextToValue("1,5", U','), 1.5);
  EXPECT_EQ(TextToValue(" -,25e1 ", U','), -2.5);
  EXPECT_EQ(TextToValue(",", U','), 0.0);
  EXPECT_EQ(TextToValue("3\u066B25", U'\u066B'), 3.25);  // the Arabic decimal separator
  EXPECT_EQ(MessageOf("1.5", U','), Quoted("1.5"));
  EXPECT_EQ(MessageOf("1,5"), Quoted("1,5"));
  EXPECT_EQ(MessageOf("3\xD9", U'\u066B'), Quoted("3\xD9"));  // half of it is no separator
}

class RejectsText : public testing::TestWithParam<std::string> {};

TEST_P(RejectsText, WithItsWholeTextInTheMessage) { EXPECT_EQ(MessageOf(GetParam()), Quoted(GetParam())); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Grammar, RejectsText,
                         testing::Values("",
                                         " ",
                                         "   ",
                                         "\t1",
                                         "1\t",
                                         "-",
                                         "+",
                                         "+-1",
                                         "--1",
                                         "1 2",
                                         "2.5.",
                                         "0x10",
                                         "1e5000",  // read, but beyond the extended range
                                         "1E4999",
                                         "1e500000",
                                         "1e-5000",
                                         "e5",
                                         "1e1.5",
                                         "1,5",
                                         "1_000",
                                         "\xEF\xBC\x91",  // a full-width digit one
                                         std::string("1\0", 2),
                                         "inf",
                                         "nan",
                                         "\u0663"));  // an Arabic-Indic digit three
// clang-format on

class OverflowsText : public testing::TestWithParam<std::string> {};

TEST_P(OverflowsText, BeyondTheLargestDouble) { EXPECT_EQ(MessageOf(GetParam()), "Floating point overflow"); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Grammar, OverflowsText,
                         testing::Values("1E500",
                                         "-1E500",
                                         "1.7976931348623159e308",
                                         "2e308",
                                         "1e4000"));
// clang-format on

struct WriteCase {
  double value;
  std::string expected;
};

class WritesNumber : public testing::TestWithParam<WriteCase> {};

TEST_P(WritesNumber, InGeneralFormat) { EXPECT_EQ(ValueToText(GetParam().value), GetParam().expected); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Format, WritesNumber,
                         testing::Values(WriteCase{0.0, "0"},
                                         WriteCase{-0.0, "0"},
                                         WriteCase{1, "1"},
                                         WriteCase{-0.5, "-0.5"},
                                         WriteCase{1.0 / 3, "0.333333333333333"},
                                         WriteCase{2.0 / 3, "0.666666666666667"},
                                         WriteCase{0x1.6a09e667f3bcdp+0, "1.4142135623731"},  // the square root of 2
                                         WriteCase{0.1 + 0.2, "0.3"},
                                         WriteCase{100, "100"},
                                         WriteCase{12345.678, "12345.678"},
                                         WriteCase{3.5, "3.5"},
                                         // the edges of fixed notation
                                         WriteCase{0.0001, "0.0001"},
                                         WriteCase{0.00009, "9E-5"},
                                         WriteCase{0.00012, "0.00012"},
                                         WriteCase{999999999999999, "999999999999999"},
                                         WriteCase{1e15, "1E15"},
                                         WriteCase{99999999.0 * 99999999.0, "9.9999998E15"},
                                         WriteCase{1e-300, "1E-300"},
                                         WriteCase{1.23456789012345678e17, "1.23456789012346E17"},
                                         WriteCase{-1e-5, "-1E-5"},
                                         // a carry out of the first digit
                                         WriteCase{999999999999999.9, "1E15"},
                                         WriteCase{0.99999999999999999, "1"},
                                         WriteCase{9.9999999999999995e-5, "0.0001"},
                                         WriteCase{DBL_MAX, "1.79769313486232E308"},
                                         WriteCase{0x1p-1074, "4.94065645841247E-324"},
                                         WriteCase{DBL_MIN, "2.2250738585072E-308"},
                                         WriteCase{0x1p+63, "9.22337203685478E18"},
                                         // the 18-digit intermediate decides the 16th digit: 0.1 + 0.7 is 0.79999999999999993
                                         WriteCase{0.1 + 0.7, "0.8"},
                                         WriteCase{1e21, "1E21"},
                                         WriteCase{123456789012345.6, "123456789012346"}));
// clang-format on

TEST(WritesNumber, WithCommaSeparator) {
  EXPECT_EQ(ValueToText(1.5, U','), "1,5");
  EXPECT_EQ(ValueToText(-1.0 / 3, U','), "-0,333333333333333");
  EXPECT_EQ(ValueToText(1.25e20, U','), "1,25E20");
  EXPECT_EQ(ValueToText(0.5, U'\u066B'), "0\u066B5");
}

// The two steps of ValueToText, with the examples of number_text.h.
TEST(WritesNumber, InTwoSteps) {
  const auto digits = [](double x) {
    const ShownDigits d = ShownDigitsOf(x);
    return std::tuple(d.digits, d.exponent, d.negative);
  };
  EXPECT_EQ(digits(1.0 / 3), std::tuple("333333333333333", 0, false));
  EXPECT_EQ(digits(1e15), std::tuple("1", 16, false));
  EXPECT_EQ(digits(-0.00009), std::tuple("9", -4, true));
  EXPECT_EQ(digits(-0.0), std::tuple("", 0, false));
  EXPECT_EQ(digits(999999999999999.9), std::tuple("1", 16, false));  // the carry out of the first digit
  EXPECT_EQ(LayOutDigits({"333333333333333", 0}), "0.333333333333333");
  EXPECT_EQ(LayOutDigits({"9", -4}), "9E-5");
  EXPECT_EQ(LayOutDigits({"125", 3}), "125");
  EXPECT_EQ(LayOutDigits({"125", 5, true}, U','), "-12500");
  EXPECT_EQ(LayOutDigits({"125", 1}, U','), "1,25");
  EXPECT_EQ(LayOutDigits({}), "0");
}

}  // namespace
}  // namespace calc
