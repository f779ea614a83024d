// SPDX-License-Identifier: MIT
// One connection of the program's own to a D-Bus bus, on which nothing waits past a deadline.
//
// The toolkit's own D-Bus connections wait for a bus's authentication without a time limit, and 25 s
// for its answer to Hello and to each synchronous call; this one is made with sd-bus, driven step
// by step (sd_bus_process and sd_bus_wait) until the bus is ready or the deadline has come, and
// closed at its end. No toolkit code is involved, so it may be used on any thread, one at a time.
#pragma once

#include <chrono>
#include <string>

struct sd_bus;

namespace deskcalc {

using BusClock = std::chrono::steady_clock;

// What a bus did when asked, within the deadline.
enum class BusAnswer {
  kAnswered,  // it took the connection, authenticated it and answered Hello (and the call put)
  kRefused,   // it failed at once: no such socket, a refused or closed connection, an error reply,
              // an address of a kind that sd-bus does not take; a library that waits forever for an
              // answer gets the same failure as soon
  kSilent,    // the deadline came first
};

class BusConnection {
 public:
  // Connects, authenticates and says Hello, waiting at most until the deadline, which also bounds
  // every call on the connection. address is a D-Bus address ("unix:path=/run/user/1000/bus").
  BusConnection(const std::string& address, BusClock::time_point deadline);
  ~BusConnection();
  BusConnection(const BusConnection&) = delete;
  BusConnection& operator=(const BusConnection&) = delete;

  BusAnswer answer() const { return answer_; }

  // Calls a method that takes no argument and answers one string, without starting the service
  // where nobody owns its name (the bus then answers an error at once). A connection that did
  // not answer gives its own answer back.
  struct StringReply {
    BusAnswer answer;
    std::string value;  // where answered
  };
  StringReply callForString(const char* service, const char* path, const char* interface, const char* method);

 private:
  BusAnswer waitUntilReady();

  sd_bus* bus_ = nullptr;
  BusClock::time_point deadline_;
  BusAnswer answer_ = BusAnswer::kRefused;
};

}  // namespace deskcalc
