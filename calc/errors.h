// SPDX-License-Identifier: MIT
// The three errors a key can raise. Each carries the one message text the user sees; keys raise
// them and stop, and only the window's key binding (or the headless calculator) catches them. All
// that an error holds lives in CalcError itself, so a copy of the base keeps the whole error.
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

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

// The display text is not a number: "'%s' is not a valid floating point value", with the text
// exactly as it was passed in, blanks and all.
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

inline constexpr std::string_view kOverflowMessage = "Floating point overflow";
inline constexpr std::string_view kZeroDivideMessage = "Floating point division by zero";

// The message of a conversion error quoting that text.
std::string ConvertMessage(std::string_view text);

// The text an error box shows for a message: the message itself, with a full stop appended when
// its last character sorts after "." (so "…value" gains one and a message ending in "." or ")"
// does not). Every message of this program therefore ends with a full stop when shown.
std::string ShownMessage(std::string_view message);

// The longest quoted text an error box shows whole, in characters (code points).
inline constexpr std::size_t kMaxQuotedChars = 100;

// The text an error box shows for an error: its message as shown (ShownMessage), except that a
// quoted display text longer than kMaxQuotedChars keeps its first and last characters around a
// "…" (kMaxQuotedChars characters in all), so that the box fits on the screen.
//   EConvertError(101 digits "1234…")
//     -> "'" + first 50 digits + "…" + last 49 digits + "' is not a valid floating point value."
std::string BoxText(const CalcError& error);

}  // namespace calc
