// Profile colour themes from the profile's pop-up menu: one item per theme file, the theme
// applied to the drawn profile at once and for this run only, an accelerator mark ignored.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "model/constants.h"
#include "model/program_folders.h"
#include "platform/files/file_system.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/reg_ini_file.h"
#include "shell/bitmap_view.h"
#include "tests/shell/planning_fixture.h"

namespace {

// Writes theme files into the themes folder, opens the profile's pop-up so that its submenu is
// filled from them, and picks an item to see the colours reach the preferences and the drawn
// profile. The order matters: a theme written after the pop-up was opened is listed only when it
// is opened again, and the profile needs a planned route first.
class ProfileThemes : public PlanningTest {
 protected:
  // TColor holds blue in the high byte and red in the low one, so 0xFF0000 is blue and 0x0000FF
  // red. The gradient is switched off in the theme, so a test can see that setting change along
  // with the colour.
  void WriteTheme(const AnsiString& name, TColor sky) {
    ASSERT_TRUE(ForceDirectories(ThemesFolder()));
    TIniFile theme(ThemesFolder() + name + ".ini");
    theme.WriteInteger("Profil", "BarvaNebe1", sky);
    theme.WriteInteger("Profil", "BarvaPodkladu", sky);
    theme.WriteBool("Profil", "BarevnyPrechodNebe", false);
    ASSERT_TRUE(theme.UpdateFile());
  }
  // The profile's pop-up opened and closed again, its theme items filled.
  void OpenProfilePopUp() {
    // A right click in the middle of the image opens the menu. Hiding it afterwards keeps the
    // filled items, which ThemeItems() then reads.
    TForm1& form = Shown();
    const QPoint at(form.IProfil->width() / 2, form.IProfil->height() / 2);
    Press(form.IProfil, at, Qt::RightButton);
    Release(form.IProfil, at, Qt::RightButton);
    form.PopUpMapa->hide();
  }
  QStringList ThemeItems() {
    QStringList captions;
    for (const QAction* item : Shown().MMotivProfilu->actions()) captions << item->text();
    return captions;
  }
};

TEST_F(ProfileThemes, TheSubmenuListsTheThemesAndOnlyOnTheProfile) {
  TForm1& form = Shown();
  // Two places are enough for a route, and with it comes the profile that the pop-up is opened on.
  DoubleClick(form.PBMapa, PixelOf(DrawnPlaces(2)[0]));
  DoubleClick(form.PBMapa, PixelOf(DrawnPlaces(2)[1]));
  ASSERT_NE(form.Route, nullptr);
  OpenProfilePopUp();
  EXPECT_FALSE(form.MMotivProfilu->menuAction()->isVisible()) << "no theme files yet";
  WriteTheme("Modry", 0xFF0000);
  WriteTheme("Zluty", 0x00FFFF);
  OpenProfilePopUp();
  EXPECT_TRUE(form.MMotivProfilu->menuAction()->isVisible());
  QStringList items = ThemeItems();
  // The captions are sorted because the order in which the files are listed is not part of what is
  // checked.
  items.sort();
  EXPECT_EQ(items, (QStringList{"Modry", "Zluty"}));
  const QPoint centre(form.PBMapa->width() / 2, form.PBMapa->height() / 2);
  Press(form.PBMapa, centre, Qt::RightButton);
  Release(form.PBMapa, centre, Qt::RightButton);
  form.PopUpMapa->hide();
  // The map and the profile share one pop-up, so opening it over the map has to hide the submenu
  // that was visible a moment ago.
  EXPECT_FALSE(form.MMotivProfilu->menuAction()->isVisible());
}

TEST_F(ProfileThemes, AThemeChangesTheDrawnProfileAtOnceButNotTheStoredSettings) {
  TForm1& form = Shown();
  const std::vector<TUzel*> places = DrawnPlaces(2);
  DoubleClick(form.PBMapa, PixelOf(places[0]));
  DoubleClick(form.PBMapa, PixelOf(places[1]));
  ASSERT_NE(form.Route, nullptr);
  WriteTheme("Cerveny", 0x0000FF);
  OpenProfilePopUp();
  ASSERT_EQ(ThemeItems(), QStringList{"Cerveny"});
  // copy() takes the pixels themselves, so redrawing the bitmap cannot change the picture kept for
  // the comparison.
  const QImage before = BitmapImage(form.IProfil->Bitmap()).copy();
  form.MMotivProfilu->actions().first()->trigger();
  EXPECT_EQ(preferences.ProfilBarvaNebe1, 0x0000FF);
  EXPECT_FALSE(preferences.ProfilBarevnyPrechodNebe);
  EXPECT_FALSE(form.ContextMenuOpen);
  EXPECT_NE(BitmapImage(form.IProfil->Bitmap()), before);
  // Gone after a restart: the settings file was not written.
  TNastaveni stored;
  stored.ReadSettings(TRegIniFile(RegistryKeyPath));
  // A fresh settings object read from the store still has the default sky colour, which is red
  // neither before nor after the theme was chosen.
  EXPECT_EQ(stored.ProfilBarvaNebe1, TNastaveni().ProfilBarvaNebe1);
}

TEST_F(ProfileThemes, AnAcceleratorMarkIsIgnoredAndAMissingFileDoesNothing) {
  TForm1& form = Shown();
  WriteTheme("Modry", 0xFF0000);
  // No menu is opened here, so the flag is set by hand. Both calls must clear it, the one that
  // finds its theme as well as the one that does not.
  form.ContextMenuOpen = true;
  // Both marks are dropped, so "&Mod&ry" finds the file Modry.ini.
  form.PopUpMotivProfiluClick("&Mod&ry");
  EXPECT_EQ(preferences.ProfilBarvaNebe1, 0xFF0000);
  EXPECT_FALSE(form.ContextMenuOpen);
  form.ContextMenuOpen = true;
  form.PopUpMotivProfiluClick("Chybi");
  // The colour is still the one from the previous theme: a name without a file neither changes it
  // nor resets it.
  EXPECT_EQ(preferences.ProfilBarvaNebe1, 0xFF0000);
  EXPECT_FALSE(form.ContextMenuOpen);
}

}  // namespace
