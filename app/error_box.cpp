// SPDX-License-Identifier: MIT
#include "app/error_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWindow>
#include <array>
#include <cstddef>
#include <vector>

#include "window/Unit1.h"

namespace deskcalc {
namespace {

class ErrorBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) {
      QGuiApplication::clipboard()->setText(text());
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
};

// The keys that work the box: its OK button (Return, Enter, Escape) and the copy of its text. (A
// shortcut of Enter matches the keypad's too, which comes with the keypad modifier.)
struct BoxKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
constexpr std::array kBoxKeys = {
    BoxKey{Qt::Key_Return, Qt::NoModifier},
    BoxKey{Qt::Key_Enter, Qt::NoModifier},
    BoxKey{Qt::Key_Escape, Qt::NoModifier},
    BoxKey{Qt::Key_C, Qt::ControlModifier},
};

// A window the box blocks may still be given the keyboard: a Wayland compositor that is not told
// the box is modal hands it to whichever window was clicked last, and the toolkit then drops every
// key that window gets. The toolkit tries the application's shortcuts before it drops a key, so
// while another window has the focus, the box's keys are shortcuts of the whole application that
// hand each key to the box, which then does what it does with it where it has the focus. (On X11
// the toolkit passes the focus on to the box itself.)
void KeepTheBoxKeys(QMessageBox& box) {
  std::vector<QShortcut*> shortcuts;
  for (const BoxKey& boxKey : kBoxKeys) {
    auto* shortcut = new QShortcut(QKeySequence(boxKey.key | boxKey.modifiers), &box);
    shortcut->setContext(Qt::ApplicationShortcut);
    shortcuts.push_back(shortcut);
  }
  const auto enable = [shortcuts](bool enabled) {
    for (QShortcut* shortcut : shortcuts) shortcut->setEnabled(enabled);
  };
  const auto follow = [&box, enable](QWindow* focus) {
    enable(focus != nullptr && focus != box.windowHandle());
  };
  for (std::size_t i = 0; i < kBoxKeys.size(); ++i) {
    QObject::connect(shortcuts[i], &QShortcut::activated, &box, [&box, enable, follow, boxKey = kBoxKeys[i]] {
      // A key sent to a widget is offered to the shortcuts first: these stand aside meanwhile.
      enable(false);
      QKeyEvent press(QEvent::KeyPress, boxKey.key, boxKey.modifiers);
      QCoreApplication::sendEvent(&box, &press);
      follow(QGuiApplication::focusWindow());
    });
  }
  follow(QGuiApplication::focusWindow());
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &box, follow);
}

}  // namespace

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& title, std::string_view shownText, QWidget* parent) {
  auto box = std::make_unique<ErrorBox>(parent);
  box->setIcon(QMessageBox::Critical);
  box->setWindowTitle(title);
  // Outside text never turns into markup: a typed "<b>7</b>" shows exactly as typed.
  box->setTextFormat(Qt::PlainText);
  box->setText(QString::fromUtf8(shownText.data(), static_cast<qsizetype>(shownText.size())));
  box->setStandardButtons(QMessageBox::Ok);
  box->setDefaultButton(QMessageBox::Ok);
  KeepTheBoxKeys(*box);
  return box;
}

void ShowErrorBox(const QString& title, std::string_view shownText, QWidget* parent) {
  MakeErrorBox(title, shownText, parent)->exec();
}

void ShowErrorsInBoxes(TForm1& form, const QString& title) {
  QObject::connect(&form, &TForm1::errorRaised, &form,
                   [&form, title](const std::string& boxText) { ShowErrorBox(title, boxText, &form); });
}

}  // namespace deskcalc
