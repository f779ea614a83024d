// SPDX-License-Identifier: MIT
// click-latency: the time from the release of a mouse click on a key to the changed pixels of the
// display box, seen from outside through the X server.
//
//   click-latency [--clicks N] COMMAND [ARGUMENTS...]      (default 200 timed clicks)
//
// Starts the calculator, waits for its first paint, then clicks keys through XTEST in cycles of
// "C d + e =" with changing digits, so every number stays display-sized. The digits and "=" are
// timed; "C" is waited for but not counted, and "+", which changes nothing shown, is clicked untimed
// (the calculator core, run alongside, tells which clicks change the display line).
// One warm-up cycle absorbs the work done once at the first clicks and is reported on its own.
// Prints median and max for digit keys, for "=" and for all; exits 1 when a change never came.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "calc/headless.h"
#include "tools/xwatch/xwatch.h"
#include "window/form_design.h"

namespace {

using namespace std::chrono_literals;

constexpr int kDefaultClicks = 200;
constexpr auto kStartTimeout = 10s;
constexpr auto kChangeTimeout = 1s;
constexpr auto kAfterMove = 20ms;  // hover repaints settle before the press
constexpr auto kHeldDown = 30ms;   // about as long as a quick human click
constexpr auto kAfterUntimed = 30ms;
constexpr auto kAfterFirstPaint = 300ms;
// A text cursor blinking in the box changes one column of pixels; a new text changes glyphs.
constexpr int kMinChangedColumns = 3;

constexpr xwatch::Rect kDisplayBox{deskcalc::design::kMemo1.left, deskcalc::design::kMemo1.top,
                                   deskcalc::design::kMemo1.width, deskcalc::design::kMemo1.height};

struct Summary {
  double median = 0, max = 0;
};

Summary Summarise(std::vector<double> times) {
  if (times.empty()) return {};
  std::sort(times.begin(), times.end());
  const std::size_t n = times.size();
  return {n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2, times.back()};
}

class Clicker {
 public:
  Clicker(xwatch::XWatch& watch, xcb_window_t window, xwatch::Rect origin)
      : watch_(watch), window_(window), origin_(origin) {}

  // Clicks a key; when the calculator's display line changes, returns the milliseconds from the
  // release to the box's changed pixels (negative when they never changed).
  std::optional<double> Click(std::string_view caption) {
    const std::string before_text = model_.display().line;
    (void)model_.Press(caption);  // only whether the display changes matters here
    const bool changes = model_.display().line != before_text;

    const deskcalc::design::Rect key = deskcalc::design::FindKeyDesign(caption)->rect();
    watch_.MovePointer(origin_.x + key.left + key.width / 2, origin_.y + key.top + key.height / 2);
    std::this_thread::sleep_for(kAfterMove);
    const xwatch::Pixels before = watch_.Read(window_, kDisplayBox);
    watch_.Button(true);
    std::this_thread::sleep_for(kHeldDown);
    watch_.Button(false);
    const auto released = xwatch::Clock::now();
    if (!changes) {
      std::this_thread::sleep_for(kAfterUntimed);
      return std::nullopt;
    }
    const auto changed =
        watch_.WaitForChange(window_, kDisplayBox, before, kMinChangedColumns, released + kChangeTimeout);
    return changed ? xwatch::MillisecondsBetween(released, *changed) : -1.0;
  }

 private:
  xwatch::XWatch& watch_;
  xcb_window_t window_;
  xwatch::Rect origin_;
  calc::HeadlessCalculator model_;
};

int Usage() {
  std::fprintf(stderr, "usage: click-latency [--clicks N] COMMAND [ARGUMENTS...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const auto line = xwatch::ParseProbeCommandLine(argc, argv, "--clicks", kDefaultClicks);
  if (!line) return Usage();
  const auto clicks = static_cast<std::size_t>(line->option);

  try {
    xwatch::XWatch watch;
    xwatch::Child child(line->command);
    const auto mapped = watch.WaitForMap(child.pid(), child.started() + kStartTimeout);
    if (!mapped) throw std::runtime_error("no window appeared");
    watch.WatchDamage(mapped->window);
    if (!watch.WaitForPaint(mapped->window, child.started() + kStartTimeout))
      throw std::runtime_error("no paint");
    std::this_thread::sleep_for(kAfterFirstPaint);
    const std::optional<xwatch::Rect> origin = watch.ScreenBounds(mapped->window);
    if (!origin) throw std::runtime_error("the window went away");

    Clicker clicker(watch, mapped->window, *origin);
    // Both digits change in every cycle, and the sum never equals the digit typed after it.
    constexpr std::string_view kDigits = "123456789";
    auto cycle = [&](int i, std::vector<double>& digits, std::vector<double>& equals) {
      const std::string a(1, kDigits[static_cast<std::size_t>(i) % 9]);
      const std::string b(1, kDigits[static_cast<std::size_t>(i + 4) % 9]);
      for (const std::string& caption : {std::string("C"), a, std::string("+"), b, std::string("=")}) {
        const auto ms = clicker.Click(caption);
        if (ms && caption != "C") (caption == "=" ? equals : digits).push_back(*ms);
      }
    };
    std::vector<double> warm_digits, warm_equals, digits, equals;
    cycle(0, warm_digits, warm_equals);
    for (int i = 1; digits.size() + equals.size() < clicks; ++i) cycle(i, digits, equals);
    child.Kill();

    std::vector<double> all = digits;
    all.insert(all.end(), equals.begin(), equals.end());
    const bool missed = std::any_of(all.begin(), all.end(), [](double ms) { return ms < 0; });
    std::printf(
        "click to changed display pixels, ms (release of the button -> DAMAGE of the box, pixels differ)\n");
    std::printf("%-10s %6s %8s %8s\n", "keys", "clicks", "median", "max");
    for (const auto& [name, times] :
         {std::pair{"digits", digits}, std::pair{"=", equals}, std::pair{"all", all}}) {
      const Summary s = Summarise(times);
      std::printf("%-10s %6zu %8.2f %8.2f\n", name, times.size(), s.median, s.max);
    }
    std::printf("warm-up cycle (not counted): first digit %.2f, \"=\" %.2f\n",
                warm_digits.empty() ? 0.0 : warm_digits.front(),
                warm_equals.empty() ? 0.0 : warm_equals.front());
    if (missed)
      std::printf("some clicks never changed the display within %lld ms\n",
                  static_cast<long long>(std::chrono::milliseconds(kChangeTimeout).count()));
    return missed ? 1 : 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "click-latency: %s\n", e.what());
    return 2;
  }
}
