#include "calc/errors.h"

namespace calc {

namespace {

// Built in one piece: the quoted text may be a display line of many megabytes.
std::string ConvertMessage(std::string_view text) {
  constexpr std::string_view kOpen = "'", kClose = "' is not a valid floating point value";
  std::string message;
  message.reserve(kOpen.size() + text.size() + kClose.size());
  message.append(kOpen).append(text).append(kClose);
  return message;
}

}  // namespace

EConvertError::EConvertError(std::string_view text) : CalcError(ConvertMessage(text)) {}

EOverflow::EOverflow() : CalcError(std::string(kOverflowMessage)) {}

EZeroDivide::EZeroDivide() : CalcError(std::string(kZeroDivideMessage)) {}

std::string ShownMessage(std::string_view message) {
  std::string shown(message);
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += '.';
  return shown;
}

}  // namespace calc
