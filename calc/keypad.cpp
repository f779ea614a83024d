// SPDX-License-Identifier: MIT
#include "calc/keypad.h"

#include <algorithm>

namespace calc {

const Key* FindKey(std::string_view caption) {
  const auto* key =
      std::find_if(kKeypad.begin(), kKeypad.end(), [&](const Key& k) { return k.caption == caption; });
  // A result points into the static table kKeypad, so it stays valid and needs no freeing.
  return key == kKeypad.end() ? nullptr : key;
}

}  // namespace calc
