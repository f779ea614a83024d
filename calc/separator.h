// SPDX-License-Identifier: MIT
// The decimal separator: one code point, a full stop unless the user's settings give another.
// It is kept with its UTF-8 bytes, so that reading and writing numbers, at every key, need not
// encode it again.
//   DecimalSeparator(U',').text() -> ","      DecimalSeparator(U'\u066B').text() -> "\xD9\xAB"
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace calc {

class DecimalSeparator {
 public:
  // Implicit, so that a character stands wherever a separator is asked for.
  constexpr DecimalSeparator(char32_t code_point) : code_point_(code_point) {  // NOLINT
    if (code_point < 0x80) {
      Put(code_point);
    } else if (code_point < 0x800) {
      Put(0xC0 | (code_point >> 6));
      Put(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
      Put(0xE0 | (code_point >> 12));
      Put(0x80 | ((code_point >> 6) & 0x3F));
      Put(0x80 | (code_point & 0x3F));
    } else {
      Put(0xF0 | (code_point >> 18));
      Put(0x80 | ((code_point >> 12) & 0x3F));
      Put(0x80 | ((code_point >> 6) & 0x3F));
      Put(0x80 | (code_point & 0x3F));
    }
  }

  constexpr char32_t codePoint() const { return code_point_; }
  constexpr std::string_view text() const { return {bytes_.data(), size_}; }

  friend constexpr bool operator==(const DecimalSeparator& a, const DecimalSeparator& b) {
    return a.code_point_ == b.code_point_;
  }

 private:
  constexpr void Put(char32_t byte) { bytes_[size_++] = static_cast<char>(byte); }

  char32_t code_point_;
  std::array<char, 4> bytes_{};
  std::size_t size_ = 0;
};

inline constexpr DecimalSeparator kDefaultSeparator = U'.';

}  // namespace calc
