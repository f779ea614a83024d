// SPDX-License-Identifier: MIT
#include "calc/decimal_reading.h"

#include <gmp.h>
#include <mpfr.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/extended_detail.h"

namespace calc {
namespace {

using detail::RoundedOnce;
using detail::ShiftRightRounded;
using detail::Wide128;

// base^0 to base^(Count-1), each of which must fit in 64 bits.
template <std::uint64_t Base, std::size_t Count>
constexpr std::array<std::uint64_t, Count> PowersOf() {
  std::array<std::uint64_t, Count> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= Base;
  }
  return powers;
}

// ---- The short path: display-sized texts in integers -------------------------------------------
// Up to 19 significant digits make an integer below 10^19 < 2^64; times 10^k = 5^k x 2^k with
// |k| <= 27, where 5^27 < 2^64, the number is one product or quotient of two 64-bit integers,
// rounded once. That is every text the calculator writes but "1E-300"-like ones.
constexpr std::size_t kShortDecimalDigits = 19;
constexpr int kExactPowerOfTen = 27;
constexpr auto kPowersOfTen = PowersOf<10, kShortDecimalDigits + 1>();
constexpr auto kPowersOfFive = PowersOf<5, kExactPowerOfTen + 1>();

// The exact product and quotient are written out here rather than left to GMP's mpn functions:
// display-sized texts are what the calculator reads at almost every key, and with mpn_mul_1 and
// mpn_divrem_1 in their place reading took 1.50 to 1.53 times as long as the C library's strtold
// (on stack-held MPFR numbers, 1.55 to 1.61), with these 1.33 to 1.37 (bench-conversions).
constexpr std::uint64_t kLow32 = 0xffffffff;

// a x b exactly, from 32-bit halves (no 128-bit type on 32-bit processors).
Wide128 Product(std::uint64_t a, std::uint64_t b) {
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

// dividend / divisor, exactly; `inexact` says whether a remainder was left.
Wide128 Quotient(Wide128 dividend, std::uint64_t divisor, bool& inexact) {
  std::uint64_t remainder = 0;
  const std::uint64_t high = dividend.high / divisor;
  const std::uint64_t low = DivideWide(dividend.high % divisor, dividend.low, divisor, remainder);
  inexact = remainder != 0;
  return {high, low};
}

// value x 2^exponent, with `sticky` set when something non-zero lay below it (never at or above
// half of its last bit), rounded once to a 64-bit significand.
Extended RoundTo64(Wide128 value, int exponent, bool sticky) {
  if (value.high == 0) {  // exact: at most 64 bits, and sticky is never set here
    const int shift = std::countl_zero(value.low);
    return {.significand = value.low << shift, .exponent = exponent - shift};
  }
  const int shift = static_cast<int>(std::bit_width(value.high));  // the bits of low to drop, 1 to 64
  const std::uint64_t kept = ShiftRightRounded(value, shift, sticky);
  if (kept == 0) return {.significand = std::uint64_t{1} << 63, .exponent = exponent + shift + 1};  // carried
  return {.significand = kept, .exponent = exponent + shift};
}

// integer x 10^power for |power| <= kExactPowerOfTen, rounded once.
Extended ShortToExtended(std::uint64_t integer, int power) {
  if (integer == 0) return {};
  const std::uint64_t five_power = kPowersOfFive[static_cast<std::size_t>(power < 0 ? -power : power)];
  if (power >= 0) return RoundTo64(Product(integer, five_power), power, false);
  // integer x 2^shift / 5^-power, with the shift that gives the quotient 65 or 66 bits: its top 64
  // and a rounding bit or two, the remainder standing for everything below.
  const int shift =
      65 + static_cast<int>(std::bit_width(five_power)) - static_cast<int>(std::bit_width(integer));
  const Wide128 dividend =
      shift >= 64 ? Wide128{integer << (shift - 64), 0} : Wide128{integer >> (64 - shift), integer << shift};
  bool inexact = false;
  const Wide128 quotient = Quotient(dividend, five_power, inexact);
  return RoundTo64(quotient, power - shift, inexact);
}

// The digits of one part as an integer; an empty part is zero.
std::uint64_t DigitsValue(std::string_view digits) {
  std::uint64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// ---- Any power of ten: a short integer and an exact power of five --------------------------------
// Past this the result is zero or beyond the extended range whatever the digits: 10^-4971 is below
// half the smallest subnormal, 10^4933 beyond the largest value.
constexpr long long kPowerLimit = 5000;

// digits x 5^power x 2^power, the power of five held exactly by GMP and the whole rounded once.
// MPFR's own reading does the same work several times over for the general case, which it is
// left for.
std::optional<Extended> ThroughPowerOfFive(std::uint64_t integer, long long power) {
  return RoundedOnce([&](mpfr_ptr r) {
    mpz_t exact, five_power;
    mpz_init(five_power);
    mpz_ui_pow_ui(five_power, 5, static_cast<unsigned long>(power < 0 ? -power : power));
    // the integer from its two 32-bit halves: an unsigned long may have only 32 bits
    mpz_init_set_ui(exact, static_cast<unsigned long>(integer >> 32));
    mpz_mul_2exp(exact, exact, 32);
    mpz_add_ui(exact, exact, static_cast<unsigned long>(integer & 0xffffffff));
    int ternary;
    if (power >= 0) {
      mpz_mul(exact, exact, five_power);
      ternary = mpfr_set_z(r, exact, MPFR_RNDN);
    } else {
      detail::Wide numerator;
      mpfr_set_z(numerator, exact, MPFR_RNDN);  // exact: 64 bits
      ternary = mpfr_div_z(r, numerator, five_power, MPFR_RNDN);
    }
    mpz_clear(exact);
    mpz_clear(five_power);
    mpfr_mul_2si(r, r, static_cast<long>(power), MPFR_RNDN);  // exact in the widest range
    return ternary;
  });
}

}  // namespace

std::optional<Extended> DecimalToExtended(std::string_view integer_digits, std::string_view fraction_digits,
                                          long long power) {
  if (integer_digits.size() + fraction_digits.size() <= kShortDecimalDigits) {
    const std::uint64_t integer =
        DigitsValue(integer_digits) * kPowersOfTen[fraction_digits.size()] + DigitsValue(fraction_digits);
    if (power >= -kExactPowerOfTen && power <= kExactPowerOfTen) {
      return ShortToExtended(integer, static_cast<int>(power));
    }
    if (integer == 0) return Extended{};
    if (power >= -kPowerLimit && power <= kPowerLimit) return ThroughPowerOfFive(integer, power);
  }
  // Only ASCII digits and an exponent reach MPFR, which reads them in the C locale's way.
  std::string text;
  text.reserve(integer_digits.size() + fraction_digits.size() + 24);
  text.append(integer_digits).append(fraction_digits).append("e").append(std::to_string(power));
  return RoundedOnce([&](mpfr_ptr r) { return mpfr_strtofr(r, text.c_str(), nullptr, 10, MPFR_RNDN); });
}

}  // namespace calc
