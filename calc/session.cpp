// SPDX-License-Identifier: MIT
#include "calc/session.h"

#include <algorithm>
#include <vector>

#include "calc/utf8.h"

namespace calc {
namespace {

// Runs script lines against one calculator and its text display. RunLine picks a line's form by
// how it starts, then types, changes the separator, resets or presses keys, while Press turns a
// thrown CalcError into a returned value so that a script can go on past it. State and display
// carry over from one line to the next until a reset.
constexpr std::string_view kTypePrefix = ">";
constexpr std::string_view kSeparatorPrefix = "sep ";
constexpr std::string_view kReset = "reset";

std::vector<std::string_view> SplitOnBlanks(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while ((pos = line.find_first_not_of(' ', pos)) != std::string_view::npos) {
    // The last word may have no blank after it: find then gives npos, which min turns into the
    // line's end.
    const std::size_t end = std::min(line.find(' ', pos), line.size());
    words.push_back(line.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

}  // namespace

std::string ShownText(const Raised& raised) {
  return raised ? ShownMessage(raised->message()) : std::string();
}

Session::Session() { Reset(); }

void Session::Reset() {
  calculator_.state = {};
  display_.trace = kInitialTrace;
  FormCreate(calculator_);
}

Raised Session::Press(const Key& key) {
  try {
    // Qualified because a bare Press would name the members, which hide the free function.
    calc::Press(calculator_, key);
  } catch (const CalcError& e) {
    return e;
  }
  return std::nullopt;
}

Raised Session::Press(std::string_view caption) {
  const Key* key = FindKey(caption);
  return key != nullptr ? Press(*key) : std::nullopt;
}

std::string Session::RunLine(std::string_view line, const StepObserver& after_each) {
  if (!utf8::IsValid(line)) return "not valid UTF-8";
  if (line.empty()) return {};
  if (line.starts_with(kTypePrefix)) {
    Type(line.substr(kTypePrefix.size()));
    if (after_each) after_each(kTypePrefix, std::nullopt);
  } else if (line.starts_with(kSeparatorPrefix)) {
    const std::optional<char32_t> separator = utf8::SingleCodePoint(line.substr(kSeparatorPrefix.size()));
    if (!separator) return "a separator is one character: " + std::string(line);
    calculator_.separator = *separator;
  } else if (line == kReset) {
    Reset();
  } else {
    // Captions are looked up in full before the first press, so one unknown caption at the end
    // leaves the keys before it unpressed. A line of blanks gives no keys and counts as run.
    std::vector<const Key*> keys;
    for (const std::string_view caption : SplitOnBlanks(line)) {
      const Key* key = FindKey(caption);
      if (key == nullptr) return "unknown key \"" + std::string(caption) + "\"";
      keys.push_back(key);
    }
    for (const Key* key : keys) {
      const Raised raised = Press(*key);
      if (after_each) after_each(key->caption, raised);
    }
  }
  return {};
}

}  // namespace calc
