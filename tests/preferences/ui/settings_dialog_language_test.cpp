// The settings dialog in the language file: its section "FNast" carries every caption, the
// sample text and the reset question; a loaded file renames them, and the lists of way types
// and markings are named anew.

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

#include "language/language_file.h"
#include "language/language_loader.h"
#include "language/language_writer.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/ini_file.h"
#include "platform/ui/qt_list_view.h"
#include "tests/preferences/ui/settings_dialog_fixture.h"

namespace {

TEST_F(SettingsDialogTest, TheLanguageFileCarriesTheDialogsCaptionsAndRenamesThem) {
  QWidget* const forms[] = {&Dialog()};
  const AnsiString fileName = dir_ / "jazyk.ini";
  {
    TLanguageFile file(fileName);
    WriteLanguage(file, forms, names);
    ASSERT_TRUE(file.Save());
  }
  const TIniFile written(fileName);
  for (const char* key : {"FNast", "TSTrasa", "TSRychlost", "CBTrasaOkamzite", "RBTVzdalenost", "GBBarvy",
                          "BOK", "BitBtn1", "LCSlozkaMap", "PBUlozit", "UkazkovyText", "Prednastavene"})
    EXPECT_TRUE(written.ValueExists("FNast", key)) << key;
  EXPECT_EQ(written.ReadString("FNast", "CBMBublina", ""), "Bublina s informacemi");

  {
    TIniFile english(fileName);
    english.WriteString("FNast", "CBMBublina", "Info bubble");
    english.WriteString("FNast", "TSMapa", "Map");
    english.WriteString("FNast", "Prednastavene", "Forget all settings?");
    english.WriteString("NazevTypuCesty", "1", "Footpath");
    english.WriteString("FNast", "UkazkovyText", "Sample text");
    ASSERT_TRUE(english.UpdateFile());
  }
  ApplyLanguage(TLanguageFile(fileName), forms, true, names, Dialog());
  EXPECT_EQ(FromQString(Dialog().CBMBublina->text()), "Info bubble");
  EXPECT_EQ(FromQString(Dialog().PC->tabText(Dialog().PC->indexOf(Dialog().TSMapa))), "Map");
  EXPECT_EQ(Dialog().DefaultsQuestion, "Forget all settings?");
  EXPECT_EQ(FromQString(Dialog().EMUkazkovyText->text()), "Sample text");
  EXPECT_EQ(FromQString(Dialog().EPUkazkovyText->text()), "Sample text");
  // The way types named anew, and checked from the preferences at the next opening.
  ASSERT_GT(Dialog().CLBTrasaTyp->List().Count(), 1);
  EXPECT_EQ(Dialog().CLBTrasaTyp->List().Item(1)->Caption, "Footpath");
  AnswerSettings([](TFNast& d) {
    for (int i = 0; i < d.CLBTrasaTyp->List().Count(); ++i)
      EXPECT_EQ(d.CLBTrasaTyp->List().Item(i)->Checked(), d.TrasaTyp[static_cast<std::size_t>(i)]) << i;
    d.close();
  });
  Execute();
}

}  // namespace
