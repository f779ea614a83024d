// SPDX-License-Identifier: MIT
// The window: its controls as designed, its keys driving the calculator, and the display box's
// first line as the only text the keys read and write.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/translations.h"
#include "tests/window/shown_form.h"
#include "window/Unit1.h"
#include "window/form_design.h"
#include "window/key_button.h"
#include "window/readable_colour.h"

namespace {

constexpr int kFormFontPixels = 11;  // the form font; "MS Sans Serif" at -11
const QString kFontFamily = QStringLiteral("MS Sans Serif");
const QColor kRed(0xFF, 0x00, 0x00), kBlue(0x00, 0x00, 0xFF), kPurple(0x80, 0x00, 0x80);

// What a screen reader is told about the control.
QString AccessibleText(QWidget* control, QAccessible::Text which) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  return accessible != nullptr ? accessible->text(which) : QString();
}

}  // namespace

class Unit1Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<deskcalc::TForm1> form;
  std::vector<std::string> errors;
  // The program's translations, loaded as it loads them at start: in this locale, English, whose
  // plurals come from its translation ("1 character", "4997 characters").
  deskcalc::Translations translations;

  QPushButton* key(const QString& caption) const {
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
      if (button->text() == caption) return button;
    }
    qFatal("no key captioned %s", qPrintable(caption));
  }

  void click(const QString& sequence) {
    for (const QString& caption : sequence.split(' ', Qt::SkipEmptyParts)) {
      QTest::mouseClick(key(caption), Qt::LeftButton);
    }
  }

  QString display() const { return QString::fromStdString(form->readDisplayLine()); }

 private slots:
  void initTestCase() { translations.install(); }

  void init() {
    QVERIFY(tests::ShowFreshForm(form, errors));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }

  void cleanup() { form.reset(); }

  // The controls as designed, written out here: a key is found by its caption, the other two by
  // their names. Each key's object name is the design table's.
  void controlMatchesDesign_data() {
    QTest::addColumn<QString>("control");  // a key's caption, or the name of Label1 or Memo1
    QTest::addColumn<QRect>("geometry");   // width -1: the control sizes itself to its caption
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");  // invalid: the form font's colour
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("tag");
    const QColor formColour;  // invalid
    const auto row = [](const char* control, int left, int top, int width, int height, const char* caption,
                        QColor colour, int pixels, int tag) {
      QTest::newRow(control) << QString(control) << QRect(left, top, width, height) << QString(caption)
                             << colour << pixels << tag;
    };
    row("MR", 8, 56, 33, 33, "MR", kRed, 13, 0);
    row("MC", 8, 96, 33, 33, "MC", kRed, 13, 0);
    row("M+", 8, 136, 33, 33, "M+", kRed, 13, 0);
    row("M-", 8, 176, 33, 33, "M-", kRed, 13, 0);
    row("7", 56, 56, 33, 33, "7", kBlue, 13, 0);
    row("4", 56, 96, 33, 33, "4", kBlue, 13, 0);
    row("1", 56, 136, 33, 33, "1", kBlue, 13, 0);
    row("0", 56, 176, 33, 33, "0", kBlue, 13, 0);
    row("8", 96, 56, 33, 33, "8", kBlue, 13, 0);
    row("5", 96, 96, 33, 33, "5", kBlue, 13, 0);
    row("2", 96, 136, 33, 33, "2", kBlue, 13, 0);
    row("-/+", 96, 176, 33, 33, "-/+", kBlue, 13, 0);
    row("9", 136, 56, 33, 33, "9", kBlue, 13, 0);
    row("6", 136, 96, 33, 33, "6", kBlue, 13, 0);
    row("3", 136, 136, 33, 33, "3", kBlue, 13, 0);
    row(".", 136, 176, 33, 33, ".", formColour, kFormFontPixels, 0);
    row("/", 176, 56, 33, 33, "/", kRed, 19, 4);
    row("*", 176, 96, 33, 33, "*", kRed, 19, 3);
    row("-", 176, 136, 33, 33, "-", kRed, 19, 2);
    row("+", 176, 176, 33, 33, "+", kRed, 19, 1);
    row("Backspace", 216, 56, 65, 33, "Backspace", kRed, 13, 0);
    row("C", 214, 96, 65, 33, "C", kRed, 13, 0);
    row("Sqrt", 214, 136, 65, 33, "Sqrt", kPurple, 13, 0);
    row("1/X", 214, 176, 65, 33, "1/X", kPurple, 13, 0);
    row("=", 214, 216, 65, 33, "=", formColour, kFormFontPixels, 0);
    row("Label1", 56, 256, -1, -1, "Label1", formColour, kFormFontPixels, 0);
    row("Memo1", 8, 8, 265, 25, "0", formColour, kFormFontPixels, 0);
  }

  void controlMatchesDesign() {
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    QFETCH(int, pixels);
    QFETCH(int, tag);

    const deskcalc::design::KeyDesign* design = deskcalc::design::FindKeyDesign(control.toStdString());
    const QString name =
        design != nullptr ? QString::fromUtf8(design->name.data(), design->name.size()) : control;
    auto* widget = form->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->parentWidget(), form.get());
    QCOMPARE(widget->pos(), geometry.topLeft());
    QCOMPARE(widget->size(), geometry.width() < 0 ? widget->sizeHint() : geometry.size());
    QCOMPARE(widget->font().family(), kFontFamily);
    QCOMPARE(widget->font().pixelSize(), pixels);
    QCOMPARE(widget->property("Tag").toInt(), tag);
    QVERIFY(!AccessibleText(widget, QAccessible::Name).isEmpty());
    QVERIFY(!AccessibleText(widget, QAccessible::Description).isEmpty());

    const QColor expectedColour = colour.isValid() ? colour : form->palette().color(QPalette::WindowText);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      QCOMPARE(button->text(), caption);
      QCOMPARE(button->palette().color(QPalette::ButtonText), expectedColour);
      QVERIFY(button->accessibleName().contains(caption));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      QCOMPARE(label->text(), caption);
      QCOMPARE(label->palette().color(QPalette::WindowText), expectedColour);
    } else {
      auto* memo = qobject_cast<QPlainTextEdit*>(widget);
      QVERIFY(memo != nullptr);
      QCOMPARE(memo->toPlainText(), caption);
      QCOMPARE(memo->palette().color(QPalette::Text), expectedColour);
    }
  }

  // The caption is drawn in the key's colour (the face in the window's own colours).
  void keyCaptionIsDrawnInItsColour_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("MR") << "MR" << kRed;
    QTest::newRow("7") << "7" << kBlue;
    QTest::newRow("Sqrt") << "Sqrt" << kPurple;
    QTest::newRow("+") << "+" << kRed;
  }

  void keyCaptionIsDrawnInItsColour() {
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    const QImage image = key(caption)->grab().toImage();
    int inColour = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        const int hueDistance = std::abs(pixel.hsvHue() - colour.hsvHue());
        if (pixel.hsvSaturation() > 128 && std::min(hueDistance, 360 - hueDistance) < 15) ++inColour;
      }
    }
    QVERIFY2(inColour > 0, qPrintable(caption + " shows no pixel in its colour"));
  }

  void controlsAreCreatedInDesignOrder() {
    QStringList names;
    for (QObject* child : form->children()) {
      if (child->isWidgetType()) names << child->objectName();
    }
    QStringList design;
    for (const deskcalc::design::KeyDesign& key : deskcalc::design::kKeys) {
      design << QString::fromUtf8(key.name.data(), static_cast<qsizetype>(key.name.size()));
    }
    design << "Label1"
           << "Memo1";
    QCOMPARE(names, design);
  }

  void windowMatchesDesign() {
    QCOMPARE(form->objectName(), QString("Form1"));
    QCOMPARE(form->windowTitle(), QString("Form1"));
    QCOMPARE(form->windowHandle()->title(), QString("Form1"));
    // The designed client area, 295 x 340 less the designed frame, whatever frame the desktop
    // draws around it; the frame's corner stands at the designed outer position.
    QCOMPARE(form->size(), QSize(287, 313));
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(200, 109));
    QCOMPARE(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));
    QCOMPARE(form->font().family(), kFontFamily);
    QCOMPARE(form->font().pixelSize(), kFormFontPixels);
    QVERIFY(!(form->windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(form->minimumSize(), QSize(0, 0));
  }

  void controlsKeepTheirPlacesOnResize() {
    const QRect before = form->Memo1->geometry();
    const QRect keyBefore = form->button("btneql")->geometry();
    form->resize(600, 500);
    QTRY_COMPARE(form->size(), QSize(600, 500));
    QCOMPARE(form->Memo1->geometry(), before);
    QCOMPARE(form->button("btneql")->geometry(), keyBefore);
  }

  void keysAreRaisedButtonsThatTakeNoFocus() {
    const QList<QPushButton*> keys = form->findChildren<QPushButton*>();
    QCOMPARE(keys.size(), 25);
    for (QPushButton* k : keys) {
      QCOMPARE(k->focusPolicy(), Qt::NoFocus);
      QVERIFY(!k->isFlat());
      QVERIFY(!k->autoDefault());
      QVERIFY(k->shortcut().isEmpty());
    }
    QCOMPARE(QApplication::focusWidget(), form->Memo1);
    click("7 / 2 = MR Backspace");
    QCOMPARE(QApplication::focusWidget(), form->Memo1);
  }

  void memoIsAnEditableOneLineBoxAlignedRight() {
    QPlainTextEdit* memo = form->Memo1;
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(memo->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->document()->defaultTextOption().alignment(), Qt::AlignRight);
    QCOMPARE(memo->frameShape(), QFrame::StyledPanel);
    // Enter starts a new line of the box; the keys go on reading the first one.
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "abc");
    QCOMPARE(memo->toPlainText(), QString("0\nabc"));
    QCOMPARE(display(), QString("0"));
  }

  // What the keys do is the core's (its tests, and the random walk that holds the window to it);
  // here, what the window shows of it: the display box, the trace label and the reported errors.
  void keysShowTheirResultsAndErrors() {
    click("7 / 2 =");
    QCOMPARE(display(), QString("3.5"));
    QCOMPARE(form->Label1->text(), QString("43.523.5"));
    click("/ 0 = =");  // two errors, two reports
    QCOMPARE(errors, std::vector<std::string>(2, "Floating point division by zero."));
    QCOMPARE(form->Label1->text(), QString("43.523.5"));
  }

  void afterAnErrorTheWindowWorksOn() {
    click("5 Backspace +");
    QCOMPARE(errors, std::vector<std::string>{"'' is not a valid floating point value."});
    QCOMPARE(int{form->state().OperatorCode}, 1);
    click("6 + 2 =");
    QCOMPARE(display(), QString("8"));
  }

  void traceLabelSizesItselfToItsText() {
    click("1 / 3 =");
    QCOMPARE(form->Label1->text(), QString("40.33333333333333330.333333333333333"));
    QCOMPARE(form->Label1->pos(), QPoint(56, 256));
    QCOMPARE(form->Label1->size(), form->Label1->sizeHint());
    QCOMPARE(form->Label1->textFormat(), Qt::PlainText);
    QCOMPARE(AccessibleText(form->Label1, QAccessible::Name), form->Label1->text());
  }

  void keyClicksOnReleaseOfTheLeftButton() {
    QPushButton* seven = form->button("SpeedButton5");
    QTest::mousePress(seven, Qt::LeftButton);
    QCOMPARE(display(), QString("0"));
    QTest::mouseRelease(seven, Qt::LeftButton);
    QCOMPARE(display(), QString("7"));
    QTest::mouseClick(seven, Qt::RightButton);
    QCOMPARE(display(), QString("7"));
  }

  void keysReadWhatWasTyped() {
    QTest::keyClick(form->Memo1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form->Memo1, "12");
    click("+");
    QCOMPARE(form->state().Operand1, 12.0);
    QVERIFY(errors.empty());

    form->Memo1->setPlainText("x");
    click("=");
    QCOMPARE(errors, std::vector<std::string>{"'x' is not a valid floating point value."});
  }

  void secondLineIsNeverReadNorWritten() {
    form->Memo1->setPlainText("5\nhello");
    click("1");
    QCOMPARE(form->Memo1->toPlainText(), QString("51\nhello"));
    click("+ 2 =");
    QCOMPARE(form->Memo1->toPlainText(), QString("53\nhello"));
    QVERIFY(errors.empty());
  }

  void aWrittenDisplayLineIsScrolledIntoView() {
    QPlainTextEdit* memo = form->Memo1;
    memo->setPlainText("79\n8");
    memo->moveCursor(QTextCursor::End);
    memo->ensureCursorVisible();
    const auto shownBlock = [memo] { return memo->cursorForPosition(QPoint(4, 4)).blockNumber(); };
    QCOMPARE(shownBlock(), 1);  // the box is one line high and follows the cursor to line 2
    click("+ 2 =");
    QCOMPARE(memo->toPlainText(), QString("81\n8"));
    QCOMPARE(shownBlock(), 0);
  }

  void displayLineIsTheFirstWrappedLine() {
    // "12 " fits the box; the long word after it wraps onto the lines below.
    const QString longWord(200, '9');
    form->Memo1->setPlainText("12 " + longWord);
    click("+");
    QVERIFY2(errors.empty(), errors.empty() ? "" : errors.front().c_str());
    QCOMPARE(form->state().Operand1, 12.0);
    click("C");
    QCOMPARE(form->Memo1->toPlainText(), "0" + longWord);
  }

  void everyParagraphRunsLeftToRight() {
    QPlainTextEdit* memo = form->Memo1;
    // An Arabic word, then a Latin one: in a line that runs left to right, as the window does, the
    // Latin word is shown to the right; in a paragraph running right to left it would be on the left.
    const QString text = QString::fromUtf8("\u0645\u0631\u062D\u0628\u0627 ab");
    memo->setPlainText(text);
    const QTextBlock paragraph = memo->document()->firstBlock();
    qobject_cast<QPlainTextDocumentLayout*>(memo->document()->documentLayout())->ensureBlockLayout(paragraph);
    const QTextLine line = paragraph.layout()->lineAt(0);
    const int insideArabic = 2, insideLatin = static_cast<int>(text.indexOf('b'));
    QVERIFY(line.cursorToX(insideLatin) > line.cursorToX(insideArabic));
    QCOMPARE(display(), text);  // read in the order it was typed
  }

  // Ctrl+V into the display box with this text in the clipboard.
  void paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(form->Memo1, Qt::Key_V, Qt::ControlModifier);
  }

  // A paste of one run of digits that fills the box wraps it anywhere; the keys read and write the
  // first line as shown and leave the rest.
  void aKeyAfterAPasteAtTheLimitWritesItsFirstLine() {
    const QString digits = QString::number(1234567890).repeated(deskcalc::kMaxDisplayChars / 10);
    QTest::keyClick(form->Memo1, Qt::Key_A, Qt::ControlModifier);
    paste(digits);
    QCOMPARE(form->Memo1->document()->characterCount() - 1, deskcalc::kMaxDisplayChars);
    const std::string line = form->readDisplayLine();
    QVERIFY2(line.size() > 10 && line.size() < 100, line.c_str());
    click("C");
    QCOMPARE(form->Memo1->toPlainText(), "0" + digits.mid(static_cast<qsizetype>(line.size())));
    QVERIFY(errors.empty());
  }

  void aPasteReplacesTheSelectionAndIsUndoneAtOnce() {
    QPlainTextEdit* memo = form->Memo1;
    memo->setPlainText("12\n3");
    QTextCursor selection(memo->document());
    selection.setPosition(2, QTextCursor::KeepAnchor);
    memo->setTextCursor(selection);
    paste("4\r\n5");
    QCOMPARE(memo->toPlainText(), QString("4\n5\n3"));
    QCOMPARE(memo->textCursor().position(), 3);  // just after the pasted text
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), QString("12\n3"));
    QVERIFY(errors.empty());
  }

  void aPasteBeyondTheLimitIsRefused() {
    QTest::keyClick(form->Memo1, Qt::Key_A, Qt::ControlModifier);
    paste(QString(deskcalc::kMaxDisplayChars, '7'));  // exactly fills the box
    QCOMPARE(form->Memo1->document()->characterCount() - 1, deskcalc::kMaxDisplayChars);
    QVERIFY(errors.empty());
    paste("7");  // one character too many
    QCOMPARE(errors,
             std::vector<std::string>{"Nothing was pasted: the clipboard holds 1 character, and a paste "
                                      "may leave at most 5000 in the display."});

    errors.clear();
    form->Memo1->setPlainText("12\n3");
    paste(QString(deskcalc::kMaxDisplayChars - 3, '7'));  // one character too many
    QCOMPARE(errors.size(), std::size_t{1});
    QVERIFY2(errors.front().starts_with("Nothing was pasted: the clipboard holds 4997 characters"),
             errors.front().c_str());
    QCOMPARE(form->Memo1->toPlainText(), QString("12\n3"));
    QCOMPARE(QGuiApplication::clipboard()->text().size(), deskcalc::kMaxDisplayChars - 3);
  }

  // The limit counts characters: one beyond U+FFFF is two units of the toolkit's text but one
  // character, as the message says, in the box as in the clipboard.
  void thePasteLimitCountsCharacters() {
    const QString emoji = QString::fromUtf8("\U0001F600");
    form->Memo1->setPlainText("12\n" + emoji.repeated(10));
    paste(QString(deskcalc::kMaxDisplayChars - 13, '7'));  // exactly fills the box
    QVERIFY2(errors.empty(), errors.empty() ? "" : errors.front().c_str());

    form->Memo1->setPlainText("12\n3");
    paste(emoji.repeated(deskcalc::kMaxDisplayChars - 4));  // exactly fills the box
    QVERIFY2(errors.empty(), errors.empty() ? "" : errors.front().c_str());
    QCOMPARE(form->Memo1->document()->characterCount() - 1, 4 + 2 * (deskcalc::kMaxDisplayChars - 4));
    paste(emoji);
    QCOMPARE(errors,
             std::vector<std::string>{"Nothing was pasted: the clipboard holds 1 character, and a paste "
                                      "may leave at most 5000 in the display."});
  }

  // The limit is one of pastes: typing grows the box past it a character at a time, and the box
  // and the keys go on as before; only a further paste is refused.
  void typingPastThePasteLimitIsHarmless() {
    QTest::keyClick(form->Memo1, Qt::Key_A, Qt::ControlModifier);
    paste(QString(deskcalc::kMaxDisplayChars, '7'));
    QTest::keyClick(form->Memo1, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(form->Memo1, "5");
    QTest::keyClick(form->Memo1, Qt::Key_Return);
    QCOMPARE(form->Memo1->document()->characterCount() - 1, deskcalc::kMaxDisplayChars + 2);
    click("+ 4 =");
    QCOMPARE(display(), QString("9"));
    QVERIFY(errors.empty());
    QCOMPARE(form->Memo1->toPlainText(), "9\n" + QString(deskcalc::kMaxDisplayChars, '7'));
    paste("1");
    QCOMPARE(errors.size(), std::size_t{1});
    QCOMPARE(form->Memo1->document()->characterCount() - 1, deskcalc::kMaxDisplayChars + 2);
  }

  // A line separator (what Shift+Return types) ends the display line inside its paragraph: keys
  // read the line before it and never touch it or what follows.
  void aLineSeparatorEndsTheDisplayLine_data() {
    QTest::addColumn<bool>("typed");  // or pasted
    QTest::newRow("typed") << true;
    QTest::newRow("pasted") << false;
  }

  void aLineSeparatorEndsTheDisplayLine() {
    QFETCH(bool, typed);
    const QString rest = QString(QChar::LineSeparator) + "34";
    // The keys from a fresh window on "12", a line separator and "34": the box after them.
    for (const auto& [keys, box] : {
             std::pair{"-/+", "-12" + rest},
             std::pair{"Backspace", "1" + rest},
             std::pair{"5", "125" + rest},
             std::pair{"Sqrt", "3.46410161513775" + rest},
             std::pair{"+ 3 =", "15" + rest},
         }) {
      init();
      QTest::keyClick(form->Memo1, Qt::Key_A, Qt::ControlModifier);
      if (typed) {
        QTest::keyClicks(form->Memo1, "12");
        QTest::keyClick(form->Memo1, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(form->Memo1, "34");
      } else {
        paste("12" + rest);
      }
      // The raw text keeps the separator as it is; the plain text would make it a line feed.
      QCOMPARE(form->Memo1->document()->toRawText(), "12" + rest);
      QCOMPARE(display(), QString("12"));
      click(keys);
      QCOMPARE(form->Memo1->document()->toRawText(), box);
      QVERIFY2(errors.empty(), errors.empty() ? "" : errors.front().c_str());
    }
  }

  // Every other line end makes a paragraph of its own, which the keys never reach.
  void otherLineEndsMakeParagraphs() {
    for (const QString& end :
         {QString("\n"), QString("\r\n"), QString("\r"), QString(QChar::ParagraphSeparator)}) {
      init();
      QTest::keyClick(form->Memo1, Qt::Key_A, Qt::ControlModifier);
      paste("12" + end + "34");
      click("-/+");
      QCOMPARE(form->Memo1->toPlainText(), QString("-12\n34"));
      QVERIFY(errors.empty());
    }
  }

  // Of all the characters of the Basic Multilingual Plane, the layout breaks a line inside a
  // paragraph at the line separator alone: the one the display line has to end before.
  void onlyTheLineSeparatorBreaksALineInsideAParagraph() {
    QStringList breakers;
    for (char32_t code = 0; code <= 0xFFFF; ++code) {
      if (code >= 0xD800 && code <= 0xDFFF) continue;
      QTextLayout layout("1" + QString::fromUcs4(&code, 1) + "2", form->Memo1->font());
      layout.beginLayout();
      int lines = 0;
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(10000);
        ++lines;
      }
      layout.endLayout();
      if (lines > 1) breakers << QString::number(code, 16);
    }
    QCOMPARE(breakers, QStringList{"2028"});
  }

  // The examples of readable_colour.h, and figures of WCAG's formula that any contrast checker
  // gives (the theme test judges its grabs with this formula too).
  void readableColours() {
    QCOMPARE(deskcalc::ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(qRound(deskcalc::ContrastRatio(QColor("#ff0000"), Qt::white) * 100), 400);
    QCOMPARE(qRound(deskcalc::ContrastRatio(QColor("#0000ff"), Qt::white) * 100), 859);
    QCOMPARE(qRound(deskcalc::ContrastRatio(QColor("#777777"), Qt::white) * 100), 448);
    QCOMPARE(qRound(deskcalc::ContrastRatio(QColor("#ff0000"), QColor("#efefef")) * 100), 348);
    QCOMPARE(deskcalc::ReadableOn(QColor("#ff0000"), {QColor("#efefef")}, 3, 3.5), QColor("#ff0000"));
    QCOMPARE(deskcalc::ReadableOn(QColor("#0000ff"), {QColor("#353535")}, 3, 3.5), QColor("#7a7aff"));
    QCOMPARE(deskcalc::ReadableOn(QColor("#0000ff"), {QColor("#353535"), QColor("#5a5a5d")}, 3, 3.5),
             QColor("#b2b2ff"));
    QCOMPARE(deskcalc::FirstReadableOn({QColor("#000000"), QColor("#eeeeee")}, {QColor("#1e1e1e")}, 4.5),
             QColor("#eeeeee"));
    QCOMPARE(deskcalc::ReadableOn(QColor("#0000ff"), {}, 22, 22), QColor("#0000ff"));  // no face at all
  }

  // The strongest contrast of a key's caption against its face, from the key as drawn: the face is
  // the most common colour inside the bevel's clearance without the caption, the ink what the
  // caption adds to the key.
  static double CaptionContrast(QPushButton& key) {
    const QString caption = key.text();
    const QImage with = key.grab().toImage();
    key.setText(QString());
    const QImage without = key.grab().toImage();
    key.setText(caption);
    const int clearance = static_cast<int>(deskcalc::kBevelClearance * without.devicePixelRatio());
    std::map<QRgb, int> counts;  // in order of colour: ties go the same way at every run
    for (int y = clearance; y < without.height() - clearance; ++y) {
      for (int x = clearance; x < without.width() - clearance; ++x) ++counts[without.pixel(x, y)];
    }
    const QRgb face = std::max_element(counts.cbegin(), counts.cend(), [](const auto& a, const auto& b) {
                        return a.second < b.second;
                      })->first;
    double strongest = 1;
    for (int y = 0; y < with.height(); ++y) {
      for (int x = 0; x < with.width(); ++x) {
        if (with.pixel(x, y) == without.pixel(x, y)) continue;
        const QRgb ink = with.pixel(x, y);
        strongest = std::max(strongest, deskcalc::ContrastRatio(QColor(ink), QColor(face)));
      }
    }
    return strongest;
  }

  // A dark palette while the window runs, whose faces are lighter while the window has not the
  // focus: every caption is made to read on the darker faces, in its own hue, whether the window
  // has the focus or not; back on the light palette, every caption has its designed colour again.
  void captionsFollowAPaletteChange() {
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(0x2b, 0x2b, 0x2b)},
                                       std::pair{QPalette::Button, QColor(0x35, 0x35, 0x35)},
                                       std::pair{QPalette::Base, QColor(0x1e, 0x1e, 0x1e)},
                                       std::pair{QPalette::WindowText, QColor(0xee, 0xee, 0xee)},
                                       std::pair{QPalette::ButtonText, QColor(0xee, 0xee, 0xee)},
                                       std::pair{QPalette::Text, QColor(0xee, 0xee, 0xee)}}) {
      dark.setColor(role, colour);
    }
    dark.setColor(QPalette::Inactive, QPalette::Button, QColor(0x5a, 0x5a, 0x5d));
    QApplication::setPalette(dark);
    QCoreApplication::sendPostedEvents();  // the toolkit posts the change to every widget
    for (QPushButton* key : form->findChildren<QPushButton*>()) {
      QVERIFY2(CaptionContrast(*key) >= 3.0, qPrintable(key->text() + " with the focus"));
    }
    QWidget other;  // takes the focus from the calculator
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    for (QPushButton* key : form->findChildren<QPushButton*>()) {
      QVERIFY2(CaptionContrast(*key) >= 3.0, qPrintable(key->text() + " without the focus"));
    }
    QCOMPARE(key("7")->palette().color(QPalette::ButtonText).hsvHue(), kBlue.hsvHue());
    QCOMPARE(key("Sqrt")->palette().color(QPalette::ButtonText).hsvHue(), kPurple.hsvHue());
    QCOMPARE(form->palette().color(QPalette::Active, QPalette::Window), QColor(0x35, 0x35, 0x35));

    QApplication::setPalette(light);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(key("7")->palette().color(QPalette::ButtonText), kBlue);
    QCOMPARE(key("Sqrt")->palette().color(QPalette::ButtonText), kPurple);
    QCOMPARE(key("MR")->palette().color(QPalette::ButtonText), kRed);
    QCOMPARE(form->palette().color(QPalette::Window), light.color(QPalette::Button));
  }

  // Whatever a key throws stops at its binding and reaches the reporter, never the toolkit.
  void everyExceptionOfAKeyReachesTheReporter() {
    const calc::Key throwing[] = {
        {"out of memory", 0, [](calc::Calculator&, const calc::Key&) { throw std::bad_alloc(); }},
        {"a broken rule", 0,
         [](calc::Calculator&, const calc::Key&) { throw std::logic_error("a rule broke"); }},
        {"no exception", 0, [](calc::Calculator&, const calc::Key&) { throw 7; }},
    };
    for (const calc::Key& key : throwing) form->press(key);
    QCOMPARE(errors, (std::vector<std::string>{"Not enough memory to finish the key.", "a rule broke.",
                                               "The key stopped on an unexpected error."}));
    click("7");
    QCOMPARE(display(), QString("7"));
  }

  void emptyBoxAndNonAsciiText() {
    form->Memo1->setPlainText("");
    QCOMPARE(display(), QString());
    click("5");
    QCOMPARE(display(), QString("5"));
    form->Memo1->setPlainText(QString::fromUtf8("5\u00e9"));
    click("Backspace");
    QCOMPARE(display(), QString("5"));
  }
};

QTEST_MAIN(Unit1Test)
#include "tst_unit1.moc"
