// SPDX-License-Identifier: MIT
// The two conversions of the display text on worked examples, each example written once and
// checked against both calc/ and the exact reference (tests/reference). Expected doubles are
// hexadecimal literals where the decimal form could hide a last-bit difference.
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "tests/reference/checks.h"
#include "tests/reference/reference.h"

namespace calc {
namespace {

using reference::Error;
using reference::kConvertError;
using reference::kOverflow;
using reference::Outcome;
using reference::Value;

// ---- Reading --------------------------------------------------------------------------------------

struct ReadingCase {
  std::string text;
  Outcome expected;
  char32_t separator = U'.';
};

// The separator a case is run with, as its test is named, when it is not the full stop.
void PrintSeparator(char32_t separator, std::ostream* out) {
  if (separator != U'.')
    *out << " with separator U+" << std::hex << std::uppercase << std::uint32_t{separator} << std::dec;
}

// A case's text as its test is named: printable ASCII as it is, other bytes as \xNN.
void PrintTo(const ReadingCase& c, std::ostream* out) {
  *out << '"';
  for (const char ch : c.text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7F) {
      *out << ch;
    } else {
      *out << "\\x" << std::hex << std::uppercase << std::setw(2) << std::setfill('0') << int{byte}
           << std::dec;
    }
  }
  *out << '"';
  PrintSeparator(c.separator, out);
}

const ReadingCase kReadingExamples[] = {
    // the grammar, accepted
    {"0", Value(0.0)},
    {"12", Value(12)},
    {" 12 ", Value(12)},
    {"   12", Value(12)},
    {"00012", Value(12)},
    {".", Value(0.0)},
    {"-.", Value(-0.0)},
    {"+.", Value(0.0)},
    {"-0", Value(-0.0)},
    {"1.", Value(1)},
    {".5", Value(0.5)},
    {"+7", Value(7)},
    {"-7", Value(-7)},
    {"1e3", Value(1000)},
    {"1e+3", Value(1000)},
    {"1E-3", Value(0.001)},
    {".5e1", Value(5)},
    {".e1", Value(0.0)},
    {"1E", Value(1)},
    {"1e+", Value(1)},
    {"2.5E-", Value(2.5)},
    {"1E0000000000003", Value(1000)},  // leading exponent zeros never reach the limit
    {"0.1", Value(0x1.999999999999ap-4)},
    {"0.3", Value(0x1.3333333333333p-2)},
    {"9007199254740993", Value(0x1p+53)},  // halfway between doubles: ties to even
    {"1.7976931348623157E308", Value(DBL_MAX)},
    {"1.7976931348623158e308", Value(DBL_MAX)},     // still rounds down to the largest double
    {"4.9406564584124654E-324", Value(0x1p-1074)},  // the smallest subnormal
    {"2.4703282292062328e-324", Value(0x1p-1074)},  // just above half of it
    {"2.4703282292062327e-324", Value(0)},          // just below
    {"2.2250738585072014E-308", Value(DBL_MIN)},
    {"1e-400", Value(0.0)},
    {"-1e-400", Value(-0.0)},
    {"1e-4999", Value(0.0)},  // beyond even extended's subnormals
    {"0.000000000000000000000000000000000000001e39", Value(1)},
    // integers of 19 and 20 digits, large and small powers of ten
    {"9999999999999999999", Value(0x1.158e460913dp+63)},
    {"99999999999999999999", Value(0x1.5af1d78b58c4p+66)},
    {"123456789e27", Value(0x1.7c6e3bfccd992p+116)},
    {"123456789e28", Value(0x1.db89cafc00ff7p+119)},
    {"1e-27", Value(0x1.3ce9a36f23c1p-90)},
    {"1e-28", Value(0x1.fb0f6be506019p-94)},
    // two roundings: 1 + 2^-53 + 2^-80 rounds to the tie 1 + 2^-53 in extended, then to even; one
    // rounding would give 1 + 2^-52
    {"1.00000000000000011102230246251566636831481088739152", Value(1)},
    {"1.00000000000000011102230246251565404236316680908203126", Value(1)},
    {"1.00000000000000011102230246251565404236316680908203125", Value(1)},  // the tie itself, to even
    // display-sized texts round twice as well (one rounding would give the next double up)
    {"53.04479450442388", Value(0x1.a85bbd389c542p+5)},
    {"8728365575585.916504", Value(0x1.fc0ec84b687aap+42)},
    {"805599327724878554e-27", Value(0x1.bae206a83f248p-31)},
    // other separators
    {"1,5", Value(1.5), U','},
    {" -,25e1 ", Value(-2.5), U','},
    {",", Value(0.0), U','},
    {"3\u066B25", Value(3.25), U'\u066B'},  // the Arabic decimal separator
    {"1.5", kConvertError, U','},
    {"3\xD9", kConvertError, U'\u066B'},  // half of it is no separator
    // not numbers: the whole text is quoted
    {"", kConvertError},
    {" ", kConvertError},
    {"   ", kConvertError},
    {"\t1", kConvertError},
    {"1\t", kConvertError},
    {"-", kConvertError},
    {"+", kConvertError},
    {"+-1", kConvertError},
    {"--1", kConvertError},
    {"1 2", kConvertError},
    {"2.5.", kConvertError},
    {"0x10", kConvertError},
    {"1e5000", kConvertError},  // read, but beyond the extended range
    {"1E4999", kConvertError},
    {"1e500000", kConvertError},
    {"1e-5000", kConvertError},
    {"1.2e4932", kConvertError},
    {"e5", kConvertError},
    {"1e1.5", kConvertError},
    {"1,5", kConvertError},
    {"1_000", kConvertError},
    {"\xEF\xBC\x91", kConvertError},  // a full-width digit one
    {std::string("1\0", 2), kConvertError},
    {"inf", kConvertError},
    {"nan", kConvertError},
    {"\u0663", kConvertError},  // an Arabic-Indic digit three
    // beyond the largest double
    {"1E500", kOverflow},
    {"-1E500", kOverflow},
    {"1.7976931348623159e308", kOverflow},
    {"2e308", kOverflow},
    {"1e4000", kOverflow},
    {"1.18973149535723176e4932", kOverflow},  // still finite in extended
    // the top of the extended range: below the halfway point above its largest value, that value
    // (beyond the double's); above it, beyond the extended range
    {"1.18973149535723176505e4932", kOverflow},
    {"1.18973149535723176506e4932", kConvertError},
};

class ReadsText : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadsText, AsCalcAndTheReferenceBothRead) {
  const ReadingCase& c = GetParam();
  const auto [outcome, bad_message] = tests::CalcReading(c.text, c.separator);
  EXPECT_FALSE(bad_message) << *bad_message;
  EXPECT_EQ(outcome, c.expected);
  EXPECT_EQ(reference::ReadText(c.text, DecimalSeparator(c.separator).text()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, ReadsText, testing::ValuesIn(kReadingExamples));

TEST(ReadsText, QuotesTheWholeTextInItsError) {
  try {
    TextToValue("");
    ADD_FAILURE() << "the empty text was read";
  } catch (const CalcError& e) {
    EXPECT_EQ(e.message(), "'' is not a valid floating point value");
  }
}

// ---- Writing --------------------------------------------------------------------------------------

struct WritingCase {
  double value;
  std::string expected;
  char32_t separator = U'.';
};

void PrintTo(const WritingCase& c, std::ostream* out) {
  *out << std::hexfloat << c.value << std::defaultfloat;
  PrintSeparator(c.separator, out);
}

const WritingCase kWritingExamples[] = {
    {0.0, "0"},
    {-0.0, "0"},
    {1, "1"},
    {-0.5, "-0.5"},
    {1.0 / 3, "0.333333333333333"},
    {2.0 / 3, "0.666666666666667"},
    {0x1.6a09e667f3bcdp+0, "1.4142135623731"},  // the square root of 2: its 15th digit, 0, is dropped
    {0.1 + 0.2, "0.3"},
    {100, "100"},
    {12345.678, "12345.678"},
    {3.5, "3.5"},
    // the edges of fixed notation
    {0.0001, "0.0001"},
    {0.00009, "9E-5"},
    {0.00012, "0.00012"},
    {999999999999999, "999999999999999"},
    {1e15, "1E15"},
    {99999999.0 * 99999999.0, "9.9999998E15"},
    {1e-300, "1E-300"},
    {1.23456789012345678e17, "1.23456789012346E17"},
    {-1e-5, "-1E-5"},
    // a carry out of the first digit
    {999999999999999.9, "1E15"},
    {0.99999999999999999, "1"},
    {9.9999999999999995e-5, "0.0001"},
    {DBL_MAX, "1.79769313486232E308"},
    {0x1p-1074, "4.94065645841247E-324"},
    {DBL_MIN, "2.2250738585072E-308"},
    {0x1p+63, "9.22337203685478E18"},
    // the 18-digit intermediate decides the 16th digit: 0.1 + 0.7 is 0.79999999999999993
    {0.1 + 0.7, "0.8"},
    {1e21, "1E21"},
    {123456789012345.6, "123456789012346"},
    // other separators
    {1.5, "1,5", U','},
    {-1.0 / 3, "-0,333333333333333", U','},
    {1.25e20, "1,25E20", U','},
    {0.5, "0\u066B5", U'\u066B'},
    {1.25e20, "1\u066B25E20", U'\u066B'},
};

class WritesValue : public testing::TestWithParam<WritingCase> {};

TEST_P(WritesValue, AsCalcAndTheReferenceBothWrite) {
  const WritingCase& c = GetParam();
  EXPECT_EQ(ValueToText(c.value, c.separator), c.expected);
  EXPECT_EQ(reference::ShowValue(c.value, DecimalSeparator(c.separator).text()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, WritesValue, testing::ValuesIn(kWritingExamples));

TEST(WritesValue, OnlyFiniteValues) {
  for (const double x : {INFINITY, -INFINITY, NAN}) EXPECT_THROW(ValueToText(x), std::invalid_argument) << x;
}

// The two steps of ValueToText, with the examples of number_text.h.
TEST(WritesValue, InTwoSteps) {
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
