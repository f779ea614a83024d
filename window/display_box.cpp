// SPDX-License-Identifier: MIT
#include "window/display_box.h"

#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <optional>
#include <utility>

namespace deskcalc {
namespace {

// The longest stretch of the text without a line-break opportunity, in UTF-16 code units.
int LongestUnbreakableRun(const QString& text) {
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  int longest = 0;
  int previous = 0;
  while (breaks.toNextBoundary() >= 0) {
    longest = std::max(longest, static_cast<int>(breaks.position()) - previous);
    previous = static_cast<int>(breaks.position());
  }
  return longest;
}

}  // namespace

QString RefusedPasteMessage(qsizetype pastedChars) {
  return QStringLiteral(
             "Nothing was pasted: the clipboard holds %1 %2, and a paste may leave at most %3 in the "
             "display.")
      .arg(pastedChars)
      .arg(pastedChars == 1 ? QStringLiteral("character") : QStringLiteral("characters"))
      .arg(kMaxDisplayChars);
}

qsizetype CharacterCount(const QString& text) {
  const auto lowSurrogates =
      std::count_if(text.cbegin(), text.cend(), [](QChar ch) { return ch.isLowSurrogate(); });
  return text.size() - lowSurrogates;
}

DisplayBox::DisplayBox(QWidget* parent, RefusalHandler refuse)
    : QPlainTextEdit(parent), refuse_(std::move(refuse)) {
  connect(document(), &QTextDocument::contentsChanged, this, [this] { chooseWrapMode(); });
}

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

// Pastes and drops come here. The box chooses its wrap mode again after every change; a paste
// that brings a long run switches to wrapping anywhere before it is inserted, so that the paste
// itself is laid out cheaply and its run is not looked for again in the whole box.
void DisplayBox::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
  const QString text = source->text();
  const QTextCursor cursor = textCursor();
  if (const std::optional<qsizetype> refused = charactersRefused(text, cursor)) {
    refuse_(RefusedPasteMessage(*refused).toStdString());
    return;
  }
  pastedLongRun_ = text.size() > kMaxWordWrapRun && LongestUnbreakableRun(text) > kMaxWordWrapRun;
  if (pastedLongRun_) {
    setWrapMode(QTextOption::WrapAnywhere);
    // A paragraph's layout throws its glyphs away once laid out, unless told to keep them: a
    // paragraph of a million characters would be shaped again for the cursor and again at every
    // paint. While the box holds a long run, the paragraph that takes it keeps its layout.
    cursor.block().layout()->setCacheEnabled(true);
  }
  // Plain text goes in as it is: the toolkit's own paste first builds a whole document of it.
  insertPlainText(text);
  pastedLongRun_ = false;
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

void DisplayBox::chooseWrapMode() {
  if (pastedLongRun_) return;  // the mode is chosen already, and the run is known to be there
  // No run is longer than the whole text: a short one needs no scan at every key. The raw text
  // is the one laid out: the plain text would turn each no-break space into a space.
  const bool longRun = document()->characterCount() > kMaxWordWrapRun &&
                       LongestUnbreakableRun(document()->toRawText()) > kMaxWordWrapRun;
  setWrapMode(longRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void DisplayBox::setWrapMode(QTextOption::WrapMode mode) {
  QTextOption option = document()->defaultTextOption();
  if (option.wrapMode() == mode) return;
  option.setWrapMode(mode);
  document()->setDefaultTextOption(option);
  if (mode == QTextOption::WrapAnywhere) return;
  // The long run is gone: no paragraph needs to keep its glyphs any more.
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    block.layout()->setCacheEnabled(false);
  }
}

}  // namespace deskcalc
