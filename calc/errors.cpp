#include "calc/errors.h"

namespace calc {

EConvertError::EConvertError(std::string_view text)
    : CalcError("'" + std::string(text) + "' is not a valid floating point value") {}

EOverflow::EOverflow() : CalcError(std::string(kOverflowMessage)) {}

EZeroDivide::EZeroDivide() : CalcError(std::string(kZeroDivideMessage)) {}

std::string ShownMessage(std::string_view message) {
  std::string shown(message);
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += '.';
  return shown;
}

}  // namespace calc
