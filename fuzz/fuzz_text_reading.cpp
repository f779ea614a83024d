// SPDX-License-Identifier: MIT
// Any bytes as a display line, under both separators: a double or exactly one of the errors, the
// conversion error quoting the text verbatim, and always what the exact reference reads.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_finding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  StopOn(tests::CheckTextReading(text, U'.'));
  StopOn(tests::CheckTextReading(text, U','));
  return 0;
}
