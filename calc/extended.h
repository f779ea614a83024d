// SPDX-License-Identifier: MIT
// The extended format, for the files of calc/ that compute in it: every number the calculator reads
// or computes is rounded once into it and once more into a double, two roundings by design.
//
// It is the format of an 80-bit extended-precision unit, done in MPFR so that every processor gives
// the same digits: a 64-bit significand; normal values from 2^-16382 up to just below 2^16384,
// subnormals below them down to 2^-16445; round to nearest, ties to even. The double's rounding is
// done the same way, with its 53 bits, its range and its subnormals.
#pragma once

#include <mpfr.h>

#include <optional>

#include "calc/errors.h"

namespace calc::extended {

// A binary format as MPFR writes its numbers, 0.1bbb... x 2^e: `precision` bits, and the smallest
// subnormal is 0.1 x 2^emin, every finite value below 0.1 x 2^(emax+1).
struct Format {
  mpfr_prec_t precision;
  mpfr_exp_t emin, emax;
};
inline constexpr Format kExtended{64, -16444, 16384};
inline constexpr Format kDouble{53, -1073, 1024};

// One number of MPFR's, freed when it goes out of scope. Not to be copied.
class MpfrNumber {
 public:
  explicit MpfrNumber(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
  ~MpfrNumber() { mpfr_clear(value_); }
  MpfrNumber(const MpfrNumber&) = delete;
  MpfrNumber& operator=(const MpfrNumber&) = delete;

  operator mpfr_ptr() { return value_; }
  operator mpfr_srcptr() const { return value_; }

 private:
  mpfr_t value_;
};

// x, of the format's precision and rounded to nearest on the side `ternary` says, brought into the
// format's range as the format would have rounded the exact value: infinity beyond the largest,
// subnormals rounded once. False when it lies beyond the largest. MPFR's range (the thread's) is
// left at the format's.
inline bool IntoRange(mpfr_ptr x, int ternary, const Format& format) {
  mpfr_set_emin(format.emin);
  mpfr_set_emax(format.emax);
  ternary = mpfr_check_range(x, ternary, MPFR_RNDN);
  mpfr_subnormalize(x, ternary, MPFR_RNDN);
  return !mpfr_inf_p(x);
}

// The exact value that `compute(result)` rounds to nearest into the 64-bit `result` (returning
// MPFR's ternary value), rounded into extended and then into a double. It runs in the widest range
// MPFR has, so that only extended's range cuts the result. Nothing when the value lies beyond the
// extended range; EOverflow when it rounds beyond the largest double.
template <typename Compute>
std::optional<double> RoundedTwice(Compute compute) {
  mpfr_set_emin(mpfr_get_emin_min());
  mpfr_set_emax(mpfr_get_emax_max());
  MpfrNumber in_extended(kExtended.precision);
  if (!IntoRange(in_extended, compute(static_cast<mpfr_ptr>(in_extended)), kExtended)) return std::nullopt;
  MpfrNumber in_double(kDouble.precision);
  if (!IntoRange(in_double, mpfr_set(in_double, in_extended, MPFR_RNDN), kDouble)) throw EOverflow();
  return mpfr_get_d(in_double, MPFR_RNDN);  // exact: the value is a double
}

}  // namespace calc::extended
