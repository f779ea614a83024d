// SPDX-License-Identifier: MIT
// The whole window under a seeded random user: key clicks, text typed at the cursor (by key and by
// input method), the editing keys, selections, pastes of every size up to and past the display
// box's limit, undo and redo. After every paste the limit must hold. Every key click is checked
// against a model: the calculator of calc/ on a display of the test's own, a plain text box laid
// out as Memo1 is, given the same text and the same key. The display line is the first line as
// laid out, up to the line separator that may end it, and a key writes that line alone; the model
// reads it afresh at every read, as the window must, for a line written into a wrapped paragraph
// joins the rest of it. Window and model must agree on the display line each key finds, on the
// whole text of the box after it (so nothing beyond the display line changed), the trace, the
// error text (or none) and the whole state.
//
// DESKCALC_WINDOW_SEED picks the walk (a failure prints its seed and step, and the seed replays
// it); DESKCALC_WINDOW_STEPS its length: a few thousand in make test, a million in make test-long.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "calc/keypad.h"
#include "tests/environment.h"
#include "tests/reference/checks.h"
#include "window/Unit1.h"
#include "window/form_design.h"

namespace {

constexpr std::uint64_t kDefaultSeed = 20261217;
constexpr std::uint64_t kDefaultSteps = 3000;
constexpr std::size_t kStepsRemembered = 12;  // shown with a failure, the last step last
// A box holding more than this is started afresh after a few steps, its undo history with it:
// every key laid out a paragraph of a megabyte again, which would make the walk crawl without
// taking any new path.
constexpr int kLargeBox = 100'000;
constexpr int kStepsWithALargeBox = 3;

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

// The model's display: a plain text box of the display box's size, font, frame and text options,
// whose display line is found and written here, without the display box's code.
class ModelDisplay final : public calc::DisplayPort {
 public:
  explicit ModelDisplay(const QPlainTextEdit& like) {
    box_.setFont(like.font());
    box_.setFrameStyle(like.frameStyle());
    box_.setLineWidth(like.lineWidth());
    box_.setLineWrapMode(like.lineWrapMode());
    box_.setVerticalScrollBarPolicy(like.verticalScrollBarPolicy());
    box_.setHorizontalScrollBarPolicy(like.horizontalScrollBarPolicy());
    box_.resize(like.size());
    box_.show();
  }

  // The box's text and layout as the display box has them now.
  void copy(const QPlainTextEdit& from) {
    box_.document()->setDefaultTextOption(from.document()->defaultTextOption());
    box_.setPlainText(from.document()->toRawText());
  }
  QString text() const { return box_.document()->toRawText(); }

  std::string readDisplayLine() const override { return line().selectedText().toStdString(); }
  void writeDisplayLine(std::string_view text) override {
    line().insertText(FromUtf8(text));
    chooseWrapMode();
  }
  void writeTraceText(std::string_view text) override { trace = text; }

  std::string trace{calc::kInitialTrace};

 private:
  // The first line of the first paragraph as laid out, less the line separator that may end it.
  QTextCursor line() const {
    QTextDocument& document = *box_.document();
    const QTextBlock first = document.firstBlock();
    qobject_cast<QPlainTextDocumentLayout*>(document.documentLayout())->ensureBlockLayout(first);
    int length = first.layout()->lineCount() > 0 ? first.layout()->lineAt(0).textLength() : 0;
    length = std::min(length, first.length() - 1);
    if (length > 0 && first.text().at(length - 1) == QChar::LineSeparator) --length;
    QTextCursor cursor(&document);
    cursor.setPosition(length, QTextCursor::KeepAnchor);
    return cursor;
  }

  // Laid out as the display box is: anywhere while it holds a run of more than kMaxWordWrapRun
  // characters without a break opportunity, at word boundaries otherwise (the two put a line's
  // end a character apart at times, so a write that changes the mode moves the display line).
  void chooseWrapMode() {
    const QString text = box_.document()->toRawText();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype longest = 0, previous = 0;
    while (breaks.toNextBoundary() >= 0) {
      longest = std::max(longest, breaks.position() - previous);
      previous = breaks.position();
    }
    QTextOption option = box_.document()->defaultTextOption();
    option.setWrapMode(longest > deskcalc::kMaxWordWrapRun ? QTextOption::WrapAnywhere
                                                           : QTextOption::WrapAtWordBoundaryOrAnywhere);
    box_.document()->setDefaultTextOption(option);
  }

  QPlainTextEdit box_;
};

class Walk {
 public:
  explicit Walk(std::uint64_t seed) : seed_(seed), rng_(seed) {
    form_ =
        std::make_unique<deskcalc::TForm1>([this](const std::string& shown) { reported_.push_back(shown); });
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    display_ = std::make_unique<ModelDisplay>(box());
    model_ = std::make_unique<calc::Calculator>(calc::Calculator{.state = {}, .display = *display_});
    display_->copy(box());
    calc::FormCreate(*model_);
  }

  // One random step; false once a check has failed (QTest then holds the failure).
  bool step(std::uint64_t number) {
    number_ = number;
    largeSteps_ = box().document()->characterCount() > kLargeBox ? largeSteps_ + 1 : 0;
    if (largeSteps_ > kStepsWithALargeBox) return startTheBoxAfresh();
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

  deskcalc::DisplayBox& box() const { return *form_->Memo1; }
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

  // ---- Key clicks, checked against the model --------------------------------------------------

  // What the model's key raised, as the window's reporter shows it.
  std::vector<std::string> pressOnModel(const calc::Key& key) {
    try {
      calc::Press(*model_, key);
    } catch (const calc::CalcError& e) {
      return {calc::BoxText(e)};
    }
    return {};
  }

  bool clickKey() {
    const auto index = static_cast<std::size_t>(uniform(0, calc::kKeypad.size() - 1));
    const calc::Key& key = calc::kKeypad[index];
    display_->copy(box());
    const std::string windowLine = form_->readDisplayLine();
    const std::string modelLine = display_->readDisplayLine();
    remember(QStringLiteral("click %1 on \"%2\"").arg(FromUtf8(key.caption), FromUtf8(windowLine)));
    if (windowLine != modelLine) {
      return fail(QStringLiteral("the window's display line is \"%1\", the model's \"%2\"")
                      .arg(FromUtf8(windowLine), FromUtf8(modelLine)));
    }

    const std::vector<std::string> expectedErrors = pressOnModel(key);
    reported_.clear();
    QTest::mouseClick(form_->button(deskcalc::design::kKeys[index].name), Qt::LeftButton);

    if (reported_ != expectedErrors) {
      return fail(QStringLiteral("the window reported \"%1\", the model \"%2\"")
                      .arg(reported_.empty() ? QString() : FromUtf8(reported_.front()),
                           expectedErrors.empty() ? QString() : FromUtf8(expectedErrors.front())));
    }
    if (form_->Label1->text() != FromUtf8(display_->trace)) {
      return fail(QStringLiteral("trace \"%1\", the model's \"%2\"")
                      .arg(form_->Label1->text(), FromUtf8(display_->trace)));
    }
    if (!proof::SameState(form_->state(), model_->state)) return fail("the state differs from the model's");
    if (boxText() != display_->text()) {
      return fail(QStringLiteral("the box holds \"%1\", the model's \"%2\"")
                      .arg(boxText().left(60), display_->text().left(60)));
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
    if (kind < 990)
      return QString(uniform(deskcalc::kMaxWordWrapRun + 1, 5 * deskcalc::kMaxWordWrapRun), '7');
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

  bool startTheBoxAfresh() {
    remember("the box was large: it starts afresh");
    largeSteps_ = 0;
    box().setPlainText(boxText().left(kLargeBox / 10));
    return true;
  }

  const std::uint64_t seed_;
  std::mt19937_64 rng_;
  std::unique_ptr<deskcalc::TForm1> form_;
  std::unique_ptr<ModelDisplay> display_;
  std::unique_ptr<calc::Calculator> model_;
  std::vector<std::string> reported_;
  std::deque<QString> steps_;
  std::uint64_t number_ = 0;
  int largeSteps_ = 0;
};

}  // namespace

class RandomWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void randomStepsAgreeWithTheModel() {
    const std::uint64_t seed = EnvironmentNumber("DESKCALC_WINDOW_SEED", kDefaultSeed);
    const std::uint64_t steps = EnvironmentNumber("DESKCALC_WINDOW_STEPS", kDefaultSteps);
    Walk walk(seed);
    for (std::uint64_t step = 1; step <= steps; ++step) {
      if (!walk.step(step)) return;
    }
    qInfo("%llu random steps from seed %llu, all agreeing with the model",
          static_cast<unsigned long long>(steps), static_cast<unsigned long long>(seed));
  }
};

QTEST_MAIN(RandomWindowTest)
#include "tst_random_window.moc"
