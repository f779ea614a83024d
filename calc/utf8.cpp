// SPDX-License-Identifier: MIT
#include "calc/utf8.h"

namespace calc::utf8 {
namespace {

// Splits UTF-8 text into characters by one rule, CharLength, which the other functions apply from
// the front. It returns at least 1, so their loops move on even over broken bytes. A length of 1
// means either ASCII or a byte that begins no valid sequence, and IsValid tells the two apart by
// the high bit.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::size_t CharLength(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char lead = byte(0);
  std::size_t length;
  unsigned char second_min = 0x80, second_max = 0xBF;  // excludes overlongs and surrogates
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After E0 a second byte below A0 would spell a value that fits in two bytes; after ED one
    // above 9F would spell a surrogate.
    if (lead == 0xE0) second_min = 0xA0;
    if (lead == 0xED) second_max = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) second_min = 0x90;
    if (lead == 0xF4) second_max = 0x8F;
  } else {
    return 1;
  }
  // Must come before byte(1) is read: a text cut after its lead byte has no such byte.
  if (pos + length > text.size()) return 1;
  if (byte(1) < second_min || byte(1) > second_max) return 1;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(byte(i))) return 1;
  }
  return length;
}

std::size_t CharCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) ++count;
  return count;
}

std::string_view WithoutLastChar(std::string_view text) {
  std::size_t last = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) last = pos;
  return text.substr(0, last);
}

bool IsValid(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = CharLength(text, pos);
    if (length == 1 && static_cast<unsigned char>(text[pos]) >= 0x80) return false;
    pos += length;
  }
  return true;
}

std::optional<char32_t> SingleCodePoint(std::string_view text) {
  if (text.empty() || !IsValid(text) || CharLength(text, 0) != text.size()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (text.size() == 1) return lead;
  // For D9 AB the mask is 7F >> 2 = 1F, leaving 19; shifted by six and joined with 2B it gives
  // U+066B.
  char32_t code_point = lead & (0x7F >> text.size());  // the lead byte's payload bits
  for (const char ch : text.substr(1))
    code_point = (code_point << 6) | (static_cast<unsigned char>(ch) & 0x3F);
  return code_point;
}

}  // namespace calc::utf8
