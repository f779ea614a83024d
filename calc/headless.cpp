// SPDX-License-Identifier: MIT
#include "calc/headless.h"

namespace calc {

std::string ShownText(const Raised& raised) { return raised ? BoxText(*raised) : std::string(); }

HeadlessCalculator::HeadlessCalculator() { Reset(); }

void HeadlessCalculator::Reset() {
  calculator_.state = {};
  display_.trace = kInitialTrace;
  FormCreate(calculator_);
}

Raised HeadlessCalculator::Press(const Key& key) {
  try {
    // Qualified, because the member Press overloads hide the free function, which runs the key's
    // handler.
    calc::Press(calculator_, key);
  } catch (const CalcError& e) {
    // Copies just the CalcError part into the result; exceptions of other types pass through to
    // the caller.
    return e;
  }
  return std::nullopt;
}

Raised HeadlessCalculator::Press(std::string_view caption) {
  const Key* key = FindKey(caption);
  return key != nullptr ? Press(*key) : std::nullopt;
}

}  // namespace calc
