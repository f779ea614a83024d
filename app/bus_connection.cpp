// SPDX-License-Identifier: MIT
#include "app/bus_connection.h"

#include <systemd/sd-bus.h>

#include <cerrno>
#include <cstdint>
#include <memory>

namespace deskcalc {

namespace {

// What is left of the time until the deadline, in what sd-bus counts: 0 once it has come.
std::uint64_t MicrosecondsUntil(BusClock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - BusClock::now()).count();
  return left > 0 ? static_cast<std::uint64_t>(left) : 0;
}

struct MessageUnref {
  void operator()(sd_bus_message* message) const { sd_bus_message_unref(message); }
};
using Message = std::unique_ptr<sd_bus_message, MessageUnref>;

struct ErrorFree {
  void operator()(sd_bus_error* error) const { sd_bus_error_free(error); }
};

}  // namespace

BusConnection::BusConnection(const std::string& address, BusClock::time_point deadline)
    : deadline_(deadline) {
  // A bus client says Hello by itself once authenticated, and is ready only when that is answered.
  if (sd_bus_new(&bus_) < 0 || sd_bus_set_address(bus_, address.c_str()) < 0 ||
      sd_bus_set_bus_client(bus_, 1) < 0 || sd_bus_start(bus_) < 0) {
    return;
  }
  answer_ = waitUntilReady();
}

BusConnection::~BusConnection() {
  // Closed without flushing: whatever is still unsent to a bus that does not read is dropped.
  sd_bus_close_unref(bus_);
}

BusAnswer BusConnection::waitUntilReady() {
  while (sd_bus_is_ready(bus_) <= 0) {
    const int worked = sd_bus_process(bus_, nullptr);
    if (worked < 0) return BusAnswer::kRefused;
    if (worked > 0) continue;  // more may be ready at once
    const std::uint64_t left = MicrosecondsUntil(deadline_);
    if (left == 0) return BusAnswer::kSilent;
    if (sd_bus_wait(bus_, left) < 0) return BusAnswer::kRefused;
  }
  return BusAnswer::kAnswered;
}

BusConnection::StringReply BusConnection::callForString(const char* service, const char* path,
                                                        const char* interface, const char* method) {
  if (answer_ != BusAnswer::kAnswered) return {answer_, {}};
  sd_bus_message* made = nullptr;
  if (sd_bus_message_new_method_call(bus_, &made, service, path, interface, method) < 0) {
    return {BusAnswer::kRefused, {}};
  }
  const Message call(made);
  if (sd_bus_message_set_auto_start(call.get(), 0) < 0) return {BusAnswer::kRefused, {}};
  const std::uint64_t left = MicrosecondsUntil(deadline_);
  if (left == 0) return {BusAnswer::kSilent, {}};  // sd-bus would take 0 for its own default of 25 s
  sd_bus_error error = SD_BUS_ERROR_NULL;
  const std::unique_ptr<sd_bus_error, ErrorFree> errorOwner(&error);
  sd_bus_message* received = nullptr;
  const int called = sd_bus_call(bus_, call.get(), left, &error, &received);
  const Message reply(received);
  if (called == -ETIMEDOUT) return {BusAnswer::kSilent, {}};
  const char* value = nullptr;
  if (called < 0 || sd_bus_message_read(reply.get(), "s", &value) < 0) return {BusAnswer::kRefused, {}};
  return {BusAnswer::kAnswered, value};
}

}  // namespace deskcalc
