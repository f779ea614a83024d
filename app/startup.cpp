#include "app/startup.h"

#include <QEvent>
#include <QImageReader>
#include <QObject>
#include <QPixmap>
#include <cfenv>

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

void KeepSeparatorWithLocale(TForm1& form) {
  form.setDecimalSeparator(SeparatorOf(QLocale::system()));
  new SeparatorFollower(form);
}

}  // namespace deskcalc
