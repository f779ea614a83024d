// SPDX-License-Identifier: MIT
#include "window/Unit1.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFont>
#include <QMimeData>
#include <QMoveEvent>
#include <QPalette>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "calc/errors.h"
#include "calc/keypad.h"
#include "window/form_design.h"

namespace deskcalc {
namespace {

using design::CaptionColour;

QColor ColourOf(CaptionColour colour, const QPalette& form) {
  switch (colour) {
    case CaptionColour::Red:
      return QColor(0xFF, 0x00, 0x00);
    case CaptionColour::Blue:
      return QColor(0x00, 0x00, 0xFF);
    case CaptionColour::Purple:
      return QColor(0x80, 0x00, 0x80);
    case CaptionColour::Form:
      break;
  }
  return form.color(QPalette::WindowText);
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont FontOfPixels(int pixels) {
  QFont font;
  font.setFamilies({FromUtf8(design::kFontFamily), FromUtf8(design::kFallbackFontFamily)});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  return font;
}

// A cursor that selects the first line of the first paragraph as laid out now.
QTextCursor FirstShownLine(const QPlainTextEdit& memo) {
  QTextDocument& document = *memo.document();
  const QTextBlock first = document.firstBlock();
  if (auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document.documentLayout())) {
    layout->ensureBlockLayout(first);
  }
  const QTextLayout* lines = first.layout();
  const int paragraphLength = first.length() - 1;  // without the paragraph separator
  const int lineLength = lines == nullptr || lines->lineCount() == 0
                             ? paragraphLength
                             : std::min(lines->lineAt(0).textLength(), paragraphLength);
  QTextCursor line(&document);
  line.setPosition(first.position());
  line.setPosition(first.position() + lineLength, QTextCursor::KeepAnchor);
  return line;
}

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

QString RefusedPasteMessage(qsizetype pasted) {
  return QStringLiteral(
             "The clipboard holds %1 characters: the display takes at most %2 in all, so nothing was pasted.")
      .arg(pasted)
      .arg(kMaxDisplayChars);
}

// Memo1: a plain text box that refuses a paste beyond kMaxDisplayChars and chooses its wrap mode
// by kMaxWordWrapRun. The mode is chosen again after every change; a paste that brings a long run
// switches to wrapping anywhere before it is inserted, so that the paste itself is laid out
// cheaply and its run is not looked for again in the whole box.
class DisplayBox final : public QPlainTextEdit {
 public:
  DisplayBox(QWidget* parent, std::function<void(const std::string&)> refuse)
      : QPlainTextEdit(parent), refuse_(std::move(refuse)) {
    connect(document(), &QTextDocument::contentsChanged, this, [this] { chooseWrapMode(); });
  }

 protected:
  void insertFromMimeData(const QMimeData* source) override {
    if (source == nullptr || !source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
    const QString text = source->text();
    const QTextCursor cursor = textCursor();
    const qsizetype kept =
        document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    if (kept + text.size() > kMaxDisplayChars) {
      refuse_(RefusedPasteMessage(text.size()).toStdString());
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

 private:
  void chooseWrapMode() {
    if (pastedLongRun_) return;  // the mode is chosen already, and the run is known to be there
    // No run is longer than the whole text: a short one needs no scan at every key. The raw text
    // is the one laid out: the plain text would turn each no-break space into a space.
    const bool longRun = document()->characterCount() > kMaxWordWrapRun &&
                         LongestUnbreakableRun(document()->toRawText()) > kMaxWordWrapRun;
    setWrapMode(longRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
  }

  void setWrapMode(QTextOption::WrapMode mode) {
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

  bool pastedLongRun_ = false;
  std::function<void(const std::string&)> refuse_;
};

// A key draws its face with the window's palette and only its caption with its own colour. The
// style keeps one drawn face per palette and size, so 25 keys with 25 palettes of their own would
// each draw and keep a face of their own at the first paint; this way they share two.
class KeyButton final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton face = option;
    face.palette = parentWidget()->palette();
    painter.drawControl(QStyle::CE_PushButtonBevel, face);
    option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
  }
};

}  // namespace

TForm1::TForm1(ErrorReporter reporter, QWidget* parent) : QWidget(parent), reportError_(std::move(reporter)) {
  Q_ASSERT(reportError_);
  setObjectName("Form1");
  setWindowTitle("Form1");
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);
  setFont(FontOfPixels(design::kFormFontPixels));
  move(design::kOuterPosition.x, design::kOuterPosition.y);
  resize(design::kOuterSize.width, design::kOuterSize.height);

  for (std::size_t i = 0; i < calc::kKeypad.size(); ++i) createKey(i);
  createLabel1();
  createMemo1();
  calc::FormCreate(calculator_);
}

void TForm1::createKey(std::size_t index) {
  const calc::Key& keypadKey = calc::kKeypad[index];
  const design::KeyDesign& look = design::kKeys[index];
  auto* key = new KeyButton(FromUtf8(keypadKey.caption), this);
  key->setObjectName(FromUtf8(look.name));
  const design::Rect place = look.rect();
  key->setGeometry(place.left, place.top, place.width, place.height);
  key->setFocusPolicy(Qt::NoFocus);
  key->setAutoDefault(false);
  key->setProperty("Tag", keypadKey.tag);
  if (look.fontPixels != 0) key->setFont(FontOfPixels(look.fontPixels));
  QPalette text = key->palette();
  text.setColor(QPalette::ButtonText, ColourOf(look.colour, palette()));
  key->setPalette(text);
  key->setAccessibleName(FromUtf8(look.accessibleName));
  key->setAccessibleDescription(FromUtf8(look.accessibleDescription));
  connect(key, &QPushButton::clicked, this, [this, &keypadKey] { press(keypadKey); });
}

QPushButton* TForm1::button(std::string_view name) const {
  return findChild<QPushButton*>(FromUtf8(name), Qt::FindDirectChildrenOnly);
}

void TForm1::createLabel1() {
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  // Outside text never turns into markup: what the trace holds is what it shows.
  Label1->setTextFormat(Qt::PlainText);
  Label1->move(design::kLabel1Position.x, design::kLabel1Position.y);
  // No accessible name of its own: a screen reader then reads the trace itself, and hears it
  // again whenever it changes.
  Label1->setAccessibleDescription(
      "Trace of the last evaluation: operator code, result, second operand, result");
  writeTraceText(calc::kInitialTrace);
}

void TForm1::createMemo1() {
  Memo1 = new DisplayBox(this, [this](const std::string& message) { reportError_(message); });
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(design::kMemo1.left, design::kMemo1.top, design::kMemo1.width, design::kMemo1.height);
  Memo1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  Memo1->setLineWidth(1);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QTextOption option = Memo1->document()->defaultTextOption();
  option.setAlignment(Qt::AlignRight);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Paragraphs run left to right, as the window does. Left to find their own direction, they would
  // be searched for their first strong letter at every cursor move: all of a paragraph of digits.
  option.setTextDirection(Qt::LeftToRight);
  Memo1->document()->setDefaultTextOption(option);
  QPalette text = Memo1->palette();
  text.setColor(QPalette::Text, palette().color(QPalette::WindowText));
  Memo1->setPalette(text);
  Memo1->setPlainText("0");
  Memo1->setAccessibleName("Display");
  Memo1->setAccessibleDescription(
      "The number being typed, or the last result; its first line is what the keys read");
  Memo1->setFocus();
}

std::string TForm1::readDisplayLine() const {
  // Only the line is copied out, however long its paragraph is.
  return FirstShownLine(*Memo1).selectedText().toStdString();
}

void TForm1::writeDisplayLine(std::string_view text) {
  FirstShownLine(*Memo1).insertText(FromUtf8(text));
  // The box may have been scrolled to a further line the user was typing on: the line just
  // written is the one to see.
  Memo1->verticalScrollBar()->setValue(0);
}

void TForm1::writeTraceText(std::string_view text) {
  Label1->setText(FromUtf8(text));
  Label1->adjustSize();
}

void TForm1::press(const calc::Key& key) {
  try {
    calc::Press(calculator_, key);
  } catch (const calc::CalcError& e) {
    reportError_(calc::BoxText(e));
  }
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  fitOuterSizeToFrame();
}

// A window manager reparents the window into its frame after it is shown; the move tells.
void TForm1::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  fitOuterSizeToFrame();
}

void TForm1::fitOuterSizeToFrame() {
  if (outerSizeFitted_ || !isVisible()) return;
  const QSize frame = frameGeometry().size() - size();
  if (frame.width() <= 0 && frame.height() <= 0) return;
  outerSizeFitted_ = true;
  resize(QSize(design::kOuterSize.width, design::kOuterSize.height) - frame);
}

}  // namespace deskcalc
