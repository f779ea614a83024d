// SPDX-License-Identifier: MIT
// The exact reference's own parts, then calc/ checked against the reference on random texts,
// operands and key scripts.
#include "tests/reference/reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "calc/arithmetic.h"
#include "calc/calculator.h"
#include "calc/headless.h"
#include "calc/keypad.h"
#include "calc/number_text.h"
#include "tests/reference/checks.h"
#include "tests/reference/random_cases.h"
#include "tests/separators.h"

namespace tests {
namespace {

using reference::Error;
using reference::Outcome;
using Rng = std::mt19937_64;
using reference::kConvertError;
using reference::kOverflow;
using reference::kZeroDivide;
using reference::Value;

// ---- The reference on its own -----------------------------------------------------------------
// The worked examples of reading, writing and the arithmetic check the reference beside calc/
// (number_text_test.cpp, arithmetic_test.cpp); these are its own parts.

TEST(ReferenceRounding, KnowsWhereOneRoundingAndTwoPart) {
  const auto number = reference::Recognise("1.00000000000000011102230246251566636831481088739152", ".");
  ASSERT_TRUE(number);
  const reference::DecimalRounding rounding = reference::RoundDecimal(*number);
  EXPECT_EQ(rounding.twice, Value(1));
  EXPECT_EQ(rounding.once, 0x1.0000000000001p+0);
  EXPECT_TRUE(rounding.may_differ);
  EXPECT_FALSE(reference::RoundDecimal(*reference::Recognise("0.1", ".")).may_differ);
  EXPECT_FALSE(reference::RoundDecimal(*reference::Recognise("9007199254740993", ".")).may_differ);  // exact
}

TEST(ReferenceDecimals, WriteBinaryNumbersExactly) {
  const auto decimal = [](std::initializer_list<reference::BinaryTerm> terms) {
    const reference::DecimalDigits d = reference::ExactDecimal(terms);
    return std::pair(d.digits, d.exponent);
  };
  EXPECT_EQ(decimal({{3, -2}}), std::pair(std::string("75"), -1));
  EXPECT_EQ(decimal({{1, 3}, {1, -1}}), std::pair(std::string("85"), 0));
  EXPECT_EQ(decimal({{0x1fffffffffffff, 971}}).first.substr(0, 17),
            "17976931348623157");  // the largest double
  EXPECT_EQ(decimal({{1, -1074}}).second, -324);
  EXPECT_EQ(decimal({}), std::pair(std::string("0"), 0));
}

// ---- Random texts ------------------------------------------------------------------------------

std::string Digits(Rng& rng, int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + Uniform(rng, 0, 9));
  return digits;
}

std::string Blanks(Rng& rng) { return std::string(Chance(rng, 0.25) ? Uniform(rng, 1, 3) : 0, ' '); }

std::string Sign(Rng& rng) {
  static const char* const kSigns[] = {"", "", "-", "+"};
  return kSigns[Uniform(rng, 0, 3)];
}

// One character replaced or inserted, from those that tend to break a number.
void Mutate(Rng& rng, std::string& text) {
  static const std::string kHostile(
      "xe+-., \t\0\xC3\xD9\xAB"
      "09E",
      16);
  const char ch = kHostile[Uniform(rng, 0, static_cast<int>(kHostile.size()) - 1)];
  const auto pos = static_cast<std::size_t>(Uniform(rng, 0, static_cast<int>(text.size())));
  if (pos < text.size() && Chance(rng, 0.5)) {
    text[pos] = ch;
  } else {
    text.insert(pos, 1, ch);
  }
}

// Texts shaped like numbers: most in the grammar, some just outside it.
std::string RandomNumberText(Rng& rng, const std::string& separator) {
  std::string text = Blanks(rng) + Sign(rng);
  if (Chance(rng, 0.2)) text += std::string(Uniform(rng, 1, 5), '0');
  const int longest = Chance(rng, 0.1) ? 40 : 20;
  text += Digits(rng, Uniform(rng, 0, longest));
  if (Chance(rng, 0.6)) text += separator + Digits(rng, Uniform(rng, 0, longest));
  if (Chance(rng, 0.5)) {
    text += Chance(rng, 0.5) ? "e" : "E";
    text += Sign(rng);
    if (Chance(rng, 0.2)) text += std::string(Uniform(rng, 1, 3), '0');
    text += Digits(rng, Chance(rng, 0.1) ? 4 : Uniform(rng, 0, 3));
  }
  text += Blanks(rng);
  if (Chance(rng, 0.1)) Mutate(rng, text);
  return text;
}

// Significant digits and decimal exponent of a value: d.ddd x 10^exponent.
using Decimal = reference::DecimalDigits;

// Rounded to at most `count` significant digits, to nearest (ties to even), trailing zeros dropped.
Decimal RoundedTo(Decimal d, std::size_t count) {
  if (d.digits.size() <= count) return d;
  const std::string rest = d.digits.substr(count);
  d.digits.resize(count);
  const bool above_half =
      rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
  if (above_half || (rest[0] == '5' && (d.digits.back() - '0') % 2 == 1)) {
    std::size_t i = count;
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    if (i == 0) {
      d.digits.insert(0, 1, '1');
      d.exponent += 1;
    } else {
      ++d.digits[i - 1];
    }
  }
  d.digits.erase(std::max<std::size_t>(d.digits.find_last_not_of('0') + 1, 1));
  return d;
}

std::string Write(const Decimal& d, bool negative, const std::string& separator) {
  std::string text = negative ? "-" : "";
  text += d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += separator + d.digits.substr(1);
  return text + "e" + std::to_string(d.exponent);
}

// Cut to some of its digits (just below), or carried on past its end (just above).
Decimal Perturbed(Rng& rng, Decimal d, int shortest) {
  const int length = static_cast<int>(d.digits.size());
  if (Chance(rng, 0.5) && length > shortest) {
    d.digits.resize(static_cast<std::size_t>(Uniform(rng, shortest, length - 1)));
  } else if (Chance(rng, 0.8)) {
    d.digits +=
        std::string(static_cast<std::size_t>(Uniform(rng, 0, 8)), '0') + Digits(rng, Uniform(rng, 1, 4));
  }
  return d;
}

// A positive double as an integer significand (53 bits at most) and a power of two.
reference::BinaryTerm Parts(double x) {
  int exponent = 0;
  const double fraction = std::frexp(x, &exponent);
  return {static_cast<std::uint64_t>(std::ldexp(fraction, 53)), exponent - 53};
}

// The exact halfway point between a random double and the next one up: 2m + 1 halves of its
// last place.
Decimal RandomHalfway(Rng& rng) {
  double low = std::fabs(RandomFiniteDouble(rng));
  if (low == DBL_MAX) low = 1;
  const reference::BinaryTerm last_place = Parts(std::nextafter(low, INFINITY) - low);
  const reference::BinaryTerm l = low == 0 ? reference::BinaryTerm{0, 0} : Parts(low);
  return reference::ExactDecimal({l, {last_place.significand, last_place.exponent - 1}});
}

// A text within a hair of a halfway point between doubles: this is where one rounding and two
// part, and every digit must be weighed.
std::string NearHalfwayText(Rng& rng, const std::string& separator) {
  return Write(Perturbed(rng, RandomHalfway(rng), 17), Chance(rng, 0.5), separator);
}

// The largest extended value, (2^64 - 1) x 2^16320.
constexpr reference::BinaryTerm kLargestExtended{0xffffffffffffffff, 16320};

// Halfway between the largest extended value and 2^16384: at and above it a text is beyond the
// extended range (a conversion error), below it the largest extended value (an overflow).
Decimal ExtendedTopHalfway() { return reference::ExactDecimal({kLargestExtended, {1, 16319}}); }

// Halfway between a double halfway point and the extended value just above it. Past it the
// text rounds into extended above the double halfway point, and so up; on it, the extended tie
// goes to the even one, the double halfway point itself, and then to the even double.
Decimal BesideHalfway(Rng& rng) {
  const double low = std::ldexp(1 + std::ldexp(static_cast<double>(rng() >> 11), -53), Uniform(rng, -60, 60));
  // low = m x 2^e with m of 53 bits; the double halfway point above it is (2m + 1) x 2^(e-1), whose
  // top bit is 2^(e+52); extended's last place there is 2^(e-11), and half of it 2^(e-12).
  const reference::BinaryTerm l = Parts(low);
  return reference::ExactDecimal({{2 * l.significand + 1, l.exponent - 1}, {1, l.exponent - 12}});
}

// A halfway point written with about as many digits as TextToValue weighs one by one: exactly,
// just above (a last non-zero digit) or just below (one less in its last digit, then nines).
std::string AtTheDigitLimit(Rng& rng, const std::string& separator) {
  static const Decimal kTop = ExtendedTopHalfway();
  const int kind = Uniform(rng, 0, 9);
  Decimal d = kind < 5 ? RandomHalfway(rng) : kind < 9 ? BesideHalfway(rng) : kTop;
  const auto length = static_cast<std::size_t>(Uniform(rng, 11'985, 12'015));
  switch (Uniform(rng, 0, 2)) {
    case 0:
      d.digits.resize(length, '0');
      break;
    case 1:
      d.digits.resize(length - 1, '0'), d.digits += static_cast<char>('1' + Uniform(rng, 0, 8));
      break;
    default:
      --d.digits.back(), d.digits.resize(length, '9');
      break;  // the last digit is never a 0
  }
  return Write(d, Chance(rng, 0.5), separator);
}

// A text near an edge: the largest double and the tie above it, the top of the extended range,
// the smallest subnormal, half of it, and the normal/subnormal border; each exactly, as parts,
// rounded to 61 digits.
std::string NearEdgeText(Rng& rng, const std::string& separator) {
  static const reference::BinaryTerm kEdges[] = {
      {0x1fffffffffffff, 971},  // the largest double
      {0x3fffffffffffff, 970},  // the tie above it
      kLargestExtended,
      {1, -1074},
      {1, -1075},
      {3, -1076},
      {1, -1022},                // the smallest normal double
      {0xfffffffffffff, -1074},  // the largest subnormal
      {0x1fffffffffffff, -1075},
  };
  const reference::BinaryTerm edge = kEdges[Uniform(rng, 0, std::size(kEdges) - 1)];
  return Write(Perturbed(rng, RoundedTo(reference::ExactDecimal({edge}), 61), 12), Chance(rng, 0.5),
               separator);
}

// Texts from one generator, each under a random separator, read as the reference reads them.
void ExpectTextsReadAsTheReference(std::string (*make_text)(Rng&, const std::string& separator)) {
  Rng rng = TestRandom();
  ExpectNoFindings([&] {
    const char32_t separator = RandomSeparator(rng);
    return CheckTextReading(make_text(rng, std::string(calc::DecimalSeparator(separator).text())), separator);
  });
}

TEST(RandomTexts, ReadAsTheReferenceReadsThem) { ExpectTextsReadAsTheReference(RandomNumberText); }
TEST(RandomTexts, NearHalfwayPointsRoundTwice) { ExpectTextsReadAsTheReference(NearHalfwayText); }
TEST(RandomTexts, AtTheDigitLimitOfReading) { ExpectTextsReadAsTheReference(AtTheDigitLimit); }
TEST(RandomTexts, NearTheEdgesOfBothRanges) { ExpectTextsReadAsTheReference(NearEdgeText); }

// ---- Random operands through the keys ----------------------------------------------------------

// A double with a random significand and an exponent from the range given.
double Scaled(Rng& rng, int low_exponent, int high_exponent) {
  const double significand = 1 + std::ldexp(static_cast<double>(rng() >> 12), -52);
  return std::ldexp(Chance(rng, 0.5) ? -significand : significand, Uniform(rng, low_exponent, high_exponent));
}

struct Operands {
  int code;
  double a, b;
};

// Operand pairs where the two roundings matter: anywhere at all, ordinary sizes, sums near a tie
// of the last bit, results near overflow and among the subnormals, cancellations.
Operands RandomOperands(Rng& rng) {
  const int code = Uniform(rng, calc::kAdd, calc::kDivide);
  const double a = Scaled(rng, -40, 40);
  switch (Uniform(rng, 0, 5)) {
    case 0:
      return {code, RandomFiniteDouble(rng), RandomFiniteDouble(rng)};
    case 1:
      return {code, a, Scaled(rng, -40, 40)};
    case 2: {  // half a unit in the last place of a, give or take a little
      const double half_unit = std::ldexp(
          1 + std::ldexp(static_cast<double>(rng() >> 40), -Uniform(rng, 30, 60)), std::ilogb(a) - 53);
      return {Uniform(rng, calc::kAdd, calc::kSubtract), a, Chance(rng, 0.5) ? -half_unit : half_unit};
    }
    case 3: {  // products and quotients at the top of the range
      const double big = Scaled(rng, 500, 1023);
      const int other = code == calc::kDivide ? std::ilogb(big) - 1024 : 1023 - std::ilogb(big);
      return {Uniform(rng, calc::kMultiply, calc::kDivide), big, Scaled(rng, other - 1, other + 1)};
    }
    case 4: {  // products and quotients among the subnormals
      const double small = Scaled(rng, -700, -300);
      const int other = -1074 - std::ilogb(small) + Uniform(rng, 0, 60);
      return {calc::kMultiply, small, Scaled(rng, other, other)};
    }
    default:
      return {calc::kSubtract, a, a * (1 + std::ldexp(1.0, -Uniform(rng, 1, 52)))};
  }
}

std::string Shown(double x) { return reference::ShowValue(x, "."); }

Finding Mismatch(const std::string& what, const Outcome& actual, const Outcome& expected) {
  if (actual == expected) return {};
  return what + ": calc " + reference::Describe(actual) + ", reference " + reference::Describe(expected);
}

std::string Describe(const Operands& o) {
  return "op " + std::to_string(o.code) + " on " + reference::Describe(Value(o.a)) + ", " +
         reference::Describe(Value(o.b));
}

// The error a handler raised, as an outcome (the messages are checked elsewhere).
template <typename Action>
Outcome RaisedBy(Action action) {
  try {
    action();
    return Value(0);
  } catch (const calc::EConvertError&) {
    return kConvertError;
  } catch (const calc::EOverflow&) {
    return kOverflow;
  } catch (const calc::EZeroDivide&) {
    return kZeroDivide;
  }
}

TEST(RandomArithmetic, FindResultRoundsTwice) {
  Rng rng = TestRandom();
  ExpectNoFindings([&]() -> Finding {
    const Operands o = RandomOperands(rng);
    calc::HeadlessCalculator headless;
    headless.calculator().state = {
        .Operand1 = o.a, .Operand2 = o.b, .OperatorCode = static_cast<std::uint8_t>(o.code)};
    const Outcome raised = RaisedBy([&] { calc::FindResult(headless.calculator()); });
    const Outcome expected = reference::Evaluate(o.code, o.a, o.b);
    if (raised.error != Error::kNone || expected.error != Error::kNone) {
      if (Finding f = Mismatch(Describe(o), raised, expected)) return f;
      if (headless.display().trace != calc::kInitialTrace || headless.calculator().state.Operand1 != o.a)
        return Describe(o) + ": a failed evaluation changed something";
      return {};
    }
    if (Finding f = Mismatch(Describe(o), Value(headless.calculator().state.ResultValue), expected)) return f;
    const std::string trace = Shown(o.code) + Shown(expected.value) + Shown(o.b) + Shown(expected.value);
    if (headless.display().trace != trace)
      return Describe(o) + ": trace " + headless.display().trace + ", wanted " + trace;
    return {};
  });
}

// A text that reads back as exactly x: 17 significant digits put it far nearer to x than to any
// halfway point, so that neither rounding can move it.
std::string TextOf(double x) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.16e", x);
  return buffer;
}

TEST(RandomValueKeys, SqrtAndReciprocalShowTheReferenceResult) {
  Rng rng = TestRandom();
  ExpectNoFindings([&]() -> Finding {
    const double x = Chance(rng, 0.5) ? RandomFiniteDouble(rng) : Scaled(rng, -60, 60);
    const bool sqrt_key = Chance(rng, 0.5);
    calc::HeadlessCalculator headless;
    headless.Type(TextOf(x));
    if (reference::ReadText(headless.display().line, ".") != Value(x))
      return headless.display().line + " does not read back";
    const Outcome raised =
        RaisedBy([&] { calc::Press(headless.calculator(), *calc::FindKey(sqrt_key ? "Sqrt" : "1/X")); });
    const std::string what = std::string(sqrt_key ? "Sqrt " : "1/X ") + headless.display().line;
    if (sqrt_key ? x < 0 : x == 0) {  // the key stops with nothing shown
      return headless.display().line == TextOf(x) && raised == Value(0)
                 ? Finding{}
                 : Finding{what + ": changed the display"};
    }
    const Outcome expected = sqrt_key ? reference::SquareRoot(x) : reference::Reciprocal(x);
    if (expected.error != Error::kNone || raised.error != Error::kNone)
      return Mismatch(what, raised, expected);
    if (headless.display().line != Shown(expected.value))
      return what + ": shows " + headless.display().line + ", wanted " + Shown(expected.value);
    return {};
  });
}

TEST(RandomMemory, SumsRoundTwice) {
  Rng rng = TestRandom();
  ExpectNoFindings([&]() -> Finding {
    const Operands o = RandomOperands(rng);
    const bool add = Chance(rng, 0.5);
    calc::HeadlessCalculator headless;
    headless.Type(TextOf(o.a));
    headless.calculator().state.MemoryValue = o.b;
    const Outcome raised =
        RaisedBy([&] { calc::Press(headless.calculator(), *calc::FindKey(add ? "M+" : "M-")); });
    const Outcome expected =
        add ? reference::Evaluate(calc::kAdd, o.a, o.b) : reference::Evaluate(calc::kSubtract, o.b, o.a);
    const std::string what = std::string(add ? "M+ " : "M- ") + Describe(o);
    if (raised.error != Error::kNone || expected.error != Error::kNone) {
      if (Finding f = Mismatch(what, raised, expected)) return f;
      return headless.calculator().state.MemoryValue == o.b ? Finding{}
                                                            : Finding{what + ": the memory changed"};
    }
    return Mismatch(what, Value(headless.calculator().state.MemoryValue), expected);
  });
}

// ---- Random key scripts ------------------------------------------------------------------------

std::string RandomKeyScript(Rng& rng) {
  std::string script;
  for (int line = Uniform(rng, 1, 8); line > 0; --line) {
    const int kind = Uniform(rng, 0, 19);
    if (kind < 4) {
      script +=
          ">" + (kind == 0 ? NearEdgeText(rng, ".") : RandomNumberText(rng, Chance(rng, 0.8) ? "." : ","));
    } else if (kind == 4) {
      script += Chance(rng, 0.5) ? "sep ," : "sep .";
    } else if (kind == 5) {
      script += "reset";
    } else {
      for (int key = Uniform(rng, 1, 8); key > 0; --key) {
        script += std::string(calc::kKeypad[Uniform(rng, 0, calc::kKeypad.size() - 1)].caption) + " ";
      }
    }
    script += "\n";
  }
  return script;
}

TEST(RandomKeyScripts, KeepEveryKeysRules) {
  Rng rng = TestRandom();
  ExpectNoFindings([&] { return CheckKeyScript(RandomKeyScript(rng)); });
}

// The scenario scripts, whose every step calc-replay's tests hold to their .expected files, judged
// by the reference: each "=" by its arithmetic, digits and trace, each operator key and MR by what
// it read, each error by its message, each failed key by what it kept.
std::vector<std::string> Scenarios() {
  std::vector<std::string> names;
  std::istringstream list(DESKCALC_SCENARIOS);
  for (std::string name; list >> name;) names.push_back(name);
  return names;
}

class KeyScenario : public testing::TestWithParam<std::string> {};

TEST_P(KeyScenario, KeepsEveryKeysRules) {
  const std::string path = DESKCALC_SCENARIOS_DIR "/" + GetParam() + ".txt";
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << "no " << path;
  const std::string script{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const Finding finding = CheckKeyScript(script);
  EXPECT_FALSE(finding) << *finding;
}

INSTANTIATE_TEST_SUITE_P(Scripts, KeyScenario, testing::ValuesIn(Scenarios()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace tests
