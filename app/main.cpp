// SPDX-License-Identifier: MIT
// deskcalc: the calculator's window and its event loop.
#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>

#include "app/buses.h"
#include "app/error_box.h"
#include "app/startup.h"
#include "app/translations.h"
#include "window/Unit1.h"

int main(int argc, char* argv[]) {
  // Help and version need no display, so they are answered before the toolkit looks for one.
  if (deskcalc::RequestOf(argc, argv) != deskcalc::CommandLineRequest::kRun) {
    return deskcalc::PrintHelpOrVersion(argc, argv);
  }

  // Before any window exists, so that every key computes in the same environment.
  deskcalc::SetFloatingPointEnvironment();

  // Before the bus check's thread starts reading the environment.
  deskcalc::ChoosePlatformForDesktop(argc, argv);
  deskcalc::BusCheck buses;  // before the toolkit, and before another thread reads the environment

  // Before the application object: a start that fails says so in the user's language.
  deskcalc::Translations translations;
  std::optional<deskcalc::DisplayConnectionGuard> connecting(std::in_place, translations);
  QApplication app(argc, argv);  // takes the toolkit's own options out of the command line
  connecting.reset();
  translations.install();
  if (const std::optional<std::string> error = deskcalc::CommandLineError(QApplication::arguments())) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return 2;
  }
  // No application display name: Qt would append it to "Form1" in the title the window manager sees.
  QGuiApplication::setDesktopFileName(deskcalc::kAppId);
  QApplication::setWindowIcon(deskcalc::WindowIcon());
  const QString title = deskcalc::ApplicationTitle(QApplication::arguments().value(0));

  buses.finish();  // the first key connects the accessibility bridge to the buses
  deskcalc::TForm1 form;
  deskcalc::ShowErrorsInBoxes(form, title);
  deskcalc::KeepSeparatorWithLocale(form);
  form.show();
  return QApplication::exec();
}
