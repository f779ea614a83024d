// SPDX-License-Identifier: MIT
// The three errors a key can raise. Each carries its kind, the display text it quotes, and its
// message in English; keys raise them and stop, and only the window's key binding (or the headless
// calculator) catches them. All that an error holds lives in CalcError itself, so a copy of the
// base keeps the whole error.
//
// The English messages below are the source texts of the program's translations: the translators'
// tools (lupdate) read them from this file, and the window shows each in the user's language
// (window/error_text.h). Nothing here depends on a language but those English texts.
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "calc/translatable.h"

namespace calc {

enum class ErrorKind { kConvert, kOverflow, kZeroDivide };

class CalcError : public std::exception {
 public:
  ErrorKind kind() const noexcept { return kind_; }
  // The whole message; unlike what(), it keeps any NUL byte of a quoted text.
  const std::string& message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }
  // The display text a conversion error quotes, exactly as it was read; empty for the others.
  std::string_view quotedText() const noexcept {
    return std::string_view(message_).substr(quoted_start_, quoted_length_);
  }

 protected:
  CalcError(ErrorKind kind, std::string message, std::size_t quoted_start = 0, std::size_t quoted_length = 0)
      : kind_(kind),
        message_(std::move(message)),
        quoted_start_(quoted_start),
        quoted_length_(quoted_length) {}

 private:
  ErrorKind kind_;
  std::string message_;
  std::size_t quoted_start_, quoted_length_;
};

// The display text is not a number: kConvertMessage with the text exactly as it was passed in,
// blanks and all.
class EConvertError : public CalcError {
 public:
  explicit EConvertError(std::string_view text);
};

// A result, or a number read from the display, rounds beyond the largest double.
class EOverflow : public CalcError {
 public:
  EOverflow();
};

// A non-zero number divided by zero.
class EZeroDivide : public CalcError {
 public:
  EZeroDivide();
};

// The translation context of the messages below.
inline constexpr char kMessageContext[] = "calc";

//: An error message: the display text is not a number; %1 is that text, as typed.
inline constexpr std::string_view kConvertMessage =
    Translatable("calc", "'%1' is not a valid floating point value");
//: An error message: a result, or a number on the display, is too large.
inline constexpr std::string_view kOverflowMessage = Translatable("calc", "Floating point overflow");
//: An error message: a number was divided by zero.
inline constexpr std::string_view kZeroDivideMessage =
    Translatable("calc", "Floating point division by zero");
//: The mark that ends a sentence: an error box adds it to a message whose last character is not one.
inline constexpr std::string_view kFullStop = Translatable("calc", ".");

// Where kConvertMessage takes the quoted text.
inline constexpr std::string_view kQuotePlaceholder = "%1";

// The message of a conversion error quoting that text.
std::string ConvertMessage(std::string_view text);

// The text an error box shows for a message: the message itself, with the full stop appended when
// its last character sorts after "." (so "…value" gains one and a message ending in "." or ")"
// does not). Every message of this program therefore ends with a full stop when shown; in another
// language the full stop is that language's own (a Japanese message gains "。").
std::string ShownMessage(std::string_view message, std::string_view fullStop = kFullStop);

// The longest quoted text an error box shows whole, in characters (code points).
inline constexpr std::size_t kMaxQuotedChars = 100;

// The quoted text as an error box shows it: whole up to kMaxQuotedChars characters; a longer one
// keeps its first and last characters around a "…" (kMaxQuotedChars characters in all), so that
// the box fits on the screen.
//   101 digits "1234…"  -> first 50 digits + "…" + last 49 digits
std::string FittedQuote(std::string_view quoted);

// The English text an error box shows for an error: its message as shown (ShownMessage), quoting
// the FittedQuote of its text.
//   EConvertError(101 digits "1234…")
//     -> "'" + first 50 digits + "…" + last 49 digits + "' is not a valid floating point value."
std::string BoxText(const CalcError& error);

}  // namespace calc
