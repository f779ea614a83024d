#include "tests/reference/reference.h"

#include <gmp.h>
#include <mpfr.h>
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
// MPFR writes a number as 0.1bbb... x 2^e; a format's emin is the e of its smallest subnormal
// and emax the e just above its largest finite value.
struct Format {
  mpfr_prec_t precision;
  mpfr_exp_t emin;
  mpfr_exp_t emax;
};
constexpr Format kExtended{64, -16444, 16384};
constexpr Format kDouble{53, -1073, 1024};
constexpr mpfr_exp_t kSmallestSubnormalDoubleExponent = -1074;  // 2^-1074, in the usual sense

class Real {
 public:
  explicit Real(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
  ~Real() { mpfr_clear(value_); }
  Real(const Real&) = delete;
  Real& operator=(const Real&) = delete;
  operator mpfr_ptr() { return value_; }
  operator mpfr_srcptr() const { return value_; }

 private:
  mpfr_t value_;
};

class Integer {
 public:
  Integer() { mpz_init(value_); }
  ~Integer() { mpz_clear(value_); }
  Integer(const Integer&) = delete;
  Integer& operator=(const Integer&) = delete;
  operator mpz_ptr() { return value_; }
  operator mpz_srcptr() const { return value_; }

 private:
  mpz_t value_;
};

// x was just rounded to the format's precision, with ternary value t, in MPFR's own (far wider)
// exponent range. This brings it into the format's range as the format's arithmetic would have
// rounded the exact value: infinity past the largest value, subnormals rounded once (t tells
// MPFR which side the exact value lay on). Returns the new ternary value.
int NarrowTo(const Format& format, mpfr_ptr x, int t) {
  const mpfr_exp_t wide_emin = mpfr_get_emin(), wide_emax = mpfr_get_emax();
  mpfr_set_emin(format.emin);
  mpfr_set_emax(format.emax);
  t = mpfr_check_range(x, t, MPFR_RNDN);
  t = mpfr_subnormalize(x, t, MPFR_RNDN);
  mpfr_set_emin(wide_emin);
  mpfr_set_emax(wide_emax);
  return t;
}

// An extended value rounded to double; nothing when it lies beyond the double range.
std::optional<double> ExtendedToDouble(mpfr_srcptr extended) {
  Real rounded(kDouble.precision);
  NarrowTo(kDouble, rounded, mpfr_set(rounded, extended, MPFR_RNDN));
  if (mpfr_inf_p(rounded)) return std::nullopt;
  return mpfr_get_d(rounded, MPFR_RNDN);  // exact: it is a double now
}

// Whether x lies exactly halfway between two neighbouring doubles (ignoring the double range's
// top end, where the upper neighbour would be 2^1024).
bool IsHalfwayBetweenDoubles(mpfr_srcptr x) {
  if (mpfr_zero_p(x)) return false;
  // Neighbouring doubles around x are 2^(e-53) apart, x being in [2^(e-1), 2^e), or 2^-1074
  // among the subnormals; a halfway point is an odd multiple of half that spacing.
  const mpfr_exp_t spacing = std::max(mpfr_get_exp(x) - kDouble.precision, kSmallestSubnormalDoubleExponent);
  Real halves(mpfr_get_prec(x));
  mpfr_mul_2si(halves, x, -(spacing - 1), MPFR_RNDN);  // exact: a power of two
  if (!mpfr_integer_p(halves)) return false;
  Integer count;
  mpfr_get_z(count, halves, MPFR_RNDN);
  return mpz_odd_p(static_cast<mpz_srcptr>(count));
}

Outcome Value(double value) { return {Error::kNone, value}; }
Outcome Failure(Error error) { return {error, 0}; }

// Rounds the exact result of one MPFR operation into extended, then into double.
template <typename Operation>
Outcome RoundTwice(Operation operation) {
  Real extended(kExtended.precision);
  NarrowTo(kExtended, extended, operation(static_cast<mpfr_ptr>(extended)));
  const std::optional<double> value = ExtendedToDouble(extended);
  return value ? Value(*value) : Failure(Error::kOverflow);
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

// A number text's value exactly: digits x 10^power = digits x 5^power x 2^power, held as an
// integer (times 5^power when power >= 0) and 5^-power, the power of two applied after.
class ExactDecimal {
 public:
  explicit ExactDecimal(const NumberText& number) : negative_(number.negative), power_(number.power) {
    zero_ = number.digits.find_first_not_of('0') == std::string::npos;
    if (zero_) return;
    mpz_set_str(digits_, number.digits.c_str(), 10);
    mpz_ui_pow_ui(fives_, 5, static_cast<unsigned long>(std::llabs(power_)));
    if (power_ >= 0) mpz_mul(digits_, digits_, fives_);
  }

  bool IsZero() const { return zero_; }
  double Signed(double magnitude) const { return negative_ ? -magnitude : magnitude; }

  // Rounds the magnitude into `out`, of the format's precision, and into the format's range: one
  // MPFR operation on exact operands, then the exact scaling by the power of two. Returns the
  // ternary value (0 when exact).
  int RoundInto(const Format& format, mpfr_ptr out) const {
    int t;
    if (power_ >= 0) {
      t = mpfr_set_z(out, digits_, MPFR_RNDN);
    } else {
      Real numerator(std::max<mpfr_prec_t>(mpz_sizeinbase(digits_, 2), MPFR_PREC_MIN));
      Real denominator(std::max<mpfr_prec_t>(mpz_sizeinbase(fives_, 2), MPFR_PREC_MIN));
      mpfr_set_z(numerator, digits_, MPFR_RNDN);  // exact: the precision holds every bit
      mpfr_set_z(denominator, fives_, MPFR_RNDN);
      t = mpfr_div(out, numerator, denominator, MPFR_RNDN);
    }
    mpfr_mul_2si(out, out, static_cast<long>(power_), MPFR_RNDN);
    return NarrowTo(format, out, t);
  }

  // The calculator's answer from the extended value: beyond the extended range a conversion
  // error, beyond the double range an overflow.
  Outcome Twice(mpfr_srcptr extended) const {
    if (mpfr_inf_p(extended)) return Failure(Error::kConvert);
    const std::optional<double> value = ExtendedToDouble(extended);
    return value ? Value(Signed(*value)) : Failure(Error::kOverflow);
  }

 private:
  bool negative_;
  bool zero_;
  long long power_;
  Integer digits_, fives_;
};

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
  const ExactDecimal exact(number);
  if (exact.IsZero()) return {Value(exact.Signed(0)), exact.Signed(0), false};
  Real extended(kExtended.precision), once(kDouble.precision);
  const int extended_ternary = exact.RoundInto(kExtended, extended);
  exact.RoundInto(kDouble, once);
  const bool finite = !mpfr_inf_p(extended);
  return {exact.Twice(extended), exact.Signed(mpfr_get_d(once, MPFR_RNDN)),
          finite && extended_ternary != 0 && IsHalfwayBetweenDoubles(extended)};
}

Outcome ReadText(std::string_view text, std::string_view separator) {
  const std::optional<NumberText> number = Recognise(text, separator);
  if (!number) return Failure(Error::kConvert);
  const ExactDecimal exact(*number);
  if (exact.IsZero()) return Value(exact.Signed(0));
  Real extended(kExtended.precision);
  exact.RoundInto(kExtended, extended);
  return exact.Twice(extended);
}

std::string ShowValue(double value, std::string_view separator) {
  constexpr int kIntermediateDigits = 18;
  constexpr int kShown = 15;
  constexpr unsigned long long kCarriedPast = 1'000'000'000'000'000;  // 10^15: a carry out of 15 digits
  if (value == 0) return "0";

  Real x(kDouble.precision);
  mpfr_set_d(x, std::fabs(value), MPFR_RNDN);
  char intermediate[kIntermediateDigits + 2];
  mpfr_exp_t e;  // the magnitude is 0.d1...d18 x 10^e
  mpfr_get_str(intermediate, &e, 10, kIntermediateDigits, x, MPFR_RNDN);

  // The second rounding, on the first 15 digits taken as one integer.
  unsigned long long leading = std::stoull(std::string(intermediate, kShown));
  if (intermediate[kShown] >= '5') ++leading;
  if (leading == kCarriedPast) {
    leading /= 10;
    ++e;
  }
  std::string digits = std::to_string(leading);
  digits.erase(digits.find_last_not_of('0') + 1);

  const long n = static_cast<long>(digits.size());
  std::string shown = value < 0 ? "-" : "";
  if (e >= -3 && e <= 15) {
    if (e <= 0) {
      shown += "0" + std::string(separator) + std::string(-e, '0') + digits;
    } else {
      if (n < e) digits.append(e - n, '0');
      shown += digits.substr(0, e);
      if (n > e) shown += std::string(separator) + digits.substr(e);
    }
  } else {
    shown += digits.substr(0, 1);
    if (n > 1) shown += std::string(separator) + digits.substr(1);
    shown += "E" + std::to_string(e - 1);
  }
  return shown;
}

Outcome Evaluate(int operator_code, double a, double b) {
  Real x(kDouble.precision), y(kDouble.precision);
  mpfr_set_d(x, a, MPFR_RNDN);
  mpfr_set_d(y, b, MPFR_RNDN);
  switch (operator_code) {
    case 1:
      return RoundTwice([&](mpfr_ptr r) { return mpfr_add(r, x, y, MPFR_RNDN); });
    case 2:
      return RoundTwice([&](mpfr_ptr r) { return mpfr_sub(r, x, y, MPFR_RNDN); });
    case 3:
      return RoundTwice([&](mpfr_ptr r) { return mpfr_mul(r, x, y, MPFR_RNDN); });
    case 4:
      if (b == 0) return Failure(Error::kZeroDivide);
      return RoundTwice([&](mpfr_ptr r) { return mpfr_div(r, x, y, MPFR_RNDN); });
    default:
      throw std::invalid_argument("no such operator");
  }
}

Outcome SquareRoot(double x) {
  Real operand(kDouble.precision);
  mpfr_set_d(operand, x, MPFR_RNDN);
  return RoundTwice([&](mpfr_ptr r) { return mpfr_sqrt(r, operand, MPFR_RNDN); });
}

Outcome Reciprocal(double x) {
  Real operand(kDouble.precision);
  mpfr_set_d(operand, x, MPFR_RNDN);
  return RoundTwice([&](mpfr_ptr r) { return mpfr_ui_div(r, 1, operand, MPFR_RNDN); });
}

}  // namespace reference
