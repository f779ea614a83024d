// SPDX-License-Identifier: MIT
// Display texts are UTF-8, and "characters" are code points: the digit key's length limit counts
// them and Backspace removes a whole one, so a letter typed into the box is never cut in half.
// A byte that does not begin a valid sequence counts as one character of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calc::utf8 {

// Length in bytes of the character starting at text[pos] (1 for an invalid byte).
std::size_t CharLength(std::string_view text, std::size_t pos);

std::size_t CharCount(std::string_view text);

// The text without its last character; an empty text stays empty.
std::string_view WithoutLastChar(std::string_view text);

// True when the whole text is well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool IsValid(std::string_view text);

std::string Encode(char32_t code_point);

// The code point of a text that is exactly one valid character; nothing otherwise.
std::optional<char32_t> SingleCodePoint(std::string_view text);

}  // namespace calc::utf8
