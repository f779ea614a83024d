// SPDX-License-Identifier: MIT
#include "calc/extended.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "calc/errors.h"
#include "calc/extended_detail.h"

namespace calc {
namespace {

constexpr int kDoubleSignificandBits = 53;
constexpr int kDoubleSmallestExponent = -1074;  // the smallest subnormal is 2^-1074
constexpr int kDoubleExponentLimit = 1024;      // every finite double lies below 2^1024
constexpr int kWidestShift = 128;               // the most ShiftRightRounded takes

}  // namespace

double RoundToDouble(const Extended& x) {
  std::uint64_t n = x.significand;
  if (n == 0) return x.negative ? -0.0 : 0.0;
  // The value lies in [2^(top-1), 2^top); a double of that size is a multiple of 2^quantum.
  const int top = static_cast<int>(std::bit_width(n)) + x.exponent;
  const int quantum = std::max(top - kDoubleSignificandBits, kDoubleSmallestExponent);
  const int shift = quantum - x.exponent;  // bits of n below the double's last place
  if (shift > kWidestShift) {
    n = 0;  // n < 2^64 lies below half of the last place, 2^(shift-1)
  } else if (shift > 0) {
    n = detail::ShiftRightRounded({0, n}, shift);  // no carry out: n >> shift has at most 53 bits
  } else {
    n <<= -shift;  // exact: n has at most 53 bits, and so has the result
  }
  // n x 2^quantum, with n <= 2^53: beyond the largest double when it reaches 2^1024.
  if (n != 0 && static_cast<int>(std::bit_width(n)) + quantum > kDoubleExponentLimit) throw EOverflow();
  const double magnitude = std::ldexp(static_cast<double>(n), quantum);  // exact: a double
  return x.negative ? -magnitude : magnitude;
}

}  // namespace calc
