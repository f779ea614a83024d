// SPDX-License-Identifier: MIT
// A paste of one run of digits (the longest a line can be laid out) into the display box, timed
// from Ctrl+V to the next key handled and painted; then the edits after it, each timed to its
// change painted: a digit typed at the end and at the start and removed again, and a key click.
// One size per run:
//   bench-paste CHARS [ROUNDS]
// The window is the program's own TForm1 on the platform Qt is given (make bench-paste: offscreen);
// the clipboard is the process's own, so the transfer from another program is not counted.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "window/Unit1.h"

namespace {

void Type(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
          const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

// Milliseconds from the action to everything it caused handled and painted.
double Timed(const std::function<void()>& action) {
  QElapsedTimer clock;
  clock.start();
  action();
  QApplication::processEvents();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> millis) {
  std::sort(millis.begin(), millis.end());
  return millis[millis.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const qsizetype chars = argc > 1 ? std::stoll(argv[1]) : deskcalc::kMaxDisplayChars;
  const int rounds = argc > 2 ? std::stoi(argv[2]) : 5;

  int refused = 0;
  deskcalc::TForm1 form;
  QObject::connect(form.Memo1, &deskcalc::DisplayBox::pasteRefused, [&refused] { ++refused; });
  form.show();
  QApplication::processEvents();
  QWidget* box = form.Memo1;
  QApplication::clipboard()->setText(QString::number(1234567890).repeated(chars / 10 + 1).left(chars));
  QApplication::processEvents();

  std::vector<double> pastes, slowestEdits;
  for (int round = 0; round < rounds; ++round) {
    form.Memo1->setPlainText("0");
    QApplication::processEvents();
    pastes.push_back(Timed([&] {
      Type(box, Qt::Key_A, Qt::ControlModifier);
      Type(box, Qt::Key_V, Qt::ControlModifier);
      QApplication::processEvents();
      form.button("btnpl")->click();  // the next key: reads the first line
    }));
    double slowest = 0;
    // A digit typed at either end, and the character next to it removed again.
    for (const auto& [where, removal] :
         {std::pair{QTextCursor::End, Qt::Key_Backspace}, std::pair{QTextCursor::Start, Qt::Key_Delete}}) {
      form.Memo1->moveCursor(where);
      slowest = std::max(slowest, Timed([&] { Type(box, Qt::Key_5, Qt::NoModifier, "5"); }));
      slowest = std::max(slowest, Timed([&] { Type(box, removal); }));
    }
    slowest = std::max(slowest, Timed([&] { form.button("SpeedButton5")->click(); }));
    slowestEdits.push_back(slowest);
  }

  std::printf(
      "paste %9lld chars: %s; the next key handled after %7.1f ms (median of %d, max %.1f); the slowest "
      "edit after it %7.1f ms (median, max %.1f)\n",
      static_cast<long long>(chars), refused > 0 ? "refused" : "pasted", Median(pastes), rounds,
      *std::max_element(pastes.begin(), pastes.end()), Median(slowestEdits),
      *std::max_element(slowestEdits.begin(), slowestEdits.end()));
  return 0;
}
