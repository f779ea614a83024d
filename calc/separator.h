// SPDX-License-Identifier: MIT
// The decimal separator: one code point, a full stop unless the user's settings give another.
// It is kept with its UTF-8 bytes, so that reading and writing numbers, at every key, need not
// encode it again.
//   DecimalSeparator(U',').text() -> ","      DecimalSeparator(U'\u066B').text() -> "\xD9\xAB"
#pragma once

#include <string_view>

#include "calc/utf8.h"

namespace calc {

class DecimalSeparator {
 public:
  // Implicit, so that a character stands wherever a separator is asked for.
  constexpr DecimalSeparator(char32_t code_point) : code_point_(code_point), bytes_(code_point) {}  // NOLINT

  constexpr char32_t codePoint() const { return code_point_; }
  constexpr std::string_view text() const { return bytes_.text(); }

 private:
  char32_t code_point_;
  utf8::EncodedChar bytes_;
};

inline constexpr DecimalSeparator kDefaultSeparator = U'.';

}  // namespace calc
