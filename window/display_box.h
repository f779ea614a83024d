// SPDX-License-Identifier: MIT
// Memo1, the display box: a plain text box, right-aligned and wrapping, whose first line as shown
// is the calculator's display line.
//
// - firstShownLine() selects that line: the first line of the first paragraph as laid out now.
//   A line separator (U+2028, what Shift+Return types) ends a line inside a paragraph; it ends
//   the display line and is no part of it, so a key never reads or removes it.
// - A paste or a drop that would make the box hold more than kMaxDisplayChars characters (code
//   points) is refused whole, with a message to the refusal handler; the box keeps what it had.
//   The limit is one of pastes: typing and the keys grow the box one character at a time, which
//   costs one layout of the paragraph per character and stays harmless.
// - While the box holds a run of more than kMaxWordWrapRun characters without a line-break
//   opportunity, it wraps anywhere instead of at word boundaries.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <functional>
#include <optional>
#include <string>

namespace deskcalc {

// The most characters a paste may leave in the display box.
inline constexpr int kMaxDisplayChars = 1 << 20;

// Laying out a paragraph that wraps at word boundaries takes time that grows with the square of
// its longest run without a break opportunity. While the box holds a run longer than this, it
// wraps its lines anywhere instead, which lays out in time proportional to the text; a run of
// digits then breaks where word wrapping breaks it, or a character beyond.
inline constexpr int kMaxWordWrapRun = 1000;

// What a paste refused by the box tells the user.
//   RefusedPasteMessage(1)       -> "Nothing was pasted: the clipboard holds 1 character, and a paste may
//                                    leave at most 1048576 in the display."
QString RefusedPasteMessage(qsizetype pastedChars);

// Code points in the text: a character beyond U+FFFF is two UTF-16 units but one character.
qsizetype CharacterCount(const QString& text);

class DisplayBox final : public QPlainTextEdit {
 public:
  using RefusalHandler = std::function<void(const std::string& message)>;

  DisplayBox(QWidget* parent, RefusalHandler refuse);

  // A cursor that selects the display line.
  QTextCursor firstShownLine() const;

 protected:
  void insertFromMimeData(const QMimeData* source) override;

 private:
  std::optional<qsizetype> charactersRefused(const QString& text, const QTextCursor& selection) const;
  void chooseWrapMode();
  void setWrapMode(QTextOption::WrapMode mode);

  bool pastedLongRun_ = false;
  RefusalHandler refuse_;
};

}  // namespace deskcalc
