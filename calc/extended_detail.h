// SPDX-License-Identifier: MIT
// For the files of calc/ that compute in the extended format (extended.h) and nothing else: the
// format in MPFR, and the one integer rounding that both roundings of the format are made of.
#pragma once

#include <gmp.h>
#include <mpfr.h>

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "calc/extended.h"

namespace calc::detail {

// ---- The extended format in MPFR ---------------------------------------------------------------
// MPFR writes a number as 0.1bbb... x 2^e. For the extended format the smallest subnormal, 2^-16445,
// is 0.1 x 2^-16444, and every finite value lies below 0.1 x 2^16385: emin and emax below.
inline constexpr mpfr_prec_t kPrecision = 64;
inline constexpr mpfr_exp_t kExtendedEmin = -16444;
inline constexpr mpfr_exp_t kExtendedEmax = 16384;

static_assert(GMP_NAIL_BITS == 0, "the significand is read from whole limbs");
inline constexpr int kLimbs = (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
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

// ---- Integer rounding ----------------------------------------------------------------------------
// An unsigned integer of up to 128 bits: high x 2^64 + low.
struct Wide128 {
  std::uint64_t high = 0, low = 0;
};

// value / 2^shift rounded to nearest, ties to even, for shift from 0 to 128; `sticky` says that
// something non-zero lay below value's last bit, so that an exact half is more than half. The
// result is taken modulo 2^64: where value >> shift is 2^64 - 1 and rounds up, the carry leaves 0.
//   {0, 0b1011}, 2 -> 0b11 (2.75 up)   {0, 0b1010}, 2 -> 0b10 (2.5 to even)   {0, 0b1010}, 2, sticky -> 0b11
constexpr std::uint64_t ShiftRightRounded(Wide128 value, int shift, bool sticky = false) {
  if (shift == 0) return value.low;
  // The part kept, and the dropped bits against half of the last place kept.
  const auto bits_below = [&](int n) -> Wide128 {  // value mod 2^n, n from 0 to 128
    if (n >= 128) return value;
    if (n > 64) return {value.high & ((std::uint64_t{1} << (n - 64)) - 1), value.low};
    return {0, n == 64 ? value.low : value.low & ((std::uint64_t{1} << n) - 1)};
  };
  const std::uint64_t kept = shift >= 128  ? 0
                             : shift > 64  ? value.high >> (shift - 64)
                             : shift == 64 ? value.high
                                           : (value.high << (64 - shift)) | (value.low >> shift);
  const Wide128 dropped = bits_below(shift);
  const Wide128 below_half = bits_below(shift - 1);  // the dropped bits under the half bit
  const int half_bit = shift - 1;
  const bool half_set =
      half_bit >= 64 ? ((dropped.high >> (half_bit - 64)) & 1) != 0 : ((dropped.low >> half_bit) & 1) != 0;
  const bool more_than_half = half_set && (below_half.high != 0 || below_half.low != 0 || sticky);
  const bool tie = half_set && !more_than_half;
  return kept + ((more_than_half || (tie && (kept & 1) != 0)) ? 1 : 0);
}

static_assert(ShiftRightRounded({0, 0b1011}, 2) == 0b11);
static_assert(ShiftRightRounded({0, 0b1010}, 2) == 0b10);
static_assert(ShiftRightRounded({0, 0b1110}, 2) == 0b100);
static_assert(ShiftRightRounded({0, 0b1010}, 2, true) == 0b11);
static_assert(ShiftRightRounded({1, 0}, 65) == 0);                   // exactly half: to even, 0
static_assert(ShiftRightRounded({3, 0}, 65) == 2);                   // 1.5: to even, 2
static_assert(ShiftRightRounded({0, ~std::uint64_t{0}}, 128) == 0);  // far below half

}  // namespace calc::detail
