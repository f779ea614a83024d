// SPDX-License-Identifier: MIT
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace deskcalc {
namespace {

// Where the build puts the program's compiled translations, and their names: deskcalc_de.qm, ...
constexpr char kProgramTranslations[] = ":/i18n";
constexpr char kProgramCatalogue[] = "deskcalc";
constexpr char kToolkitCatalogue[] = "qtbase";
constexpr char kLanguageSeparator[] = "_";
constexpr char kEnglish[] = "en";

}  // namespace

Translations::Translations(const QLocale& locale) {
  const QString directory = QString::fromLatin1(kProgramTranslations);
  const QString catalogue = QString::fromLatin1(kProgramCatalogue);
  const QString separator = QString::fromLatin1(kLanguageSeparator);
  // The locale overload tries the user's languages in order, shortening each name until a file
  // fits: de_DE can end at deskcalc_de. Only when none fits is English loaded by name, and that
  // result can be dropped because translate() falls back to the source text.
  if (!program_.load(locale, catalogue, separator, directory)) {
    (void)program_.load(catalogue + separator + QString::fromLatin1(kEnglish), directory);
  }
  // Has to follow the program's load, since language() reads what program_ holds: for sv:fr
  // without a Swedish catalogue this looks for qtbase_fr, not qtbase_sv.
  toolkitFound_ = toolkit_.load(QLocale(language()), QString::fromLatin1(kToolkitCatalogue), separator,
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Translations::~Translations() {
  // Once the application object is gone, there is nothing to take the translators out of.
  if (QCoreApplication::instance() == nullptr) return;
  QCoreApplication::removeTranslator(&toolkit_);
  QCoreApplication::removeTranslator(&program_);
}

void Translations::install() {
  // The one installed last is asked first: the program's texts before the toolkit's.
  if (!toolkit_.isEmpty()) QCoreApplication::installTranslator(&toolkit_);
  QCoreApplication::installTranslator(&program_);
}

QString Translations::translate(const char* context, const char* sourceText) const {
  // Asks program_ directly, so no install() is needed first; an empty result counts as
  // untranslated.
  const QString translated = program_.translate(context, sourceText);
  return translated.isEmpty() ? QString::fromUtf8(sourceText) : translated;
}

}  // namespace deskcalc
