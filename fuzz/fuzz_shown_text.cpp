// SPDX-License-Identifier: MIT
// Any 8 bytes as a double: ValueToText agrees with the exact reference, and the shown text reads
// back, shows the same again, carries a sign only in front and no foreign separator.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_finding.h"
#include "tests/separators.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint64_t bits = 0;
  if (size < sizeof bits) return 0;
  std::memcpy(&bits, data, sizeof bits);
  const double x = std::bit_cast<double>(bits);
  if (!std::isfinite(x)) return 0;
  for (const char32_t separator : tests::kSeparators) StopOn(tests::CheckShownText(x, separator));
  return 0;
}
