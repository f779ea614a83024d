// SPDX-License-Identifier: MIT
// What the program sets up before and around its window: the floating-point environment, the
// application title, and the decimal separator taken from the user's locale.
#pragma once

#include <QIcon>
#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

namespace deskcalc {

class TForm1;

// The reverse-DNS id of the desktop entry, the metainfo and the icon.
inline constexpr char kAppId[] = "io.github.deskcalc.DeskCalc";

// The name the program is installed under; the title falls back to it.
inline constexpr char kProgramName[] = "deskcalc";

// The standard environment: round to nearest, every trap masked. That is what every process starts
// with, and all the calculator still asks of the hardware: its extended format is computed in
// software (calc/arithmetic.h) and needs no precision setting of any unit, and errors are found by
// value. This only makes sure, with the portable calls, that nothing loaded before the window
// changed it, for the toolkit's own arithmetic: a trap raised inside it would end the program.
void SetFloatingPointEnvironment();

// The title of the error boxes, from the program file's name: without its directory and without
// everything from its first "." on, every letter after the first in lower case.
//   "/usr/bin/deskcalc" -> "deskcalc"   "DESKCALC.EXE" -> "Deskcalc"   "DeskCalc.v2" -> "Deskcalc"
// A name that leaves nothing (".x", "") gives kProgramName.
QString ApplicationTitle(const QString& programPath);

// The window icon: the PNG in the program's resources, read by the toolkit's built-in decoder
// alone. Left to guess the format, the reader would load every image plug-in to ask it, the SVG one
// with its library; the SVG icon is for the desktop's icon theme.
QIcon WindowIcon();

// The locale's decimal separator as one code point; a full stop where it gives no single one.
char32_t SeparatorOf(const QLocale& locale);

// Gives the window the separator of QLocale::system() now, and that of the window's locale again
// at every QEvent::LocaleChange it receives (Qt sends one when the settings change).
void KeepSeparatorWithLocale(TForm1& form);

// The one line the program prints when it finds no display, naming what it tried:
//   DISPLAY unset, WAYLAND_DISPLAY unset
//     -> "deskcalc: no display to show the window on (DISPLAY is not set, WAYLAND_DISPLAY is not set)"
//   DISPLAY=":7" -> "deskcalc: no display to show the window on (DISPLAY=:7, WAYLAND_DISPLAY is not set)"
std::string NoDisplayMessage(const char* display, const char* waylandDisplay);

// Held while the application object connects to the display. Where the toolkit finds no display
// it would abort (status 134) after a paragraph of advice; instead the program prints
// NoDisplayMessage and ends with status 1. What the toolkit says meanwhile is held back and passed
// on once the connection stands, so that a failed start says that one line only.
class DisplayConnectionGuard {
 public:
  DisplayConnectionGuard();
  ~DisplayConnectionGuard();
  DisplayConnectionGuard(const DisplayConnectionGuard&) = delete;
  DisplayConnectionGuard& operator=(const DisplayConnectionGuard&) = delete;

 private:
  QtMessageHandler previous_;
};

}  // namespace deskcalc
