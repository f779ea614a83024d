// SPDX-License-Identifier: MIT
#include "window/Unit1.h"

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QHash>
#include <QPalette>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextOption>
#include <exception>
#include <new>
#include <string>

#include "calc/errors.h"
#include "calc/keypad.h"
#include "window/error_text.h"
#include "window/form_design.h"
#include "window/key_button.h"
#include "window/readable_colour.h"

namespace deskcalc {
namespace {

using design::CaptionColour;

// WCAG's contrast for large text and for controls: what every caption reaches against its face.
constexpr double kCaptionContrast = 3.0;
// Where a designed colour falls short, the colour made for it aims this high: glyphs are drawn
// with antialiasing, and the thinnest strokes of a caption may reach only most of its colour.
constexpr double kMadeCaptionContrast = 3.5;
// WCAG's contrast for text: the display box's and the trace's text against their backgrounds.
constexpr double kTextContrast = 4.5;

// The designed caption colours; the form's own text colour (CaptionColour::Form) is the palette's.
QColor ColourOf(CaptionColour colour) {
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
  return {};
}

// The colour for a role of the widget's palette, in every colour group: a window keeps its
// colours whether it has the focus or not, as designed.
void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  bool changed = false;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    if (palette.isBrushSet(group, role) && palette.color(group, role) == colour) continue;
    palette.setColor(group, role, colour);
    changed = true;
  }
  if (changed) widget.setPalette(palette);
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text a screen reader says, in the user's language; a text with no translation (a digit) stays
// as it is.
QString Spoken(std::string_view text) {
  return QCoreApplication::translate(design::kAccessibleContext, std::string(text).c_str());
}

QFont FontOfPixels(int pixels) {
  QFont font;
  font.setFamilies({FromUtf8(design::kFontFamily), FromUtf8(design::kFallbackFontFamily)});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName("Form1");
  setWindowTitle("Form1");
  // A right-to-left language turns the application's layout; the keypad stays as designed.
  setLayoutDirection(Qt::LeftToRight);
  setAutoFillBackground(true);
  setFont(FontOfPixels(design::kFormFontPixels));
  move(design::kOuterPosition.x, design::kOuterPosition.y);
  resize(design::kClientSize.width, design::kClientSize.height);

  for (const design::KeyDesign& key : design::kKeys) createKey(key);
  createLabel1();
  createMemo1();
  applyColours();
  setAccessibleTexts();
  calc::FormCreate(calculator_);
}

// What a screen reader says of each control, in the language of the translations installed now.
void TForm1::setAccessibleTexts() {
  for (const design::KeyDesign& design : design::kKeys) {
    QPushButton* key = button(design.name);
    key->setAccessibleName(Spoken(design.accessibleName));
    key->setAccessibleDescription(Spoken(design.accessibleDescription));
  }
  Memo1->setAccessibleName(Spoken(design::kMemo1AccessibleName));
  Memo1->setAccessibleDescription(Spoken(design::kMemo1AccessibleDescription));
  Label1->setAccessibleDescription(Spoken(design::kLabel1AccessibleDescription));
}

// The window's face is the button face, as designed; every caption and text then gets a colour
// that reads on what the style paints.
void TForm1::applyColours() {
  applyingColours_ = true;
  // The palette's active colours are the designed ones: a window keeps them without the focus.
  const auto active = [this](QPalette::ColorRole role) { return palette().color(QPalette::Active, role); };
  const auto bothGroups = [this](QPalette::ColorRole role) {
    return QList<QColor>{palette().color(QPalette::Active, role), palette().color(QPalette::Inactive, role)};
  };
  SetColour(*this, QPalette::Window, active(QPalette::Button));
  // A style may paint a key's face one way while the window has the focus and another while it
  // has not, and in the shades of a gradient: a caption reads on all of them.
  QHash<int, QList<QColor>> faces;  // by key width: the keys come in two sizes
  for (const design::KeyDesign& design : design::kKeys) {
    auto* key = static_cast<KeyButton*>(button(design.name));
    QList<QColor>& face = faces[key->width()];
    if (face.isEmpty()) face = key->paintedFaces(QPalette::Active) + key->paintedFaces(QPalette::Inactive);
    const CaptionColour colour = design.colour;
    // The two captions in the form's text colour are text in the form's font, and read as text.
    SetColour(*key, QPalette::ButtonText,
              colour == CaptionColour::Form
                  ? FirstReadableOn({active(QPalette::WindowText), active(QPalette::ButtonText)}, face,
                                    kTextContrast)
                  : ReadableOn(ColourOf(colour), face, kCaptionContrast, kMadeCaptionContrast));
  }
  SetColour(*Memo1, QPalette::Text,
            FirstReadableOn({active(QPalette::WindowText), active(QPalette::Text)},
                            bothGroups(QPalette::Base), kTextContrast));
  SetColour(*Label1, QPalette::WindowText,
            FirstReadableOn({active(QPalette::WindowText), active(QPalette::ButtonText)},
                            bothGroups(QPalette::Window), kTextContrast));
  applyingColours_ = false;
}

// A new palette, style or theme, from the desktop or the program: the colours are chosen again. A
// translation installed or taken out: the screen reader's texts are set again.
void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  const QEvent::Type type = event->type();
  if (type == QEvent::LanguageChange) setAccessibleTexts();
  if (!applyingColours_ &&
      (type == QEvent::PaletteChange || type == QEvent::StyleChange || type == QEvent::ThemeChange)) {
    applyColours();
  }
}

void TForm1::createKey(const design::KeyDesign& design) {
  auto* key = new KeyButton(FromUtf8(design.key.caption), this);
  key->setObjectName(FromUtf8(design.name));
  const design::Rect place = design.rect();
  key->setGeometry(place.left, place.top, place.width, place.height);
  key->setFocusPolicy(Qt::NoFocus);
  key->setAutoDefault(false);
  key->setProperty("Tag", design.key.tag);
  if (design.fontPixels != 0) key->setFont(FontOfPixels(design.fontPixels));
  connect(key, &QPushButton::clicked, this, [this, &design] { press(design.key); });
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
  writeTraceText(calc::kInitialTrace);
}

void TForm1::createMemo1() {
  Memo1 = new DisplayBox(this);
  connect(Memo1, &DisplayBox::pasteRefused, this, &TForm1::errorRaised);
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
  // Paragraphs run left to right, as the window does, whatever script their first letter is in.
  option.setTextDirection(Qt::LeftToRight);
  Memo1->document()->setDefaultTextOption(option);
  Memo1->setPlainText("0");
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
    const std::string shown = readDisplayLine();
    calc::Press(calculator_, key);
    speakDisplayLineIfChanged(shown);
  } catch (const calc::CalcError& e) {
    emit errorRaised(ErrorBoxText(e));
  } catch (const std::bad_alloc&) {
    emit errorRaised(ShownTranslation(kWindowContext, kOutOfMemoryMessage));
  } catch (const std::exception& e) {
    emit errorRaised(calc::ShownMessage(e.what()));  // the library's own words, in no language of ours
  } catch (...) {
    emit errorRaised(ShownTranslation(kWindowContext, kUnexpectedErrorMessage));
  }
}

// A key that changed nothing says nothing; one that raised an error is heard through its box.
void TForm1::speakDisplayLineIfChanged(const std::string& before) {
  const std::string line = readDisplayLine();
  if (line != before) spokenLine_.speak(Memo1, FromUtf8(line));
}

}  // namespace deskcalc
