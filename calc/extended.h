// SPDX-License-Identifier: MIT
// The extended format: every number the calculator reads or computes passes through it and is then
// rounded into a double.
//
// It is the format of an 80-bit extended-precision unit, done in software so that every processor
// gives the same digits: a 64-bit significand; normal values from 2^-16382 up to just below
// 2^16384, subnormals below them down to 2^-16445; round to nearest, ties to even. Reading
// (decimal_reading.h) and the arithmetic (arithmetic.h) round their exact results once into it;
// RoundToDouble rounds that once more, into a double: two roundings, by design.
//   RoundToDouble({.significand = 1ull << 63, .exponent = -63})       -> 1
//   RoundToDouble({.significand = 0x8000000000000400, .exponent = -63}) -> 1  (1 + 2^-53: the tie, to even)
//   RoundToDouble({.significand = 0xfffffffffffffc00, .exponent = 960}) -> EOverflow (the tie above
//                                                                          the largest double goes to 2^1024)
#pragma once

#include <cstdint>

namespace calc {

// A number given exactly by its parts: -1^negative x significand x 2^exponent. Extended values
// have the top bit of a non-zero significand set; below 2^-16382 (the subnormals) its low bits are
// zero, the last one kept standing for 2^-16445 or more.
struct Extended {
  bool negative = false;
  std::uint64_t significand = 0;
  int exponent = 0;
};

// The double nearest to x, ties to even (with double's subnormals), or EOverflow when that lies
// beyond the largest double. Any value that the parts can hold is rounded once, whether extended
// can hold it or not.
double RoundToDouble(const Extended& x);

}  // namespace calc
