#include "app/error_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "calc/utf8.h"

namespace deskcalc {
namespace {

constexpr std::size_t kHeadChars = kMaxQuotedChars / 2;
constexpr std::size_t kTailChars = kMaxQuotedChars - kHeadChars - 1;  // one character is the "…"
constexpr std::string_view kEllipsis = "\u2026";

// Bytes taken by the first `count` characters of the text.
std::size_t BytesOfFirstChars(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (; count > 0 && pos < text.size(); --count) pos += calc::utf8::CharLength(text, pos);
  return pos;
}

class ErrorBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) {
      QGuiApplication::clipboard()->setText(text());
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
};

}  // namespace

std::string FitQuotedText(std::string_view shownText) {
  const std::size_t open = shownText.find('\'');
  const std::size_t close = shownText.rfind('\'');
  if (open == std::string_view::npos || close == open) return std::string(shownText);
  const std::string_view quoted = shownText.substr(open + 1, close - open - 1);
  const std::size_t chars = calc::utf8::CharCount(quoted);
  if (chars <= kMaxQuotedChars) return std::string(shownText);

  const std::size_t headEnd = BytesOfFirstChars(quoted, kHeadChars);
  const std::size_t tailStart = BytesOfFirstChars(quoted, chars - kTailChars);
  std::string fitted(shownText.substr(0, open + 1));
  fitted.append(quoted.substr(0, headEnd)).append(kEllipsis).append(quoted.substr(tailStart));
  return fitted.append(shownText.substr(close));
}

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& title, std::string_view shownText, QWidget* parent) {
  auto box = std::make_unique<ErrorBox>(parent);
  box->setIcon(QMessageBox::Critical);
  box->setWindowTitle(title);
  // Outside text never turns into markup: a typed "<b>7</b>" shows exactly as typed.
  box->setTextFormat(Qt::PlainText);
  const std::string fitted = FitQuotedText(shownText);
  box->setText(QString::fromUtf8(fitted.data(), static_cast<qsizetype>(fitted.size())));
  box->setStandardButtons(QMessageBox::Ok);
  box->setDefaultButton(QMessageBox::Ok);
  return box;
}

void ShowErrorBox(const QString& title, std::string_view shownText, QWidget* parent) {
  MakeErrorBox(title, shownText, parent)->exec();
}

}  // namespace deskcalc
