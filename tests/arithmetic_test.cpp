// SPDX-License-Identifier: MIT
// The extended format: its rounding into a double, the arithmetic, and reading's first rounding.
// Expected doubles are hexadecimal literals; extended values are written by their parts,
// significand x 2^exponent.
#include "calc/arithmetic.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <tuple>

#include "calc/decimal_reading.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/number_text.h"
#include "tests/reference/reference.h"

namespace calc {
namespace {

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

struct RoundCase {
  Extended x;
  double expected;
};

class RoundsToDouble : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundsToDouble, ToNearestEven) {
  const Extended& x = GetParam().x;
  EXPECT_TRUE(SameBits(RoundToDouble(x), GetParam().expected))
      << (x.negative ? "-" : "") << std::hex << x.significand << " x 2^" << std::dec << x.exponent << " gave "
      << std::hexfloat << RoundToDouble(x);
}

const RoundCase kRoundingExamples[] = {
    {{false, kTopBit, -63}, 1},
    {{true, 0, 0}, -0.0},
    {{false, 0xfffffffffffffbff, 960}, DBL_MAX},            // just below the tie above it
    {{false, kTopBit | 0x400, -63}, 1},                     // 1 + 2^-53: a tie, to even
    {{false, kTopBit | 0xc00, -63}, 0x1.0000000000002p+0},  // 1 + 3 x 2^-53: a tie, up
    {{false, kTopBit | 0x401, -63}, 0x1.0000000000001p+0},  // just above the tie
    {{false, kTopBit, -1138}, 0},                           // 2^-1075, half the smallest subnormal
    {{true, 0xc000000000000000, -1138}, -0x1p-1074},        // 1.5 x 2^-1075
    {{false, 3, -1075}, 0x1p-1073},                         // 1.5 x 2^-1074: a tie, to even
    {{false, 1, -1074}, 0x1p-1074},                         // parts need not be normalised
    {{false, 0xfffffffffffff800, -1086}, DBL_MIN},          // carried up to the smallest normal
    {{false, 1, -16445}, 0},                                // the smallest extended subnormal
    {{false, kTopBit | 1, -1138}, 0x1p-1074},               // just above half the smallest
};

INSTANTIATE_TEST_SUITE_P(Parts, RoundsToDouble, testing::ValuesIn(kRoundingExamples));

TEST(RoundsToDouble, OverflowIsFoundByValue) {
  EXPECT_THROW(RoundToDouble({false, 0xfffffffffffffc00, 960}), EOverflow);   // the tie goes to 2^1024
  EXPECT_THROW(RoundToDouble({true, kTopBit, 961}), EOverflow);               // -2^1024
  EXPECT_THROW(RoundToDouble({false, ~std::uint64_t{0}, 16320}), EOverflow);  // the largest extended value
}

// The examples of arithmetic.h and the operations at the edges of both formats, each checked
// against both calc/ and the exact reference.
using reference::Error;
using reference::Outcome;

Outcome Value(double x) { return {Error::kNone, x}; }
const Outcome kOverflow{Error::kOverflow, 0};
const Outcome kZeroDivide{Error::kZeroDivide, 0};

// The operator codes, and two more for the value keys' operations on the first operand alone.
enum Operation : int { kSquareRoot = kDivide + 1, kReciprocal };

struct OperationCase {
  int operation;
  double a, b;
  Outcome expected;
};

void PrintTo(const OperationCase& c, std::ostream* out) {
  *out << std::hexfloat << c.operation << " on " << c.a << ", " << c.b;
}

const OperationCase kOperationExamples[] = {
    {kAdd, 1, 0x1.0000008p-53, Value(1)},                 // 1 + 2^-53 + 2^-80: the extended tie, then even
    {kAdd, 1, 0x1.004p-53, Value(0x1.0000000000001p+0)},  // 2^-63 above it: kept
    {kDivide, 1, 3, Value(0x1.5555555555555p-2)},
    {kSubtract, 0.3, 0.1, Value(0.3 - 0.1)},
    {kSubtract, 0.5, 0.5, Value(0)},
    {kSubtract, -0.5, -0.5, Value(0)},  // to nearest: an exact zero difference is +0
    {kAdd, 0.5, -0.5, Value(0)},
    {kMultiply, -0.0, 5, Value(-0.0)},
    {kMultiply, 99999999, 99999999, Value(9999999800000001.0)},
    {kMultiply, 0x1p-1074, 0.5, Value(0)},  // a tie below the smallest subnormal
    {kMultiply, -0x1p-1074, 0.75, Value(-0x1p-1074)},
    {kDivide, DBL_MIN, 0x1p52, Value(0x1p-1074)},
    {kDivide, 0, 7, Value(0)},
    {kAdd, DBL_MAX, 0x1.ffp969, Value(DBL_MAX)},  // held exactly: rounds down
    {kAdd, DBL_MAX, 0x1p970, kOverflow},          // exactly the tie that goes up
    // just below that tie, by less than extended can hold: it rounds onto the tie, then up
    {kAdd, DBL_MAX, 0x1.fffffp969, kOverflow},
    {kMultiply, DBL_MAX, 2, kOverflow},
    {kDivide, 5, 0, kZeroDivide},
    {kDivide, 5, -0.0, kZeroDivide},
    {kSquareRoot, 2, 0, Value(0x1.6a09e667f3bcdp+0)},
    {kSquareRoot, 0x1p-1074, 0, Value(0x1p-537)},
    {kSquareRoot, -0.0, 0, Value(-0.0)},
    {kReciprocal, 4, 0, Value(0.25)},
    {kReciprocal, -3, 0, Value(-0x1.5555555555555p-2)},
    {kReciprocal, 0x1p-1074, 0, kOverflow},
};

Outcome CalcOutcome(const OperationCase& c) {
  try {
    switch (c.operation) {
      case kSquareRoot:
        return Value(SquareRoot(c.a));
      case kReciprocal:
        return Value(Reciprocal(c.a));
      default:
        return Value(Evaluate(static_cast<std::uint8_t>(c.operation), c.a, c.b));
    }
  } catch (const EOverflow&) {
    return kOverflow;
  } catch (const EZeroDivide&) {
    return kZeroDivide;
  }
}

Outcome ReferenceOutcome(const OperationCase& c) {
  switch (c.operation) {
    case kSquareRoot:
      return reference::SquareRoot(c.a);
    case kReciprocal:
      return reference::Reciprocal(c.a);
    default:
      return reference::Evaluate(c.operation, c.a, c.b);
  }
}

class Evaluates : public testing::TestWithParam<OperationCase> {};

TEST_P(Evaluates, AsCalcAndTheReferenceBothRoundTwice) {
  EXPECT_EQ(CalcOutcome(GetParam()), GetParam().expected);
  EXPECT_EQ(ReferenceOutcome(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, Evaluates, testing::ValuesIn(kOperationExamples));

// MPFR's exponent range belongs to the thread: the calculator computes the same whatever a caller
// set it to, and leaves it as it was.
class NarrowExponentRange : public testing::Test {
 protected:
  void SetUp() override {
    mpfr_set_emin(-100);
    mpfr_set_emax(100);
  }
  void TearDown() override {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
  }

 private:
  mpfr_exp_t emin_ = mpfr_get_emin(), emax_ = mpfr_get_emax();
};

TEST_F(NarrowExponentRange, IsLeftAsItWas) {
  EXPECT_EQ(Evaluate(kMultiply, 0x1p200, 0x1p300), 0x1p500);
  EXPECT_EQ(Evaluate(kDivide, 0x1p-600, 0x1p400), 0x1p-1000);
  EXPECT_EQ(SquareRoot(0x1p-1074), 0x1p-537);
  EXPECT_EQ(TextToValue("1e-300"), 0x1.56e1fc2f8f359p-997);
  EXPECT_EQ(TextToValue("1.5e308"), 0x1.ab36d48e1acf0p+1023);
  EXPECT_EQ(mpfr_get_emin(), -100);
  EXPECT_EQ(mpfr_get_emax(), 100);
}

// Decimal numbers into extended, by their parts: one rounding, the extended range and its subnormals.
TEST(ReadsDecimal, IntoExtended) {
  const auto parts = [](const Extended& x) { return std::tuple(x.negative, x.significand, x.exponent); };
  EXPECT_EQ(parts(*DecimalToExtended("1", "", 0)), std::tuple(false, kTopBit, -63));
  EXPECT_EQ(parts(*DecimalToExtended("1", "", -1)),
            std::tuple(false, 0xcccccccccccccccd, -67));  // 0.1, rounded up
  EXPECT_EQ(parts(*DecimalToExtended("12", "5", -1)), std::tuple(false, 0xc800000000000000, -60));
  EXPECT_EQ(parts(*DecimalToExtended("1", "", -4950)),
            std::tuple(false, 0xc000000000000000, -16507));  // 2.74 x 2^-16445 rounds to 3 x 2^-16445
  EXPECT_EQ(parts(*DecimalToExtended("1", "", -4952)),
            std::tuple(false, std::uint64_t{0}, 0));  // below half of 2^-16445
  EXPECT_EQ(parts(*DecimalToExtended("118973149535723176502", "", 4912)),
            std::tuple(false, ~std::uint64_t{0}, 16320));  // the largest extended value
  EXPECT_FALSE(DecimalToExtended("12", "", 4931));         // beyond the extended range
}

}  // namespace
}  // namespace calc
