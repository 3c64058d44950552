/*
 * Keeps at most one Qt translator installed and swaps it when the language changes. The old one
 * goes first, so a language without a translation file falls back to English rather than to the
 * previous language.
 */
#include "language/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// The one translation installed in the application, for as long as the application runs.
std::unique_ptr<QTranslator>& InstalledTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

}  // namespace

AnsiString QtTranslationLocale(const AnsiString& language) {
  // Windows-1250 spelling; the literal is split because the hex escape would otherwise take in the
  // following e.
  if (language == "\xC8" "esky") return "cs";
  if (language == "Slovensky") return "sk";
  return "";
}

bool LoadQtTranslations(const AnsiString& language) {
  std::unique_ptr<QTranslator>& installed = InstalledTranslator();
  if (installed != nullptr) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
  }
  const AnsiString locale = QtTranslationLocale(language);
  if (locale.empty() || QCoreApplication::instance() == nullptr) return false;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QString::fromLatin1("qtbase_") + QString::fromStdString(locale),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  QCoreApplication::installTranslator(translator.get());
  // Qt does not own an installed translator, so it must be kept here.
  installed = std::move(translator);
  return true;
}
