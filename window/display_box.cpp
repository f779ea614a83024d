// SPDX-License-Identifier: MIT
#include "window/display_box.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <limits>

namespace deskcalc {

QString RefusedPasteMessage(qsizetype pastedChars) {
  const int count = static_cast<int>(std::min<qsizetype>(pastedChars, std::numeric_limits<int>::max()));
  //: The error box after a paste the display box refused; %n is the number of characters on the
  //: clipboard, %1 the most a paste may leave in the display.
  return QCoreApplication::translate(
             "deskcalc::DisplayBox",
             "Nothing was pasted: the clipboard holds %n character(s), and a paste may "
             "leave at most %1 in the display.",
             nullptr, count)
      .arg(kMaxDisplayChars);
}

qsizetype CharacterCount(const QString& text) {
  const auto lowSurrogates =
      std::count_if(text.cbegin(), text.cend(), [](QChar ch) { return ch.isLowSurrogate(); });
  return text.size() - lowSurrogates;
}

DisplayBox::DisplayBox(QWidget* parent) : QPlainTextEdit(parent) {}

QTextCursor DisplayBox::firstShownLine() const {
  QTextDocument& box = *document();
  const QTextBlock first = box.firstBlock();
  if (auto* layout = qobject_cast<QPlainTextDocumentLayout*>(box.documentLayout())) {
    layout->ensureBlockLayout(first);
  }
  const QTextLayout* lines = first.layout();
  const int paragraphLength = first.length() - 1;  // without the paragraph separator
  int lineLength = lines == nullptr || lines->lineCount() == 0
                       ? paragraphLength
                       : std::min(lines->lineAt(0).textLength(), paragraphLength);
  // A line that a line separator ends holds it as its last character.
  if (lineLength > 0 && box.characterAt(first.position() + lineLength - 1) == QChar::LineSeparator) {
    --lineLength;
  }
  QTextCursor line(&box);
  line.setPosition(first.position());
  line.setPosition(first.position() + lineLength, QTextCursor::KeepAnchor);
  return line;
}

// Pastes and drops come here; what fits goes in as plain text at the cursor, in one undo step.
void DisplayBox::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
  const QString text = source->text();
  if (const std::optional<qsizetype> refused = charactersRefused(text, textCursor())) {
    emit pasteRefused(RefusedPasteMessage(*refused).toStdString());
    return;
  }
  insertPlainText(text);
  ensureCursorVisible();
}

// The text's characters, where it would leave more than kMaxDisplayChars in the box once it
// replaced the selection; nothing where it fits. A character is one or two UTF-16 units: only where
// the units would pass the limit can the characters, so only then are they counted.
std::optional<qsizetype> DisplayBox::charactersRefused(const QString& text,
                                                       const QTextCursor& selection) const {
  const qsizetype keptUnits =
      document()->characterCount() - 1 - (selection.selectionEnd() - selection.selectionStart());
  if (keptUnits + text.size() <= kMaxDisplayChars) return std::nullopt;
  const qsizetype pasted = CharacterCount(text);
  const qsizetype kept = CharacterCount(document()->toRawText()) - CharacterCount(selection.selectedText());
  return kept + pasted > kMaxDisplayChars ? std::optional(pasted) : std::nullopt;
}

}  // namespace deskcalc
