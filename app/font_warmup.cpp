// SPDX-License-Identifier: MIT
#include "app/font_warmup.h"

#include <dlfcn.h>

namespace deskcalc {

FontConfigWarmUp::FontConfigWarmUp() {
  // Looked up rather than linked: the program itself calls nothing else of fontconfig.
  using Init = int (*)();
  if (const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"))) thread_ = std::thread(init);
}

}  // namespace deskcalc
