// SPDX-License-Identifier: MIT
#include "window/Unit1.h"

#include <QColor>
#include <QFont>
#include <QMoveEvent>
#include <QPalette>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextCursor>
#include <QTextOption>
#include <exception>
#include <new>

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
  Label1->setAccessibleDescription(FromUtf8(design::kLabel1AccessibleDescription));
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
  Memo1->setAccessibleName(FromUtf8(design::kMemo1AccessibleName));
  Memo1->setAccessibleDescription(FromUtf8(design::kMemo1AccessibleDescription));
  Memo1->setFocus();
}

std::string TForm1::readDisplayLine() const {
  // Only the line is copied out, however long its paragraph is.
  return Memo1->firstShownLine().selectedText().toStdString();
}

void TForm1::writeDisplayLine(std::string_view text) {
  Memo1->firstShownLine().insertText(FromUtf8(text));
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
  } catch (const std::bad_alloc&) {
    reportError_(calc::ShownMessage(kOutOfMemoryMessage));
  } catch (const std::exception& e) {
    reportError_(calc::ShownMessage(e.what()));
  } catch (...) {
    reportError_(calc::ShownMessage(kUnexpectedErrorMessage));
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
