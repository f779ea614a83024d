// SPDX-License-Identifier: MIT
// The calculator's one window, Form1: 25 keys, the display box Memo1 and the trace label Label1 at
// fixed client positions (designed at 96 dpi; Qt scales them on denser screens).
//
// The window is the keys' DisplayPort. The display line is the first line of Memo1 as shown
// (window/display_box.h): with word wrap, the first wrapped line of the first paragraph. Writing it
// replaces that text only, so whatever the user typed beyond it is never read or changed. The
// trace text is Label1's caption; the label sizes itself to it, its left edge staying at 56.
//
// The keys are built and placed by the design table (window/form_design.h), each row naming its
// keypad key (calc/keypad.h); each click runs its key's handler. Whatever a key throws is caught
// right there and sent out as errorRaised; no exception ever reaches Qt. Keys never take the
// keyboard focus, so typing always goes into Memo1. The window keeps its designed left-to-right
// layout in every language: a calculator's keys and digits do not mirror. What a screen reader says
// of the controls is in the user's language, and follows a change of it.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <string>
#include <string_view>

#include "calc/calculator.h"
#include "calc/errors.h"
#include "calc/keypad.h"
#include "window/display_box.h"
#include "window/spoken_line.h"

namespace deskcalc {
namespace design {
struct KeyDesign;
}

// What the box says when a key stopped on no error of the calculator's own (in the user's language,
// window/error_text.h).
inline constexpr char kWindowContext[] = "deskcalc::TForm1";
//: An error message: the computer ran out of memory while a key was working.
inline constexpr std::string_view kOutOfMemoryMessage =
    QT_TRANSLATE_NOOP("deskcalc::TForm1", "Not enough memory to finish the key");
//: An error message: a key stopped on an error nobody foresaw.
inline constexpr std::string_view kUnexpectedErrorMessage =
    QT_TRANSLATE_NOOP("deskcalc::TForm1", "The key stopped on an unexpected error");

class TForm1 final : public QWidget, public calc::DisplayPort {
  Q_OBJECT

 public:
  // Builds every control, then runs FormCreate: the display shows "0" and the state is zeroed.
  explicit TForm1(QWidget* parent = nullptr);

  // The decimal separator the keys read and write numbers with: one code point.
  void setDecimalSeparator(char32_t separator) { calculator_.separator = separator; }
  char32_t decimalSeparator() const { return calculator_.separator.codePoint(); }

  const calc::CalculatorState& state() const { return calculator_.state; }

  std::string readDisplayLine() const override;
  void writeDisplayLine(std::string_view text) override;
  void writeTraceText(std::string_view text) override;

  // The key with that object name ("btnmr", "SpeedButton5", ...), or nullptr; the window owns it.
  QPushButton* button(std::string_view name) const;

  // Runs one key's handler as its click does; whatever it throws is sent out as errorRaised and
  // stops there.
  void press(const calc::Key& key);

  // The window owns them.
  QLabel* Label1;
  DisplayBox* Memo1;

 signals:
  // The text of an error box to show the user (a modal box in the program, a recorder in tests),
  // in the user's language: an error a key raised (ErrorBoxText), or a paste the display box
  // refused.
  void errorRaised(const std::string& boxText);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void createKey(const design::KeyDesign& design);
  void createLabel1();
  void createMemo1();
  // Captions, the display's text and the trace in colours that read on the faces the style
  // paints (window/readable_colour.h): designed colours where they read, otherwise made to.
  void applyColours();
  // The accessible names and descriptions of the design table, translated (set again on a
  // language change).
  void setAccessibleTexts();

  // After a key that changed the display line, a screen reader speaks the new line.
  void speakDisplayLineIfChanged(const std::string& before);

  calc::Calculator calculator_{.state = {}, .display = *this};
  SpokenLine spokenLine_;
  bool applyingColours_ = false;
};

}  // namespace deskcalc
