// SPDX-License-Identifier: MIT
// The whole window under a seeded random user: key clicks, text typed at the cursor (by key and by
// input method), the editing keys, selections, pastes of every size up to and past the display
// box's limit, undo and redo. After every paste the limit must hold. Every key click is judged by
// what must hold whatever the box holds:
// - the display line the window reads is the box's first line as the toolkit lays it out, up to
//   the line separator that may end it;
// - the paragraphs after the first are never changed;
// - where the display line is the whole of its shown paragraph (the line ends the paragraph, or a
//   line separator ends it), the key does exactly what calc::HeadlessCalculator does on that line
//   and the window's state, trace and display: the box afterwards holds the headless calculator's
//   line followed by the text beyond the display line, unchanged, and reports its error or none.
// (Where the first paragraph wraps onto further lines, a line a key writes joins the rest of it
// and is read again as laid out then: the key's effect depends on the layout, not the line alone.)
//
// DESKCALC_WINDOW_SEED picks the walk (a failure prints its seed and step, and the seed replays
// it); DESKCALC_WINDOW_STEPS its length: a few thousand in make test, a million in make test-long.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPlainTextDocumentLayout>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "calc/headless.h"
#include "calc/keypad.h"
#include "tests/environment.h"
#include "tests/reference/checks.h"
#include "window/Unit1.h"
#include "window/form_design.h"

namespace {

constexpr std::uint64_t kDefaultSeed = 20261217;
constexpr std::uint64_t kDefaultSteps = 3000;
constexpr std::size_t kStepsRemembered = 12;  // shown with a failure, the last step last
// Runs of a digit pasted now and then, long enough to wrap the first paragraph onto further lines.
constexpr int kLongRun = 500;

using tests::EnvironmentNumber;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Pieces of text a user types or pastes: numbers and almost-numbers, blanks and tabs, other
// scripts' digits, fractions, emoji, combining marks, letters.
const QStringList kPieces = {
    "0",
    "7",
    "12",
    "3.5",
    "-",
    "+",
    ".",
    ",",
    "e",
    "E5",
    "1e500",
    " ",
    "  ",
    "\t",
    "x",
    "Label1",
    QString::fromUtf8("\u0663\u0664"),              // Arabic-Indic digits
    QString::fromUtf8("\u00bd"),                    // one half
    QString::fromUtf8("\U0001F600"),                // an emoji, beyond U+FFFF
    QString::fromUtf8("e\u0301"),                   // a combining acute accent
    QString::fromUtf8("\u00e9\u00df"),              // letters
    QString::fromUtf8("\u00a0"),                    // a no-break space
    QString::fromUtf8("\u0645\u0631\u062d\u0628"),  // an Arabic word
};

// Line ends a paste may hold: each makes a paragraph of its own but the line separator, which
// ends a line inside its paragraph.
const QStringList kLineEnds = {"\n", "\r\n", "\r", QString(QChar::ParagraphSeparator),
                               QString(QChar::LineSeparator)};

// The first line of the box's first paragraph as the toolkit has laid it out, less the line
// separator that may end it.
QString FirstShownLine(const QPlainTextEdit& box) {
  const QTextBlock first = box.document()->firstBlock();
  qobject_cast<QPlainTextDocumentLayout*>(box.document()->documentLayout())->ensureBlockLayout(first);
  const QTextLayout& layout = *first.layout();
  QString line = layout.lineCount() > 0 ? first.text().left(layout.lineAt(0).textLength()) : QString();
  if (line.endsWith(QChar::LineSeparator)) line.chop(1);
  return line;
}

// The paragraphs after the first, with the separator before them.
QString LaterParagraphs(const QString& rawText) {
  const qsizetype end = rawText.indexOf(QChar::ParagraphSeparator);
  return end < 0 ? QString() : rawText.mid(end);
}

class Walk {
 public:
  explicit Walk(std::uint64_t seed) : seed_(seed), rng_(seed) {
    QObject::connect(&form_, &deskcalc::TForm1::errorRaised,
                     [this](const std::string& shown) { reported_.push_back(shown); });
    form_.show();
  }

  deskcalc::TForm1& form() { return form_; }
  // Key clicks so far, and those on a line that was its whole shown paragraph.
  std::uint64_t clicks() const { return clicks_; }
  std::uint64_t clicksJudgedInFull() const { return clicksJudgedInFull_; }

  // One random step; false once a check has failed (QTest then holds the failure).
  bool step(std::uint64_t number) {
    number_ = number;
    const int kind = uniform(0, 99);
    if (kind < 40) return clickKey();
    if (kind < 60) return typeText();
    if (kind < 75) return editingKey();
    if (kind < 88) return paste();
    return undoOrRedo();
  }

 private:
  int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  deskcalc::DisplayBox& box() const { return *form_.Memo1; }
  QString boxText() const { return box().document()->toRawText(); }
  qsizetype boxCharacters() const { return deskcalc::CharacterCount(boxText()); }

  void remember(const QString& what) {
    steps_.push_back(QStringLiteral("step %1: %2").arg(number_).arg(what.left(80)));
    if (steps_.size() > kStepsRemembered) steps_.pop_front();
  }

  bool fail(const QString& what) {
    QString message =
        QStringLiteral("seed %1, step %2: %3\nthe steps before it:").arg(seed_).arg(number_).arg(what);
    for (const QString& s : steps_) message += "\n  " + s;
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    return false;
  }

  // ---- Key clicks, judged by what must hold ----------------------------------------------------

  bool clickKey() {
    const deskcalc::design::KeyDesign& design =
        deskcalc::design::kKeys[uniform(0, deskcalc::design::kKeys.size() - 1)];
    const QString before = boxText();
    const std::string line = form_.readDisplayLine();
    const QString shownLine = FromUtf8(line);
    remember(QStringLiteral("click %1 on \"%2\"").arg(FromUtf8(design.key.caption), shownLine));
    if (shownLine != FirstShownLine(box()) || !before.startsWith(shownLine)) {
      return fail(QStringLiteral("the window reads \"%1\", the box's first shown line is \"%2\"")
                      .arg(shownLine, FirstShownLine(box())));
    }
    const QString beyond = before.mid(shownLine.size());
    const bool wholeParagraph = beyond.isEmpty() || beyond.front() == QChar::ParagraphSeparator ||
                                beyond.front() == QChar::LineSeparator;

    calc::HeadlessCalculator headless;  // the calculator on that line alone, in the window's state
    headless.calculator().state = form_.state();
    headless.calculator().separator = form_.decimalSeparator();
    headless.display().line = line;
    headless.display().trace = form_.Label1->text().toStdString();
    const calc::Raised raised = headless.Press(design.key);
    reported_.clear();
    QTest::mouseClick(form_.button(design.name), Qt::LeftButton);

    ++clicks_;
    if (LaterParagraphs(boxText()) != LaterParagraphs(before)) return fail("a later paragraph changed");
    if (!wholeParagraph) return true;
    ++clicksJudgedInFull_;
    const std::vector<std::string> expectedErrors =
        raised ? std::vector<std::string>{calc::ShownText(raised)} : std::vector<std::string>{};
    if (reported_ != expectedErrors) {
      return fail(QStringLiteral("the window reported \"%1\", the headless calculator \"%2\"")
                      .arg(reported_.empty() ? QString() : FromUtf8(reported_.front()),
                           expectedErrors.empty() ? QString() : FromUtf8(expectedErrors.front())));
    }
    if (form_.Label1->text() != FromUtf8(headless.display().trace)) {
      return fail(QStringLiteral("trace \"%1\", the headless calculator's \"%2\"")
                      .arg(form_.Label1->text(), FromUtf8(headless.display().trace)));
    }
    if (!tests::SameState(form_.state(), headless.state()))
      return fail("the state differs from the headless calculator's");
    const QString expected = FromUtf8(headless.display().line) + beyond;
    if (boxText() != expected) {
      return fail(
          QStringLiteral("the box holds \"%1\", expected \"%2\"").arg(boxText().left(60), expected.left(60)));
    }
    return true;
  }

  // ---- Typing and editing ---------------------------------------------------------------------

  QString randomText(int pieces) {
    QString text;
    for (int i = 0; i < pieces; ++i) text += kPieces[uniform(0, kPieces.size() - 1)];
    return text;
  }

  // Each character as one key event carrying it, as a keyboard sends it (a character beyond
  // U+FFFF comes as both its halves at once), or the whole text as an input method commits it.
  bool typeText() {
    const QString text = randomText(uniform(1, 3));
    if (chance(0.2)) {
      remember(QStringLiteral("input method commits \"%1\"").arg(text));
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QCoreApplication::sendEvent(&box(), &commit);
      return true;
    }
    remember(QStringLiteral("type \"%1\"").arg(text));
    for (qsizetype i = 0; i < text.size(); ++i) {
      const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      const QString character = text.mid(i, length);
      i += length - 1;
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
      QCoreApplication::sendEvent(&box(), &press);
      QCoreApplication::sendEvent(&box(), &release);
    }
    return true;
  }

  bool editingKey() {
    struct Stroke {
      const char* name;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
    };
    static const Stroke kStrokes[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier},
        {"Tab", Qt::Key_Tab, Qt::NoModifier},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"Delete", Qt::Key_Delete, Qt::NoModifier},
        {"Home", Qt::Key_Home, Qt::NoModifier},
        {"End", Qt::Key_End, Qt::NoModifier},
        {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier},
        {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier},
        {"Left", Qt::Key_Left, Qt::NoModifier},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
    };
    const Stroke& stroke = kStrokes[uniform(0, std::size(kStrokes) - 1)];
    remember(QString::fromLatin1(stroke.name));
    QTest::keyClick(&box(), stroke.key, stroke.modifiers);
    return true;
  }

  bool undoOrRedo() {
    const bool undo = chance(0.6);
    remember(undo ? "Ctrl+Z" : "Ctrl+Shift+Z");
    QTest::keyClick(&box(), Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    return true;
  }

  // ---- Pastes ---------------------------------------------------------------------------------

  QString randomPaste() {
    const int kind = uniform(0, 999);
    if (kind < 500) return randomText(uniform(1, 4));
    if (kind < 800) {  // lines with every kind of line end
      QString text = randomText(uniform(1, 2));
      for (int lines = uniform(1, 3); lines > 0; --lines)
        text += kLineEnds[uniform(0, kLineEnds.size() - 1)] + randomText(uniform(0, 2));
      return text;
    }
    if (kind < 900) return QString(uniform(1, kLongRun), '7');
    // At the limit, a character short of it or a character past it, counted with what the box
    // keeps; or far past it.
    const qsizetype room = deskcalc::kMaxDisplayChars - boxCharacters();
    if (kind < 995 && room > 1) return QString(room - uniform(0, 1), '8');
    return QString(std::max<qsizetype>(room, 0) + uniform(1, 2), '9');
  }

  bool paste() {
    const QString text = randomPaste();
    remember(
        QStringLiteral("paste %1 characters \"%2\"").arg(deskcalc::CharacterCount(text)).arg(text.left(20)));
    const QString before = boxText();
    const QTextCursor cursor = box().textCursor();
    const qsizetype replaced = deskcalc::CharacterCount(cursor.selectedText());
    const bool fits = deskcalc::CharacterCount(before) - replaced + deskcalc::CharacterCount(text) <=
                      deskcalc::kMaxDisplayChars;
    reported_.clear();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&box(), Qt::Key_V, Qt::ControlModifier);
    if (fits) {
      if (!reported_.empty()) return fail("a paste that fits was refused: " + FromUtf8(reported_.front()));
      if (boxCharacters() > deskcalc::kMaxDisplayChars) return fail("a paste took the box past its limit");
      return true;
    }
    const std::string refusal = deskcalc::RefusedPasteMessage(deskcalc::CharacterCount(text)).toStdString();
    if (reported_ != std::vector<std::string>{refusal}) return fail("a paste past the limit was not refused");
    if (boxText() != before) return fail("a refused paste changed the box");
    return true;
  }

  const std::uint64_t seed_;
  std::mt19937_64 rng_;
  deskcalc::TForm1 form_;
  std::vector<std::string> reported_;
  std::deque<QString> steps_;
  std::uint64_t number_ = 0;
  std::uint64_t clicks_ = 0, clicksJudgedInFull_ = 0;
};

}  // namespace

class RandomWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void randomStepsKeepTheWindowsRules() {
    const std::uint64_t seed = EnvironmentNumber("DESKCALC_WINDOW_SEED", kDefaultSeed);
    const std::uint64_t steps = EnvironmentNumber("DESKCALC_WINDOW_STEPS", kDefaultSteps);
    Walk walk(seed);
    QVERIFY(QTest::qWaitForWindowExposed(&walk.form()));
    for (std::uint64_t step = 1; step <= steps; ++step) {
      if (!walk.step(step)) return;
    }
    qInfo(
        "%llu random steps from seed %llu, every click as the rules want it (%llu clicks, %llu judged in "
        "full)",
        static_cast<unsigned long long>(steps), static_cast<unsigned long long>(seed),
        static_cast<unsigned long long>(walk.clicks()),
        static_cast<unsigned long long>(walk.clicksJudgedInFull()));
  }
};

QTEST_MAIN(RandomWindowTest)
#include "tst_random_window.moc"
