// SPDX-License-Identifier: MIT
#include "window/error_text.h"

#include <QCoreApplication>
#include <QString>

namespace deskcalc {
namespace {

QString Translated(const char* context, std::string_view message) {
  // translate() reads up to the NUL and ignores the view's length, so a view cut from a longer
  // string would look up the longer text. With no translation installed it returns the message
  // itself.
  return QCoreApplication::translate(context, message.data());
}

std::string Shown(const QString& message) {
  return calc::ShownMessage(message.toStdString(),
                            Translated(calc::kMessageContext, calc::kFullStop).toStdString());
}

}  // namespace

std::string ShownTranslation(const char* context, std::string_view message) {
  return Shown(Translated(context, message));
}

std::string ErrorBoxText(const calc::CalcError& error) {
  switch (error.kind()) {
    case calc::ErrorKind::kConvert: {
      // The quote goes in after the lookup: a message with the quote already in it would match no
      // translation.
      const std::string fitted = calc::FittedQuote(error.quotedText());
      // arg() never reads the quoted text for placeholders of its own: "%1" typed stays "%1".
      return Shown(Translated(calc::kMessageContext, calc::kConvertMessage)
                       .arg(QString::fromUtf8(fitted.data(), static_cast<qsizetype>(fitted.size()))));
    }
    case calc::ErrorKind::kOverflow:
      return ShownTranslation(calc::kMessageContext, calc::kOverflowMessage);
    case calc::ErrorKind::kZeroDivide:
      return ShownTranslation(calc::kMessageContext, calc::kZeroDivideMessage);
  }
  // Reached only by a kind that has no case above: its own message is shown untranslated, though
  // still with the language's full stop.
  return Shown(QString::fromStdString(error.message()));
}

}  // namespace deskcalc
