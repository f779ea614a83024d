// SPDX-License-Identifier: MIT
// From Ctrl+V of a long text into the display box to the next key handled and painted, with the
// peak resident memory that the first paste adds and that all rounds add (the box's undo history
// keeps the text of the earlier rounds). One size per run, so that the peak is this paste's:
//   bench-paste CHARS [ROUNDS]
// The window is the program's own TForm1 on the platform Qt is given (make bench-paste: offscreen);
// the clipboard is the process's own, so the transfer from another program is not counted.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "window/Unit1.h"

namespace {

// Peak resident set size of this process so far, in bytes (VmHWM).
long PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string field;
  long kib = 0;
  while (status >> field) {
    if (field == "VmHWM:") status >> kib;
  }
  return kib * 1024;
}

void Type(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const qsizetype chars = argc > 1 ? std::stoll(argv[1]) : 1'000'000;
  const int rounds = argc > 2 ? std::stoi(argv[2]) : 5;

  int refused = 0;
  deskcalc::TForm1 form([&refused](const std::string&) { ++refused; });
  form.show();
  QApplication::processEvents();
  const QString digits = QString::number(1234567890).repeated(chars / 10 + 1).left(chars);
  QApplication::clipboard()->setText(digits);
  QApplication::processEvents();
  const long before = PeakResidentBytes();

  std::vector<double> millis;
  long addedByFirst = 0;
  for (int round = 0; round < rounds; ++round) {
    Type(form.Memo1, Qt::Key_A, Qt::ControlModifier);
    Type(form.Memo1, Qt::Key_Delete, Qt::NoModifier);
    form.Memo1->insertPlainText("0");
    QApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    Type(form.Memo1, Qt::Key_A, Qt::ControlModifier);
    Type(form.Memo1, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    form.button("btnpl")->click();  // the next key: reads the first line
    QApplication::processEvents();
    millis.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    if (round == 0) addedByFirst = PeakResidentBytes() - before;
  }
  const long added = PeakResidentBytes() - before;

  // A digit typed at the end of what the last round pasted: the whole paragraph is laid out again.
  form.Memo1->moveCursor(QTextCursor::End);  // a refused paste leaves the box's text selected
  QApplication::processEvents();
  const qsizetype typedBefore = form.Memo1->document()->characterCount();
  QElapsedTimer typing;
  typing.start();
  Type(form.Memo1, Qt::Key_5, Qt::NoModifier, "5");
  QApplication::processEvents();
  const double typedMillis = static_cast<double>(typing.nsecsElapsed()) / 1e6;
  if (form.Memo1->document()->characterCount() != typedBefore + 1) {
    std::fprintf(stderr, "bench-paste: the typed digit did not reach the display box\n");
    return 1;
  }

  const auto perChar = [chars](long bytes) {
    return static_cast<double>(bytes) / static_cast<double>(chars);
  };
  std::sort(millis.begin(), millis.end());
  std::printf(
      "paste %10lld chars: next key handled after %8.1f ms (median of %d, min %.1f, max %.1f); "
      "peak RSS added: %.1f bytes/char by the first paste, %.1f by all (+%.1f MiB); %s; a digit "
      "typed after it: %.1f ms\n",
      static_cast<long long>(chars), millis[millis.size() / 2], rounds, millis.front(), millis.back(),
      perChar(addedByFirst), perChar(added), static_cast<double>(added) / (1 << 20),
      refused > 0 ? "refused (longer than the display takes)" : "pasted", typedMillis);
  return 0;
}
