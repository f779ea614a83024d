// SPDX-License-Identifier: MIT
#include "app/startup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEvent>
#include <QImageReader>
#include <QObject>
#include <QPixmap>
#include <algorithm>
#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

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

// How the toolkit's platforms say that they could not reach a display (X11, Wayland).
constexpr std::string_view kNoDisplayReasons[] = {"could not connect to display",
                                                  "Failed to create wl_display"};

bool SaysNoDisplay(const QString& said) {
  for (const std::string_view reason : kNoDisplayReasons) {
    if (said.contains(QLatin1String(reason.data(), static_cast<qsizetype>(reason.size())))) return true;
  }
  return false;
}

std::string Named(const char* name, const char* value) {
  return value != nullptr && *value != '\0' ? std::string(name) + "=" + value
                                            : std::string(name) + " is not set";
}

}  // namespace

std::string StartFailureMessage(const QStringList& toolkitSaid, const StartEnvironment& environment) {
  QStringList reasons;
  for (const QString& said : toolkitSaid) reasons << said.simplified();
  const bool noDisplay = std::any_of(toolkitSaid.cbegin(), toolkitSaid.cend(), SaysNoDisplay);
  std::string what;
  if (noDisplay) {
    what = "no display to show the window on (" + Named("DISPLAY", environment.display) + ", " +
           Named("WAYLAND_DISPLAY", environment.waylandDisplay) + ")";
  } else {
    what = "the window system could not be started";
    if (environment.platform != nullptr && *environment.platform != '\0') {
      what += std::string(" (platform ") + environment.platform + ")";
    }
  }
  return std::string(kProgramName) + ": " + what + ": " + reasons.join(QStringLiteral("; ")).toStdString();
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
    // The toolkit's warnings say what went wrong; its fatal message adds only general advice,
    // and stands in for them when it said nothing before.
    QStringList said;
    for (const HeldMessage& held : heldMessages) {
      if (held.type == QtWarningMsg || held.type == QtCriticalMsg) said << held.text;
    }
    if (said.isEmpty()) said << text.section(QLatin1Char('\n'), 0, 0);
    const std::string line = StartFailureMessage(
        said, {std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM")});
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
  form.setDecimalSeparator(SeparatorOf(form.locale()));
  new SeparatorFollower(form);
}

namespace {

constexpr std::string_view kHelpOptions[] = {"-h", "--help", "-?", "--help-all"};
constexpr std::string_view kVersionOptions[] = {"-v", "--version"};

bool IsOneOf(std::string_view argument, std::span<const std::string_view> options) {
  return std::find(options.begin(), options.end(), argument) != options.end();
}

// The program's own options; the toolkit takes its own before these are looked for.
void DescribeOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral(
      "A small, exact desktop calculator. The toolkit's own options, such as -platform and -style, are taken "
      "too."));
  parser.addHelpOption();
  parser.addVersionOption();
}

}  // namespace

CommandLineRequest RequestOf(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (IsOneOf(argv[i], kHelpOptions)) return CommandLineRequest::kHelp;
    if (IsOneOf(argv[i], kVersionOptions)) return CommandLineRequest::kVersion;
  }
  return CommandLineRequest::kRun;
}

int PrintHelpOrVersion(int argc, char* argv[]) {
  // The core of the toolkit alone: no display is needed to print.
  const QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  QCommandLineParser parser;
  DescribeOptions(parser);
  (void)parser.parse(QCoreApplication::arguments());  // the toolkit's options are not known here
  const QString text =
      RequestOf(argc, argv) == CommandLineRequest::kVersion
          ? QStringLiteral("%1 %2\n").arg(QLatin1String(kProgramName), QLatin1String(kVersion))
          : parser.helpText();
  std::fputs(text.toLocal8Bit().constData(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

std::optional<std::string> CommandLineError(const QStringList& leftByToolkit) {
  QCommandLineParser parser;
  DescribeOptions(parser);
  if (!parser.parse(leftByToolkit)) {
    return std::string(kProgramName) + ": " + parser.errorText().toStdString();
  }
  if (!parser.positionalArguments().isEmpty()) {
    return std::string(kProgramName) + ": takes no arguments, but was given '" +
           parser.positionalArguments().join(QStringLiteral("' '")).toStdString() + "'";
  }
  return std::nullopt;
}

}  // namespace deskcalc
