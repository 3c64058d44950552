// The settings commands of the main window: the page each command opens, the itinerary's
// columns taken into the dialog, and the preferences applied after OK: the route planned
// again on new route settings, else redisplayed, the map options reaching the map view.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <filesystem>

#include "model/program_folders.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/files/path_names.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/ui/settings_dialog.h"
#include "routing/route_list.h"
#include "shell/bitmap_view.h"
#include "shell/gallery_window.h"
#include "shell/launcher_window.h"
#include "shell/presentation_window.h"
#include "tests/shell/planning_fixture.h"

namespace {

// Exercises the settings dialog through the main window's commands. A test queues an answer, then
// triggers a command; the answer runs inside that call, changes controls and clicks BOK or
// BStorno, and the window, route and leg cache are checked once the call returns. The dialog shown
// is the fixture's own preferences object, so values set on it directly and values set through its
// controls share one state. The language tests skip the dialog and call ApplySettings themselves.
class SettingsCommands : public PlanningTest {
 protected:
  // The next dialog is the settings dialog, answered by this.
  void AnswerSettings(std::function<void(TFNast&)> answer) {
    // The callable is moved into the queued function because it runs only after this method has
    // returned.
    AnswerDialog([answer = std::move(answer)](QDialog& dialog) {
      auto* settings = dynamic_cast<TFNast*>(&dialog);
      ASSERT_NE(settings, nullptr) << "the settings dialog was expected";
      answer(*settings);
    });
  }
  // The page the next opening of the settings dialog shows; it is closed again.
  void ExpectPage(QWidget* expected, const char* what) {
    // Both values are captured by copy for the same reason; the text behind the pointer must still
    // exist when the dialog opens, as string literals do.
    AnswerSettings([expected, what](TFNast& d) {
      EXPECT_EQ(d.PC->currentWidget(), expected) << what;
      d.close();
    });
  }
  void PlanBetween(const std::vector<TUzel*>& places) {
    // The pixel is worked out just before each double click, so a map view moved by an earlier
    // click does not spoil the later positions.
    for (TUzel* place : places) DoubleClick(Shown().PBMapa, PixelOf(place));
  }
};

TEST_F(SettingsCommands, EachCommandOpensItsPage) {
  TForm1& form = Shown();
  ExpectPage(preferences.TSTrasa, "main menu");
  form.MNastaveni->trigger();
  ExpectPage(preferences.TSTrasa, "route panel button");
  form.BNastaveni2->click();
  ExpectPage(preferences.TSItinerar, "itinerary pop-up");
  form.MNastaveniItinerare->trigger();

  const QPoint centre(form.PBMapa->width() / 2, form.PBMapa->height() / 2);
  // The map and the profile share one pop-up and one settings action. The right click before each
  // trigger is what decides the page, so the two cases must stay in this order with their own
  // clicks.
  Press(form.PBMapa, centre, Qt::RightButton);
  Release(form.PBMapa, centre, Qt::RightButton);
  form.PopUpMapa->hide();
  ExpectPage(preferences.TSMapa, "map pop-up");
  form.MLocalNastaveni->trigger();

  PlanBetween(DrawnPlaces(2));
  ASSERT_NE(form.Route, nullptr);
  const QPoint profile(form.IProfil->width() / 2, form.IProfil->height() / 2);
  Press(form.IProfil, profile, Qt::RightButton);
  Release(form.IProfil, profile, Qt::RightButton);
  form.PopUpMapa->hide();
  ExpectPage(preferences.TSProfil, "profile pop-up");
  form.MLocalNastaveni->trigger();
}

TEST_F(SettingsCommands, AColumnDraggedToNoWidthIsOffInTheDialogEvenWhenItIsCancelled) {
  TForm1& form = Shown();
  preferences.ItinerarSloupec[3] = true;
  // The column is switched on and applied first, so that the zero width set next is a change made
  // in the window and not the state it started with.
  form.ApplySettings();
  form.LVItinerar->List().SetColumnWidth(3, 0);
  form.LVItinerar->List().SetColumnWidth(0, 150);
  AnswerSettings([](TFNast& d) {
    // The flag was true and only the width in the window changed, so an unchecked item shows that
    // the window's columns were taken over before the dialog opened.
    EXPECT_EQ(d.CLBItinerar->item(3)->checkState(), Qt::Unchecked);
    EXPECT_EQ(d.CLBItinerar->item(0)->checkState(), Qt::Checked);
    d.BStorno->click();
  });
  form.MNastaveni->trigger();
  // Cancelling does not bring the old column state back: the flag stays off and the width of 150
  // stays stored.
  EXPECT_FALSE(preferences.ItinerarSloupec[3]);
  EXPECT_EQ(preferences.ItinerarSirkaSloupce[0], 150);
}

TEST_F(SettingsCommands, NewRouteSettingsEmptyTheLegCacheAndPlanAgain) {
  TForm1& form = Shown();
  const std::vector<TUzel*> places = DrawnPlaces(3);
  PlanBetween(places);
  ASSERT_NE(form.Route, nullptr);
  // The last stop dropped: its leg stays in the cache.
  form.LVPruchoziMista->List().SetItemIndex(2);
  form.RemoveSelectedViaPlaces();
  const int cached = form.WorkingMap->LegCache->Count();
  // Three places give two legs, and both must still be cached although the route now has only the
  // first; otherwise the comparison after planning would prove nothing.
  ASSERT_GE(cached, 2);
  AnswerSettings([](TFNast& d) {
    // The value must really change to count as a new setting: 9 becomes 8, and any other value
    // becomes 9.
    d.TBTSilaPreference->setValue(d.TBTSilaPreference->value() == 9 ? 8 : 9);
    d.BOK->click();
  });
  form.BNastaveni2->click();
  ASSERT_NE(form.Route, nullptr);
  EXPECT_TRUE(form.Route->Complete);
  // Had the cache been kept, the count could not fall. Emptied and filled again for the one
  // remaining leg, it holds fewer than the two or more legs seen before.
  EXPECT_LT(form.WorkingMap->LegCache->Count(), cached);
  EXPECT_EQ(form.Progress.Position(), 0);
}

TEST_F(SettingsCommands, OtherSettingsRedisplayTheSameRouteWithTheNewMapOptions) {
  TForm1& form = Shown();
  PlanBetween(DrawnPlaces(2));
  ASSERT_NE(form.Route, nullptr);
  // The address is kept only for comparison and is not dereferenced, so it does no harm if the
  // route is replaced. The unchanged leg count below backs up the check.
  const TTrasa* route = form.Route.get();
  const int cached = form.WorkingMap->LegCache->Count();
  AnswerSettings([](TFNast& d) {
    d.SEMSirkaTrasy->setValue(7);
    d.CBMPosuvneListy->setChecked(true);
    d.TBMDetail->setValue(5);
    d.BOK->click();
  });
  form.MNastaveni->trigger();
  EXPECT_EQ(form.Route.get(), route);
  EXPECT_EQ(form.WorkingMap->LegCache->Count(), cached);
  EXPECT_EQ(form.MapView->RouteWidth, 7);
  EXPECT_TRUE(form.SBMapaHorizWidget->isVisibleTo(&form));
  // The detail value of 5 set in the dialog shows up as this menu item being ticked.
  EXPECT_TRUE(form.MHodneCest->isChecked());
}

TEST_F(SettingsCommands, ACancelledDialogAppliesNothing) {
  TForm1& form = Shown();
  PlanBetween(DrawnPlaces(2));
  // The width is read from the map view and not from the preferences, since the view shows whether
  // anything was applied.
  const int width = form.MapView->RouteWidth;
  AnswerSettings([](TFNast& d) {
    d.SEMSirkaTrasy->setValue(3);
    d.BStorno->click();
  });
  form.MNastaveni->trigger();
  EXPECT_EQ(form.MapView->RouteWidth, width);
}

// A language chosen in the dialog is loaded on OK: the window's captions change at once.
TEST_F(SettingsCommands, AChangedLanguageIsLoadedIntoTheWindow) {
  TForm1& form = Shown();
  // Noted before the folder is created, so that the cleanup removes the folder only if this test
  // made it.
  const bool made = !DirectoryExists(LanguagesFolder());
  ASSERT_TRUE(ForceDirectories(LanguagesFolder()));
  // The process number keeps tests running at the same time from writing the same file in the
  // shared folder.
  const AnsiString file = LanguagesFolder() + "Zkusebni-" + std::to_string(::getpid()) + ".ini";
  ASSERT_TRUE(WriteFileAtomic(file, "[Form1]\r\nBNajdiTrasu=Najdi\r\n"));
  const AnsiString czech = preferences.ProstrediJazyk;
  // The language is named by its file name without the four characters of ".ini":
  // "Zkusebni-12.ini" gives "Zkusebni-12".
  preferences.ProstrediJazyk = ExtractFileName(file).substr(0, ExtractFileName(file).size() - 4);
  preferences.LanguageChanged = true;
  form.ApplySettings();
  EXPECT_EQ(form.BNajdiTrasu->text(), QString("Najdi"));
  // The file goes first, because the folder can be removed only when it is empty.
  DeleteFile(file);
  if (made) RemoveFolderIfEmpty(LanguagesFolder());
  preferences.ProstrediJazyk = czech;
  preferences.LanguageChanged = false;
}

// The windows that nothing shows are among the program's forms all the same.
TEST_F(SettingsCommands, TheNeverShownWindowsTakeTheirLanguageSections) {
  TForm1& form = Shown();
  // These windows are local objects with the main window as parent. They are destroyed when the
  // test body ends, before teardown destroys the main window, and so leave its list of children in
  // time; a parent destroyed first would try to delete them.
  TFRozcestnik launcher(&form);
  TFFotogalerie gallery(&form);
  TFFilm film(&form);
  FRozcestnik = &launcher;
  FFotogalerie = &gallery;
  FFilm = &film;
  const bool made = !DirectoryExists(LanguagesFolder());
  ASSERT_TRUE(ForceDirectories(LanguagesFolder()));
  const AnsiString file = LanguagesFolder() + "Okna-" + std::to_string(::getpid()) + ".ini";
  ASSERT_TRUE(WriteFileAtomic(file, "[FRozcestnik]\r\nLZavrit=(x) Close\r\n[FFotogalerie]\r\nFFotogalerie=Gallery\r\n"
                                    "[FFilm]\r\nFFilm=Presentation\r\n"));
  const AnsiString czech = preferences.ProstrediJazyk;
  preferences.ProstrediJazyk = ExtractFileName(file).substr(0, ExtractFileName(file).size() - 4);
  preferences.LanguageChanged = true;
  form.ApplySettings();
  // A key names either a control of the form, as here, or the form itself, in which case the text
  // becomes the window title, as in the next two checks.
  EXPECT_EQ(launcher.LZavrit->text(), QString("(x) Close"));
  EXPECT_EQ(gallery.windowTitle(), QString("Gallery"));
  EXPECT_EQ(film.windowTitle(), QString("Presentation"));
  // Cleared before the local windows go out of scope, so that teardown does not meet pointers to
  // destroyed objects.
  FRozcestnik = nullptr;
  FFotogalerie = nullptr;
  FFilm = nullptr;
  DeleteFile(file);
  if (made) RemoveFolderIfEmpty(LanguagesFolder());
  preferences.ProstrediJazyk = czech;
  preferences.LanguageChanged = false;
}

}  // namespace
