// SPDX-License-Identifier: MIT
// Watching a program from outside, through the X server only: the top-level window it maps, the
// moment its pixels stop being uniform, and what changes inside a part of it. The start-up race,
// the click latency benchmark and the theme test's first-paint run in a private X server with no
// window manager, so every top-level window is a child of the root and every map is seen there.
#pragma once

#include <sys/types.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xwatch {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to);

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

// A copy of some pixels of a window, compared byte for byte.
using Pixels = std::vector<std::uint8_t>;

// Starts a command in its own process group with its output discarded; the group is killed by the
// destructor (or Kill), so helpers it started go with it.
class Child {
 public:
  explicit Child(const std::vector<std::string>& command);  // throws std::runtime_error
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  Clock::time_point started() const { return started_; }  // just before the exec
  void Kill();

 private:
  pid_t pid_ = -1;
  Clock::time_point started_;
};

// A probe's command line, "[OPTION VALUE] COMMAND [ARGUMENTS...]": the option's value (or its
// default) and the command to run; nothing when there is no command or the value is not positive.
struct ProbeCommandLine {
  double option;
  std::vector<std::string> command;
};
std::optional<ProbeCommandLine> ParseProbeCommandLine(int argc, char** argv, std::string_view option,
                                                      double default_value);

// The peak resident set of a process (VmHWM), in KiB; 0 when it cannot be read.
long PeakRssKib(pid_t pid);

class XWatch {
 public:
  XWatch();  // connects to $DISPLAY and selects map events on the root; throws std::runtime_error
  ~XWatch();
  XWatch(const XWatch&) = delete;
  XWatch& operator=(const XWatch&) = delete;

  xcb_connection_t* connection() const { return connection_; }
  xcb_window_t root() const { return root_; }

  // The first top-level window mapped by the process group of pid (found by _NET_WM_PID; a window
  // without it counts as that program's, the server being private), and when its map was seen.
  struct Mapped {
    xcb_window_t window;
    Clock::time_point at;
  };
  std::optional<Mapped> WaitForMap(pid_t pid, Clock::time_point deadline);

  // From now on, drawing into window is reported; WaitForChange and WaitForPaint need this.
  void WatchDamage(xcb_window_t window);

  // When the window's pixels were first seen not all alike, or nothing by the deadline.
  std::optional<Clock::time_point> WaitForPaint(xcb_window_t window, Clock::time_point deadline);

  // When the pixels of area (window coordinates) first differed from before by at least
  // min_columns columns, or nothing by the deadline. Narrower changes are ignored, so a text
  // cursor blinking inside the area is not taken for new text.
  std::optional<Clock::time_point> WaitForChange(xcb_window_t window, Rect area, const Pixels& before,
                                                 int min_columns, Clock::time_point deadline);

  // The window's pixels in area, clipped to the screen; empty when the window is gone.
  Pixels Read(xcb_window_t window, Rect area);
  // The whole window, in its own coordinates.
  Rect Bounds(xcb_window_t window);
  // Where the window's origin lies on the screen.
  std::optional<Rect> ScreenBounds(xcb_window_t window);

  // Synthetic pointer input through XTEST, absolute screen coordinates.
  void MovePointer(int x, int y);
  void Button(bool press);

 private:
  // The next event, or nothing at the deadline; damage notifications are re-armed here.
  xcb_generic_event_t* NextEvent(Clock::time_point deadline);
  bool IsDamage(const xcb_generic_event_t* event) const;
  bool BelongsTo(xcb_window_t window, pid_t pid);
  int BytesPerPixel(int depth) const;
  int ChangedColumns(const Pixels& a, const Pixels& b, int width, int height) const;

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  int screen_width_ = 0, screen_height_ = 0;
  std::uint8_t damage_event_ = 0;
  xcb_damage_damage_t damage_ = 0;
  xcb_atom_t wm_pid_atom_ = 0;
  int last_depth_ = 24;
};

}  // namespace xwatch
