// SPDX-License-Identifier: MIT
// How far the randomised tests go, and how they report. The default run draws 100000 cases per
// test; the long run (ctest label "long") sets DESKCALC_RANDOM_CASES to ten million. The seed is
// fixed so that a failure repeats; DESKCALC_RANDOM_SEED draws another sequence.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "tests/environment.h"
#include "tests/reference/checks.h"
#include "tests/separators.h"

namespace tests {

inline constexpr std::uint64_t kDefaultRandomCases = 100'000;
inline constexpr std::uint64_t kDefaultRandomSeed = 20240611;
inline constexpr std::size_t kFindingsShown = 10;

inline std::uint64_t RandomCaseCount() {
  return EnvironmentNumber("DESKCALC_RANDOM_CASES", kDefaultRandomCases);
}

// One generator per test, seeded from the run's seed and the test's name.
inline std::mt19937_64 TestRandom() {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(test->test_suite_name()) + "." + test->name();
  return std::mt19937_64(EnvironmentNumber("DESKCALC_RANDOM_SEED", kDefaultRandomSeed) ^
                         std::hash<std::string>{}(name));
}

inline int Uniform(std::mt19937_64& rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}
inline bool Chance(std::mt19937_64& rng, double p) { return std::bernoulli_distribution(p)(rng); }

inline char32_t RandomSeparator(std::mt19937_64& rng) {
  return kSeparators[static_cast<std::size_t>(Uniform(rng, 0, kSeparators.size() - 1))];
}

// Any finite double, every bit pattern alike.
inline double RandomFiniteDouble(std::mt19937_64& rng) {
  for (;;) {
    const double x = std::bit_cast<double>(rng());
    if (std::isfinite(x)) return x;
  }
}

// Draws RandomCaseCount() cases, each one check returning a finding or nothing; fails with the
// first few findings and says how many cases ran.
template <typename Case>
void ExpectNoFindings(Case run_one_case) {
  const std::uint64_t cases = RandomCaseCount();
  std::uint64_t failed = 0;
  std::vector<std::string> shown;
  for (std::uint64_t i = 0; i < cases; ++i) {
    if (const Finding finding = run_one_case()) {
      ++failed;
      if (shown.size() < kFindingsShown) shown.push_back(*finding);
    }
  }
  testing::Test::RecordProperty("cases", std::to_string(cases));
  std::cout << "[ cases    ] " << cases << " random cases, " << failed << " failed\n";
  std::string report;
  for (const std::string& finding : shown) report += "\n  " + finding;
  EXPECT_EQ(failed, 0u) << report;
}

}  // namespace tests
