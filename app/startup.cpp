// SPDX-License-Identifier: MIT
#include "app/startup.h"

#include <QEvent>
#include <QImageReader>
#include <QObject>
#include <QPixmap>
#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "calc/separator.h"
#include "window/Unit1.h"

namespace deskcalc {

void SetFloatingPointEnvironment() {
  std::fesetround(FE_TONEAREST);
  fedisableexcept(FE_ALL_EXCEPT);
}

QString ApplicationTitle(const QString& programPath) {
  QString name = programPath.section('/', -1);
  name.truncate(name.indexOf('.') < 0 ? name.size() : name.indexOf('.'));
  if (name.isEmpty()) return QString::fromLatin1(kProgramName);
  const int first = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
  return name.left(first) + name.mid(first).toLower();
}

QIcon WindowIcon() {
  QImageReader reader(QStringLiteral(":/icons/%1.png").arg(QLatin1String(kAppId)), "png");
  reader.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(reader.read()));
}

char32_t SeparatorOf(const QLocale& locale) {
  const QList<uint> point = locale.decimalPoint().toUcs4();
  return point.size() == 1 ? static_cast<char32_t>(point.front()) : calc::kDefaultSeparator.codePoint();
}

namespace {

class SeparatorFollower final : public QObject {
 public:
  explicit SeparatorFollower(TForm1& form) : QObject(&form), form_(form) { form.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &form_ && event->type() == QEvent::LocaleChange) {
      form_.setDecimalSeparator(SeparatorOf(form_.locale()));
    }
    return false;
  }

 private:
  TForm1& form_;
};

}  // namespace

std::string NoDisplayMessage(const char* display, const char* waylandDisplay) {
  const auto named = [](const char* name, const char* value) {
    return value != nullptr && *value != '\0' ? std::string(name) + "=" + value
                                              : std::string(name) + " is not set";
  };
  return std::string(kProgramName) + ": no display to show the window on (" + named("DISPLAY", display) +
         ", " + named("WAYLAND_DISPLAY", waylandDisplay) + ")";
}

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string file, function, category;
  int line;
  QString text;
};

std::vector<HeldMessage> heldMessages;

std::string OrEmpty(const char* text) { return text != nullptr ? text : ""; }

void HoldOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const std::string line = NoDisplayMessage(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    // Nothing is open yet that needs closing; the toolkit is half built, so no destructor runs.
    std::_Exit(1);
  }
  heldMessages.push_back({type, OrEmpty(context.file), OrEmpty(context.function), OrEmpty(context.category),
                          context.line, text});
}

}  // namespace

DisplayConnectionGuard::DisplayConnectionGuard() : previous_(qInstallMessageHandler(HoldOrGiveUp)) {}

DisplayConnectionGuard::~DisplayConnectionGuard() {
  qInstallMessageHandler(previous_);
  for (const HeldMessage& held : heldMessages) {
    const QMessageLogContext context(held.file.c_str(), held.line, held.function.c_str(),
                                     held.category.c_str());
    qt_message_output(held.type, context, held.text);
  }
  heldMessages.clear();
}

void KeepSeparatorWithLocale(TForm1& form) {
  form.setDecimalSeparator(SeparatorOf(QLocale::system()));
  new SeparatorFollower(form);
}

}  // namespace deskcalc
