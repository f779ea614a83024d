// SPDX-License-Identifier: MIT
// The texts of the error boxes in the user's language, from the translations the application has
// installed (app/translations.h). Each English message is written once, where it arises: the
// calculator's in calc/errors.h, the window's in its own code. Where the language has no
// translation, the English text shows exactly as calc::BoxText forms it.
#pragma once

#include <string>
#include <string_view>

#include "calc/errors.h"

namespace deskcalc {

// The box's text for an error a key raised: its message translated, quoting calc::FittedQuote of
// its text, shown with the language's full stop (calc::ShownMessage).
//   C.UTF-8:       EZeroDivide -> "Floating point division by zero."
//   de (German):   EZeroDivide -> "Gleitkommadivision durch null."
std::string ErrorBoxText(const calc::CalcError& error);

// A message of the program's, translated in its context and shown with the language's full stop.
// The message is a string literal (its text is followed by a NUL), as the translators' tools need.
std::string ShownTranslation(const char* context, std::string_view message);

}  // namespace deskcalc
