// SPDX-License-Identifier: MIT
// Every key's caption fits the key's content rectangle, measured with the key's own font at the
// scale the program runs at (ctest runs this at 1, 1.5 and 2: 96, 144 and 192 dpi).
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>

#include "window/Unit1.h"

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

  void everyCaptionFitsItsKey() {
    const QList<QPushButton*> keys = form->findChildren<QPushButton*>();
    QCOMPARE(keys.size(), 25);
    for (QPushButton* key : keys) {
      QStyleOptionButton option;
      option.initFrom(key);
      option.text = key->text();
      const QRect content = key->style()->subElementRect(QStyle::SE_PushButtonContents, &option, key);
      const QRectF ink = QFontMetricsF(key->font(), key).tightBoundingRect(key->text());
      const QString where = QStringLiteral("%1 in %2: ink %3x%4 px, content %5x%6 px (dpr %7)")
                                .arg(key->text(), QFontInfo(key->font()).family())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(content.width())
                                .arg(content.height())
                                .arg(key->devicePixelRatioF());
      QVERIFY2(ink.width() <= content.width(), qPrintable(where));
      QVERIFY2(ink.height() <= content.height(), qPrintable(where));
    }
  }
};

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
