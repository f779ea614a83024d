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
  return key != nullptr && key->handler == keypad_detail::Operator ? static_cast<std::uint8_t>(key->tag)
                                                                    : kNoOperator;
}

void PressKey(Calculator& c, std::string_view caption) { Press(c, *FindKey(caption)); }

}  // namespace calc
