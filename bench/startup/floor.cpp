// SPDX-License-Identifier: MIT
// startup-floor: what the toolkit alone costs to start. A bare Qt window holding the calculator's
// 25 keys, display box and trace label at their places, with no logic, fonts or colours of its
// own: the floor that deskcalc's start-up is measured against.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "window/form_design.h"

using namespace deskcalc::design;

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Form1");
  window.move(kOuterPosition.x, kOuterPosition.y);
  window.resize(kClientSize.width, kClientSize.height);
  for (const KeyDesign& key : kKeys) {
    auto* button = new QPushButton(QString::fromUtf8(key.key.caption), &window);
    const Rect place = key.rect();
    button->setGeometry(place.left, place.top, place.width, place.height);
  }
  auto* label =
      new QLabel(QString::fromUtf8(calc::kInitialTrace.data(), calc::kInitialTrace.size()), &window);
  label->move(kLabel1Position.x, kLabel1Position.y);
  auto* display = new QPlainTextEdit("0", &window);
  display->setGeometry(kMemo1.left, kMemo1.top, kMemo1.width, kMemo1.height);
  window.show();
  return application.exec();
}
