// SPDX-License-Identifier: MIT
// How large a test runs, as the environment says: the sizes of the heaviest tests, the counts and
// seeds of the random ones (make test sets them smaller in its sanitizer and emulator stages).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace tests {

// The number the variable holds, or the fallback where it is unset or empty.
inline std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::stoull(text) : fallback;
}

}  // namespace tests
