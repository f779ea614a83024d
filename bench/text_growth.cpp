// SPDX-License-Identifier: MIT
// TextToValue's time against the length of the display line, 1 MB and 10 MB: reading is linear,
// so ten times the text should take about ten times as long, whether the line is read (a long
// fraction, a digit lost in blanks, a halfway point between extended values and a last digit far
// behind it) or refused (a bad character at the very end).
//
// Each iteration reads a line that is not in the processor's caches (it cycles through copies
// filling well beyond them), so that both lengths are read from main memory: a 1 MB line read
// over and over would stay in a cache a 10 MB line does not fit in, and the ratio would measure
// the cache instead of the conversion. The Warm rows read one line again and again, and the
// Scan rows are a bare pass over the same bytes, to show what the caches alone make of it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "calc/number_text.h"

namespace {

constexpr long kMegabyte = 1'000'000;
constexpr long kCopiedBytes = 64 * kMegabyte;  // well beyond any cache of this machine

std::string LongFraction(long length) { return "0." + std::string(length - 2, '3'); }
std::string NearHalfway(long length) {  // 1 + 2^-53 + 2^-64, then zeros and a 1
  const std::string halfway = "1.0000000000000001110765125711399292640635394491255283355712890625";
  return halfway + std::string(length - halfway.size() - 1, '0') + "1";
}
std::string BadEnd(long length) { return std::string(length - 1, '7') + "x"; }
std::string DigitInBlanks(long length) {
  return std::string(length / 2, ' ') + "5" + std::string(length - length / 2 - 1, ' ');
}

double Read(const std::string& text) {
  try {
    return calc::TextToValue(text);
  } catch (const calc::EConvertError& e) {
    return static_cast<double>(e.message().size());
  }
}

double Scan(const std::string& text) {
  return static_cast<double>(std::find_if(text.begin(), text.end(), [](char ch) { return ch == '#'; }) -
                             text.begin());
}

template <double (*Work)(const std::string&)>
void Run(benchmark::State& state, std::string (*make_text)(long), bool cold) {
  const long length = state.range(0);
  const std::vector<std::string> texts(cold ? std::max(2L, kCopiedBytes / length) : 1, make_text(length));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Work(texts[next]));
    next = (next + 1) % texts.size();
  }
  state.SetBytesProcessed(state.iterations() * length);
  state.SetComplexityN(length);
}

void ReadCold(benchmark::State& state, std::string (*make_text)(long)) { Run<Read>(state, make_text, true); }
void ReadWarm(benchmark::State& state, std::string (*make_text)(long)) { Run<Read>(state, make_text, false); }
void ScanCold(benchmark::State& state, std::string (*make_text)(long)) { Run<Scan>(state, make_text, true); }
void ScanWarm(benchmark::State& state, std::string (*make_text)(long)) { Run<Scan>(state, make_text, false); }

void Lengths(benchmark::internal::Benchmark* b) {
  b->Arg(kMegabyte)->Arg(10 * kMegabyte)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK_CAPTURE(ReadCold, LongFraction, LongFraction)->Apply(Lengths);
BENCHMARK_CAPTURE(ReadCold, NearHalfway, NearHalfway)->Apply(Lengths);
BENCHMARK_CAPTURE(ReadCold, BadEnd, BadEnd)->Apply(Lengths);
BENCHMARK_CAPTURE(ReadCold, DigitInBlanks, DigitInBlanks)->Apply(Lengths);
BENCHMARK_CAPTURE(ReadWarm, LongFraction, LongFraction)->Apply(Lengths);
BENCHMARK_CAPTURE(ScanCold, LongFraction, LongFraction)->Apply(Lengths);
BENCHMARK_CAPTURE(ScanWarm, LongFraction, LongFraction)->Apply(Lengths);

}  // namespace

BENCHMARK_MAIN();
