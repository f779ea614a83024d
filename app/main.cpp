// SPDX-License-Identifier: MIT
// deskcalc: the calculator's window and its event loop.
#include <QApplication>
#include <optional>
#include <string>

#include "app/error_box.h"
#include "app/font_warmup.h"
#include "app/startup.h"
#include "window/Unit1.h"

int main(int argc, char* argv[]) {
  // Before any window exists, so that every key computes in the same environment.
  deskcalc::SetFloatingPointEnvironment();

  deskcalc::FontConfigWarmUp fonts;

  // The program takes no command line: Qt sees the program's name only, so no option can change
  // the window's title, geometry or anything else.
  char* programName = argc > 0 && argv[0] != nullptr ? argv[0] : const_cast<char*>(deskcalc::kProgramName);
  int qtArgc = 1;
  char* qtArgv[] = {programName, nullptr};
  std::optional<deskcalc::DisplayConnectionGuard> connecting(std::in_place);
  QApplication app(qtArgc, qtArgv);
  connecting.reset();
  // No application display name: Qt would append it to "Form1" in the title the window manager sees.
  QGuiApplication::setDesktopFileName(deskcalc::kAppId);
  QApplication::setWindowIcon(deskcalc::WindowIcon());
  const QString title = deskcalc::ApplicationTitle(QString::fromLocal8Bit(programName));

  fonts.wait();  // the window lays out its first texts as it is built
  deskcalc::TForm1 form(
      [&form, &title](const std::string& boxText) { deskcalc::ShowErrorBox(title, boxText, &form); });
  deskcalc::KeepSeparatorWithLocale(form);
  form.show();
  return QApplication::exec();
}
