// SPDX-License-Identifier: MIT
// Number text: the only two conversions between the display line and numbers.
//
// The calculator holds no typed number: every key converts the display text afresh. A text is
// read through the extended format of extended.h (64-bit significand), so it is rounded twice:
// once to extended, then to double. A double is written from its own exact value.
//
// TextToValue grammar (blanks are code 32 only; a tab is just an invalid character):
//   blanks* [+-]? digits* (SEP digits*)? ([Ee] [+-]? exponent-digits)? blanks*
// with at least one digit or the separator before the exponent. Exponent digits are read while
// the exponent so far is below 500, so the digit reaching 500 is the last one read.
//   " 12 "   -> 12            "."     -> 0            "-."   -> -0
//   "1e+3"   -> 1000          ".5e1"  -> 5            "1E"   -> 1
//   "1e-400" -> 0 (silent)    "1E500" -> EOverflow    "1E5000", "1 2", "0x10", "\t1", "" -> EConvertError
//
// ValueToText: general format, in two steps. ShownDigitsOf takes 15 significant digits from an
// 18-digit rounding; LayOutDigits writes them in fixed notation for 1E-4 <= |x| < 1E15, otherwise
// as d.dddE[-]x with no exponent padding.
//   1.0/3 -> "0.333333333333333"   sqrt(2) -> "1.4142135623731"   -0.0  -> "0"
//   1e15  -> "1E15"                0.00009 -> "9E-5"              1e-300 -> "1E-300"
//
// The decimal separator is one code point (a full stop by default); no thousands separator is
// read or written.
#pragma once

#include <string>
#include <string_view>

#include "calc/errors.h"
#include "calc/separator.h"

namespace calc {

// Reads one display line. Throws EConvertError when the text is not a number by the grammar
// above (or is beyond the extended range), EOverflow when it rounds beyond the largest double.
// Magnitudes below the smallest normal double become subnormals or zero without an error.
double TextToValue(std::string_view text, DecimalSeparator separator = kDefaultSeparator);

// Writes a double as the display shows it: LayOutDigits(ShownDigitsOf(value), separator). Never
// fails on a finite value; no key has another to show (beyond the largest double is EOverflow),
// and infinity or NaN is std::invalid_argument.
std::string ValueToText(double value, DecimalSeparator separator = kDefaultSeparator);

// The digits a double shows: -1^negative x 0.digits x 10^exponent, at most 15 digits and no
// trailing zero; zero (of either sign) has no digits and no sign.
//   1.0/3 -> {"333333333333333", 0}   1e15 -> {"1", 16}   -0.00009 -> {"9", -4, negative}
struct ShownDigits {
  std::string digits;
  int exponent = 0;
  bool negative = false;
};

// The 15 shown digits: the double's exact value rounded to 18 significant digits (to nearest), then
// to 15 with the 16th digit deciding, half away from zero (a carry may leave a single "1"). For a
// finite value only: std::invalid_argument otherwise.
ShownDigits ShownDigitsOf(double value);

// The shown digits laid out with the separator: "0" for no digits, fixed notation when the
// exponent is -3 to 15, otherwise the first digit, the rest after the separator, and "E" with the
// power of ten.
//   {"333333333333333", 0} -> "0.333333333333333"   {"9", -4} -> "9E-5"   {"125", 3} -> "125"
std::string LayOutDigits(const ShownDigits& shown, DecimalSeparator separator = kDefaultSeparator);

}  // namespace calc
