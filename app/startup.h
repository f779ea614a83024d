// SPDX-License-Identifier: MIT
// What the program sets up before and around its window: the floating-point environment, the
// application title, and the decimal separator taken from the user's locale.
#pragma once

#include <QIcon>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVersionNumber>
#include <QtGlobal>
#include <optional>
#include <string>

#include "app/translations.h"

namespace deskcalc {

class TForm1;

// What the command line asks for, read before the toolkit connects to a display: --help and
// --version print (in the user's language, the toolkit's words of --help too) and end the program
// with status 0; anything else is the toolkit's to take
// (-platform, -style, ...). Once the toolkit has taken its own options, CommandLineError says what
// is left that the program does not know, for one line and status 2.
enum class CommandLineRequest { kRun, kHelp, kVersion };
CommandLineRequest RequestOf(int argc, char* argv[]);
int PrintHelpOrVersion(int argc, char* argv[]);  // the status to end with
std::optional<std::string> CommandLineError(const QStringList& leftByToolkit);

// The reverse-DNS id of the desktop entry, the metainfo and the icon, as the build names it.
inline constexpr char kAppId[] = DESKCALC_APP_ID;

// The name the program is installed under; the title falls back to it.
inline constexpr char kProgramName[] = "deskcalc";

// The program's version, as the build names it.
inline constexpr char kVersion[] = DESKCALC_VERSION;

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

// Gives the window the separator of its locale, now and again at every QEvent::LocaleChange it
// receives (Qt sends one when the window's locale is set; on X11 and Wayland nothing watches the
// user's settings): the window's locale is the one source.
void KeepSeparatorWithLocale(TForm1& form);

// The one line the program prints when the toolkit cannot start its platform, from what the
// toolkit said meanwhile (its warnings, in order). Where it could not reach a display, the line
// says so and names what it tried; otherwise it names the platform that failed. Either way it
// ends with the toolkit's own reason. The program's words are in the language of the translations,
// English without them; the toolkit's reason stays as the toolkit said it.
//   {"could not connect to display :7"}, DISPLAY=:7
//     -> "deskcalc: no display to show the window on (DISPLAY=:7, WAYLAND_DISPLAY is not set):
//         could not connect to display :7"
//   {"Could not find the Qt platform plugin \"nosuch\" in \"\""}, platform "nosuch"
//     -> "deskcalc: the window system could not be started (platform nosuch): Could not find the Qt
//         platform plugin "nosuch" in """
struct StartEnvironment {
  const char* display = nullptr;         // DISPLAY, or nothing when unset
  const char* waylandDisplay = nullptr;  // WAYLAND_DISPLAY
  const char* platform = nullptr;        // QT_QPA_PLATFORM
  const char* currentDesktop = nullptr;  // XDG_CURRENT_DESKTOP
};
std::string StartFailureMessage(const QStringList& toolkitSaid, const StartEnvironment& environment,
                                const Translations* translations = nullptr);

// The window system to ask the toolkit for, where the user named none (neither QT_QPA_PLATFORM nor
// -platform): on GNOME on Wayland with an X server beside it (Xwayland) and a toolkit older than
// 6.8, the X server first, Wayland should it fail ("xcb;wayland"); elsewhere nothing, and the
// toolkit chooses. GNOME's compositor draws no frames for Wayland windows, and such a toolkit has
// no decoration of GNOME's own nor a way to tell the compositor that the error box is modal: its
// fallback title bar looks foreign and offers the box minimise and maximise, and the box opens
// below its window. On the X server the compositor frames both, and the box is modal and attached.
//   GNOME, DISPLAY=:0, WAYLAND_DISPLAY=wayland-0, Qt 6.4   -> "xcb;wayland"
//   the same with QT_QPA_PLATFORM=wayland, or -platform wayland, or Qt 6.8, or no DISPLAY -> none
//   KDE or sway (their compositors draw the frames)        -> none
std::optional<std::string> PlatformForDesktop(const StartEnvironment& environment, int argc, char* argv[],
                                              const QVersionNumber& toolkit);

// Sets QT_QPA_PLATFORM to PlatformForDesktop's choice for this process, if it makes one. Before
// the toolkit starts, and before any other thread reads the environment.
void ChoosePlatformForDesktop(int argc, char* argv[]);

// Held while the application object connects to the display. Where the toolkit cannot start its
// platform it would abort (status 134) after a paragraph of advice; instead the program prints
// StartFailureMessage and ends with status 1. What the toolkit says meanwhile is held back and
// passed on once the connection stands, so that a failed start says that one line only, in the
// language of the translations (which outlive the guard).
class DisplayConnectionGuard {
 public:
  explicit DisplayConnectionGuard(const Translations& translations);
  ~DisplayConnectionGuard();
  DisplayConnectionGuard(const DisplayConnectionGuard&) = delete;
  DisplayConnectionGuard& operator=(const DisplayConnectionGuard&) = delete;

 private:
  QtMessageHandler previous_;
};

}  // namespace deskcalc
