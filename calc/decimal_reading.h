// SPDX-License-Identifier: MIT
// Reading's first rounding: a decimal number, given by its digits and a power of ten, rounded once
// into the extended format (extended.h). TextToValue (number_text.h) finds the digits and the
// power in a display text and rounds the result on into a double.
//
// The number is the integer of `integer_digits` followed by `fraction_digits` (ASCII digits, either
// part possibly empty), times 10^power; the result is the extended value nearest to it, ties to
// even, or nothing when it lies beyond the extended range. Magnitudes below the extended
// subnormals round to zero.
//   DecimalToExtended("1", "", -1)    -> 0xcccccccccccccccd x 2^-67     0.1, rounded up
//   DecimalToExtended("12", "5", -1)  -> 0xc800000000000000 x 2^-60     12.5, exactly
//   DecimalToExtended("1", "", -4950) -> 0xc000000000000000 x 2^-16507  2.74 x 2^-16445: 3 of them
//   DecimalToExtended("1", "", -4952) -> 0                              below half of 2^-16445
//   DecimalToExtended("12", "", 4931) -> nothing                        beyond the extended range
#pragma once

#include <optional>
#include <string_view>

#include "calc/extended.h"

namespace calc {

std::optional<Extended> DecimalToExtended(std::string_view integer_digits, std::string_view fraction_digits,
                                          long long power);

}  // namespace calc
