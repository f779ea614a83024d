// SPDX-License-Identifier: MIT
// Marks an English text for the translators' tools while the code that holds it stays free of the
// toolkit: lupdate reads calc::Translatable(context, text) as Qt's QT_TRANSLATE_NOOP(context, text)
// (app/CMakeLists.txt tells it so), and the window translates the text in that context. Both
// arguments are string literals, as lupdate needs them.
#pragma once

#include <string_view>

namespace calc {

// The text itself.
constexpr std::string_view Translatable(std::string_view /*context*/, std::string_view text) { return text; }

}  // namespace calc
