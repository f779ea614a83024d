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

std::string BoxText(const calc::CalcError& error) {
  const std::string_view quoted = error.quotedText();
  const std::size_t chars = calc::utf8::CharCount(quoted);
  if (error.kind() != calc::ErrorKind::kConvert || chars <= kMaxQuotedChars) {
    return calc::ShownMessage(error.message());
  }
  const std::size_t headEnd = BytesOfFirstChars(quoted, kHeadChars);
  const std::size_t tailStart = BytesOfFirstChars(quoted, chars - kTailChars);
  std::string fitted(quoted.substr(0, headEnd));
  fitted.append(kEllipsis).append(quoted.substr(tailStart));
  return calc::ShownMessage(calc::ConvertMessage(fitted));
}

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& title, std::string_view shownText, QWidget* parent) {
  auto box = std::make_unique<ErrorBox>(parent);
  box->setIcon(QMessageBox::Critical);
  box->setWindowTitle(title);
  // Outside text never turns into markup: a typed "<b>7</b>" shows exactly as typed.
  box->setTextFormat(Qt::PlainText);
  box->setText(QString::fromUtf8(shownText.data(), static_cast<qsizetype>(shownText.size())));
  box->setStandardButtons(QMessageBox::Ok);
  box->setDefaultButton(QMessageBox::Ok);
  return box;
}

void ShowErrorBox(const QString& title, const calc::CalcError& error, QWidget* parent) {
  MakeErrorBox(title, BoxText(error), parent)->exec();
}

}  // namespace deskcalc
