// SPDX-License-Identifier: MIT
// The keypad: the 25 keys with the caption each shows, the tag it carries and the handler its
// click runs. The window builds its buttons from this table, and everything that drives the
// calculator without a window (the replay tool, tests, benchmarks, fuzzers) presses keys through
// it, so a key is defined here once.
//   Press(c, *FindKey("7"))  -> SpeedButton8Click(c, "7")
//   Press(c, *FindKey("/"))  -> btnplClick(c, kDivide)       the operator keys' tags are their codes
//   Press(c, *FindKey("MR")) -> btnmrClick(c)
#pragma once

#include <array>
#include <string_view>

#include "calc/calculator.h"

namespace calc {

struct Key;

// What a click does; the key is passed so that one handler can serve several keys.
using KeyHandler = void (*)(Calculator&, const Key&);

struct Key {
  std::string_view caption;
  int tag = 0;  // the operator code for the four operator keys, 0 for the others
  KeyHandler handler = nullptr;
};

namespace keypad_detail {
inline void Digit(Calculator& c, const Key& key) { SpeedButton8Click(c, key.caption); }
inline void Operator(Calculator& c, const Key& key) { btnplClick(c, key.tag); }
template <void (*Handler)(Calculator&)>
void Own(Calculator& c, const Key&) {
  Handler(c);
}
}  // namespace keypad_detail

// In the window's creation order.
inline constexpr std::array<Key, 25> kKeypad = [] {
  using namespace keypad_detail;
  return std::array<Key, 25>{{
      {"MR", 0, Own<btnmrClick>},
      {"MC", 0, Own<btnmcClick>},
      {"M+", 0, Own<btnmplClick>},
      {"M-", 0, Own<btnmmiClick>},
      {"7", 0, Digit},
      {"4", 0, Digit},
      {"1", 0, Digit},
      {"0", 0, Digit},
      {"8", 0, Digit},
      {"5", 0, Digit},
      {"2", 0, Digit},
      {"-/+", 0, Own<btnplmiClick>},
      {"9", 0, Digit},
      {"6", 0, Digit},
      {"3", 0, Digit},
      {".", 0, Own<btnpointClick>},
      {"/", kDivide, Operator},
      {"*", kMultiply, Operator},
      {"-", kSubtract, Operator},
      {"+", kAdd, Operator},
      {"Backspace", 0, Own<btnbsClick>},
      {"C", 0, Own<btncreClick>},
      {"Sqrt", 0, Own<btnsqrtClick>},
      {"1/X", 0, Own<btn1dClick>},
      {"=", 0, Own<btneqlClick>},
  }};
}();

// The key with that caption, or nullptr.
const Key* FindKey(std::string_view caption);

inline void Press(Calculator& c, const Key& key) { key.handler(c, key); }

}  // namespace calc
