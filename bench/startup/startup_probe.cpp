// SPDX-License-Identifier: MIT
// startup-probe: starts one program and reports how long it took to show itself.
//
//   startup-probe [--timeout SECONDS] COMMAND [ARGUMENTS...]
//
// Times are counted from just before the exec: the first map of a top-level window of the
// program, and its first paint (the moment the window's pixels are no longer all alike). Once it
// has painted, the program's peak resident set (VmHWM) is read and its process group is killed.
// Prints one line, "map_ms=12.3 paint_ms=45.6 rss_kib=34567"; exits 1 when the program did not
// paint in time (the line then says "timeout" for what was not seen) and 2 on wrong usage.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "tools/xwatch/xwatch.h"

namespace {

constexpr double kDefaultTimeoutSeconds = 10;

int Usage() {
  std::fprintf(stderr, "usage: startup-probe [--timeout SECONDS] COMMAND [ARGUMENTS...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const auto line = xwatch::ParseProbeCommandLine(argc, argv, "--timeout", kDefaultTimeoutSeconds);
  if (!line) return Usage();

  try {
    xwatch::XWatch watch;
    xwatch::Child child(line->command);
    const auto deadline = child.started() + std::chrono::duration_cast<xwatch::Clock::duration>(
                                                std::chrono::duration<double>(line->option));

    const auto mapped = watch.WaitForMap(child.pid(), deadline);
    if (!mapped) {
      std::printf("map_ms=timeout paint_ms=timeout rss_kib=%ld\n", xwatch::PeakRssKib(child.pid()));
      return 1;
    }
    watch.WatchDamage(mapped->window);
    const double map_ms = xwatch::MillisecondsBetween(child.started(), mapped->at);
    const auto painted = watch.WaitForPaint(mapped->window, deadline);
    const long rss = xwatch::PeakRssKib(child.pid());
    child.Kill();
    if (!painted) {
      std::printf("map_ms=%.1f paint_ms=timeout rss_kib=%ld\n", map_ms, rss);
      return 1;
    }
    std::printf("map_ms=%.1f paint_ms=%.1f rss_kib=%ld\n", map_ms,
                xwatch::MillisecondsBetween(child.started(), *painted), rss);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "startup-probe: %s\n", e.what());
    return 2;
  }
}
