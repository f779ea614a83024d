// SPDX-License-Identifier: MIT
// Arithmetic: every number the calculator computes or reads passes through the extended format
// and is then rounded into a double.
//
// The extended format is that of an 80-bit extended-precision unit, done in software so that
// every processor gives the same digits: a 64-bit significand; normal values from 2^-16382 up to
// just below 2^16384, subnormals below them down to 2^-16445; round to nearest, ties to even.
// Each operation rounds its exact result once into extended, RoundToDouble rounds that once into
// a double (with double's subnormals): two roundings, by design. Errors are found by value.
//   Evaluate(kAdd, 1, 0x1.0000008p-53) -> 1     (extended holds the tie 1 + 2^-53, then even)
//   Evaluate(kDivide, 1, 3)            -> 0x1.5555555555555p-2
//   Evaluate(kMultiply, DBL_MAX, 2)    -> EOverflow      Evaluate(kDivide, 5, 0) -> EZeroDivide
//   SquareRoot(2)                      -> 0x1.6a09e667f3bcdp+0
//   Reciprocal(0x1p-1074)              -> EOverflow
//   RoundToDouble({.significand = 0xfffffffffffffc00, .exponent = 960}) -> EOverflow (the tie
//                                         above the largest double goes to 2^1024)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace calc {

// A number given exactly by its parts: -1^negative x significand x 2^exponent. The functions below
// give extended values with the top bit of a non-zero significand set; below 2^-16382 (the
// subnormals) its low bits are zero, the last one kept standing for 2^-16445 or more.
struct Extended {
  bool negative = false;
  std::uint64_t significand = 0;
  int exponent = 0;
};

// The double nearest to x, ties to even, or EOverflow when that lies beyond the largest double.
// Any value that the parts can hold is rounded once, whether extended can hold it or not.
double RoundToDouble(const Extended& x);

// a op b for the operator codes of calculator.h (kAdd to kDivide), rounded twice. A division by
// zero is EZeroDivide, whatever the dividend.
double Evaluate(std::uint8_t code, double a, double b);

double SquareRoot(double x);  // x >= 0
double Reciprocal(double x);  // 1 / x, x != 0

// Up to this many significant digits make an integer below 10^19 < 2^64.
inline constexpr std::size_t kShortDecimalDigits = 19;

// The decimal number integer x 10^power, rounded once into extended, for |power| up to this (where
// 10^power = 5^power x 2^power with 5^27 < 2^64), in 64-bit integers alone.
inline constexpr int kExactPowerOfTen = 27;
Extended DecimalToExtended(std::uint64_t integer, int power);

// The decimal number in `digits` (ASCII digits, at least one) times 10^power, rounded once into
// extended; nothing when it lies beyond the extended range. Magnitudes below its subnormals
// round to zero.
std::optional<Extended> DecimalToExtended(std::string_view digits, long long power);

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

}  // namespace calc
