// SPDX-License-Identifier: MIT
// Tells a screen reader the new display line after a key, without moving the focus or changing
// anything a sighted user sees: the display box keeps the keyboard focus, and screen readers do
// not speak a change of text that no keyboard key caused.
//
// With a toolkit that has announcements (Qt 6.8 and later), the line is announced on the display
// box. Older toolkits send a name change with the object instead of the text, which the screen
// reader cannot speak; there the line is shown to it as a notification of its own, an accessible
// object with no widget behind it that nobody sees, named by the line. Each line gets a new
// notification, so a screen reader that asks for the name late still hears the line of its own
// key; the few latest are kept, older ones are withdrawn.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <deque>

namespace deskcalc {

class SpokenLine {
 public:
  SpokenLine() = default;
  ~SpokenLine();
  SpokenLine(const SpokenLine&) = delete;
  SpokenLine& operator=(const SpokenLine&) = delete;

  // Speaks the line of the display box, once. Nothing is sent while no assistive technology
  // listens.
  void speak(QWidget* display, const QString& line);

 private:
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  std::deque<QAccessible::Id> notifications_;  // the latest last
#endif
};

}  // namespace deskcalc
