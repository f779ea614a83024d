// SPDX-License-Identifier: MIT
#include "tools/replay_script.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "calc/keypad.h"
#include "calc/utf8.h"

namespace replay {
namespace {

constexpr std::string_view kTypePrefix = ">";
constexpr std::string_view kSeparatorPrefix = "sep ";
constexpr std::string_view kReset = "reset";

std::vector<std::string_view> SplitOnBlanks(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while ((pos = line.find_first_not_of(' ', pos)) != std::string_view::npos) {
    // The last word has no blank after it, so find returns npos and the minimum brings it back to
    // the line's length: in "7 / 2 =" the "=" runs from 6 to 7.
    const std::size_t end = std::min(line.find(' ', pos), line.size());
    words.push_back(line.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

}  // namespace

std::string RunLine(calc::HeadlessCalculator& headless, std::string_view line,
                    const StepObserver& after_each) {
  if (!calc::utf8::IsValid(line)) return "not valid UTF-8";
  if (line.empty()) return {};
  // The typed form is tested before the others, so ">reset" puts the text "reset" on the display
  // instead of resetting, and ">" alone types an empty line.
  if (line.starts_with(kTypePrefix)) {
    headless.Type(line.substr(kTypePrefix.size()));
    if (after_each) after_each(kTypePrefix, std::nullopt);
  } else if (line.starts_with(kSeparatorPrefix)) {
    const std::optional<char32_t> separator =
        calc::utf8::SingleCodePoint(line.substr(kSeparatorPrefix.size()));
    if (!separator) return "a separator is one character: " + std::string(line);
    headless.calculator().separator = *separator;
  } else if (line == kReset) {
    headless.Reset();
  } else {
    // Captions are all looked up before the first press. Pressing during the lookup would leave
    // the 7 of "7 sin" entered although the line is refused. A line of blanks alone yields no keys
    // and succeeds.
    std::vector<const calc::Key*> keys;
    for (const std::string_view caption : SplitOnBlanks(line)) {
      const calc::Key* key = calc::FindKey(caption);
      if (key == nullptr) return "unknown key \"" + std::string(caption) + "\"";
      keys.push_back(key);
    }
    for (const calc::Key* key : keys) {
      const calc::Raised raised = headless.Press(*key);
      if (after_each) after_each(key->caption, raised);
    }
  }
  return {};
}

}  // namespace replay
