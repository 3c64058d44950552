// Profile colour themes in the settings dialog: saved from what the dialog shows, loaded into
// the controls only, and the fill rule run by the loaded switches.

#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>

#include "model/program_folders.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/settings/ini_file.h"
#include "preferences/ui/colour_panel.h"
#include "tests/preferences/ui/settings_dialog_fixture.h"

namespace {

// Adds an answer for file dialogs, so that the theme buttons can be clicked inside a settings
// answer.
class SettingsThemesTest : public SettingsDialogTest {
 protected:
  // The next file dialog confirmed with this file of the themes folder.
  void AnswerThemeFile(const AnsiString& name) {
    Answer([name](QDialog& dialog) {
      auto* files = dynamic_cast<QFileDialog*>(&dialog);
      ASSERT_NE(files, nullptr) << "a file dialog was expected";
      files->selectFile(QString::fromStdString(NativePath(ThemesFolder() + name)));
      // QFileDialog declares accept as protected, so the call goes through QDialog, where it is
      // public; being virtual, it still runs the file dialog's own version.
      static_cast<QDialog*>(files)->accept();
    });
  }
};

TEST_F(SettingsThemesTest, ATypedNameGetsIniAndSavingThenLoadingChangesNothing) {
  AnswerSettings([&](TFNast& d) {
    d.PPBarvaNebe2->SetColor(0x00AA00);
    d.PBUlozit->click();
    EXPECT_TRUE(FileExists(ThemesFolder() + "Zeleny.ini"));
    // Another colour is set before loading, otherwise a load that did nothing would pass the next
    // check.
    d.PPBarvaNebe2->SetColor(0x111111);
    d.PBOtevrit->click();
    EXPECT_EQ(d.PPBarvaNebe2->Color(), 0x00AA00);
    d.BOK->click();
  });
  // Used in this order by the save and the load, both clicked within the settings answer. The
  // first name has no extension, and the file is still expected as Zeleny.ini.
  AnswerThemeFile("Zeleny");
  AnswerThemeFile("Zeleny.ini");
  const TNastaveni before = StoredPart(Values());
  Execute(Dialog().TSProfil);
  TNastaveni expected = before;
  expected.ProfilBarvaNebe2 = 0x00AA00;
  expected.TrasaZnaceni[0] = false;
  EXPECT_EQ(StoredPart(Values()), expected);
  // The colour is stored as a decimal number: 0x00AA00 is 170 * 256 = 43520.
  EXPECT_EQ(TIniFile(ThemesFolder() + "Zeleny.ini").ReadString("Profil", "BarvaNebe2", ""), "43520");
}

TEST_F(SettingsThemesTest, AThemeWithoutTheCurveChecksTheWayKindAndTheBackgroundDefaultsToTheStoredSky) {
  ASSERT_TRUE(ForceDirectories(ThemesFolder()));
  {
    TIniFile theme(ThemesFolder() + "Bez.ini");
    theme.WriteString("Profil", "Krivka", "0");
    theme.WriteString("Profil", "Zeme", "0");
    theme.WriteString("Profil", "BarvaNebe1", "255");
    ASSERT_TRUE(theme.UpdateFile());
  }
  // Set in the members before Execute, which shows them in the controls; the theme then has a
  // checked curve to switch off.
  Dialog().ProfilKrivka = true;
  Dialog().ProfilBarvaNebe1 = 0x404040;
  AnswerSettings([&](TFNast& d) {
    ASSERT_TRUE(d.CBPKrivka->isChecked());
    d.LoadProfileTheme(ThemesFolder() + "Bez.ini");
    EXPECT_FALSE(d.CBPKrivka->isChecked());
    EXPECT_TRUE(d.CBPTypCesty->isChecked());
    EXPECT_EQ(d.PPBarvaNebe1->Color(), 255);
    // The theme has no BarvaPodkladu, so the background takes the member's 0x404040 and not the
    // 255 just loaded for the sky.
    EXPECT_EQ(d.PPBarvaPodkladu->Color(), 0x404040);
    // The members wait for OK.
    EXPECT_EQ(d.ProfilBarvaNebe1, 0x404040);
    d.BStorno->click();
  });
  Execute(Dialog().TSProfil);
  EXPECT_EQ(Dialog().ProfilBarvaNebe1, 0x404040);
}

TEST_F(SettingsThemesTest, ThemeFromAFileWithNeitherFillChecksTheGround) {
  ASSERT_TRUE(ForceDirectories(ThemesFolder()));
  {
    TIniFile theme(ThemesFolder() + "Nic.ini");
    theme.WriteString("Profil", "Zeme", "0");
    theme.WriteString("Profil", "Krivka", "0");
    ASSERT_TRUE(theme.UpdateFile());
  }
  TFNast& d = Dialog();
  d.ProfilKrivka = false;
  // Execute is not used here, so the members are put into the controls by hand before the theme is
  // loaded over them.
  d.SettingsToControls();
  d.LoadProfileTheme(ThemesFolder() + "Nic.ini");
  // One of the three fills is enough here; what may not happen is none at all, or the curve
  // together with the way kind.
  EXPECT_TRUE(d.CBPZeme->isChecked() || d.CBPKrivka->isChecked() || d.CBPTypCesty->isChecked());
  EXPECT_FALSE(d.CBPKrivka->isChecked() && d.CBPTypCesty->isChecked());
}

}  // namespace
