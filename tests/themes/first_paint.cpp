// SPDX-License-Identifier: MIT
// first-paint: waits until a window has painted, as the start-up race sees it: a drawing into the
// window reported through DAMAGE after which its pixels are no longer all alike (an unpainted
// window is of one colour). The window may have painted already; that counts.
//   first-paint SECONDS WINDOW
// Exits 0 once painted, 1 when it did not paint within SECONDS, 2 on wrong usage or without X.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "tools/xwatch/xwatch.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: first-paint SECONDS WINDOW\n");
    return 2;
  }
  try {
    const auto deadline = xwatch::Clock::now() + std::chrono::duration_cast<xwatch::Clock::duration>(
                                                     std::chrono::duration<double>(std::stod(argv[1])));
    const auto window = static_cast<xcb_window_t>(std::stoul(argv[2], nullptr, 0));
    xwatch::XWatch watch;
    watch.WatchDamage(window);
    return watch.WaitForPaint(window, deadline) ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "first-paint: %s\n", e.what());
    return 2;
  }
}
