// SPDX-License-Identifier: MIT
// Display texts are UTF-8, and "characters" are code points: the digit key's length limit counts
// them and Backspace removes a whole one, so a letter typed into the box is never cut in half.
// A byte that does not begin a valid sequence counts as one character of its own.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace calc::utf8 {

// Length in bytes of the character starting at text[pos] (1 for an invalid byte).
std::size_t CharLength(std::string_view text, std::size_t pos);

std::size_t CharCount(std::string_view text);

// The text without its last character; an empty text stays empty.
std::string_view WithoutLastChar(std::string_view text);

// True when the whole text is well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool IsValid(std::string_view text);

// The code point of a text that is exactly one valid character; nothing otherwise.
std::optional<char32_t> SingleCodePoint(std::string_view text);

// The bytes of one code point (up to U+10FFFF), held by value: one to four.
//   EncodedChar(U',').text() -> ","      EncodedChar(U'\u066B').text() -> "\xD9\xAB"
class EncodedChar {
 public:
  constexpr explicit EncodedChar(char32_t code_point) {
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

  constexpr std::string_view text() const { return {bytes_.data(), size_}; }

 private:
  constexpr void Put(char32_t byte) { bytes_[size_++] = static_cast<char>(byte); }

  std::array<char, 4> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace calc::utf8
