// SPDX-License-Identifier: MIT
#include "calc/arithmetic.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "calc/errors.h"
#include "calc/extended.h"

namespace calc {
namespace {

// An operation of MPFR's on two operands (the square root ignores the second).
using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

double RoundedTwice(Operation operation, double a, double b) {
  const std::optional<double> result = extended::RoundedTwice([&](mpfr_ptr r) {
    extended::MpfrNumber x(extended::kDouble.precision), y(extended::kDouble.precision);
    mpfr_set_d(x, a, MPFR_RNDN);  // exact
    mpfr_set_d(y, b, MPFR_RNDN);
    return operation(r, x, y, MPFR_RNDN);
  });
  // Results of operations on doubles lie between 2^-2148 and 2^2098 (or are zero), well inside
  // extended's range; beyond it would be beyond the double's as well.
  if (!result) throw EOverflow();
  return *result;
}

int SquareRootOfFirst(mpfr_ptr r, mpfr_srcptr operand, mpfr_srcptr, mpfr_rnd_t rounding) {
  return mpfr_sqrt(r, operand, rounding);
}

}  // namespace

double Evaluate(std::uint8_t code, double a, double b) {
  switch (code) {
    case kAdd:
      return RoundedTwice(mpfr_add, a, b);
    case kSubtract:
      return RoundedTwice(mpfr_sub, a, b);
    case kMultiply:
      return RoundedTwice(mpfr_mul, a, b);
    case kDivide:
      if (b == 0) throw EZeroDivide();
      return RoundedTwice(mpfr_div, a, b);
    default:
      throw std::invalid_argument("no operator code: " + std::to_string(code));
  }
}

double SquareRoot(double x) { return RoundedTwice(SquareRootOfFirst, x, 0); }

double Reciprocal(double x) { return RoundedTwice(mpfr_div, 1, x); }

}  // namespace calc
