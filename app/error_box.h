// SPDX-License-Identifier: MIT
// The modal box that shows an error: the text as the user is to see it (final full stop included),
// the application title as its title, the critical icon and one OK button.
#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

namespace deskcalc {

class TForm1;

// The box, not yet shown; its text is plain text whatever it holds, and Ctrl+C copies it. While it
// shows, its keys (Return, Enter, Escape, Ctrl+C) work it even where a window it blocks has the
// keyboard.
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& title, std::string_view shownText,
                                          QWidget* parent = nullptr);

// Shows the box and returns once the user has closed it.
void ShowErrorBox(const QString& title, std::string_view shownText, QWidget* parent);

// From now on every error the window raises is shown in such a box over it, with that title;
// each key returns once its box is closed.
void ShowErrorsInBoxes(TForm1& form, const QString& title);

}  // namespace deskcalc
