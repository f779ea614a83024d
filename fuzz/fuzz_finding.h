// SPDX-License-Identifier: MIT
// A fuzz target stops the run at the first finding, with what it found on standard error.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "tests/reference/checks.h"

inline void StopOn(const tests::Finding& finding) {
  if (!finding) return;
  std::fprintf(stderr, "finding: %s\n", finding->c_str());
  std::abort();
}
