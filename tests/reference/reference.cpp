// SPDX-License-Identifier: MIT
#include "tests/reference/reference.h"

#include <gmpxx.h>
#include <regex.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <vector>

namespace reference {
namespace {

// ---- Binary formats ------------------------------------------------------------------------
// Each format is described by the rules, not by a library's conventions: its significand bits,
// the weight of its last bit among the subnormals, and the power of two its finite values stay
// below.
struct Format {
  long precision;
  long smallest_exponent;  // the smallest subnormal is 2^smallest_exponent
  long limit_exponent;     // every finite value lies below 2^limit_exponent
};
constexpr Format kExtended{64, -16445, 16384};
constexpr Format kDouble{53, -1074, 1024};

// A positive number exactly, as a fraction of integers.
using Exact = mpq_class;

// floor(a / b) for integers, b > 0.
long FloorDivide(long a, long b) { return a / b - (a % b < 0 ? 1 : 0); }

// x x 2^power exactly.
Exact Scaled(const Exact& x, long power) {
  Exact scaled = x;
  if (power >= 0) {
    mpz_mul_2exp(scaled.get_num_mpz_t(), scaled.get_num_mpz_t(), static_cast<mp_bitcnt_t>(power));
  } else {
    mpz_mul_2exp(scaled.get_den_mpz_t(), scaled.get_den_mpz_t(), static_cast<mp_bitcnt_t>(-power));
  }
  scaled.canonicalize();
  return scaled;
}

// The e with 2^(e-1) <= x < 2^e, for x > 0.
long BinaryOrder(const Exact& x) {
  const long guess = static_cast<long>(mpz_sizeinbase(x.get_num_mpz_t(), 2)) -
                     static_cast<long>(mpz_sizeinbase(x.get_den_mpz_t(), 2));
  // x lies in (2^(guess-1), 2^(guess+1)): one comparison decides.
  return x >= Scaled(Exact(1), guess) ? guess + 1 : guess;
}

// A positive number rounded into a format: integer x 2^exponent, or beyond its finite values.
struct Rounded {
  mpz_class integer;
  long exponent = 0;
  bool infinite = false;
  bool exact = true;
  bool tie = false;  // the number lay exactly halfway between two neighbours of the format

  Exact Value() const { return Scaled(Exact(integer), exponent); }
};

// The rounding every format does, from the rules: the neighbours around x are multiples of its
// last place, 2^(e - precision) for x in [2^(e-1), 2^e) and never finer than the smallest
// subnormal; the nearer one wins, and on a tie the one with an even multiple. Beyond the largest
// finite value a format has only infinity (the range's end does not change which is nearer: the
// multiple just past the largest value is 2^limit itself).
Rounded RoundInto(const Format& format, const Exact& x) {
  const long last_place = std::max(BinaryOrder(x) - format.precision, format.smallest_exponent);
  const Exact units = Scaled(x, -last_place);
  Rounded r;
  r.exponent = last_place;
  mpz_class remainder;
  mpz_fdiv_qr(r.integer.get_mpz_t(), remainder.get_mpz_t(), units.get_num_mpz_t(), units.get_den_mpz_t());
  const int against_half = cmp(2 * remainder, units.get_den());
  r.exact = remainder == 0;
  r.tie = against_half == 0;
  if (against_half > 0 || (r.tie && mpz_odd_p(r.integer.get_mpz_t()))) r.integer += 1;
  r.infinite =
      static_cast<long>(mpz_sizeinbase(r.integer.get_mpz_t(), 2)) + last_place > format.limit_exponent &&
      r.integer != 0;
  return r;
}

// A rounded double's value, for the caller; exact (at most 53 bits and a power of two that the
// double's range holds).
double ToDouble(const Rounded& r, bool negative) {
  const double magnitude =
      r.infinite ? HUGE_VAL : std::ldexp(r.integer.get_d(), static_cast<int>(r.exponent));
  return negative ? -magnitude : magnitude;
}

// A double's value exactly: its 53-bit significand as an integer, and the power of two.
Exact ExactOf(double x) {
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(x), &exponent);  // in [0.5, 1), or zero
  return Scaled(Exact(mpz_class(std::ldexp(fraction, kDouble.precision))), exponent - kDouble.precision);
}

Outcome Failure(Error error) { return {error, 0}; }

// The calculator's answer from an exact result: rounded into extended, then into double; beyond
// the extended range `beyond_extended`, beyond the double range an overflow.
Outcome RoundTwice(const Exact& magnitude, bool negative, Error beyond_extended = Error::kOverflow) {
  if (magnitude == 0) return Value(negative ? -0.0 : 0.0);
  const Rounded extended = RoundInto(kExtended, magnitude);
  if (extended.infinite) return Failure(beyond_extended);
  if (extended.integer == 0) return Value(negative ? -0.0 : 0.0);
  const Rounded twice = RoundInto(kDouble, extended.Value());
  if (twice.infinite) return Failure(Error::kOverflow);
  return Value(ToDouble(twice, negative));
}

// The square root of a double rounded into extended, from the integer square root: with the
// last place 2^q, the root in units of it is sqrt(x x 2^-2q), taken of an integer.
Rounded ExtendedSquareRoot(double x) {
  int exponent = 0;
  const double fraction = std::frexp(x, &exponent);
  const mpz_class significand(std::ldexp(fraction, kDouble.precision));
  const long power = exponent - kDouble.precision;  // x = significand x 2^power
  // x lies in [2^(t-1), 2^t), its root in [2^((t-1)/2), 2^(t/2)): below 2^e for e = ceil(t/2).
  const long t = static_cast<long>(mpz_sizeinbase(significand.get_mpz_t(), 2)) + power;
  const long last_place = FloorDivide(t + 1, 2) - kExtended.precision;
  mpz_class radicand = significand;
  mpz_mul_2exp(radicand.get_mpz_t(), radicand.get_mpz_t(), static_cast<mp_bitcnt_t>(power - 2 * last_place));
  Rounded r;
  r.exponent = last_place;
  mpz_class remainder;
  mpz_sqrtrem(r.integer.get_mpz_t(), remainder.get_mpz_t(), radicand.get_mpz_t());
  if (mpz_sizeinbase(r.integer.get_mpz_t(), 2) != static_cast<std::size_t>(kExtended.precision))
    throw std::logic_error("square root: wrong last place");
  // The root lies above r + 1/2 exactly when radicand > r^2 + r + 1/4, i.e. remainder > r; it is
  // never exactly halfway (an integer's root is an integer or irrational).
  r.exact = remainder == 0;
  if (remainder > r.integer) r.integer += 1;
  return r;
}

// ---- Grammar -------------------------------------------------------------------------------
constexpr int kExponentReadLimit = 500;

std::string RegexLiteral(std::string_view bytes) {
  std::string out;
  for (const char ch : bytes) {
    if (std::string_view(".[]()*+?{}|^$\\").find(ch) != std::string_view::npos) out += '\\';
    out += ch;
  }
  return out;
}

// The pattern is matched against the text's shape: each run of digits, however long, stands as
// one "0" (every digit of the text is in some run, so no other "0" is left), and the runs' own
// text is kept beside it in order. The regular expression never sees megabytes of digits.
struct Shape {
  std::string text;
  std::vector<std::string_view> digit_runs;
};

Shape ShapeOf(std::string_view text) {
  const auto is_digit = [](char ch) { return ch >= '0' && ch <= '9'; };
  Shape shape;
  for (std::size_t pos = 0; pos < text.size();) {
    if (!is_digit(text[pos])) {
      shape.text += text[pos++];
      continue;
    }
    const std::size_t start = pos;
    while (pos < text.size() && is_digit(text[pos])) ++pos;
    shape.text += '0';
    shape.digit_runs.push_back(text.substr(start, pos - start));
  }
  return shape;
}

// Submatches of the number pattern.
enum Group {
  kWhole,
  kSign,
  kInteger,
  kSeparatorPart,
  kFraction,
  kExponentPart,
  kExponentSign,
  kExponentDigits,
  kGroups
};

class NumberPattern {
 public:
  explicit NumberPattern(std::string_view separator) {
    const std::string pattern = "^ *([+-]?)(0?)(" + RegexLiteral(separator) + "(0?))?([Ee]([+-]?)(0?))? *$";
    if (regcomp(&regex_, pattern.c_str(), REG_EXTENDED) != 0) throw std::invalid_argument("bad separator");
  }
  ~NumberPattern() { regfree(&regex_); }
  NumberPattern(const NumberPattern&) = delete;
  NumberPattern& operator=(const NumberPattern&) = delete;

  bool Match(const std::string& shape, regmatch_t (&groups)[kGroups]) const {
    return regexec(&regex_, shape.c_str(), kGroups, groups, 0) == 0;
  }

 private:
  regex_t regex_;
};

const NumberPattern& PatternFor(std::string_view separator) {
  static std::map<std::string, NumberPattern, std::less<>> patterns;
  auto it = patterns.find(separator);
  if (it == patterns.end()) it = patterns.try_emplace(std::string(separator), separator).first;
  return it->second;
}

// The exponent's digits are all read when every digit before the last leaves it below 500.
std::optional<long long> ExponentValue(std::string_view digits) {
  const auto significant = [](std::string_view d) {
    return d.substr(std::min(d.find_first_not_of('0'), d.size()));
  };
  if (digits.empty()) return 0;
  const std::string_view before_last = significant(digits.substr(0, digits.size() - 1));
  if (before_last.size() > 3 ||
      (before_last.size() == 3 && std::stoi(std::string(before_last)) >= kExponentReadLimit)) {
    return std::nullopt;
  }
  const std::string_view whole = significant(digits);
  return whole.empty() ? 0 : std::stoll(std::string(whole));
}

// A number text's magnitude exactly: digits x 10^power.
Exact ExactOf(const NumberText& number) {
  mpz_class digits(number.digits.find_first_not_of('0') == std::string::npos ? "0" : number.digits, 10);
  mpz_class ten_power;
  mpz_ui_pow_ui(ten_power.get_mpz_t(), 10, static_cast<unsigned long>(std::llabs(number.power)));
  Exact x = number.power >= 0 ? Exact(digits * ten_power) : Exact(digits, ten_power);
  x.canonicalize();
  return x;
}

}  // namespace

bool operator==(const Outcome& a, const Outcome& b) {
  if (a.error != b.error) return false;
  return a.error != Error::kNone ||
         std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value);
}

std::string Describe(const Outcome& outcome) {
  switch (outcome.error) {
    case Error::kConvert:
      return "conversion error";
    case Error::kOverflow:
      return "overflow";
    case Error::kZeroDivide:
      return "division by zero";
    case Error::kNone:
      break;
  }
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%a", outcome.value);
  return buffer;
}

std::optional<NumberText> Recognise(std::string_view text, std::string_view separator) {
  if (text.find('\0') != std::string_view::npos) return std::nullopt;  // no NUL anywhere in the grammar
  const Shape shape = ShapeOf(text);
  regmatch_t groups[kGroups];
  if (!PatternFor(separator).Match(shape.text, groups)) return std::nullopt;
  // A group's digits: the run its "0" stands for, counted among the runs before it.
  const auto group = [&](Group g) -> std::string_view {
    if (groups[g].rm_so < 0) return {};
    const std::string_view matched =
        std::string_view(shape.text).substr(groups[g].rm_so, groups[g].rm_eo - groups[g].rm_so);
    if (matched != "0") return matched;
    return shape.digit_runs[std::count(shape.text.begin(), shape.text.begin() + groups[g].rm_so, '0')];
  };
  const bool has_separator = groups[kSeparatorPart].rm_so >= 0;
  if (group(kInteger).empty() && !has_separator) return std::nullopt;
  const std::optional<long long> exponent = ExponentValue(group(kExponentDigits));
  if (!exponent) return std::nullopt;

  NumberText number;
  number.negative = group(kSign) == "-";
  number.digits = std::string(group(kInteger)) + std::string(group(kFraction));
  const long long signed_exponent = group(kExponentSign) == "-" ? -*exponent : *exponent;
  number.power = signed_exponent - static_cast<long long>(group(kFraction).size());
  return number;
}

DecimalRounding RoundDecimal(const NumberText& number) {
  const Exact x = ExactOf(number);
  const Outcome twice = RoundTwice(x, number.negative, Error::kConvert);
  if (x == 0) return {twice, twice.value, false};
  const Rounded extended = RoundInto(kExtended, x);
  const bool halfway =
      !extended.infinite && extended.integer != 0 && RoundInto(kDouble, extended.Value()).tie;
  return {twice, ToDouble(RoundInto(kDouble, x), number.negative), !extended.exact && halfway};
}

Outcome ReadText(std::string_view text, std::string_view separator) {
  const std::optional<NumberText> number = Recognise(text, separator);
  if (!number) return Failure(Error::kConvert);
  return RoundTwice(ExactOf(*number), number->negative, Error::kConvert);
}

std::string ShowValue(double value, std::string_view separator) {
  constexpr long kIntermediateDigits = 18;
  constexpr long kShownDigits = 15;
  if (value == 0) return "0";

  // The exact value is in [10^(k-1), 10^k); in units of 10^(k-18) it is 18 digits and a fraction,
  // rounded to nearest (ties to even).
  const Exact x = ExactOf(value);
  long k = static_cast<long>(std::floor(std::log10(std::fabs(value)))) + 1;
  const auto power_of_ten = [](long n) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(n)));
    return n >= 0 ? Exact(p) : Exact(mpz_class(1), p);
  };
  // log10 of a double may be off by one near a power of ten: settle k exactly.
  while (x >= power_of_ten(k)) ++k;
  while (x < power_of_ten(k - 1)) --k;
  const Exact units = x / power_of_ten(k - kIntermediateDigits);
  mpz_class intermediate, remainder;
  mpz_fdiv_qr(intermediate.get_mpz_t(), remainder.get_mpz_t(), units.get_num_mpz_t(), units.get_den_mpz_t());
  const int against_half = cmp(2 * remainder, units.get_den());
  if (against_half > 0 || (against_half == 0 && mpz_odd_p(intermediate.get_mpz_t()))) intermediate += 1;

  // The second rounding: the first 15 of the 18 digits, up when the 16th is 5 or more.
  mpz_class shown = intermediate / 1000;
  if ((intermediate / 100) % 10 >= 5) shown += 1;
  // 15 digits, or 10^15 after a carry out of the first: then the number has one digit more.
  std::string digits = shown.get_str();
  const long decimal_exponent = k - 1 + static_cast<long>(digits.size()) - kShownDigits;
  digits.resize(static_cast<std::size_t>(kShownDigits));
  digits.erase(digits.find_last_not_of('0') + 1);

  // Laid out from the value: the shown number is digits x 10^scale.
  const long scale = decimal_exponent - static_cast<long>(digits.size()) + 1;
  std::string text = value < 0 ? "-" : "";
  if (decimal_exponent < -4 || decimal_exponent >= 15) {  // outside 1E-4 <= |x| < 1E15
    text += digits.front();
    if (digits.size() > 1) text += std::string(separator) + digits.substr(1);
    return text + "E" + std::to_string(decimal_exponent);
  }
  if (scale >= 0) return text + digits + std::string(static_cast<std::size_t>(scale), '0');
  // A fraction: at least one digit before the separator, zeros in front where the number is below 1.
  const std::size_t after = static_cast<std::size_t>(-scale);
  if (digits.size() <= after) digits.insert(0, after + 1 - digits.size(), '0');
  return text + digits.substr(0, digits.size() - after) + std::string(separator) +
         digits.substr(digits.size() - after);
}

Outcome Evaluate(int operator_code, double a, double b) {
  const Exact x = std::signbit(a) ? Exact(-ExactOf(a)) : ExactOf(a);
  const Exact y = std::signbit(b) ? Exact(-ExactOf(b)) : ExactOf(b);
  // The sign of an exact zero follows the rules of the formats: a sum of zeros keeps their common
  // sign, any other zero sum is +0; a product or quotient has the sign the operands give it.
  const bool both_negative_zeros = a == 0 && b == 0 && std::signbit(a) && std::signbit(b);
  const bool signs_differ = std::signbit(a) != std::signbit(b);
  const auto rounded = [](const Exact& exact, bool negative_zero) {
    return RoundTwice(abs(exact), exact < 0 || (exact == 0 && negative_zero));
  };
  switch (operator_code) {
    case 1:
      return rounded(x + y, both_negative_zeros);
    case 2:
      return rounded(x - y, a == 0 && b == 0 && std::signbit(a) && !std::signbit(b));
    case 3:
      return RoundTwice(abs(x * y), signs_differ);
    case 4:
      if (b == 0) return Failure(Error::kZeroDivide);
      return RoundTwice(abs(x / y), signs_differ);
    default:
      throw std::invalid_argument("no such operator");
  }
}

Outcome SquareRoot(double x) {
  if (x == 0) return Value(x);
  const Rounded extended = ExtendedSquareRoot(x);
  const Rounded twice = RoundInto(kDouble, extended.Value());
  return Value(ToDouble(twice, false));
}

Outcome Reciprocal(double x) { return Evaluate(4, 1, x); }

DecimalDigits ExactDecimal(std::initializer_list<BinaryTerm> terms) {
  Exact sum;
  for (const BinaryTerm& term : terms)
    sum += Scaled(Exact(mpz_class(std::to_string(term.significand))), term.exponent);
  if (sum == 0) return {"0", 0};
  // Scaled by 10^n to an integer: the sum's denominator is a power of two, 2^n, and 10^n / 2^n = 5^n.
  const std::size_t n = mpz_sizeinbase(sum.get_den_mpz_t(), 2) - 1;
  mpz_class five_power;
  mpz_ui_pow_ui(five_power.get_mpz_t(), 5, n);
  std::string digits = mpz_class(sum.get_num() * five_power).get_str();
  const int exponent = static_cast<int>(digits.size()) - 1 - static_cast<int>(n);
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, exponent};
}

}  // namespace reference
