// SPDX-License-Identifier: MIT
// A display held as plain text, for driving the calculator without a window.
#pragma once

#include <string>
#include <string_view>

#include "calc/calculator.h"

namespace calc {

class TextDisplay final : public DisplayPort {
 public:
  std::string line;
  std::string trace{kInitialTrace};

  std::string readDisplayLine() const override { return line; }
  void writeDisplayLine(std::string_view text) override { line = text; }
  void writeTraceText(std::string_view text) override { trace = text; }
};

}  // namespace calc
