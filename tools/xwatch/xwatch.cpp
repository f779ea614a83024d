// SPDX-License-Identifier: MIT
#include "tools/xwatch/xwatch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace xwatch {
namespace {

// XCB hands out replies and events as malloc'ed blocks that the caller must release with free, not
// delete.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply) {
  return Reply<T>(reply, &std::free);
}

// Clamped at 0 because poll takes a negative timeout as "wait for ever". Fractions are cut off, so
// with less than a millisecond left this is already 0.
int RemainingMilliseconds(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::max<long long>(0, left));
}

// The process group of a process, from /proc; -1 when it is gone.
pid_t ProcessGroupOf(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // pid (comm) state ppid pgrp ...: the name may hold blanks and parentheses, so read after the last ')'
  const std::size_t end_of_name = text.rfind(')');
  if (end_of_name == std::string::npos) return -1;
  char state = 0;
  int parent = 0, group = -1;
  if (std::sscanf(text.c_str() + end_of_name + 1, " %c %d %d", &state, &parent, &group) != 3) return -1;
  return group;
}

}  // namespace

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The argv pointers point into the strings of command, which outlive the spawn call. The list must
// hold at least the program name, as argv[0] is what gets looked up in PATH.
Child::Child(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Group 0 makes the child the leader of a new process group whose id is its own pid. Kill relies
  // on this to reach its descendants, and BelongsTo to recognise their windows.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);

  // Taken before the spawn, so that times measured from it include creating the process.
  started_ = Clock::now();
  const int error = posix_spawnp(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) throw std::runtime_error("cannot start " + command[0] + ": " + std::strerror(error));
}

Child::~Child() { Kill(); }

// The negative pid signals the whole group, so helpers started by the child die with it; waitpid
// then reaps the child itself. Setting pid_ to -1 makes a second call, such as the destructor's
// after an explicit Kill, do nothing. The guard also matters for 0, since kill(0) would signal the
// caller's own group.
void Child::Kill() {
  if (pid_ <= 0) return;
  ::kill(-pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

// The option counts only as the first argument, with its value right after it. For "probe OPTION 5
// app x" the option is 5 and the command is "app x"; without it, the default holds and the command
// starts at argv[1]. A missing command or a value not above zero gives nullopt, which covers text
// that is no number, as atof reads it as 0.
std::optional<ProbeCommandLine> ParseProbeCommandLine(int argc, char** argv, std::string_view option,
                                                      double default_value) {
  ProbeCommandLine line{default_value, {}};
  int first = 1;
  if (argc > 2 && argv[1] == option) {
    line.option = std::atof(argv[2]);
    first = 3;
  }
  if (first >= argc || line.option <= 0) return std::nullopt;
  line.command.assign(argv + first, argv + argc);
  return line;
}

// VmHWM is the highest resident size so far, in kB. The line is there only while the process has
// memory, so ask before it exits or is killed; otherwise the answer is 0.
long PeakRssKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return 0;
}

XWatch::XWatch() {
  int screen_number = 0;
  connection_ = xcb_connect(nullptr, &screen_number);
  if (xcb_connection_has_error(connection_)) throw std::runtime_error("cannot open the display $DISPLAY");
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  // xcb_connect reports the default screen only as an index, so step through the list to reach it.
  for (int i = 0; i < screen_number; ++i) xcb_screen_next(&screens);
  root_ = screens.data->root;
  screen_width_ = screens.data->width_in_pixels;
  screen_height_ = screens.data->height_in_pixels;

  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
  if (!damage || !damage->present) throw std::runtime_error("the X server has no DAMAGE extension");
  // The server assigns extension event numbers at run time, so IsDamage has to add this base to
  // the notify code.
  damage_event_ = damage->first_event;
  // DAMAGE expects the client to negotiate a version before its other requests. The reply is only
  // waited for, its content is not used.
  Own(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));

  const std::string_view name = "_NET_WM_PID";
  auto atom = Own(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  if (atom) wm_pid_atom_ = atom->atom;

  // This selection on the root delivers the MapNotify events of top-level windows. It takes effect
  // here, so construct the watch before starting the program, or its map may go by unnoticed.
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection_);
}

XWatch::~XWatch() { xcb_disconnect(connection_); }

// Returns the next event, which the caller must free, or null at the deadline or on a broken
// connection. XCB's own queue is checked before poll, because waiting for a reply may already have
// read events off the socket, and poll would not see those. The last check after a timeout picks
// up what arrived meanwhile.
xcb_generic_event_t* XWatch::NextEvent(Clock::time_point deadline) {
  for (;;) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) return event;
    if (xcb_connection_has_error(connection_)) return nullptr;
    pollfd fd{.fd = xcb_get_file_descriptor(connection_), .events = POLLIN, .revents = 0};
    const int timeout = RemainingMilliseconds(deadline);
    if (timeout == 0 || ::poll(&fd, 1, timeout) <= 0) return xcb_poll_for_event(connection_);
  }
}

bool XWatch::IsDamage(const xcb_generic_event_t* event) const {
  // The top bit only marks events sent by another client, so it is masked off before comparing.
  return (event->response_type & 0x7f) == damage_event_ + XCB_DAMAGE_NOTIFY;
}

// A window without a readable pid property is accepted, since nothing speaks against it. Otherwise
// the owner must be pid itself or a member of the group pid leads, which covers a launcher script
// whose child process opens the window.
bool XWatch::BelongsTo(xcb_window_t window, pid_t pid) {
  auto property = Own(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, wm_pid_atom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
  if (!property || xcb_get_property_value_length(property.get()) < 4) return true;
  const auto owner = static_cast<pid_t>(*static_cast<std::uint32_t*>(xcb_get_property_value(property.get())));
  return owner == pid || ProcessGroupOf(owner) == pid;
}

std::optional<XWatch::Mapped> XWatch::WaitForMap(pid_t pid, Clock::time_point deadline) {
  while (xcb_generic_event_t* event = NextEvent(deadline)) {
    // Noted before BelongsTo makes its round trip to the server, so that the query does not count
    // in the measured time.
    const Clock::time_point seen = Clock::now();
    auto owned = Own(event);
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
    // Override-redirect windows, such as menus and tooltips, are not the main window being waited
    // for.
    if (map->event != root_ || map->override_redirect) continue;
    if (BelongsTo(map->window, pid)) return Mapped{map->window, seen};
  }
  return std::nullopt;
}

// Only one watch exists at a time; a new one replaces the old. At the non-empty level the server
// reports once when the damage region stops being empty, then stays silent until it is subtracted,
// as the wait loops do after each event. Call this before WaitForPaint or WaitForChange.
void XWatch::WatchDamage(xcb_window_t window) {
  if (damage_ != 0) xcb_damage_destroy(connection_, damage_);
  damage_ = xcb_generate_id(connection_);
  xcb_damage_create(connection_, damage_, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
  xcb_flush(connection_);
}

int XWatch::BytesPerPixel(int depth) const {
  const xcb_setup_t* setup = xcb_get_setup(connection_);
  for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats)) {
    // Depth and storage differ: depth 24 is commonly stored in 32 bits, giving 4. The minimum of 1
    // keeps formats under 8 bits from giving a step of 0, on which the pixel loop in WaitForPaint
    // would never advance.
    if (formats.data->depth == depth) return std::max(1, formats.data->bits_per_pixel / 8);
  }
  return 4;
}

std::optional<Rect> XWatch::ScreenBounds(xcb_window_t window) {
  auto geometry = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
  // Geometry gives a position relative to the parent, which may be a window manager's frame, so
  // the window's corner is translated to root coordinates instead.
  auto origin = Own(xcb_translate_coordinates_reply(
      connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
  if (!geometry || !origin) return std::nullopt;
  return Rect{origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

Rect XWatch::Bounds(xcb_window_t window) {
  const std::optional<Rect> screen = ScreenBounds(window);
  return screen ? Rect{0, 0, screen->width, screen->height} : Rect{};
}

// The area is in window coordinates, and so are the clipped edges. With a window at x = -10, an
// area from 0 to 100 is read from 10 to 100, so the result can be narrower than asked. It is empty
// when nothing is visible or a request fails. A successful read also sets last_depth_, which
// callers need to find the pixel size.
Pixels XWatch::Read(xcb_window_t window, Rect area) {
  const std::optional<Rect> on_screen = ScreenBounds(window);
  if (!on_screen) return {};
  // GetImage fails on any part outside the screen, so clip to it.
  const int left = std::max(area.x, -on_screen->x);
  const int top = std::max(area.y, -on_screen->y);
  const int right = std::min(area.x + area.width, screen_width_ - on_screen->x);
  const int bottom = std::min(area.y + area.height, screen_height_ - on_screen->y);
  if (right <= left || bottom <= top) return {};
  auto image = Own(xcb_get_image_reply(
      connection_,
      xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(left),
                    static_cast<std::int16_t>(top), static_cast<std::uint16_t>(right - left),
                    static_cast<std::uint16_t>(bottom - top), ~0u),
      nullptr));
  if (!image) return {};
  last_depth_ = image->depth;
  const std::uint8_t* data = xcb_get_image_data(image.get());
  return Pixels(data, data + xcb_get_image_data_length(image.get()));
}

std::optional<Clock::time_point> XWatch::WaitForPaint(xcb_window_t window, Clock::time_point deadline) {
  // True while each pixel equals the first, meaning only a plain background is there. An empty
  // read counts as uniform too, so a window that cannot be read yet keeps the wait going.
  auto uniform = [&] {
    const Pixels pixels = Read(window, Bounds(window));
    const std::size_t step = static_cast<std::size_t>(BytesPerPixel(last_depth_));
    for (std::size_t i = step; i + step <= pixels.size(); i += step) {
      if (std::memcmp(&pixels[i], &pixels[0], step) != 0) return false;
    }
    return true;
  };
  // The window may have drawn between its map and the damage watch: look once before waiting.
  if (!uniform()) return Clock::now();
  while (xcb_generic_event_t* event = NextEvent(deadline)) {
    const Clock::time_point seen = Clock::now();
    auto owned = Own(event);
    if (!IsDamage(event)) continue;
    // In the other order, a drawing between the read and the subtract would be cleared unseen, and
    // no further event would announce it.
    xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);  // re-arm before looking
    if (!uniform()) return seen;
  }
  return std::nullopt;
}

// Gives the width of the span from the first to the last changed column, not the number of changed
// ones: changes in columns 3 and 10 alone give 8. Buffers of different size count as changed over
// the full width. The stride comes from size over height, so padding at row ends is allowed for.
int XWatch::ChangedColumns(const Pixels& a, const Pixels& b, int width, int height) const {
  if (a.size() != b.size() || height <= 0) return width;
  const std::size_t stride = a.size() / static_cast<std::size_t>(height);
  const std::size_t step = static_cast<std::size_t>(BytesPerPixel(last_depth_));
  int first = width, last = -1;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const std::size_t at = static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(column) * step;
      if (at + step <= a.size() && std::memcmp(&a[at], &b[at], step) != 0) {
        first = std::min(first, column);
        last = std::max(last, column);
      }
    }
  }
  return last < first ? 0 : last - first + 1;
}

// The earlier pixels must come from Read on the same window and area. Changes spanning fewer than
// min_columns are passed over: with 2, a caret one column wide does not end the wait. The time
// returned is when the event was taken, before the pixels were fetched.
std::optional<Clock::time_point> XWatch::WaitForChange(xcb_window_t window, Rect area, const Pixels& before,
                                                       int min_columns, Clock::time_point deadline) {
  while (xcb_generic_event_t* event = NextEvent(deadline)) {
    const Clock::time_point seen = Clock::now();
    auto owned = Own(event);
    if (!IsDamage(event)) continue;
    xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);
    if (ChangedColumns(before, Read(window, area), area.width, area.height) >= min_columns) return seen;
  }
  return std::nullopt;
}

// Detail 0 makes the motion absolute, in root coordinates, so add the window's ScreenBounds origin
// to a place inside it. The flush sends the request now instead of leaving it in XCB's buffer.
void XWatch::MovePointer(int x, int y) {
  xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                      static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0);
  xcb_flush(connection_);
}

// Acts on button 1 wherever the pointer is, so call MovePointer first. A click takes two calls,
// true and then false.
void XWatch::Button(bool press) {
  xcb_test_fake_input(connection_, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root_,
                      0, 0, 0);
  xcb_flush(connection_);
}

}  // namespace xwatch
