// SPDX-License-Identifier: MIT
// Reading the font configuration is the largest single cost before the first text can be laid out
// (fontconfig parses dozens of XML files), and it needs nothing from the toolkit: so it is started
// on a second thread before the toolkit connects to the display, and the two overlap.
#pragma once

#include <thread>

namespace deskcalc {

// Starts fontconfig's initialisation on a thread of its own when the toolkit uses fontconfig (its
// FcInit is then loaded with the toolkit); does nothing otherwise. wait() joins it: call it before
// the first text is laid out, so that the toolkit finds the configuration read instead of reading
// it a second time.
class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  ~FontConfigWarmUp() { wait(); }
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

  void wait() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

}  // namespace deskcalc
