// SPDX-License-Identifier: MIT
// An external corpus of number texts with their correctly rounded doubles, gathered from other
// parsers' test suites (read where the shared test data lies: DESKCALC_CORPUS_DIR).
//
// A correctly rounding parser rounds once; the calculator rounds into extended and then into
// double, and it has its own exponent rule. So each line falls into one group:
// - exponent of 500 or more: the exponent rule decides, so the reference is the judge;
// - infinity with a smaller exponent: the overflow error;
// - the extended value is not a halfway point between doubles (or is the exact value): one and
//   two roundings cannot differ, so the corpus's bits must come out exactly;
// - the extended value is a halfway point the exact value is not on: the two roundings may
//   legitimately differ from the corpus, and the reference is the judge.
// Every line also runs with a leading "-", with blanks around it, and with "," for "." under the
// comma separator (where the full stop is then no separator at all).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/reference/checks.h"
#include "tests/reference/random_cases.h"
#include "tests/reference/reference.h"

namespace tests {
namespace {

using reference::Error;
using reference::Outcome;

enum Group { kExponentRule, kOverflowGroup, kOneRounding, kTwoRoundings, kGroups };
constexpr const char* kGroupNames[kGroups] = {
    "exponent >= 500 (by the exponent rule)", "infinity, exponent < 500 (overflow)",
    "two roundings cannot differ (exact)", "extended on a halfway point (reference)"};
constexpr std::uint64_t kInfinityBits = 0x7FF0000000000000;
constexpr std::size_t kDoubleBitsColumn = 14;
constexpr std::size_t kTextColumn = 31;
constexpr std::size_t kFindingsShown = 20;

struct CorpusLine {
  std::uint64_t bits;
  std::string text;
};

std::vector<CorpusLine> ReadCorpusFile(const std::filesystem::path& path) {
  std::vector<CorpusLine> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.size() <= kTextColumn) continue;
    lines.push_back({std::stoull(line.substr(kDoubleBitsColumn, 16), nullptr, 16), line.substr(kTextColumn)});
  }
  return lines;
}

bool ExponentReaches500(std::string_view text) {
  const std::size_t e = text.find_first_of("eE");
  if (e == std::string_view::npos) return false;
  std::string_view digits = text.substr(e + 1);
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  return digits.size() > 3 || (digits.size() == 3 && digits >= "500");
}

Outcome Negated(Outcome outcome) {
  if (outcome.error == Error::kNone) outcome.value = -outcome.value;
  return outcome;
}

struct Counts {
  std::uint64_t lines[kGroups] = {};
  std::uint64_t exact[kGroups] = {};  // the plain text gave the corpus's own bits
  std::uint64_t texts_run = 0;        // variants included
  std::vector<std::string> findings;
  std::uint64_t finding_count = 0;

  void Find(std::string finding) {
    ++finding_count;
    if (findings.size() < kFindingsShown) findings.push_back(std::move(finding));
  }
};

// What the calculator must give for one corpus line, and which group says so.
struct Expectation {
  Group group;
  Outcome outcome;
};

Expectation Expect(const CorpusLine& line, Counts& counts) {
  if (ExponentReaches500(line.text)) return {kExponentRule, reference::ReadText(line.text, ".")};
  if (line.bits == kInfinityBits) {
    if (reference::ReadText(line.text, ".").error != Error::kOverflow)
      counts.Find("reference: no overflow for " + line.text);
    return {kOverflowGroup, {Error::kOverflow, 0}};
  }
  const auto number = reference::Recognise(line.text, ".");
  if (!number) {
    counts.Find("reference: outside the grammar: " + line.text);
    return {kOneRounding, {Error::kNone, std::bit_cast<double>(line.bits)}};
  }
  const reference::DecimalRounding rounding = reference::RoundDecimal(*number);
  if (std::bit_cast<std::uint64_t>(rounding.once) != line.bits)
    counts.Find("reference: one rounding differs from the corpus: " + line.text);
  if (rounding.may_differ) return {kTwoRoundings, rounding.twice};
  return {kOneRounding, {Error::kNone, std::bit_cast<double>(line.bits)}};
}

void Check(std::string_view text, char32_t separator, const Outcome& expected, Counts& counts) {
  ++counts.texts_run;
  const auto [actual, bad_message] = CalcReading(text, separator);
  if (bad_message) return counts.Find(*bad_message);
  if (!(actual == expected)) {
    counts.Find("\"" + std::string(text) + "\": calc " + reference::Describe(actual) + ", wanted " +
                reference::Describe(expected));
  }
}

void CheckLine(const CorpusLine& line, Counts& counts) {
  const Expectation expected = Expect(line, counts);
  ++counts.lines[expected.group];
  const auto [plain, bad_message] = CalcReading(line.text, U'.');
  if (!bad_message && plain.error == Error::kNone && std::bit_cast<std::uint64_t>(plain.value) == line.bits) {
    ++counts.exact[expected.group];
  } else if (expected.group == kOverflowGroup && plain.error == Error::kOverflow) {
    ++counts.exact[expected.group];
  }
  Check(line.text, U'.', expected.outcome, counts);
  Check("-" + line.text, U'.', Negated(expected.outcome), counts);
  Check("  " + line.text + " ", U'.', expected.outcome, counts);
  std::string comma = line.text;
  std::replace(comma.begin(), comma.end(), '.', ',');
  Check(comma, U',', expected.outcome, counts);
  if (comma != line.text) Check(line.text, U',', {Error::kConvert, 0}, counts);
}

void Print(const std::string& title, const Counts& counts) {
  std::printf("%s\n", title.c_str());
  for (int g = 0; g < kGroups; ++g) {
    std::printf("  %-42s %6" PRIu64 " lines, %6" PRIu64 " exactly the corpus's\n", kGroupNames[g],
                counts.lines[g], counts.exact[g]);
  }
}

TEST(Corpus, EveryTextReadsAsItShould) {
  // Every line in the native build; the sanitizer and emulator runs take every n-th
  // (DESKCALC_CORPUS_EVERY), whose paths through reading are the same.
  const std::size_t kEvery = std::max<std::uint64_t>(1, EnvironmentNumber("DESKCALC_CORPUS_EVERY", 1));
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(DESKCALC_CORPUS_DIR)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty()) << "no corpus files in " << DESKCALC_CORPUS_DIR;

  Counts total;
  for (const auto& file : files) {
    const std::vector<CorpusLine> lines = ReadCorpusFile(file);
    ASSERT_FALSE(lines.empty()) << file;
    Counts counts;
    for (std::size_t i = 0; i < lines.size(); i += kEvery) CheckLine(lines[i], counts);
    Print(file.filename().string(), counts);
    for (int g = 0; g < kGroups; ++g) {
      total.lines[g] += counts.lines[g];
      total.exact[g] += counts.exact[g];
    }
    total.texts_run += counts.texts_run;
    total.finding_count += counts.finding_count;
    for (const std::string& f : counts.findings) {
      if (total.findings.size() < kFindingsShown) total.findings.push_back(f);
    }
  }
  Print("all files (" + std::to_string(total.texts_run) + " texts run with the variants)", total);
  for (int g = 0; g < kGroups; ++g) RecordProperty(kGroupNames[g], std::to_string(total.lines[g]));

  std::string report;
  for (const std::string& f : total.findings) report += "\n  " + f;
  EXPECT_EQ(total.finding_count, 0u) << report;
}

}  // namespace
}  // namespace tests
