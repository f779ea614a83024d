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

// The bounding box of what the caption's drawing adds to the key.
QRect InkOf(const QImage& with, const QImage& without) {
  QRect ink;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) != without.pixel(x, y)) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

}  // namespace

class CaptionsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<deskcalc::TForm1> form;

 private slots:
  void init() {
    form = std::make_unique<deskcalc::TForm1>();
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
      const QRect ink = InkOf(with, without);
      const QString where = QStringLiteral("%1 at %2x").arg(caption).arg(with.devicePixelRatio());
      QVERIFY2(!ink.isEmpty(), qPrintable(where + ": no caption drawn"));
      QVERIFY2(inside.contains(ink), qPrintable(where + ": ink within the bevel"));
    }
  }

  // The caption's font, judged by its metrics: at most the designed size, its ink within the key
  // less its bevel (and a device pixel of antialiasing on each side), and either the designed size
  // or one whose next larger size would not fit.
  void captionsKeepTheirDesignedSizeWhereItFits() {
    for (const deskcalc::design::KeyDesign& design : deskcalc::design::kKeys) {
      auto* key = dynamic_cast<deskcalc::KeyButton*>(form->button(design.name));
      QVERIFY(key != nullptr);
      const qreal scale = key->devicePixelRatioF();
      const QSizeF room = QSizeF(key->size()) - QSizeF(1, 1) * (2 * deskcalc::kBevelClearance + 2 / scale);
      const auto fits = [&](int pixels) {
        QFont font = key->captionFont();
        font.setPixelSize(pixels);
        const QRectF ink = QFontMetricsF(font, key).tightBoundingRect(key->text());
        return ink.width() <= room.width() && ink.height() <= room.height();
      };
      const int designed = key->font().pixelSize(), drawn = key->captionFont().pixelSize();
      const QString where =
          QStringLiteral("%1 at %2x, drawn at %3 px").arg(key->text()).arg(scale).arg(drawn);
      QVERIFY2(drawn <= designed && fits(drawn), qPrintable(where));
      QVERIFY2(drawn == designed || !fits(drawn + 1), qPrintable(where + ": a larger size fits"));
      // Only the widest caption needs the room it has not got.
      if (design.key.caption != "Backspace") QVERIFY2(drawn == designed, qPrintable(where));
    }
  }
};

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
