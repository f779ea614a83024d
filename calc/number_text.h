// Number text: the only two conversions between the display line and numbers.
//
// The calculator holds no typed number: every key converts the display text afresh. Both
// directions go through the 80-bit extended format (long double, 64-bit significand), so a text
// is rounded twice (to extended, then to double) and a double is widened before it is written.
//
// TextToValue grammar (blanks are code 32 only; a tab is just an invalid character):
//   blanks* [+-]? digits* (SEP digits*)? ([Ee] [+-]? exponent-digits)? blanks*
// with at least one digit or the separator before the exponent. Exponent digits are read while
// the exponent so far is below 500, so the digit reaching 500 is the last one read.
//   " 12 "   -> 12            "."     -> 0            "-."   -> -0
//   "1e+3"   -> 1000          ".5e1"  -> 5            "1E"   -> 1
//   "1e-400" -> 0 (silent)    "1E500" -> EOverflow    "1E5000", "1 2", "0x10", "\t1", "" -> EConvertError
//
// ValueToText: general format, 15 significant digits taken from an 18-digit rounding, fixed
// notation for 1E-4 <= |x| < 1E15, otherwise d.dddE[-]x with no exponent padding.
//   1.0/3 -> "0.333333333333333"   sqrt(2) -> "1.4142135623731"   -0.0  -> "0"
//   1e15  -> "1E15"                0.00009 -> "9E-5"              1e-300 -> "1E-300"
//
// The decimal separator is one code point (a full stop by default); no thousands separator is
// read or written.
#pragma once

#include <cfloat>
#include <string>
#include <string_view>

#include "calc/errors.h"
#include "calc/separator.h"

namespace calc {

static_assert(LDBL_MANT_DIG == 64, "extended precision needs the 80-bit long double (64-bit significand)");

// Reads one display line. Throws EConvertError when the text is not a number by the grammar
// above (or is beyond the extended range), EOverflow when it rounds beyond the largest double.
// Magnitudes below the smallest normal double become subnormals or zero without an error.
double TextToValue(std::string_view text, DecimalSeparator separator = kDefaultSeparator);

// Writes a double as the display shows it. Never fails on a finite value.
std::string ValueToText(double value, DecimalSeparator separator = kDefaultSeparator);

// The double nearest to an extended value, or EOverflow when that lies beyond the largest double.
// Every result of the calculator's arithmetic is rounded into a double through here.
double RoundToDouble(long double value);

}  // namespace calc
