// SPDX-License-Identifier: MIT
// The desktop's D-Bus buses, asked before the toolkit first connects to them, so that a bus that
// takes connections and never answers can neither keep the window from appearing nor freeze it.
//
// The toolkit connects on the main thread and waits for each bus's handshake with no time limit:
// to the session bus while the application object is made (for its desktop services, from Qt 6.8
// on), and for its accessibility bridge when the first key is built; to the accessibility bus then,
// or once a screen reader asks for it at any time after the window is shown. The bridge looks for
// the buses in this order:
//   AT_SPI_BUS_ADDRESS                    the accessibility bus, named outright; nothing more is asked
//   the session bus                       DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus
//   org.a11y.Bus on the session bus       the accessibility bus's launcher: GetAddress names the bus
//   AT_SPI_BUS on the X root window       on X11, once the session bus has answered
// Each of them is asked first by a connection of the program's own (app/bus_connection.h) that
// waits at most kBusAnswerTime. One still silent then is taken away from this process alone: its
// variable is set to kNoBusAddress, which the toolkit's D-Bus library refuses at once, and one line
// on stderr names the bus, its address and what is off:
//   deskcalc: the session bus (unix:path=/run/user/1000/bus) did not answer within 500 ms: going on
//   without it; accessibility is off
// A bus that answers, or that fails at once (no socket, a refused connection), is left as it is.
#pragma once

#include <chrono>
#include <memory>
#include <thread>

namespace deskcalc {

// How long a bus may take to take a connection, authenticate it and answer Hello and one call. A
// local bus does all of that in well under a millisecond; a silent one still costs a start of
// about half a second.
inline constexpr std::chrono::milliseconds kBusAnswerTime{500};

// An address of no D-Bus transport: every D-Bus library refuses it at once and goes on without
// the bus.
inline constexpr char kNoBusAddress[] = "disabled:";

// The buses asked around the toolkit's start. Make it before the application object and before
// any other thread: the constructor asks the session bus (and leaves it out if it is silent), then
// asks the accessibility buses that the environment names on a thread of its own. finish() waits
// for that thread, asks the bus that the X root window names where the toolkit runs on X11, and
// leaves out every accessibility bus that did not answer: call it once the application object
// exists and before the first widget is built.
//
// It also keeps GTK's accessibility bridge out of the process (NO_AT_BRIDGE=1): the toolkit's GTK
// platform theme would start it while the application object is made, connected to the
// accessibility bus without a time limit, for GTK windows that this program never shows.
class BusCheck {
 public:
  BusCheck();
  ~BusCheck();
  BusCheck(const BusCheck&) = delete;
  BusCheck& operator=(const BusCheck&) = delete;

  void finish();

 private:
  struct Survey;
  std::unique_ptr<Survey> survey_;
  std::thread thread_;
};

}  // namespace deskcalc
