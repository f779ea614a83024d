// SPDX-License-Identifier: MIT
// Every key's caption is whole and clear of the key's bevel, at the scale the program runs at
// (ctest runs this at 100 % to 200 %: the factor that Xft.dpi or QT_SCALE_FACTOR gives), and keeps
// its designed size wherever that fits.
#include <QFontMetricsF>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "window/Unit1.h"
#include "window/form_design.h"
#include "window/key_button.h"

namespace {

// The key as drawn, with its caption or without.
QImage Drawn(QPushButton& key, const QString& caption) {
  key.setText(caption);
  return key.grab().toImage();
}

}  // namespace

class CaptionsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<deskcalc::TForm1> form;

 private slots:
  void init() {
    form = std::make_unique<deskcalc::TForm1>([](const std::string&) {});
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  }

  void cleanup() { form.reset(); }

  // The caption's ink is what its drawing adds to the key: none of it within the bevel's
  // clearance of any edge.
  void everyCaptionIsClearOfItsBevel() {
    for (const deskcalc::design::KeyDesign& design : deskcalc::design::kKeys) {
      QPushButton& key = *form->button(design.name);
      const QString caption = key.text();
      const QImage with = Drawn(key, caption), without = Drawn(key, QString());
      key.setText(caption);
      const int clearance = static_cast<int>(deskcalc::kBevelClearance * with.devicePixelRatio());
      const QRect inside = with.rect().adjusted(clearance, clearance, -clearance, -clearance);
      int ink = 0, outside = 0;
      for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
          if (with.pixel(x, y) == without.pixel(x, y)) continue;
          ++ink;
          if (!inside.contains(x, y)) ++outside;
        }
      }
      const QString where = QStringLiteral("%1 at %2x").arg(caption).arg(with.devicePixelRatio());
      QVERIFY2(ink > 0, qPrintable(where + ": no caption drawn"));
      QVERIFY2(outside == 0,
               qPrintable(where + QStringLiteral(": %1 pixels of ink within the bevel").arg(outside)));
    }
  }

  // A caption whose ink fits the key less its bevel (and a device pixel of antialiasing on each
  // side) at its designed size keeps it; one that does not takes the largest size that fits.
  void captionsKeepTheirDesignedSizeWhereItFits() {
    for (const deskcalc::design::KeyDesign& design : deskcalc::design::kKeys) {
      auto* key = dynamic_cast<deskcalc::KeyButton*>(form->button(design.name));
      QVERIFY(key != nullptr);
      const qreal scale = key->devicePixelRatioF();
      const qreal room = key->width() - 2 * deskcalc::kBevelClearance - 2 / scale;
      const auto fits = [&](int pixels) {
        QFont font = key->font();
        font.setPixelSize(pixels);
        return QFontMetricsF(font, key).tightBoundingRect(key->text()).width() <= room;
      };
      int expected = key->font().pixelSize();
      while (!fits(expected)) --expected;
      const QString where = QStringLiteral("%1 at %2x").arg(key->text()).arg(scale);
      QVERIFY2(key->captionFont().pixelSize() == expected,
               qPrintable(where + QStringLiteral(": drawn at %1 px, %2 px fits")
                                      .arg(key->captionFont().pixelSize())
                                      .arg(expected)));
      // Only the widest caption needs the room it has not got.
      if (design.caption != "Backspace") QCOMPARE(expected, key->font().pixelSize());
    }
  }
};

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
