// SPDX-License-Identifier: MIT
// key-places: prints where the window puts its display box and each key, one line each: caption,
// left, top, width and height in client pixels, and the name a screen reader gives it (to the end
// of the line). The display box, which has no caption, comes first under the caption "display",
// which no key has. The X tests click by these lines, so that the places they click are the
// window's own.
#include <cstdio>
#include <string_view>

#include "window/form_design.h"

namespace {

void PrintPlace(std::string_view caption, const deskcalc::design::Rect& r, std::string_view name) {
  std::printf("%.*s %d %d %d %d %.*s\n", static_cast<int>(caption.size()), caption.data(), r.left, r.top,
              r.width, r.height, static_cast<int>(name.size()), name.data());
}

}  // namespace

int main() {
  PrintPlace("display", deskcalc::design::kMemo1, deskcalc::design::kMemo1AccessibleName);
  for (const deskcalc::design::KeyDesign& key : deskcalc::design::kKeys) {
    PrintPlace(key.key.caption, key.rect(), key.accessibleName);
  }
  return 0;
}
