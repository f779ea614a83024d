#include "calc/errors.h"

namespace calc {
namespace {

constexpr std::string_view kConvertOpen = "'", kConvertClose = "' is not a valid floating point value";

}  // namespace

// Built in one piece: the quoted text may be a display line of many megabytes.
std::string ConvertMessage(std::string_view text) {
  std::string message;
  message.reserve(kConvertOpen.size() + text.size() + kConvertClose.size());
  message.append(kConvertOpen).append(text).append(kConvertClose);
  return message;
}

EConvertError::EConvertError(std::string_view text)
    : CalcError(ErrorKind::kConvert, ConvertMessage(text), kConvertOpen.size(), text.size()) {}

EOverflow::EOverflow() : CalcError(ErrorKind::kOverflow, std::string(kOverflowMessage)) {}

EZeroDivide::EZeroDivide() : CalcError(ErrorKind::kZeroDivide, std::string(kZeroDivideMessage)) {}

std::string ShownMessage(std::string_view message) {
  std::string shown(message);
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += '.';
  return shown;
}

}  // namespace calc
