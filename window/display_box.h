// SPDX-License-Identifier: MIT
// Memo1, the display box: a plain text box, right-aligned and wrapping at word boundaries, whose
// first line as shown is the calculator's display line.
//
// - firstShownLine() selects that line: the first line of the first paragraph as laid out now.
//   A line separator (U+2028, what Shift+Return types) ends a line inside a paragraph; it ends
//   the display line and is no part of it, so a key never reads or removes it.
// - A paste or a drop that would make the box hold more than kMaxDisplayChars characters (code
//   points) is refused whole, with a message sent out as pasteRefused; the box keeps what it had.
//   The limit is one of pastes: typing and the keys grow the box one character at a time.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <optional>
#include <string>

namespace deskcalc {

// The most characters a paste may leave in the display box. A display line is a few dozen
// characters long; the box lays out a paragraph again at every change, in a time that grows with
// the square of its longest run without a break opportunity: at this size a paste of one such run
// and every edit after it are handled in about 12 ms (make bench-paste), well within 50 ms.
inline constexpr int kMaxDisplayChars = 5'000;

// What a paste refused by the box tells the user, in the user's language. English has its plural
// through the English translation (app/translations.h), which every start loads where no other
// language matches.
//   RefusedPasteMessage(1)       -> "Nothing was pasted: the clipboard holds 1 character, and a paste may
//                                    leave at most 5000 in the display."
QString RefusedPasteMessage(qsizetype pastedChars);

// Code points in the text: a character beyond U+FFFF is two UTF-16 units but one character.
qsizetype CharacterCount(const QString& text);

class DisplayBox final : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit DisplayBox(QWidget* parent);

  // A cursor that selects the display line.
  QTextCursor firstShownLine() const;

 signals:
  // The text of the box that tells the user why nothing was pasted (RefusedPasteMessage).
  void pasteRefused(const std::string& boxText);

 protected:
  void insertFromMimeData(const QMimeData* source) override;

 private:
  std::optional<qsizetype> charactersRefused(const QString& text, const QTextCursor& selection) const;
};

}  // namespace deskcalc
