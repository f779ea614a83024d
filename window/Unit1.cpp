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

namespace {

constexpr QPoint kOuterPosition{200, 109};
constexpr QSize kOuterSize{295, 340};
constexpr int kKeyHeight = 33;
constexpr QRect kMemo1Geometry{8, 8, 265, 25};
constexpr QPoint kLabel1Position{56, 256};

// Every font asks for the designed family first. Where it is missing, the fallback is a sans serif
// with the same widths as the designed one's metric-compatible successor: with a wider sans serif
// "Backspace" at 13 px (69.6 px in DejaVu Sans) would not fit its key's 63-pixel content area, in
// Liberation Sans it takes 63.0 px of ink. The system's sans serif comes last.
const char* const kFontFamily = "MS Sans Serif";
const char* const kFallbackFontFamily = "Liberation Sans";
constexpr int kFormFontPixels = 11;

enum class FontColour { Red, Blue, Purple, Form };

QColor ColourOf(FontColour colour, const QPalette& form) {
  switch (colour) {
    case FontColour::Red:
      return QColor(0xFF, 0x00, 0x00);
    case FontColour::Blue:
      return QColor(0x00, 0x00, 0xFF);
    case FontColour::Purple:
      return QColor(0x80, 0x00, 0x80);
    case FontColour::Form:
      break;
  }
  return form.color(QPalette::WindowText);
}

QFont FontOfPixels(int pixels) {
  QFont font;
  font.setFamilies({QString::fromLatin1(kFontFamily), QString::fromLatin1(kFallbackFontFamily)});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  return font;
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The first line of the first paragraph as laid out now, as a range of the document.
struct LineRange {
  int start = 0;
  int length = 0;
};

LineRange FirstShownLine(const QPlainTextEdit& memo) {
  const QTextDocument& document = *memo.document();
  const QTextBlock first = document.firstBlock();
  if (auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document.documentLayout())) {
    layout->ensureBlockLayout(first);
  }
  const QTextLayout* lines = first.layout();
  const int paragraphLength = first.length() - 1;  // without the paragraph separator
  if (lines == nullptr || lines->lineCount() == 0) return {first.position(), paragraphLength};
  return {first.position(), std::min(lines->lineAt(0).textLength(), paragraphLength)};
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
  return QStringLiteral("The clipboard holds %1 characters: the display takes at most %2 in all, so nothing was pasted.")
      .arg(pasted)
      .arg(kMaxDisplayChars);
}

// Memo1: a plain text box that refuses a paste beyond kMaxDisplayChars and chooses its wrap mode
// by kMaxWordWrapRun. The mode is chosen again after every change; before a paste long enough to
// hold a long run, it wraps anywhere already, so that the paste itself is laid out cheaply.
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
    const qsizetype kept = document()->characterCount() - 1 - textCursor().selectedText().size();
    if (kept + text.size() > kMaxDisplayChars) {
      refuse_(RefusedPasteMessage(text.size()).toStdString());
      return;
    }
    if (text.size() > kMaxWordWrapRun) setWrapMode(QTextOption::WrapAnywhere);
    QPlainTextEdit::insertFromMimeData(source);
  }

 private:
  void chooseWrapMode() {
    const bool longRun = LongestUnbreakableRun(document()->toPlainText()) > kMaxWordWrapRun;
    setWrapMode(longRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
  }

  void setWrapMode(QTextOption::WrapMode mode) {
    QTextOption option = document()->defaultTextOption();
    if (option.wrapMode() == mode) return;
    option.setWrapMode(mode);
    document()->setDefaultTextOption(option);
  }

  std::function<void(const std::string&)> refuse_;
};

enum class Binding { Digit, Operator, Own };

// A key draws its face with the window's palette and only its caption with its own colour. The
// style keeps one drawn face per palette and size, so 25 keys with 25 palettes of their own would
// each draw and keep a face of their own at the first paint; this way they share two.
class Key final : public QPushButton {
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

struct TForm1::KeyDesign {
  QPushButton* TForm1::*member;
  const char* name;
  int left, top, width;
  const char* caption;
  FontColour colour;
  int fontPixels;  // 0: the form font
  int tag;
  Binding binding;
  void (*handler)(calc::Calculator&);  // the key's own handler, for Binding::Own
  const char* accessibleName;
  const char* accessibleDescription;
};

// The keys in creation order, as designed.
const TForm1::KeyDesign TForm1::kKeys[] = {
    {&TForm1::btnmr, "btnmr", 8, 56, 33, "MR", FontColour::Red, 13, 0, Binding::Own, calc::btnmrClick,
     "Memory recall (MR)", "Shows the value held in memory"},
    {&TForm1::btnmc, "btnmc", 8, 96, 33, "MC", FontColour::Red, 13, 0, Binding::Own, calc::btnmcClick,
     "Memory clear (MC)", "Sets the memory to zero"},
    {&TForm1::btnmpl, "btnmpl", 8, 136, 33, "M+", FontColour::Red, 13, 0, Binding::Own, calc::btnmplClick,
     "Memory add (M+)", "Adds the shown number to the memory"},
    {&TForm1::btnmmi, "btnmmi", 8, 176, 33, "M-", FontColour::Red, 13, 0, Binding::Own, calc::btnmmiClick,
     "Memory subtract (M-)", "Subtracts the shown number from the memory"},
    {&TForm1::SpeedButton5, "SpeedButton5", 56, 56, 33, "7", FontColour::Blue, 13, 0, Binding::Digit, nullptr,
     "7", "Types the digit 7"},
    {&TForm1::SpeedButton6, "SpeedButton6", 56, 96, 33, "4", FontColour::Blue, 13, 0, Binding::Digit, nullptr,
     "4", "Types the digit 4"},
    {&TForm1::SpeedButton7, "SpeedButton7", 56, 136, 33, "1", FontColour::Blue, 13, 0, Binding::Digit,
     nullptr, "1", "Types the digit 1"},
    {&TForm1::SpeedButton8, "SpeedButton8", 56, 176, 33, "0", FontColour::Blue, 13, 0, Binding::Digit,
     nullptr, "0", "Types the digit 0"},
    {&TForm1::SpeedButton9, "SpeedButton9", 96, 56, 33, "8", FontColour::Blue, 13, 0, Binding::Digit, nullptr,
     "8", "Types the digit 8"},
    {&TForm1::SpeedButton10, "SpeedButton10", 96, 96, 33, "5", FontColour::Blue, 13, 0, Binding::Digit,
     nullptr, "5", "Types the digit 5"},
    {&TForm1::SpeedButton11, "SpeedButton11", 96, 136, 33, "2", FontColour::Blue, 13, 0, Binding::Digit,
     nullptr, "2", "Types the digit 2"},
    {&TForm1::btnplmi, "btnplmi", 96, 176, 33, "-/+", FontColour::Blue, 13, 0, Binding::Own,
     calc::btnplmiClick, "Change sign (-/+)", "Changes the sign of the shown number"},
    {&TForm1::SpeedButton13, "SpeedButton13", 136, 56, 33, "9", FontColour::Blue, 13, 0, Binding::Digit,
     nullptr, "9", "Types the digit 9"},
    {&TForm1::SpeedButton14, "SpeedButton14", 136, 96, 33, "6", FontColour::Blue, 13, 0, Binding::Digit,
     nullptr, "6", "Types the digit 6"},
    {&TForm1::SpeedButton15, "SpeedButton15", 136, 136, 33, "3", FontColour::Blue, 13, 0, Binding::Digit,
     nullptr, "3", "Types the digit 3"},
    {&TForm1::btnpoint, "btnpoint", 136, 176, 33, ".", FontColour::Form, 0, 0, Binding::Own,
     calc::btnpointClick, "Point (.)", "Types the decimal point"},
    {&TForm1::btndiv, "btndiv", 176, 56, 33, "/", FontColour::Red, 19, calc::kDivide, Binding::Operator,
     nullptr, "Divide (/)", "Takes the shown number as the dividend"},
    {&TForm1::btntime, "btntime", 176, 96, 33, "*", FontColour::Red, 19, calc::kMultiply, Binding::Operator,
     nullptr, "Multiply (*)", "Takes the shown number as the first factor"},
    {&TForm1::btnmi, "btnmi", 176, 136, 33, "-", FontColour::Red, 19, calc::kSubtract, Binding::Operator,
     nullptr, "Subtract (-)", "Takes the shown number as the minuend"},
    {&TForm1::btnpl, "btnpl", 176, 176, 33, "+", FontColour::Red, 19, calc::kAdd, Binding::Operator, nullptr,
     "Add (+)", "Takes the shown number as the first addend"},
    {&TForm1::btnbs, "btnbs", 216, 56, 65, "Backspace", FontColour::Red, 13, 0, Binding::Own,
     calc::btnbsClick, "Backspace", "Removes the last character of the display"},
    {&TForm1::btncre, "btncre", 214, 96, 65, "C", FontColour::Red, 13, 0, Binding::Own, calc::btncreClick,
     "Clear (C)", "Clears the display and the operands"},
    {&TForm1::btnsqrt, "btnsqrt", 214, 136, 65, "Sqrt", FontColour::Purple, 13, 0, Binding::Own,
     calc::btnsqrtClick, "Square root (Sqrt)", "Shows the square root of the shown number"},
    {&TForm1::btn1d, "btn1d", 214, 176, 65, "1/X", FontColour::Purple, 13, 0, Binding::Own, calc::btn1dClick,
     "Reciprocal (1/X)", "Shows one divided by the shown number"},
    {&TForm1::btneql, "btneql", 214, 216, 65, "=", FontColour::Form, 0, 0, Binding::Own, calc::btneqlClick,
     "Equals (=)", "Evaluates the pending operation"},
};

TForm1::TForm1(ErrorReporter reporter, QWidget* parent) : QWidget(parent), reportError_(std::move(reporter)) {
  Q_ASSERT(reportError_);
  setObjectName("Form1");
  setWindowTitle("Form1");
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);
  setFont(FontOfPixels(kFormFontPixels));
  move(kOuterPosition);
  resize(kOuterSize);

  for (const KeyDesign& design : kKeys) createKey(design);
  createLabel1();
  createMemo1();
  calc::FormCreate(calculator_);
}

void TForm1::createKey(const KeyDesign& design) {
  auto* key = new Key(QString::fromLatin1(design.caption), this);
  this->*design.member = key;
  key->setObjectName(design.name);
  key->setGeometry(design.left, design.top, design.width, kKeyHeight);
  key->setFocusPolicy(Qt::NoFocus);
  key->setAutoDefault(false);
  key->setProperty("Tag", design.tag);
  if (design.fontPixels != 0) key->setFont(FontOfPixels(design.fontPixels));
  QPalette text = key->palette();
  text.setColor(QPalette::ButtonText, ColourOf(design.colour, palette()));
  key->setPalette(text);
  key->setAccessibleName(design.accessibleName);
  key->setAccessibleDescription(design.accessibleDescription);

  const std::string_view caption = design.caption;
  const int tag = design.tag;
  switch (design.binding) {
    case Binding::Digit:
      connect(key, &QPushButton::clicked, this,
              [this, caption] { press([&] { calc::SpeedButton8Click(calculator_, caption); }); });
      break;
    case Binding::Operator:
      connect(key, &QPushButton::clicked, this,
              [this, tag] { press([&] { calc::btnplClick(calculator_, tag); }); });
      break;
    case Binding::Own:
      connect(key, &QPushButton::clicked, this,
              [this, handler = design.handler] { press([&] { handler(calculator_); }); });
      break;
  }
}

void TForm1::createLabel1() {
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  // Outside text never turns into markup: what the trace holds is what it shows.
  Label1->setTextFormat(Qt::PlainText);
  Label1->move(kLabel1Position);
  // No accessible name of its own: a screen reader then reads the trace itself, and hears it
  // again whenever it changes.
  Label1->setAccessibleDescription("Trace of the last evaluation: operator code, result, second operand, result");
  writeTraceText("Label1");
}

void TForm1::createMemo1() {
  Memo1 = new DisplayBox(this, [this](const std::string& message) { reportError_(message); });
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(kMemo1Geometry);
  Memo1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  Memo1->setLineWidth(1);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QTextOption option = Memo1->document()->defaultTextOption();
  option.setAlignment(Qt::AlignRight);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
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
  const LineRange line = FirstShownLine(*Memo1);
  return Memo1->document()->firstBlock().text().mid(line.start, line.length).toStdString();
}

void TForm1::writeDisplayLine(std::string_view text) {
  const LineRange line = FirstShownLine(*Memo1);
  QTextCursor cursor(Memo1->document());
  cursor.setPosition(line.start);
  cursor.setPosition(line.start + line.length, QTextCursor::KeepAnchor);
  cursor.insertText(FromUtf8(text));
  // The box may have been scrolled to a further line the user was typing on: the line just
  // written is the one to see.
  Memo1->verticalScrollBar()->setValue(0);
}

void TForm1::writeTraceText(std::string_view text) {
  Label1->setText(FromUtf8(text));
  Label1->adjustSize();
}

void TForm1::press(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const calc::CalcError& e) {
    reportError_(calc::ShownMessage(e.message()));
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
  resize(kOuterSize - frame);
}
