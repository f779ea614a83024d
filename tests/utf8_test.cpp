// SPDX-License-Identifier: MIT
#include "calc/utf8.h"

#include <gtest/gtest.h>

namespace calc::utf8 {
namespace {

TEST(Utf8, CountsCodePointsAndLoneBytesAsCharacters) {
  EXPECT_EQ(CharCount(""), 0u);
  EXPECT_EQ(CharCount("12.5"), 4u);
  EXPECT_EQ(CharCount("\xC3\xA9t\xC3\xA9"), 3u);  // été
  EXPECT_EQ(CharCount("\xF0\x9F\x98\x80"), 1u);   // one emoji
  EXPECT_EQ(CharCount("\xC3"), 1u);               // a lead byte with nothing after it
  EXPECT_EQ(CharCount("\xE2\x82"), 2u);           // a cut-off sequence is bytes of its own
  EXPECT_EQ(CharCount("\xC0\xAF"), 2u);           // overlong
  EXPECT_EQ(CharCount("\xED\xA0\x80"), 3u);       // a surrogate
}

TEST(Utf8, RemovesTheLastWholeCharacter) {
  EXPECT_EQ(WithoutLastChar(""), "");
  EXPECT_EQ(WithoutLastChar("12"), "1");
  EXPECT_EQ(WithoutLastChar("5\xC3\xA9"), "5");
  EXPECT_EQ(WithoutLastChar("5\xF0\x9F\x98\x80"), "5");
  EXPECT_EQ(WithoutLastChar("5\xE2\x82"), "5\xE2");  // an invalid byte goes one at a time
  EXPECT_EQ(WithoutLastChar("\x80\x80"), "\x80");
}

TEST(Utf8, ValidatesAndDecodesSingleCharacters) {
  EXPECT_TRUE(IsValid("a\xC3\xA9\xF0\x9F\x98\x80"));
  EXPECT_FALSE(IsValid("\xFF"));
  EXPECT_FALSE(IsValid("\xF4\x90\x80\x80"));  // past U+10FFFF
  EXPECT_EQ(SingleCodePoint(","), U',');
  EXPECT_EQ(SingleCodePoint("\xD9\xAB"), U'\u066B');
  EXPECT_EQ(SingleCodePoint("\xF0\x9F\x98\x80"), U'\U0001F600');
  EXPECT_EQ(SingleCodePoint(""), std::nullopt);
  EXPECT_EQ(SingleCodePoint(".,"), std::nullopt);
  EXPECT_EQ(SingleCodePoint("\xD9"), std::nullopt);
  for (const char32_t cp : {U'.', U'\u00E9', U'\u066B', U'\U0001F600'})
    EXPECT_EQ(SingleCodePoint(EncodedChar(cp).text()), cp);
}

}  // namespace
}  // namespace calc::utf8
