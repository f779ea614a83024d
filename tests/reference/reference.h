// SPDX-License-Identifier: MIT
// An exact reference for the calculator's number text and arithmetic, for tests only.
//
// It shares no code with calc/ and no library with it: the grammar is a regular expression,
// numbers are exact integers and fractions (GMP), and one rounding of its own, written from the
// rules, takes them into the two binary formats the calculator works in, each with its own
// exponent range and subnormals (the square root by the integer square root):
//   text    -> digits x 10^power, exactly -> nearest extended (64-bit significand) -> nearest double
//   a op b  -> exact -> nearest extended -> nearest double
//   double  -> exactly -> 18 significant digits to nearest -> 15 digits, the 16th rounding half
//              away from zero -> fixed or scientific notation, laid out by the power of ten of
//              the last digit
// Separators are passed as their UTF-8 bytes.
//   ReadText("1.00000000000000011102230246251566636831481088739152", ".") -> 1 (two roundings)
//   ReadText("1E500", ".") -> overflow      ReadText("1E5000", ".") -> conversion error
//   ShowValue(1.0 / 3, ",") -> "0,333333333333333"
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace reference {

enum class Error { kNone, kConvert, kOverflow, kZeroDivide };

struct Outcome {
  Error error = Error::kNone;
  double value = 0;  // only when error is kNone

  // Values compare bit for bit, so the sign of zero counts.
  friend bool operator==(const Outcome& a, const Outcome& b);
};

// The outcomes as the tables write them: Value(0.5), kConvertError, kOverflow, kZeroDivide.
inline Outcome Value(double x) { return {Error::kNone, x}; }
inline constexpr Outcome kConvertError{Error::kConvert, 0};
inline constexpr Outcome kOverflow{Error::kOverflow, 0};
inline constexpr Outcome kZeroDivide{Error::kZeroDivide, 0};

// "0x1.8p+1", "-0x0p+0", "conversion error", "overflow", "division by zero".
std::string Describe(const Outcome& outcome);
inline void PrintTo(const Outcome& outcome, std::ostream* out) { *out << Describe(outcome); }

// What the grammar accepted: the number is digits x 10^power, negated when negative.
struct NumberText {
  bool negative = false;
  std::string digits;   // integer digits, then fraction digits
  long long power = 0;  // written exponent minus the count of fraction digits
};

// Blanks (code 32), sign, digits, separator, digits, then E, sign and exponent digits, then
// blanks; a digit or the separator before the exponent. The exponent digits are read while the
// exponent so far is below 500: every digit but the last must leave it below 500.
std::optional<NumberText> Recognise(std::string_view text, std::string_view separator);

// How a decimal number rounds, the calculator's way and the single-rounding way.
struct DecimalRounding {
  Outcome twice;    // conversion error beyond the extended range, overflow beyond the double range
  double once;      // the double nearest to the exact number (infinite beyond the double range)
  bool may_differ;  // the extended value is a halfway point between two doubles and the exact
                    // number is not: only then can `twice` and `once` disagree
};

DecimalRounding RoundDecimal(const NumberText& number);

// What TextToValue must give for a display line: a double, a conversion error or an overflow.
Outcome ReadText(std::string_view text, std::string_view separator);

// What ValueToText must give for a finite double.
std::string ShowValue(double value, std::string_view separator);

// The calculator's arithmetic, two roundings each. operator_code: 1 add, 2 subtract, 3 multiply,
// 4 divide. Any division by zero is the zero-division error (a zero dividend never reaches it:
// "=" refuses a zero first operand).
Outcome Evaluate(int operator_code, double a, double b);
Outcome SquareRoot(double x);  // x >= 0
Outcome Reciprocal(double x);  // x != 0

// Exact decimal expansions of binary numbers, for the tests' generators: the sum of the terms,
// each significand x 2^exponent, as significant digits d.ddd (no trailing zero, "0" for zero)
// times 10^exponent.
//   ExactDecimal({{3, -2}})          -> {"75", -1}        (0.75)
//   ExactDecimal({{1, 3}, {1, -1}})  -> {"85", 0}         (8.5)
struct BinaryTerm {
  std::uint64_t significand;
  long exponent;
};
struct DecimalDigits {
  std::string digits;
  int exponent;
};
DecimalDigits ExactDecimal(std::initializer_list<BinaryTerm> terms);

}  // namespace reference
