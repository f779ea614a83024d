// SPDX-License-Identifier: MIT
#include "calc/keypad.h"

#include <algorithm>

namespace calc {

const Key* FindKey(std::string_view caption) {
  const auto* key =
      std::find_if(kKeypad.begin(), kKeypad.end(), [&](const Key& k) { return k.caption == caption; });
  return key == kKeypad.end() ? nullptr : key;
}

std::uint8_t OperatorCodeOf(std::string_view caption) {
  const Key* key = FindKey(caption);
  if (key == nullptr || key->handler != keypad_detail::Operator) return kNoOperator;
  return static_cast<std::uint8_t>(key->tag);
}

void PressKey(Calculator& c, std::string_view caption) {
  if (const Key* key = FindKey(caption)) Press(c, *key);
}

}  // namespace calc
