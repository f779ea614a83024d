// SPDX-License-Identifier: MIT
// The program's texts and the toolkit's (a box's buttons, the display box's context menu, the
// command line's own words) in the user's language.
//
// The language is the first of the user's languages, in the order QLocale::uiLanguages gives them
// (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG), that the program has a translation of; where it has
// none, English, silently. The toolkit's translation (qtbase_*.qm of the Qt translations, in the
// directory QLibraryInfo names) is loaded for that same language, so that a box's button speaks
// the language of its text. That is the one file read: the program's own translations are in its
// resources (:/i18n), and the installed copies (DATADIR/deskcalc/translations) are for the software
// catalogues. English has a translation too: it gives the English plurals ("1 character",
// "2 characters").
//
// Under a right-to-left language the toolkit's translation turns the application's layout
// direction, and the boxes read right to left; the window keeps its designed layout (window/Unit1.h).
//   LANG=de_DE.UTF-8            -> language() "de"
//   LANGUAGE=sv:fr LANG=sv_SE   -> "fr" (no Swedish translation)
//   LANG=C.UTF-8                -> "en"
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace deskcalc {

class Translations {
 public:
  // Loads both translations for the locale's languages; no application object is needed yet.
  explicit Translations(const QLocale& locale = QLocale::system());
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;
  // Takes both out of the application, if they are in.
  ~Translations();

  // The language of the program's texts: "de", "pt_BR", "zh_CN", ...; "en" for English.
  QString language() const { return program_.language(); }

  // Whether the toolkit's translation for that language was found (the Qt translations may not be
  // installed, or may lack the language).
  bool hasToolkitTranslation() const { return toolkitFound_; }

  // Installs both into the application object, which must exist: from then on
  // QCoreApplication::translate, the toolkit's buttons and menus speak the language.
  void install();

  // A text of the program's in the language, its English source where it has no translation: for
  // what is said before the application object exists (a start that fails).
  QString translate(const char* context, const char* sourceText) const;

 private:
  QTranslator program_;
  QTranslator toolkit_;
  bool toolkitFound_ = false;
};

}  // namespace deskcalc
