#include "app/startup.h"

#include <QEvent>
#include <QImageReader>
#include <QObject>
#include <QPixmap>
#include <cfenv>

#include "calc/separator.h"
#include "window/Unit1.h"

#if defined(__i386__) || defined(__x86_64__)
#include <fpu_control.h>
#endif

namespace deskcalc {

void SetFloatingPointEnvironment() {
  std::feclearexcept(FE_ALL_EXCEPT);
  std::fesetround(FE_TONEAREST);
  fedisableexcept(FE_ALL_EXCEPT);
#if defined(__i386__) || defined(__x86_64__)
  constexpr fpu_control_t kPrecisionBits = _FPU_EXTENDED | _FPU_DOUBLE | _FPU_SINGLE;
  constexpr fpu_control_t kRoundingBits = _FPU_RC_NEAREST | _FPU_RC_DOWN | _FPU_RC_UP | _FPU_RC_ZERO;
  constexpr fpu_control_t kAllTrapsMasked =
      _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
  fpu_control_t word;
  _FPU_GETCW(word);
  word = (word & ~(kPrecisionBits | kRoundingBits)) | _FPU_EXTENDED | _FPU_RC_NEAREST | kAllTrapsMasked;
  _FPU_SETCW(word);
#endif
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
