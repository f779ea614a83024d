// SPDX-License-Identifier: MIT
// The decimal separators that the tables, the random tests and the fuzzers run with: the full
// stop, the comma, and one beyond ASCII (two bytes in UTF-8), so that nothing may take a separator
// for one byte.
#pragma once

#include <array>

namespace tests {

inline constexpr std::array<char32_t, 3> kSeparators = {U'.', U',', U'\u066B'};

}  // namespace tests
