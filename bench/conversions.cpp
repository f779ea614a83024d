// SPDX-License-Identifier: MIT
// The display conversions beside the C library's own, on the same display-sized inputs and in one
// run, so the ratios printed at the end need no second run. They are for information: a key's
// conversions take a small part of the time from a click to the changed pixels.
//
//   TextToValue  vs strtold (the same 80-bit first rounding) and strtod
//   ValueToText  vs snprintf "%.17Le" (the 18-digit intermediate) and "%.15g"
//   1 / 3 =      the whole key sequence through the handlers, with the display held as text
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "calc/headless.h"
#include "calc/number_text.h"

namespace {

// Values as the calculator shows them: results with all 15 digits, short typed numbers, both
// notations, tiny and huge magnitudes.
std::vector<double> DisplayValues() {
  return {1.0 / 3,
          2.0 / 3,
          std::sqrt(2.0),
          0.1 + 0.2,
          12345.678,
          3.5,
          -0.5,
          0.0001,
          0.00009,
          7,
          999999999999999,
          1e15,
          99999999.0 * 99999999.0,
          1e-300,
          -1e-5,
          1.23456789012345678e17,
          3.14159265358979,
          6.02214076e23,
          -273.15,
          1.5e308};
}

// The same values as display texts: what TextToValue reads back after every result.
std::vector<std::string> DisplayTexts() {
  std::vector<std::string> texts;
  for (const double v : DisplayValues()) texts.push_back(calc::ValueToText(v));
  return texts;
}

template <typename Convert>
void ReadEachText(benchmark::State& state, Convert convert) {
  const std::vector<std::string> texts = DisplayTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(convert(text));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
}

template <typename Format>
void WriteEachValue(benchmark::State& state, Format format) {
  const std::vector<double> values = DisplayValues();
  for (auto _ : state) {
    for (double value : values) {
      benchmark::DoNotOptimize(value);
      format(value);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}

void BM_TextToValue(benchmark::State& state) {
  ReadEachText(state, [](const std::string& t) { return calc::TextToValue(t); });
}
void BM_strtold(benchmark::State& state) {
  ReadEachText(state, [](const std::string& t) { return std::strtold(t.c_str(), nullptr); });
}
void BM_strtod(benchmark::State& state) {
  ReadEachText(state, [](const std::string& t) { return std::strtod(t.c_str(), nullptr); });
}

void BM_ValueToText(benchmark::State& state) {
  WriteEachValue(state, [](double v) {
    std::string text = calc::ValueToText(v);
    benchmark::DoNotOptimize(text.data());
  });
}
void BM_snprintf_17Le(benchmark::State& state) {
  WriteEachValue(state, [](double v) {
    char buffer[48];
    benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.17Le", static_cast<long double>(v)));
    benchmark::DoNotOptimize(buffer);
  });
}
void BM_snprintf_15g(benchmark::State& state) {
  WriteEachValue(state, [](double v) {
    char buffer[48];
    benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.15g", v));
    benchmark::DoNotOptimize(buffer);
  });
}

// A fresh program, then 1 / 3 =: four reads of the display, a division, two writes of the
// result text and one of the trace.
void BM_KeySequence_1_div_3_eq(benchmark::State& state) {
  for (auto _ : state) {
    calc::HeadlessCalculator headless;
    for (const char* caption : {"1", "/", "3", "="}) benchmark::DoNotOptimize(headless.Press(caption));
    benchmark::DoNotOptimize(headless.display().line.data());
  }
}

BENCHMARK(BM_TextToValue);
BENCHMARK(BM_strtold);
BENCHMARK(BM_strtod);
BENCHMARK(BM_ValueToText);
BENCHMARK(BM_snprintf_17Le);
BENCHMARK(BM_snprintf_15g);
BENCHMARK(BM_KeySequence_1_div_3_eq);

struct Ratio {
  const char* ours;
  const char* baseline;
};
constexpr Ratio kRatios[] = {{"BM_TextToValue", "BM_strtold"},
                             {"BM_TextToValue", "BM_strtod"},
                             {"BM_ValueToText", "BM_snprintf_17Le"},
                             {"BM_ValueToText", "BM_snprintf_15g"}};

// The console table, then the ratios of our conversions to their baselines (CPU time per
// iteration; the median when the run has repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const std::string name = run.run_name.function_name;
      if (median || (run.run_type == Run::RT_Iteration && !medians_.contains(name))) {
        cpu_[name] = run.GetAdjustedCPUTime();
        if (median) medians_[name] = true;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << "\nratio (ours / baseline, CPU time)\n";
    for (const Ratio& r : kRatios) {
      if (!cpu_.contains(r.ours) || !cpu_.contains(r.baseline)) continue;
      char line[128];
      std::snprintf(line, sizeof line, "  %-16s / %-18s %6.2f\n", r.ours, r.baseline,
                    cpu_[r.ours] / cpu_[r.baseline]);
      out << line;
    }
  }

 private:
  std::map<std::string, double> cpu_;
  std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
