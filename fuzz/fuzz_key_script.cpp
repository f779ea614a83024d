// SPDX-License-Identifier: MIT
// Any bytes as a script of keys and display edits (calc-replay's input form) run through the key
// handlers: no crash, OperatorCode 0 to 4, only the three errors with their exact messages, the
// failure rules kept, and every "=" as the exact reference computes and writes it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_finding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StopOn(tests::CheckKeyScript(std::string_view(reinterpret_cast<const char*>(data), size)));
  return 0;
}
