// SPDX-License-Identifier: MIT
#include "calc/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "calc/extended.h"

namespace calc {
namespace {

constexpr char kBlank = ' ';  // only code 32 is skipped; a tab is an invalid character
constexpr int kExponentReadLimit = 500;
constexpr int kIntermediateDigits = 18;
constexpr int kShownDigits = 15;
// Fixed notation for 0.d1d2... x 10^E with E in this range, i.e. 1E-4 <= |x| < 1E15.
constexpr int kFixedMinExponent = -3;
constexpr int kFixedMaxExponent = 15;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// The parts of a display text that the grammar accepted, before any arithmetic.
struct ScannedNumber {
  bool negative = false;
  std::string_view integer_digits;
  std::string_view fraction_digits;
  int exponent = 0;
};

std::string_view TakeDigits(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

// Scans the grammar of TextToValue; false when the text is not a number.
bool Scan(std::string_view text, std::string_view separator, ScannedNumber& out) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == kBlank) ++pos;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) out.negative = text[pos++] == '-';

  out.integer_digits = TakeDigits(text, pos);
  bool has_separator = false;
  if (text.substr(pos).starts_with(separator)) {
    has_separator = true;
    pos += separator.size();
    out.fraction_digits = TakeDigits(text, pos);
  }
  // A lone separator counts as a number (zero); nothing at all does not.
  if (out.integer_digits.empty() && !has_separator) return false;

  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
    ++pos;
    bool negative_exponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative_exponent = text[pos++] == '-';
    int exponent = 0;
    while (exponent < kExponentReadLimit && pos < text.size() && IsDigit(text[pos])) {
      exponent = exponent * 10 + (text[pos++] - '0');
    }
    out.exponent = negative_exponent ? -exponent : exponent;
  }

  while (pos < text.size() && text[pos] == kBlank) ++pos;
  return pos == text.size();
}

// At most this many significant digits reach MPFR; any digits past them are replaced by one sticky
// digit, 1 when any of them is not zero. That moves the number, but only within the open interval
// between two numbers of this many significant digits, and no halfway point between neighbouring
// extended values lies inside such an interval: each is an integer below 2^16384 (at most 4,933
// digits) or m / 2^k with m odd, m < 2^65 and k <= 16,446, which is m x 5^k / 10^k (at most 11,515
// significant digits). So the correctly rounded extended value stays the same, and the time a
// line of megabytes takes is the time to scan it: MPFR weighs every digit it is given, and near a
// halfway point ten million of them take it seconds.
constexpr std::size_t kMaxSignificantDigits = 12'000;

std::string_view WithoutLeadingZeros(std::string_view digits) {
  return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

// The scanned number in the only form MPFR is given, a sign, ASCII digits and a power of ten, so
// that neither the separator in force nor the C library's locale enters its reading; its
// significant digits cut to kMaxSignificantDigits and the sticky digit.
std::string DigitsAndPower(const ScannedNumber& n) {
  const std::string_view integer = WithoutLeadingZeros(n.integer_digits);
  std::string text = n.negative ? "-0" : "0";
  long long power = static_cast<long long>(n.exponent) - static_cast<long long>(n.fraction_digits.size());
  std::size_t room = kMaxSignificantDigits;
  bool sticky = false;
  for (const std::string_view digits :
       {integer, integer.empty() ? WithoutLeadingZeros(n.fraction_digits) : n.fraction_digits}) {
    const std::size_t kept = std::min(digits.size(), room);
    text.append(digits.substr(0, kept));
    room -= kept;
    power += static_cast<long long>(digits.size() - kept);
    sticky = sticky || digits.find_first_not_of('0', kept) != std::string_view::npos;
  }
  if (sticky) {
    text += '1';
    power -= 1;
  }
  return text.append("e").append(std::to_string(power));
}

}  // namespace

double TextToValue(std::string_view text, DecimalSeparator separator) {
  ScannedNumber scanned;
  if (!Scan(text, separator.text(), scanned)) throw EConvertError(text);
  const std::string digits = DigitsAndPower(scanned);
  const std::optional<double> value = extended::RoundedTwice(
      [&](mpfr_ptr x) { return mpfr_strtofr(x, digits.c_str(), nullptr, 10, MPFR_RNDN); });
  if (!value) throw EConvertError(text);
  return *value;
}

ShownDigits ShownDigitsOf(double value) {
  if (value == 0) return {};  // negative zero shows no sign
  if (!std::isfinite(value)) throw std::invalid_argument("no digits to show: not a finite value");

  // The double's exact decimal expansion rounded to 18 significant digits, to nearest:
  // "d.ddddddddddddddddde+XX".
  char buffer[40];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, kIntermediateDigits - 1);
  (void)ec;  // the buffer holds any double in this form
  const std::string_view formatted(buffer, static_cast<std::size_t>(end - buffer));

  ShownDigits shown;
  shown.negative = value < 0;
  std::string& digits = shown.digits;
  digits.reserve(kIntermediateDigits);
  digits += formatted[0];
  digits.append(formatted.substr(2, kIntermediateDigits - 1));
  std::string_view exponent_text = formatted.substr(formatted.find('e') + 1);
  if (exponent_text.front() == '+') exponent_text.remove_prefix(1);
  std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), shown.exponent);
  shown.exponent += 1;  // from d.ddd x 10^e to 0.dddd x 10^E

  // Second rounding, to 15 digits: the 16th digit decides, half away from zero.
  const bool round_up = digits[kShownDigits] >= '5';
  digits.resize(kShownDigits);
  if (round_up) {
    int i = kShownDigits - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.assign(1, '1');
      shown.exponent += 1;
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  return shown;
}

std::string LayOutDigits(const ShownDigits& shown, DecimalSeparator separator) {
  if (shown.digits.empty()) return "0";
  const std::string& digits = shown.digits;
  const int exponent = shown.exponent;
  const std::string_view sep = separator.text();
  std::string text = shown.negative ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (exponent >= kFixedMinExponent && exponent <= kFixedMaxExponent) {
    if (exponent <= 0) {
      text.append("0").append(sep).append(static_cast<std::size_t>(-exponent), '0').append(digits);
    } else if (count <= exponent) {
      text.append(digits).append(static_cast<std::size_t>(exponent - count), '0');
    } else {
      text.append(digits, 0, exponent).append(sep).append(digits, exponent);
    }
  } else {
    text += digits[0];
    if (count > 1) text.append(sep).append(digits, 1);
    text += 'E';
    text += std::to_string(exponent - 1);
  }
  return text;
}

std::string ValueToText(double value, DecimalSeparator separator) {
  return LayOutDigits(ShownDigitsOf(value), separator);
}

}  // namespace calc
