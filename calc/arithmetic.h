// SPDX-License-Identifier: MIT
// The arithmetic: the four operations, the square root and the reciprocal, each carried out in the
// extended format (extended.h) and then rounded into a double. Each operation rounds its exact
// result once into extended and once more into a double: two roundings, by design, with extended's
// range and subnormals in between. Overflow and division by zero are found by value.
//   Evaluate(kAdd, 1, 0x1.0000008p-53) -> 1     (extended holds the tie 1 + 2^-53, then even)
//   Evaluate(kDivide, 1, 3)            -> 0x1.5555555555555p-2
//   Evaluate(kMultiply, DBL_MAX, 2)    -> EOverflow      Evaluate(kDivide, 5, 0) -> EZeroDivide
//   SquareRoot(2)                      -> 0x1.6a09e667f3bcdp+0
//   Reciprocal(0x1p-1074)              -> EOverflow
#pragma once

#include <cstdint>

namespace calc {

// The operator codes, which are also the operator keys' tags.
enum : std::uint8_t { kNoOperator = 0, kAdd = 1, kSubtract = 2, kMultiply = 3, kDivide = 4 };

// a op b for an operator code from kAdd to kDivide, rounded twice; EOverflow when the result lies
// beyond the largest double, EZeroDivide for a division by zero whatever the dividend. Any other
// code is no operation: std::invalid_argument.
double Evaluate(std::uint8_t code, double a, double b);

double SquareRoot(double x);  // x >= 0
double Reciprocal(double x);  // 1 / x, x != 0; EOverflow when that lies beyond the largest double

}  // namespace calc
