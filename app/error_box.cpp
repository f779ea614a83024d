// SPDX-License-Identifier: MIT
#include "app/error_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "window/Unit1.h"

namespace deskcalc {
namespace {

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

void ShowErrorBox(const QString& title, std::string_view shownText, QWidget* parent) {
  MakeErrorBox(title, shownText, parent)->exec();
}

void ShowErrorsInBoxes(TForm1& form, const QString& title) {
  QObject::connect(&form, &TForm1::errorRaised, &form,
                   [&form, title](const std::string& boxText) { ShowErrorBox(title, boxText, &form); });
}

}  // namespace deskcalc
