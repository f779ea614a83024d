// The modal box that shows an error a key raised: the text as the user is to see it (final full
// stop included), the application title as its title, the critical icon and one OK button.
#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

#include "calc/errors.h"

namespace deskcalc {

// The longest quoted text a box shows whole, in characters (code points).
inline constexpr std::size_t kMaxQuotedChars = 100;

// The text the box shows for an error: its message as shown (calc::ShownMessage), except that a
// quoted display text longer than kMaxQuotedChars keeps its first and last characters around a
// "…" (kMaxQuotedChars characters in all), so that the box fits on the screen.
//   EConvertError(101 digits "1234…")
//     -> "'" + first 50 digits + "…" + last 49 digits + "' is not a valid floating point value."
std::string BoxText(const calc::CalcError& error);

// The box, not yet shown; its text is plain text whatever it holds, and Ctrl+C copies it.
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& title, std::string_view shownText,
                                          QWidget* parent = nullptr);

// Shows the box for the error and returns once the user has closed it.
void ShowErrorBox(const QString& title, const calc::CalcError& error, QWidget* parent);

}  // namespace deskcalc
