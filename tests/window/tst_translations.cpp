// SPDX-License-Identifier: MIT
// The program in the user's language, as it starts: run once for each of the user's settings in
// tests/window/CMakeLists.txt (LANGUAGE, LANG), it loads its translations as main() does and shows
// its error boxes, its paste refusal and the display box's context menu in the language of the
// table below that those settings choose, exactly English under C.UTF-8 or a language it has no
// translation of; under a right-to-left language the boxes turn, and the window stays as designed.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/error_box.h"
#include "app/translations.h"
#include "calc/keypad.h"
#include "tests/window/shown_form.h"
#include "window/Unit1.h"
#include "window/display_box.h"
#include "window/form_design.h"

namespace {

// What a user of the language meets.
struct LanguageCase {
  const char* language;  // Translations::language()
  const char* zeroDivideBox;
  const char* refusedPasteOfOne;
  const char* okButton;  // the error box's button, the toolkit's word
  Qt::LayoutDirection boxes;
  const char* memoryRecallName;  // what a screen reader calls the key MR
};

const LanguageCase kLanguages[] = {
    {"en", "Floating point division by zero.",
     "Nothing was pasted: the clipboard holds 1 character, and a paste may leave at most 5000 in the "
     "display.",
     "OK", Qt::LeftToRight, "Memory recall (MR)"},
    {"de", "Gleitkommadivision durch null.",
     "Es wurde nichts eingefügt: Die Zwischenablage enthält 1 Zeichen, und nach dem Einfügen dürfen "
     "höchstens 5000 "
     "in der Anzeige stehen.",
     "OK", Qt::LeftToRight, "Speicher abrufen (MR)"},
    {"fr", "Division par zéro en virgule flottante.",
     "Rien n’a été collé\u00a0: le presse-papiers contient 1 caractère, et après un collage l’affichage "
     "peut contenir au plus 5000 caractères.",
     "OK", Qt::LeftToRight, "Rappeler la mémoire (MR)"},
    {"he", "חילוק באפס בחישוב נקודה צפה.",
     "לא הודבק דבר: בלוח הגזירים יש תו אחד, ואחרי הדבקה יכולים להישאר בתצוגה \u20685000\u2069 תווים לכל "
     "היותר.",
     "אישור", Qt::RightToLeft, "שליפה מהזיכרון (\u2066MR\u2069)"},
};

// The display box's context menu in English, the toolkit's source texts (shortcuts left out).
const QStringList kEnglishMenu = {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};

// Every text a screen reader says of the window, as (control, English source, what it says now).
struct SpokenText {
  QString control;
  std::string_view english;
  QString said;
};

std::vector<SpokenText> SpokenTexts(const deskcalc::TForm1& form) {
  namespace design = deskcalc::design;
  std::vector<SpokenText> texts;
  for (const design::KeyDesign& key : design::kKeys) {
    const QPushButton* button = form.button(key.name);
    texts.push_back({button->objectName(), key.accessibleName, button->accessibleName()});
    texts.push_back({button->objectName(), key.accessibleDescription, button->accessibleDescription()});
  }
  texts.push_back({"Memo1", design::kMemo1AccessibleName, form.Memo1->accessibleName()});
  texts.push_back({"Memo1", design::kMemo1AccessibleDescription, form.Memo1->accessibleDescription()});
  texts.push_back({"Label1", design::kLabel1AccessibleDescription, form.Label1->accessibleDescription()});
  return texts;
}

bool IsDigit(std::string_view text) { return text.size() == 1 && text[0] >= '0' && text[0] <= '9'; }

QStringList MenuTexts(deskcalc::DisplayBox& box) {
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
  }
  return texts;
}

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

 private:
  deskcalc::Translations translations;  // for the locale the test was started in, as main() loads them
  const LanguageCase* meets = nullptr;
  std::unique_ptr<deskcalc::TForm1> form;
  std::vector<std::string> errors;

  void press(const char* captions) {
    for (const QString& caption : QString::fromLatin1(captions).split(QLatin1Char(' '))) {
      form->press(*calc::FindKey(caption.toStdString()));
    }
  }

 private slots:
  void initTestCase() {
    translations.install();
    // The language these settings must choose (the test's own setting).
    QCOMPARE(translations.language(), qEnvironmentVariable("EXPECTED_LANGUAGE"));
    for (const LanguageCase& c : kLanguages) {
      if (translations.language() == QLatin1String(c.language)) meets = &c;
    }
    QVERIFY2(meets != nullptr, qPrintable("no case for the language " + translations.language()));
    QVERIFY2(translations.hasToolkitTranslation(),
             "the toolkit's translations are missing (qt6-translations-l10n)");
  }

  void init() { QVERIFY(tests::ShowFreshForm(form, errors)); }

  void cleanup() { form.reset(); }

  void theErrorBoxSpeaksTheLanguage() {
    press("C 1 / 0 =");
    QCOMPARE(errors, std::vector<std::string>{meets->zeroDivideBox});
    const auto box = deskcalc::MakeErrorBox(QStringLiteral("deskcalc"), errors.front(), form.get());
    QCOMPARE(box->windowTitle(), QStringLiteral("deskcalc"));  // the program's name in every language
    QCOMPARE(box->button(QMessageBox::Ok)->text().remove(QLatin1Char('&')),
             QString::fromUtf8(meets->okButton));
    QCOMPARE(box->layoutDirection(), meets->boxes);
  }

  void thePasteRefusalSpeaksTheLanguage() {
    form->Memo1->setPlainText(QString(deskcalc::kMaxDisplayChars, QLatin1Char('7')));
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    form->Memo1->paste();
    QCOMPARE(errors, std::vector<std::string>{meets->refusedPasteOfOne});
  }

  // The toolkit's own words: English exactly where the user's language is English, every one of
  // them translated otherwise.
  void theContextMenuSpeaksTheLanguage() {
    const QStringList texts = MenuTexts(*form->Memo1);
    QCOMPARE(texts.size(), kEnglishMenu.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
      if (QLatin1String(meets->language) == QLatin1String("en")) {
        QCOMPARE(texts[i], kEnglishMenu[i]);
      } else {
        QVERIFY2(!texts[i].isEmpty() && texts[i] != kEnglishMenu[i], qPrintable(texts[i]));
      }
    }
  }

  // What a screen reader says of every control: the English source exactly in English; in another
  // language every text translated, but a key's name that is its digit.
  void theScreenReaderSpeaksTheLanguage() {
    const bool english = QLatin1String(meets->language) == QLatin1String("en");
    for (const SpokenText& text : SpokenTexts(*form)) {
      const QString source =
          QString::fromUtf8(text.english.data(), static_cast<qsizetype>(text.english.size()));
      const QString where = text.control + ": " + text.said;
      if (english || IsDigit(text.english)) {
        QVERIFY2(text.said == source, qPrintable(where));
      } else {
        QVERIFY2(!text.said.isEmpty() && text.said != source, qPrintable(where));
      }
    }
    QCOMPARE(form->button("btnmr")->accessibleName(), QString::fromUtf8(meets->memoryRecallName));
  }

  // A translation installed while the window shows speaks at once, and the window speaks its own
  // language again once it is taken out.
  void theScreenReaderFollowsALanguageChange() {
    QPushButton* memoryRecall = form->button("btnmr");
    {
      deskcalc::Translations french(QLocale(QLocale::French, QLocale::France));
      french.install();
      QCoreApplication::processEvents();
      QCOMPARE(memoryRecall->accessibleName(), QStringLiteral("Rappeler la mémoire (MR)"));
      QCOMPARE(form->Memo1->accessibleName(), QStringLiteral("Affichage"));
    }
    QCoreApplication::processEvents();
    QCOMPARE(memoryRecall->accessibleName(), QString::fromUtf8(meets->memoryRecallName));
  }

  // A calculator's keys do not mirror: whatever the language's direction, every key is where the
  // design puts it, and the window looks exactly as it does left to right.
  void theWindowKeepsItsDesign() {
    QCOMPARE(QGuiApplication::layoutDirection(), meets->boxes);
    for (const deskcalc::design::KeyDesign& key : deskcalc::design::kKeys) {
      const deskcalc::design::Rect place = key.rect();
      QCOMPARE(form->button(key.name)->geometry(), QRect(place.left, place.top, place.width, place.height));
    }
    press("2 - 7 . 5 =");  // a negative result, on the display and in the trace
    const QImage inLanguage = form->grab().toImage();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCoreApplication::processEvents();
    const QImage leftToRight = form->grab().toImage();
    QGuiApplication::setLayoutDirection(meets->boxes);
    QVERIFY(inLanguage == leftToRight);
  }
};

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
