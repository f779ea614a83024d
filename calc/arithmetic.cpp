// SPDX-License-Identifier: MIT
#include "calc/arithmetic.h"

#include <gmp.h>
#include <mpfr.h>

#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <string>

#include "calc/calculator.h"
#include "calc/errors.h"

namespace calc {
namespace {

// ---- The extended format in MPFR ---------------------------------------------------------------
// MPFR writes a number as 0.1bbb... x 2^e. For the extended format the smallest subnormal, 2^-16445,
// is 0.1 x 2^-16444, and every finite value lies below 0.1 x 2^16385: emin and emax below.
constexpr mpfr_prec_t kPrecision = 64;
constexpr mpfr_exp_t kExtendedEmin = -16444;
constexpr mpfr_exp_t kExtendedEmax = 16384;

static_assert(GMP_NAIL_BITS == 0, "the significand is read from whole limbs");
constexpr int kLimbs = (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
static_assert(kLimbs * GMP_NUMB_BITS == kPrecision && kLimbs <= 2, "64 bits fill one or two limbs exactly");

// One number of MPFR's at extended precision, its significand held right here, not on the heap.
// Not to be copied: MPFR points at the limbs.
class Wide {
 public:
  Wide() {
    mpfr_custom_init(limbs_.data(), kPrecision);
    mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, kPrecision, limbs_.data());
  }
  explicit Wide(double x) : Wide() { mpfr_set_d(value_, x, MPFR_RNDN); }  // exact: 53 <= 64 bits
  Wide(const Wide&) = delete;
  Wide& operator=(const Wide&) = delete;

  operator mpfr_ptr() { return value_; }
  operator mpfr_srcptr() const { return value_; }

  // The parts of a finite value. MPFR keeps the significand left-aligned in its limbs, the least
  // significant limb first: limbs are whole integers, so no byte order enters here.
  Extended Parts() const {
    if (mpfr_zero_p(value_)) return {.negative = mpfr_signbit(value_) != 0};
    std::uint64_t significand = limbs_[0];
    if constexpr (kLimbs == 2) significand |= std::uint64_t{limbs_[1]} << 32;
    return {.negative = mpfr_signbit(value_) != 0,
            .significand = significand,
            .exponent = static_cast<int>(mpfr_get_exp(value_) - kPrecision)};
  }

 private:
  std::array<mp_limb_t, kLimbs> limbs_;
  mpfr_t value_;
};

// MPFR's exponent range is the state of each thread. While the calculator computes it is the
// widest MPFR has, so that no exact result is cut by the range before it is rounded; the caller's
// range comes back when the computation ends, however it ends.
class WidestRange {
 public:
  WidestRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
  }
  ~WidestRange() {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
  }
  WidestRange(const WidestRange&) = delete;
  WidestRange& operator=(const WidestRange&) = delete;

 private:
  mpfr_exp_t emin_, emax_;
};

// Runs one MPFR operation into a value of 64 bits, in the widest range, then brings its result
// into extended's range as the format would have rounded the exact value: infinity beyond the
// largest, subnormals rounded once (the ternary value says on which side the exact value lay).
// Nothing when the result lies beyond the extended range.
template <typename Operation>
std::optional<Extended> RoundedOnce(Operation operation) {
  const WidestRange widest;
  Wide result;
  int ternary = operation(static_cast<mpfr_ptr>(result));
  mpfr_set_emin(kExtendedEmin);
  mpfr_set_emax(kExtendedEmax);
  ternary = mpfr_check_range(result, ternary, MPFR_RNDN);
  mpfr_subnormalize(result, ternary, MPFR_RNDN);
  if (mpfr_inf_p(result)) return std::nullopt;
  return result.Parts();
}

// Results of the calculator's operations on doubles lie between 2^-2148 and 2^2098 (or are zero),
// well inside extended's normal range, where its range has nothing to round: were one to leave
// it, it would be beyond the double range as well. So MPFR's range need only hold them, which it
// does unless a caller has narrowed it; then they go the whole way.
constexpr mpfr_exp_t kOperationExponentBound = 2200;

// An operation of MPFR's on two operands (the square root ignores the second).
using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

double RoundedTwice(Operation operation, double a, double b) {
  // The operands become MPFR's numbers inside the range the operation runs in.
  const auto run = [&](mpfr_ptr r) {
    const Wide x(a), y(b);
    return operation(r, x, y, MPFR_RNDN);
  };
  if (mpfr_get_emin() <= -kOperationExponentBound && mpfr_get_emax() >= kOperationExponentBound) {
    Wide result;
    run(result);
    return RoundToDouble(result.Parts());
  }
  const std::optional<Extended> extended = RoundedOnce(run);
  if (!extended) throw EOverflow();
  return RoundToDouble(*extended);
}

// ---- Double's format ----------------------------------------------------------------------------
constexpr int kDoubleSignificandBits = 53;
constexpr int kDoubleSmallestExponent = -1074;  // the smallest subnormal is 2^-1074
constexpr int kDoubleExponentLimit = 1024;      // every finite double lies below 2^1024

// ---- The short path of reading: integers of two 64-bit halves ----------------------------------
// A display-sized text is an integer below 2^64 times 10^k = 5^k x 2^k with |k| <= 27, and 5^27 <
// 2^64: one product or quotient of two 64-bit integers, rounded once, with no library at all.
constexpr auto kPowersOfFive = PowersOf<5, kExactPowerOfTen + 1>();

constexpr std::uint64_t kLow32 = 0xffffffff;

struct Wide128 {
  std::uint64_t high, low;
};

// a x b exactly, from 32-bit halves (no 128-bit type on 32-bit processors).
Wide128 MultiplyWide(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a1 = a >> 32, a0 = a & kLow32, b1 = b >> 32, b0 = b & kLow32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);  // below 3 x 2^32
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kLow32)};
}

// (high x 2^64 + low) / divisor with high < divisor, so that the quotient fits in 64 bits; the
// remainder goes to `remainder`. Long division by 32-bit digits, each digit estimated from the
// divisor's top half and corrected at most twice (Knuth's algorithm D, in the 64-bit form of
// Hacker's Delight, divlu).
std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                         std::uint64_t& remainder) {
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  const int shift = std::countl_zero(divisor);  // normalised: the divisor's top bit set
  divisor <<= shift;
  const std::uint64_t v1 = divisor >> 32, v0 = divisor & kLow32;
  const std::uint64_t u32 = (high << shift) | (shift == 0 ? 0 : low >> (64 - shift));
  const std::uint64_t u10 = low << shift;
  const std::uint64_t u1 = u10 >> 32, u0 = u10 & kLow32;

  const auto digit = [&](std::uint64_t dividend, std::uint64_t next) {
    std::uint64_t q = dividend / v1, rest = dividend - q * v1;
    while (q >= kBase || q * v0 > ((rest << 32) | next)) {
      --q;
      rest += v1;
      if (rest >= kBase) break;
    }
    return q;
  };
  const std::uint64_t q1 = digit(u32, u1);
  const std::uint64_t u21 = (u32 << 32) + u1 - q1 * divisor;  // below the divisor, modulo 2^64 on the way
  const std::uint64_t q0 = digit(u21, u0);
  remainder = ((u21 << 32) + u0 - q0 * divisor) >> shift;
  return (q1 << 32) | q0;
}

// The 128-bit value x 2^exponent, with `sticky` set when something non-zero lay below it (never
// at or above half of its last bit), rounded once to a 64-bit significand, ties to even.
Extended RoundTo64(Wide128 value, int exponent, bool sticky) {
  if (value.high == 0) {  // exact: at most 64 bits, and sticky is never set here
    const int shift = std::countl_zero(value.low);
    return {.significand = value.low << shift, .exponent = exponent - shift};
  }
  const int shift = static_cast<int>(std::bit_width(value.high));  // the bits of low to drop, 1 to 64
  std::uint64_t kept = shift == 64 ? value.high : (value.high << (64 - shift)) | (value.low >> shift);
  const std::uint64_t dropped = shift == 64 ? value.low : value.low & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  const bool up = dropped > half || (dropped == half && (sticky || (kept & 1) != 0));
  exponent += shift;
  if (up && ++kept == 0) return {.significand = std::uint64_t{1} << 63, .exponent = exponent + 1};
  return {.significand = kept, .exponent = exponent};
}

}  // namespace

double RoundToDouble(const Extended& x) {
  std::uint64_t n = x.significand;
  if (n == 0) return x.negative ? -0.0 : 0.0;
  // The value lies in [2^(top-1), 2^top); a double of that size is a multiple of 2^quantum.
  const int top = static_cast<int>(std::bit_width(n)) + x.exponent;
  const int quantum = std::max(top - kDoubleSignificandBits, kDoubleSmallestExponent);
  const int shift = quantum - x.exponent;  // bits of n below the double's last place
  if (shift > 0) {
    const std::uint64_t kept = shift >= 64 ? 0 : n >> shift;
    const std::uint64_t dropped = shift >= 64 ? n : n & ((std::uint64_t{1} << shift) - 1);
    // dropped against half of the last place, 2^(shift-1): below, above, or a tie to even
    // (beyond 64 bits n is below half of it: n < 2^64 <= 2^(shift-1))
    const bool half_or_more = shift <= 64 && (dropped >> (shift - 1)) != 0;
    const bool exactly_half = half_or_more && (dropped & ((std::uint64_t{1} << (shift - 1)) - 1)) == 0;
    n = kept + (half_or_more && (!exactly_half || (kept & 1) != 0) ? 1 : 0);
  } else {
    n <<= -shift;  // exact: n has at most 53 bits, and so has the result
  }
  // n x 2^quantum, with n <= 2^53: beyond the largest double when it reaches 2^1024.
  if (n != 0 && static_cast<int>(std::bit_width(n)) + quantum > kDoubleExponentLimit) throw EOverflow();
  const double magnitude = std::ldexp(static_cast<double>(n), quantum);  // exact: a double
  return x.negative ? -magnitude : magnitude;
}

double Evaluate(std::uint8_t code, double a, double b) {
  switch (code) {
    case kAdd:
      return RoundedTwice(mpfr_add, a, b);
    case kSubtract:
      return RoundedTwice(mpfr_sub, a, b);
    case kMultiply:
      return RoundedTwice(mpfr_mul, a, b);
    default:
      if (b == 0) throw EZeroDivide();
      return RoundedTwice(mpfr_div, a, b);
  }
}

double SquareRoot(double x) {
  return RoundedTwice([](mpfr_ptr r, mpfr_srcptr operand, mpfr_srcptr,
                         mpfr_rnd_t rounding) { return mpfr_sqrt(r, operand, rounding); },
                      x, 0);
}

double Reciprocal(double x) { return RoundedTwice(mpfr_div, 1, x); }

Extended DecimalToExtended(std::uint64_t integer, int power) {
  if (integer == 0) return {};
  const std::uint64_t five_power = kPowersOfFive[static_cast<std::size_t>(power < 0 ? -power : power)];
  if (power >= 0) return RoundTo64(MultiplyWide(integer, five_power), power, false);
  // integer x 2^shift / 5^-power, with the shift that gives the quotient 65 or 66 bits: its top 64
  // and a rounding bit or two, the remainder standing for everything below.
  const int shift =
      65 + static_cast<int>(std::bit_width(five_power)) - static_cast<int>(std::bit_width(integer));
  const Wide128 dividend =
      shift >= 64 ? Wide128{integer << (shift - 64), 0} : Wide128{integer >> (64 - shift), integer << shift};
  std::uint64_t remainder = 0;
  const std::uint64_t quotient_high = dividend.high / five_power;
  const std::uint64_t quotient_low =
      DivideWide(dividend.high % five_power, dividend.low, five_power, remainder);
  return RoundTo64({quotient_high, quotient_low}, power - shift, remainder != 0);
}

std::optional<Extended> DecimalToExtended(std::string_view digits, long long power) {
  // A short integer times any power of ten: digits x 5^power x 2^power, the power of five held
  // exactly by GMP and the whole rounded once. MPFR's own reading does the same work several times
  // over for the general case, which it is left for.
  // Past this the result is zero or beyond the extended range whatever the digits: 10^-4971 is
  // below half the smallest subnormal, 10^4933 beyond the largest value.
  constexpr long long kPowerLimit = 5000;
  if (digits.size() <= kShortDecimalDigits && power >= -kPowerLimit && power <= kPowerLimit) {
    std::uint64_t integer = 0;
    for (const char digit : digits) integer = integer * 10 + static_cast<std::uint64_t>(digit - '0');
    return RoundedOnce([&](mpfr_ptr r) {
      mpz_t exact, five_power;
      mpz_init(five_power);
      mpz_ui_pow_ui(five_power, 5, static_cast<unsigned long>(power < 0 ? -power : power));
      // the integer from its two 32-bit halves: an unsigned long may have only 32 bits
      mpz_init_set_ui(exact, static_cast<unsigned long>(integer >> 32));
      mpz_mul_2exp(exact, exact, 32);
      mpz_add_ui(exact, exact, static_cast<unsigned long>(integer & kLow32));
      int ternary;
      if (power >= 0) {
        mpz_mul(exact, exact, five_power);
        ternary = mpfr_set_z(r, exact, MPFR_RNDN);
      } else {
        Wide numerator;
        mpfr_set_z(numerator, exact, MPFR_RNDN);  // exact: 64 bits
        ternary = mpfr_div_z(r, numerator, five_power, MPFR_RNDN);
      }
      mpz_clear(exact);
      mpz_clear(five_power);
      mpfr_mul_2si(r, r, static_cast<long>(power), MPFR_RNDN);  // exact in the widest range
      return ternary;
    });
  }
  // Only ASCII digits and an exponent reach MPFR, which reads them in the C locale's way.
  const std::string text = std::string(digits) + 'e' + std::to_string(power);
  return RoundedOnce([&](mpfr_ptr r) { return mpfr_strtofr(r, text.c_str(), nullptr, 10, MPFR_RNDN); });
}

}  // namespace calc
