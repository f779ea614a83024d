// SPDX-License-Identifier: MIT
#include "calc/errors.h"

#include "calc/utf8.h"

namespace calc {
namespace {

// Builds the error messages and the forms an error box shows. The conversion message is split at
// compile time around its placeholder; ConvertMessage joins the halves around a text, and
// EConvertError stores the whole. BoxText joins them again around a shortened quote, so the error
// itself keeps the full text.
constexpr std::size_t kQuoteAt = kConvertMessage.find(kQuotePlaceholder);
static_assert(kQuoteAt != std::string_view::npos, "the conversion message quotes its text");
constexpr std::string_view kConvertOpen = kConvertMessage.substr(0, kQuoteAt);
constexpr std::string_view kConvertClose = kConvertMessage.substr(kQuoteAt + kQuotePlaceholder.size());

constexpr std::size_t kHeadChars = kMaxQuotedChars / 2;
constexpr std::size_t kTailChars = kMaxQuotedChars - kHeadChars - 1;  // one character is the "…"
constexpr std::string_view kEllipsis = "\u2026";

// Bytes taken by the first `count` characters of the text.
std::size_t BytesOfFirstChars(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  // A count beyond the end of the text stops there, so an empty text gives 0.
  for (; count > 0 && pos < text.size(); --count) pos += utf8::CharLength(text, pos);
  return pos;
}

}  // namespace

// Built in one piece: the quoted text may be a display line of many megabytes.
std::string ConvertMessage(std::string_view text) {
  std::string message;
  message.reserve(kConvertOpen.size() + text.size() + kConvertClose.size());
  message.append(kConvertOpen).append(text).append(kConvertClose);
  return message;
}

// The quote starts right after the opening part, the single "'": for "abc" the base gets start 1
// and length 3, which quotedText() slices from the message.
EConvertError::EConvertError(std::string_view text)
    : CalcError(ErrorKind::kConvert, ConvertMessage(text), kConvertOpen.size(), text.size()) {}

EOverflow::EOverflow() : CalcError(ErrorKind::kOverflow, std::string(kOverflowMessage)) {}

EZeroDivide::EZeroDivide() : CalcError(ErrorKind::kZeroDivide, std::string(kZeroDivideMessage)) {}

std::string ShownMessage(std::string_view message, std::string_view fullStop) {
  std::string shown(message);
  // Where char is signed, a UTF-8 byte above 0x7f would be negative and compare below "."; the
  // cast prevents that.
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += fullStop;
  return shown;
}

std::string FittedQuote(std::string_view quoted) {
  const std::size_t chars = utf8::CharCount(quoted);
  if (chars <= kMaxQuotedChars) return std::string(quoted);
  const std::size_t headEnd = BytesOfFirstChars(quoted, kHeadChars);
  // Of 101 characters the first 52 are skipped, leaving 49 for the tail.
  const std::size_t tailStart = BytesOfFirstChars(quoted, chars - kTailChars);
  std::string fitted(quoted.substr(0, headEnd));
  fitted.append(kEllipsis).append(quoted.substr(tailStart));
  return fitted;
}

std::string BoxText(const CalcError& error) {
  if (error.kind() != ErrorKind::kConvert) return ShownMessage(error.message());
  return ShownMessage(ConvertMessage(FittedQuote(error.quotedText())));
}

}  // namespace calc
