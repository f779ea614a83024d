// SPDX-License-Identifier: MIT
// The extended format and its rounding into a double. Expected doubles are hexadecimal literals;
// extended values are written by their parts, significand x 2^exponent.
#include "calc/arithmetic.h"
#include "calc/decimal_reading.h"
#include "calc/extended.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "calc/calculator.h"
#include "calc/errors.h"
#include "calc/number_text.h"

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

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Parts, RoundsToDouble,
    testing::Values(
        RoundCase{{false, kTopBit, -63}, 1},
        RoundCase{{true, 0, 0}, -0.0},
        RoundCase{{false, 0xfffffffffffffbff, 960}, DBL_MAX},  // just below the tie above it
        RoundCase{{false, kTopBit | 0x400, -63}, 1},  // 1 + 2^-53: a tie, to even
        RoundCase{{false, kTopBit | 0xc00, -63}, 0x1.0000000000002p+0},  // 1 + 3 x 2^-53: a tie, up
        RoundCase{{false, kTopBit | 0x401, -63}, 0x1.0000000000001p+0},  // just above the tie
        RoundCase{{false, kTopBit, -1138}, 0},  // 2^-1075, half the smallest subnormal
        RoundCase{{true, 0xc000000000000000, -1138}, -0x1p-1074},  // 1.5 x 2^-1075
        RoundCase{{false, 3, -1075}, 0x1p-1073},  // 1.5 x 2^-1074: a tie, to even
        RoundCase{{false, 1, -1074}, 0x1p-1074},  // parts need not be normalised
        RoundCase{{false, 0xfffffffffffff800, -1086}, DBL_MIN},  // carried up to the smallest normal
        RoundCase{{false, 1, -16445}, 0},  // the smallest extended subnormal
        RoundCase{{false, kTopBit | 1, -1138}, 0x1p-1074}));    // just above half the smallest
// clang-format on

TEST(RoundsToDouble, OverflowIsFoundByValue) {
  EXPECT_THROW(RoundToDouble({false, 0xfffffffffffffc00, 960}), EOverflow);   // the tie goes to 2^1024
  EXPECT_THROW(RoundToDouble({true, kTopBit, 961}), EOverflow);               // -2^1024
  EXPECT_THROW(RoundToDouble({false, ~std::uint64_t{0}, 16320}), EOverflow);  // the largest extended value
}

// The examples of arithmetic.h, and the operations at the edges of both formats.
struct OperationCase {
  std::uint8_t code;
  double a, b;
  double expected;
};

class Evaluates : public testing::TestWithParam<OperationCase> {};

TEST_P(Evaluates, RoundingTwice) {
  const OperationCase& c = GetParam();
  EXPECT_TRUE(SameBits(Evaluate(c.code, c.a, c.b), c.expected))
      << std::hexfloat << int{c.code} << " on " << c.a << ", " << c.b << " gave "
      << Evaluate(c.code, c.a, c.b);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Operators, Evaluates,
    testing::Values(
        OperationCase{kAdd, 1, 0x1.0000008p-53, 1},  // 1 + 2^-53 + 2^-80: the extended tie, then even
        OperationCase{kAdd, 1, 0x1.004p-53, 0x1.0000000000001p+0},  // 2^-63 above it: kept
        OperationCase{kDivide, 1, 3, 0x1.5555555555555p-2},
        OperationCase{kSubtract, 0.5, 0.5, 0},
        OperationCase{kSubtract, -0.5, -0.5, 0},  // to nearest: an exact zero difference is +0
        OperationCase{kMultiply, -0.0, 5, -0.0},
        OperationCase{kMultiply, 99999999, 99999999, 9999999800000001.0},
        OperationCase{kMultiply, 0x1p-1074, 0.5, 0},  // a tie below the smallest subnormal
        OperationCase{kMultiply, -0x1p-1074, 0.75, -0x1p-1074},
        OperationCase{kDivide, DBL_MIN, 0x1p52, 0x1p-1074},
        OperationCase{kAdd, DBL_MAX, 0x1.ffp969, DBL_MAX},  // held exactly: rounds down
        OperationCase{kDivide, 0, 7, 0}));
// clang-format on

TEST(Evaluates, FindsOverflowAndZeroDivisionByValue) {
  EXPECT_THROW(Evaluate(kMultiply, DBL_MAX, 2), EOverflow);
  EXPECT_THROW(Evaluate(kAdd, DBL_MAX, 0x1p970), EOverflow);  // exactly the tie that goes up
  // Just below that tie, by less than extended can hold: it rounds onto the tie, then up.
  EXPECT_THROW(Evaluate(kAdd, DBL_MAX, 0x1.fffffp969), EOverflow);
  EXPECT_THROW(Evaluate(kDivide, 5, 0), EZeroDivide);
  EXPECT_THROW(Evaluate(kDivide, 5, -0.0), EZeroDivide);
}

TEST(Evaluates, SquareRootAndReciprocal) {
  EXPECT_EQ(SquareRoot(2), 0x1.6a09e667f3bcdp+0);
  EXPECT_EQ(SquareRoot(0x1p-1074), 0x1p-537);
  EXPECT_TRUE(SameBits(SquareRoot(-0.0), -0.0));
  EXPECT_EQ(Reciprocal(4), 0.25);
  EXPECT_EQ(Reciprocal(-3), -0x1.5555555555555p-2);
  EXPECT_THROW(Reciprocal(0x1p-1074), EOverflow);
}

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
  EXPECT_EQ(parts(*DecimalToExtended("1", "", -1)), std::tuple(false, 0xcccccccccccccccd, -67));  // 0.1, rounded up
  EXPECT_EQ(parts(*DecimalToExtended("12", "5", -1)), std::tuple(false, 0xc800000000000000, -60));
  EXPECT_EQ(parts(*DecimalToExtended("1", "", -4950)),
            std::tuple(false, 0xc000000000000000, -16507));  // 2.74 x 2^-16445 rounds to 3 x 2^-16445
  EXPECT_EQ(parts(*DecimalToExtended("1", "", -4952)),
            std::tuple(false, std::uint64_t{0}, 0));  // below half of 2^-16445
  EXPECT_EQ(parts(*DecimalToExtended("118973149535723176502", "", 4912)),
            std::tuple(false, ~std::uint64_t{0}, 16320));  // the largest extended value
  EXPECT_FALSE(DecimalToExtended("12", "", 4931));             // beyond the extended range
}

}  // namespace
}  // namespace calc
