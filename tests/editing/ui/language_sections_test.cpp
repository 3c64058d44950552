// The language file's sections of the way editor and the point-entry dialog: their message
// texts and component captions written, and read back into the forms.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <vector>

#include "editing/ui/point_entry_dialog.h"
#include "editing/ui/way_dialog.h"
#include "language/language_commands.h"
#include "language/language_file.h"
#include "language/language_loader.h"
#include "language/message_texts.h"
#include "model/name_tables.h"
#include "platform/settings/ini_file.h"
#include "platform/text/string_list.h"
#include "preferences/preference_values.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

TEST(LanguageSections, TheEditorsSectionsAreWrittenAndReadBack) {
  TScratchFolder folder;
  TFCesta way;
  TFProfilTvar point;
  TNazvyKonstant names;
  names.FillFromFile("");
  const std::vector<QWidget*> forms{&way, &point};
  const AnsiString path = folder / "jazyk.ini";
  ASSERT_TRUE(WriteLanguageFile(path, forms, names));
  const TIniFile written(path);
  EXPECT_EQ(written.ReadString("FCesta", "IDNevyplneno", ""), "Je nutno vyplnit kolonku ID.");
  EXPECT_EQ(written.ReadString("FCesta", "LNazev", ""), "N\xE1zev cesty");
  EXPECT_EQ(written.ReadString("FCesta", "BImportSrtm", ""), "Import SRTM");
  EXPECT_EQ(written.ReadString("FProfilTvar", "Vyska", ""), "Nadmo\xF8sk\xE1 v\xFD\x9Aka (Y)");
  EXPECT_EQ(way.Messages->Section().Keys.size(), 10u);
  EXPECT_EQ(point.Messages->Section().Keys.size(), 8u);

  TLanguageFile english(path);
  english.WriteText("FCesta", "StejnaMista", "Both ends are one place.");
  english.WriteText("FCesta", "LNazev", "Way name");
  english.WriteText("FProfilTvar", "Sirka", "Latitude (Y)");
  ASSERT_TRUE(english.Save());
  TNastaveni preferences;
  ApplyLanguage(TLanguageFile(path), forms, true, names, preferences);
  EXPECT_EQ(way.Messages->Text("StejnaMista"), "Both ends are one place.");
  EXPECT_EQ(way.findChild<QLabel*>("LNazev")->text(), "Way name");
  EXPECT_EQ(point.Messages->Text("Sirka"), "Latitude (Y)");
}

}  // namespace
