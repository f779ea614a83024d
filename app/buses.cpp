// SPDX-License-Identifier: MIT
#include "app/buses.h"

#include <sys/stat.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/bus_connection.h"
#include "app/startup.h"

namespace deskcalc {

namespace {

constexpr char kSessionVariable[] = "DBUS_SESSION_BUS_ADDRESS";
constexpr char kAccessibilityVariable[] = "AT_SPI_BUS_ADDRESS";
// The accessibility bus's launcher, on the session bus.
constexpr char kLauncherService[] = "org.a11y.Bus";
constexpr char kLauncherPath[] = "/org/a11y/bus";
// The property of the X root window in which the launcher names its bus too, for programs that
// reach no session bus of the user's (those run as root).
constexpr char kRootWindowProperty[] = "AT_SPI_BUS";
constexpr std::uint32_t kRootWindowPropertyWords = 128;  // as much as the bridge reads of it
constexpr char kAccessibilityOff[] = "accessibility is off";

std::optional<std::string> NonEmptyVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return value;
}

// A value in a D-Bus address: every byte outside the plain set is written %xx.
std::string EscapedAddressValue(std::string_view value) {
  constexpr std::string_view kPlain = "-_/.\\*";
  constexpr char kHex[] = "0123456789abcdef";
  std::string escaped;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (alphanumeric || kPlain.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      escaped += {'%', kHex[byte >> 4], kHex[byte & 0xf]};
    }
  }
  return escaped;
}

// Where no address is set, the user's bus is the socket "bus" in the runtime directory, if there
// is one there.
std::optional<std::string> SessionBusAddress() {
  if (std::optional<std::string> address = NonEmptyVariable(kSessionVariable)) return address;
  const std::optional<std::string> runtime = NonEmptyVariable("XDG_RUNTIME_DIR");
  if (!runtime) return std::nullopt;
  const std::string socket = *runtime + "/bus";
  struct stat status {};
  if (stat(socket.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) return std::nullopt;
  return "unix:path=" + EscapedAddressValue(socket);
}

BusClock::time_point DeadlineFromNow() { return BusClock::now() + kBusAnswerTime; }

BusAnswer Ask(const std::string& address) { return BusConnection(address, DeadlineFromNow()).answer(); }

// xcb's replies are the caller's to free.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, FreeReply>;

// The root window of DISPLAY's screen, the one the launcher sets its property on.
std::optional<xcb_window_t> RootWindowOfDisplay(xcb_connection_t* connection) {
  char* host = nullptr;
  int display = 0;
  int screenNumber = 0;
  if (xcb_parse_display(nullptr, &host, &display, &screenNumber) == 0) screenNumber = 0;
  std::free(host);
  xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (; screen.rem > 0 && screenNumber > 0; --screenNumber) xcb_screen_next(&screen);
  if (screen.rem == 0) return std::nullopt;
  return screen.data->root;
}

// A window's property of type STRING, where it is set and not empty.
std::optional<std::string> StringProperty(xcb_connection_t* connection, xcb_window_t window,
                                          const char* name) {
  const std::uint16_t length = static_cast<std::uint16_t>(std::string_view(name).size());
  // Only if the name exists: a property that nobody has named cannot be set.
  const XcbReply<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, length, name), nullptr));
  if (!atom || atom->atom == XCB_ATOM_NONE) return std::nullopt;
  const XcbReply<xcb_get_property_reply_t> property(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_STRING, 0, kRootWindowPropertyWords),
      nullptr));
  if (!property || xcb_get_property_value_length(property.get()) <= 0) return std::nullopt;
  return std::string(static_cast<const char*>(xcb_get_property_value(property.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(property.get())));
}

// The address in the root window's AT_SPI_BUS property, read through the toolkit's own X
// connection; nothing where the toolkit runs on another platform.
std::optional<std::string> RootWindowAccessibilityBus() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || !QGuiApplication::platformName().startsWith(QLatin1String("xcb")))
    return std::nullopt;
  const std::optional<xcb_window_t> root = RootWindowOfDisplay(x11->connection());
  if (!root) return std::nullopt;
  return StringProperty(x11->connection(), *root, kRootWindowProperty);
}

// A bus that was asked, with what takes it away from this process.
struct AskedBus {
  std::string bus;          // which bus and its address, for the line
  const char* variable;     // set to kNoBusAddress to take it away
  const char* consequence;  // what the program goes on without, for the line
  BusAnswer answer;
};

void LeaveOutIfSilent(const AskedBus& asked) {
  if (asked.answer != BusAnswer::kSilent) return;
  qputenv(asked.variable, QByteArray(kNoBusAddress));
  std::fprintf(stderr, "%s: %s did not answer within %lld ms: %s\n", kProgramName, asked.bus.c_str(),
               static_cast<long long>(kBusAnswerTime.count()), asked.consequence);
}

}  // namespace

struct BusCheck::Survey {
  std::optional<std::string> namedBus = NonEmptyVariable(kAccessibilityVariable);
  std::optional<std::string> sessionBus = SessionBusAddress();
  // The session bus's connection, open for the question to the launcher where it answered.
  std::unique_ptr<BusConnection> session;
  std::optional<std::string> launchedBus;  // the address that the launcher gave
  std::vector<AskedBus> accessibilityBuses;

  // The bridge reads the root window only once it has reached the session bus (or may have).
  bool sessionBusMayAnswer = true;

  void askSessionBus() {
    if (!sessionBus) return;  // a start without one: the toolkit's library fails at once
    session = std::make_unique<BusConnection>(*sessionBus, DeadlineFromNow());
    const BusAnswer answer = session->answer();
    sessionBusMayAnswer = answer == BusAnswer::kAnswered;
    // Kept open only for the question to the launcher, which the bridge asks where no bus is named.
    if (!sessionBusMayAnswer || namedBus) session.reset();
    // Where the accessibility bus is named, the bridge does not need the session bus.
    LeaveOutIfSilent({"the session bus (" + *sessionBus + ")", kSessionVariable,
                      namedBus ? "going on without it" : "going on without it; accessibility is off",
                      answer});
  }

  void askAccessibilityBuses() {
    if (namedBus) {
      accessibilityBuses.push_back({"the accessibility bus (" + *namedBus + ", named by AT_SPI_BUS_ADDRESS)",
                                    kAccessibilityVariable, kAccessibilityOff, Ask(*namedBus)});
      return;  // the bridge asks nothing else
    }
    if (!session) return;
    // A launcher that does not answer would hold the bridge in its questions on the session bus.
    const BusConnection::StringReply reply =
        session->callForString(kLauncherService, kLauncherPath, kLauncherService, "GetAddress");
    session.reset();
    accessibilityBuses.push_back({"the accessibility bus launcher (org.a11y.Bus on " + *sessionBus + ")",
                                  kAccessibilityVariable, kAccessibilityOff, reply.answer});
    if (reply.answer != BusAnswer::kAnswered || reply.value.empty()) return;
    launchedBus = reply.value;
    accessibilityBuses.push_back({"the accessibility bus (" + reply.value + ", named by org.a11y.Bus)",
                                  kAccessibilityVariable, kAccessibilityOff, Ask(reply.value)});
  }

  void askRootWindow() {
    if (namedBus || !sessionBusMayAnswer) return;
    const std::optional<std::string> address = RootWindowAccessibilityBus();
    if (!address || address == launchedBus) return;  // none, or asked already
    accessibilityBuses.push_back(
        {"the accessibility bus (" + *address + ", named by the X root window's AT_SPI_BUS)",
         kAccessibilityVariable, kAccessibilityOff, Ask(*address)});
  }
};

BusCheck::BusCheck() : survey_(std::make_unique<Survey>()) {
  qputenv("NO_AT_BRIDGE", QByteArrayLiteral("1"));
  // Before the application object: the toolkit may connect to the session bus while it starts.
  survey_->askSessionBus();
  thread_ = std::thread([survey = survey_.get()] { survey->askAccessibilityBuses(); });
}

BusCheck::~BusCheck() {
  if (thread_.joinable()) thread_.join();
}

void BusCheck::finish() {
  if (thread_.joinable()) thread_.join();
  survey_->askRootWindow();
  for (const AskedBus& asked : survey_->accessibilityBuses) LeaveOutIfSilent(asked);
}

}  // namespace deskcalc
