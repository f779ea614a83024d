// The three errors a key can raise. Each carries the one message text the user sees; keys raise
// them and stop, and only the window's key binding (or the replay tool) catches them.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace calc {

class CalcError : public std::exception {
 public:
  explicit CalcError(std::string message) : message_(std::move(message)) {}
  // The whole message; unlike what(), it keeps any NUL byte of a quoted text.
  const std::string& message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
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

// The text an error box shows for a message: the message itself, with a full stop appended when
// its last character sorts after "." (so "…value" gains one and a message ending in "." or ")"
// does not). Every message of this program therefore ends with a full stop when shown.
std::string ShownMessage(std::string_view message);

}  // namespace calc
