// SPDX-License-Identifier: MIT
#include "calc/arithmetic.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/extended_detail.h"

namespace calc {
namespace {

using detail::Wide;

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
  const std::optional<Extended> extended = detail::RoundedOnce(run);
  if (!extended) throw EOverflow();
  return RoundToDouble(*extended);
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
