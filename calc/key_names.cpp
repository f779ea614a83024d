/*
 * Turns a key's caption into a call of its click handler by comparing the text with one caption
 * after another. The digits share a handler that receives the caption, the four operators one that
 * receives an operator code.
 */
#include "calc/key_names.h"

#include <algorithm>

namespace calc {
namespace {

bool IsDigitCaption(std::string_view caption) {
  // The size test comes first, so an empty caption never reaches caption[0].
  return caption.size() == 1 && caption[0] >= '0' && caption[0] <= '9';
}

}  // namespace

bool IsKeyCaption(std::string_view caption) {
  return std::find(kKeyCaptions.begin(), kKeyCaptions.end(), caption) != kKeyCaptions.end();
}

void PressKey(Calculator& c, std::string_view caption) {
  if (IsDigitCaption(caption)) return SpeedButton8Click(c, caption);
  if (caption == ".") return btnpointClick(c);
  if (caption == "+") return btnplClick(c, kAdd);
  if (caption == "-") return btnplClick(c, kSubtract);
  if (caption == "*") return btnplClick(c, kMultiply);
  if (caption == "/") return btnplClick(c, kDivide);
  if (caption == "=") return btneqlClick(c);
  if (caption == "-/+") return btnplmiClick(c);
  if (caption == "Sqrt") return btnsqrtClick(c);
  if (caption == "1/X") return btn1dClick(c);
  if (caption == "MR") return btnmrClick(c);
  if (caption == "MC") return btnmcClick(c);
  if (caption == "M+") return btnmplClick(c);
  if (caption == "M-") return btnmmiClick(c);
  if (caption == "Backspace") return btnbsClick(c);
  // A caption matching no line falls through silently, so a new non-digit key needs a line here
  // too.
  if (caption == "C") return btncreClick(c);
}

}  // namespace calc
