// SPDX-License-Identifier: MIT
// What must hold for every finite double: it shows as the reference shows it, the shown text
// reads back and shows the same again, a negated value shows the same text with "-" in front,
// and no separator but the one in force appears.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/reference/checks.h"
#include "tests/reference/random_cases.h"
#include "tests/separators.h"

namespace tests {
namespace {

Finding CheckEverySeparator(double x) {
  for (const char32_t separator : kSeparators) {
    if (Finding finding = CheckShownText(x, separator)) return finding;
  }
  return {};
}

class ShownText : public testing::TestWithParam<double> {};

TEST_P(ShownText, KeepsItsPropertiesAtTheEdges) {
  const Finding finding = CheckEverySeparator(GetParam());
  EXPECT_FALSE(finding) << *finding;
}

INSTANTIATE_TEST_SUITE_P(Edges, ShownText,
                         testing::Values(0.0, -0.0, 0x1p-1074, -0x1p-1074, DBL_MIN, DBL_MIN - 0x1p-1074,
                                         0.0001, std::nextafter(0.0001, 0.0), 1e15, std::nextafter(1e15, 0.0),
                                         999999999999999.9, 0.1 + 0.7, 1.0 / 3,
                                         DBL_MAX,                       // shows a text beyond itself
                                         std::nextafter(DBL_MAX, 0.0),  // shows the same text
                                         1.7976931348623149e308,        // the largest that reads back
                                         -1.7976931348623149e308));

TEST(RandomDoubles, KeepTheShownTextProperties) {
  std::mt19937_64 rng = TestRandom();
  ExpectNoFindings([&] { return CheckShownText(RandomFiniteDouble(rng), RandomSeparator(rng)); });
}

// The double `steps` units in the last place above x (below, when negative).
double StepAway(double x, int steps) {
  for (; steps != 0; steps += steps < 0 ? 1 : -1) x = std::nextafter(x, steps < 0 ? -INFINITY : INFINITY);
  return x;
}

// Doubles whose 16th digit is a 5 followed by little or nothing, so that the 18-digit
// intermediate decides which way the 15th digit goes.
double NearShownTie(std::mt19937_64& rng) {
  std::string text =
      std::to_string(Uniform(rng, 100'000'000, 999'999'999)) + std::to_string(Uniform(rng, 100'000, 999'999));
  text += "5";
  if (Chance(rng, 0.5))
    text += std::string(static_cast<std::size_t>(Uniform(rng, 0, 3)), Chance(rng, 0.5) ? '0' : '9');
  text += "e" + std::to_string(Uniform(rng, -330, 310) - static_cast<int>(text.size()));
  return StepAway(std::strtod(text.c_str(), nullptr), Uniform(rng, -2, 2));
}

TEST(RandomDoubles, NearTiesOfTheShownDigits) {
  std::mt19937_64 rng = TestRandom();
  ExpectNoFindings([&] {
    const double x = NearShownTie(rng);
    return std::isfinite(x) ? CheckShownText(x, RandomSeparator(rng)) : Finding{};
  });
}

// A few units in the last place around a power of ten, where fixed and scientific notation meet
// and where carries run through every digit.
TEST(RandomDoubles, NearPowersOfTen) {
  std::mt19937_64 rng = TestRandom();
  ExpectNoFindings([&] {
    const double x = StepAway(std::pow(10.0, Uniform(rng, -8, 20)), Uniform(rng, -20, 20));
    return CheckShownText(Chance(rng, 0.5) ? -x : x, RandomSeparator(rng));
  });
}

}  // namespace
}  // namespace tests
