// SPDX-License-Identifier: MIT
// key-places: prints where the window puts each key, one line a key: caption, left, top, width
// and height in client pixels, and the name a screen reader gives it (to the end of the line). The
// X test clicks keys by these lines, so that the places it clicks are the window's own.
#include <cstdio>

#include "window/form_design.h"

int main() {
  for (const deskcalc::design::KeyDesign& key : deskcalc::design::kKeys) {
    const deskcalc::design::Rect r = key.rect();
    std::printf("%.*s %d %d %d %d %.*s\n", static_cast<int>(key.key.caption.size()), key.key.caption.data(),
                r.left, r.top, r.width, r.height, static_cast<int>(key.accessibleName.size()),
                key.accessibleName.data());
  }
  return 0;
}
