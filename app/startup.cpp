// SPDX-License-Identifier: MIT
#include "app/startup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEvent>
#include <QImageReader>
#include <QLibraryInfo>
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

// The translation context of the start's texts.
constexpr char kStartContext[] = "deskcalc::Startup";

// A start's text in the language of the translations; English without them.
QString StartText(const Translations* translations, const char* sourceText) {
  return translations != nullptr ? translations->translate(kStartContext, sourceText)
                                 : QString::fromUtf8(sourceText);
}

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

QString Named(const Translations* translations, const char* name, const char* value) {
  if (IsSet(value))
    return QStringLiteral("%1=%2").arg(QString::fromLatin1(name), QString::fromLocal8Bit(value));
  //: Where the program looked for a display: %1 is the name of an environment variable.
  return StartText(translations, QT_TRANSLATE_NOOP("deskcalc::Startup", "%1 is not set"))
      .arg(QString::fromLatin1(name));
}

}  // namespace

std::string StartFailureMessage(const QStringList& toolkitSaid, const StartEnvironment& environment,
                                const Translations* translations) {
  QStringList reasons;
  for (const QString& said : toolkitSaid) reasons << said.simplified();
  const bool noDisplay = std::any_of(toolkitSaid.cbegin(), toolkitSaid.cend(), SaysNoDisplay);
  QString what;
  if (noDisplay) {
    //: A start that found no display; %1 and %2 say where it looked ("DISPLAY=:7", "WAYLAND_DISPLAY is
    //: not set").
    what = StartText(translations,
                     QT_TRANSLATE_NOOP("deskcalc::Startup", "no display to show the window on (%1, %2)"))
               .arg(Named(translations, "DISPLAY", environment.display),
                    Named(translations, "WAYLAND_DISPLAY", environment.waylandDisplay));
  } else if (IsSet(environment.platform)) {
    //: A start whose window system failed; %1 names the toolkit's platform plug-in ("xcb", "wayland").
    what = StartText(translations, QT_TRANSLATE_NOOP("deskcalc::Startup",
                                                     "the window system could not be started (platform %1)"))
               .arg(QString::fromLocal8Bit(environment.platform));
  } else {
    //: A start whose window system failed, no platform plug-in named; the line goes on with the
    //: toolkit's reasons, in English ("deskcalc: …: could not connect to display").
    what = StartText(translations,
                     QT_TRANSLATE_NOOP("deskcalc::Startup", "the window system could not be started"));
  }
  return std::string(kProgramName) + ": " + what.toStdString() + ": " +
         reasons.join(QStringLiteral("; ")).toStdString();
}

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string file, function, category;
  int line;
  QString text;
};

std::vector<HeldMessage> heldMessages;
const Translations* startTranslations = nullptr;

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
        said, {std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM")},
        startTranslations);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    // Nothing is open yet that needs closing; the toolkit is half built, so no destructor runs.
    std::_Exit(1);
  }
  heldMessages.push_back({type, OrEmpty(context.file), OrEmpty(context.function), OrEmpty(context.category),
                          context.line, text});
}

}  // namespace

DisplayConnectionGuard::DisplayConnectionGuard(const Translations& translations)
    : previous_(qInstallMessageHandler(HoldOrGiveUp)) {
  startTranslations = &translations;
}

DisplayConnectionGuard::~DisplayConnectionGuard() {
  qInstallMessageHandler(previous_);
  startTranslations = nullptr;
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
  //: The first line of --help; -platform and -style are the toolkit's option names and stay as
  //: they are.
  parser.setApplicationDescription(QCoreApplication::translate(
      "deskcalc::CommandLine",
      "A small, exact desktop calculator. The toolkit's own options, such as -platform and -style, are taken "
      "too."));
  parser.addHelpOption();
  parser.addVersionOption();
}

}  // namespace

namespace {

// The first toolkit whose Wayland plugin brings a decoration of GNOME's own.
const QVersionNumber kGnomeDecorationToolkit(6, 8);
constexpr std::string_view kPlatformOptions[] = {"-platform", "--platform"};

// XDG_CURRENT_DESKTOP is a list, most specific first ("ubuntu:GNOME", "GNOME-Classic:GNOME").
bool IsGnome(const char* currentDesktop) {
  if (!IsSet(currentDesktop)) return false;
  const QStringList desktops = QString::fromLocal8Bit(currentDesktop).split(QLatin1Char(':'));
  return desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive);
}

bool NamesAPlatform(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    for (const std::string_view option : kPlatformOptions) {
      if (argument == option || (argument.starts_with(option) && argument[option.size()] == '=')) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<std::string> PlatformForDesktop(const StartEnvironment& environment, int argc, char* argv[],
                                              const QVersionNumber& toolkit) {
  if (IsSet(environment.platform) || NamesAPlatform(argc, argv)) return std::nullopt;
  if (!IsSet(environment.waylandDisplay) || !IsSet(environment.display)) return std::nullopt;
  if (!IsGnome(environment.currentDesktop) || toolkit >= kGnomeDecorationToolkit) return std::nullopt;
  return "xcb;wayland";
}

void ChoosePlatformForDesktop(int argc, char* argv[]) {
  const StartEnvironment environment{std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                                     std::getenv("QT_QPA_PLATFORM"), std::getenv("XDG_CURRENT_DESKTOP")};
  if (const std::optional<std::string> platform =
          PlatformForDesktop(environment, argc, argv, QLibraryInfo::version())) {
    setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
  }
}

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
  Translations translations;
  translations.install();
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
    //: The command line held more than options; %1 is what it held, each word in quotes ("7' '8").
    return std::string(kProgramName) + ": " +
           QCoreApplication::translate("deskcalc::CommandLine", "takes no arguments, but was given '%1'")
               .arg(parser.positionalArguments().join(QStringLiteral("' '")))
               .toStdString();
  }
  return std::nullopt;
}

}  // namespace deskcalc
