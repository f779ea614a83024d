// SPDX-License-Identifier: MIT
// The arithmetic on worked examples, each checked against both calc/ and the exact reference: the
// two roundings, ties, overflow and the subnormals of the double. Expected doubles are hexadecimal
// literals.
#include "calc/arithmetic.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <ostream>

#include "calc/errors.h"
#include "tests/reference/reference.h"

namespace calc {
namespace {

using reference::Error;
using reference::kOverflow;
using reference::kZeroDivide;
using reference::Outcome;
using reference::Value;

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

// The examples of arithmetic.h and the operations at the edges of both formats.
const OperationCase kOperationExamples[] = {
    {kAdd, 1, 0x1.0000008p-53, Value(1)},                 // 1 + 2^-53 + 2^-80: the extended tie, then even
    {kAdd, 1, 0x1.004p-53, Value(0x1.0000000000001p+0)},  // 2^-63 above it: kept
    {kAdd, 1, 0x1p-53, Value(1)},                         // the tie itself, to even
    {kAdd, 1, 0x1.8p-52, Value(0x1.0000000000002p+0)},    // 1 + 3 x 2^-53: a tie, up to even
    {kDivide, 1, 3, Value(0x1.5555555555555p-2)},
    {kSubtract, 0.3, 0.1, Value(0.3 - 0.1)},
    {kSubtract, 0.5, 0.5, Value(0)},
    {kSubtract, -0.5, -0.5, Value(0)},  // to nearest: an exact zero difference is +0
    {kAdd, 0.5, -0.5, Value(0)},
    {kMultiply, -0.0, 5, Value(-0.0)},
    {kMultiply, 99999999, 99999999, Value(9999999800000001.0)},
    {kMultiply, 0x1p-1074, 0.5, Value(0)},  // a tie below the smallest subnormal
    {kMultiply, -0x1p-1074, 0.75, Value(-0x1p-1074)},
    {kMultiply, 0x1.8p-1073, 0.5, Value(0x1p-1073)},             // 1.5 x 2^-1074: a tie, to even
    {kMultiply, 0x1.fffffffffffffp-1, DBL_MIN, Value(DBL_MIN)},  // a tie, up to the smallest normal
    {kDivide, DBL_MIN, 0x1p52, Value(0x1p-1074)},
    {kDivide, 0, 7, Value(0)},
    {kAdd, DBL_MAX, 0x1.ffp969, Value(DBL_MAX)},  // held exactly: rounds down
    {kAdd, DBL_MAX, 0x1p970, kOverflow},          // exactly the tie that goes up
    // just below that tie, by less than extended can hold: it rounds onto the tie, then up
    {kAdd, DBL_MAX, 0x1.fffffp969, kOverflow},
    {kMultiply, DBL_MAX, 2, kOverflow},
    {kMultiply, -0x1p1023, 2, kOverflow},  // -2^1024 exactly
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

}  // namespace
}  // namespace calc
