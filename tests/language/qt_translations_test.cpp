// Qt's own texts in the program's language: Czech and Slovak from Qt's translations, English
// and any other language Qt's own.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "language/qt_translations.h"

namespace {

QString QtCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

TEST(QtTranslations, EachLanguageNamesItsQtLocale) {
  const std::pair<AnsiString, AnsiString> cases[] = {
      {"\xC8" "esky", "cs"}, {"Slovensky", "sk"}, {"English", ""}, {"Deutsch", ""}, {"", ""}, {"\xE8" "esky", ""}};
  for (const auto& [language, locale] : cases) EXPECT_EQ(QtTranslationLocale(language), locale) << language;
}

TEST(QtTranslations, CzechAndSlovakReplaceQtsEnglishAndEnglishPutsItBack) {
  ASSERT_TRUE(LoadQtTranslations("\xC8" "esky")) << "Qt's Czech translation is not installed";
  EXPECT_EQ(QtCancel(), QString::fromUtf8("Zrušit"));
  // Qt's Slovak leaves some of its texts in English; the Czech ones are gone all the same.
  ASSERT_TRUE(LoadQtTranslations("Slovensky"));
  EXPECT_NE(QtCancel(), QString::fromUtf8("Zrušit"));
  EXPECT_FALSE(LoadQtTranslations("English"));
  EXPECT_EQ(QtCancel(), QString::fromLatin1("Cancel"));
}

}  // namespace
