// The edit-mode switch with one and with two maps, its saved state, the join items, the media
// command refreshing only after a change, a list place highlighted on the map and the route
// panel's pages.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QImage>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include "editing/media_edits.h"
#include "editing/ui/media_window.h"
#include "model/way.h"
#include "routing/route.h"
#include "routing/ui/route_ways_dialog.h"
#include "mapview/map_view.h"
#include "model/constants.h"
#include "model/media_item.h"
#include "model/place.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/qt_list_view.h"
#include "regions/journal_lines.h"
#include "shell/bitmap_view.h"
#include "shell/component_state.h"
#include "tests/shell/planning_fixture.h"

namespace {

// Tests of the edit switch and of commands around it. Many pair SpoilPicture before a step with
// Redrawn after it, and the picture is spoiled again once it has been redrawn, or the earlier
// drawing would count for the next step.
class EditMode : public PlanningTest {
 protected:
  // The commands the switch shows in edit mode, by their visibility.
  std::vector<bool> EditCommandsShown() {
    // Window() and not Shown(), because the test of the stored state asks this with no map open.
    TForm1& f = Window();
    // isVisibleTo tells whether a button would show once the window does, so the answer does not
    // depend on the window being on screen.
    return {IsVisible(f.MUlozitOblast), f.BUlozitOblast->isVisibleTo(&f), IsVisible(f.MUpravy),
            IsVisible(f.MUlozitReg), f.BAdministrace->isVisibleTo(&f)};
  }
};

TEST_F(EditMode, WithOneMapTheSwitchEnablesEditingAndRedrawsTheMap) {
  TForm1& form = Shown();
  ASSERT_FALSE(form.MRezimUprav->isChecked());
  EXPECT_EQ(EditCommandsShown(), std::vector<bool>(5, false));
  // The sample region has no joins: its join menu is hidden, the pop-up's item tells.
  EXPECT_TRUE(IsEnabled(form.MPripojitRychleOblast));

  SpoilPicture();
  form.MRezimUprav->trigger();
  EXPECT_TRUE(form.MRezimUprav->isChecked());
  EXPECT_EQ(EditCommandsShown(), std::vector<bool>(5, true));
  EXPECT_TRUE(form.EditingEnabled());
  EXPECT_TRUE(form.BAdministrace->isEnabled());
  EXPECT_TRUE(form.MapView->EditMode);
  EXPECT_TRUE(Redrawn());
  // Joining and editing exclude each other: the item was enabled before the switch and is enabled
  // again after it is turned off.
  EXPECT_FALSE(IsEnabled(form.MPripojitRychleOblast)) << "no joining in edit mode";

  SpoilPicture();
  form.MRezimUprav->trigger();
  EXPECT_FALSE(form.MRezimUprav->isChecked());
  EXPECT_EQ(EditCommandsShown(), std::vector<bool>(5, false));
  EXPECT_FALSE(form.EditingEnabled());
  EXPECT_FALSE(form.MapView->EditMode);
  EXPECT_TRUE(Redrawn());
  EXPECT_TRUE(IsEnabled(form.MPripojitRychleOblast));
}

TEST_F(EditMode, WithTwoMapsTheEditMenuShowsDisabledAndTheMapStays) {
  InstallSeamMaps();
  OpenMaps({105, 106});
  TForm1& form = Window();
  form.show();
  SpoilPicture();
  // The handler flips the check mark itself, so a direct call switches the mode as the menu does.
  form.MRezimUpravClick();
  EXPECT_TRUE(form.MRezimUprav->isChecked());
  EXPECT_TRUE(IsVisible(form.MUpravy));
  // Editing needs the switch on and a single map open. With two maps here, and with none in the
  // next test, the switch is checked and editing still stays off.
  EXPECT_FALSE(form.EditingEnabled());
  EXPECT_FALSE(form.BAdministrace->isEnabled());
  EXPECT_FALSE(form.MapView->EditMode);
  EXPECT_FALSE(Redrawn());
  // Editing comes once a single map is open again.
  OpenMaps({105});
  EXPECT_TRUE(form.EditingEnabled());
}

TEST_F(EditMode, TheSwitchIsRestoredAndStoredWithTheWindowsState) {
  // Stored before the window is asked for, so that the window finds it when it restores its state.
  TRegIniFile(RegistryKeyPath).WriteString("Form1", "RezimAdmin", "1");
  TForm1& form = Window();
  form.show();
  form.TUvod->stop();
  EXPECT_TRUE(form.MRezimUprav->isChecked());
  EXPECT_EQ(EditCommandsShown(), std::vector<bool>(5, true));
  EXPECT_FALSE(form.EditingEnabled()) << "no map open";
  // Turns the restored switch off, so the value stored on closing must differ from the one written
  // above.
  form.MRezimUpravClick();
  ASSERT_TRUE(form.close());
  // The default "-" tells a value that was never written from a stored "0".
  EXPECT_EQ(TRegIniFile(RegistryKeyPath).ReadString("Form1", "RezimAdmin", "-"), "0");
}

TEST_F(EditMode, TheMediaWindowRefreshesOnlyAfterAChange) {
  TForm1& form = Shown();
  form.MRezimUpravClick();
  TFMedia media;
  // The command reaches its window through this global, which is cleared at the end, before the
  // local window goes out of scope.
  FMedia = &media;
  ASSERT_GT(form.WorkingMap->Media->Count(), 0);
  TData* item = form.WorkingMap->Media->Item(0);
  // Closed without a change: nothing enabled, nothing drawn.
  SpoilPicture();
  AnswerDialog([](QDialog& dialog) { dialog.reject(); });
  form.MMediaClick();
  EXPECT_FALSE(Redrawn());
  EXPECT_FALSE(form.MapModified());

  // A change after an undo: the redo tail goes, the journal is no longer than before, and the
  // change still counts.
  ChangeMediaDetail(*form.WorkingMap, *item, item->FileName, "jedna");
  int32_t kind = 0;
  form.WorkingMap->Undo(form.Route.get(), kind);
  // Say the journal had n lines and a change takes one. "jedna" makes n + 1, and the undo keeps
  // that line as the redo tail. "dva" drops the tail and adds its own line, n + 1 again, so
  // comparing line counts would miss the change.
  const int lines = form.WorkingMap->Journal.Count();
  SpoilPicture();
  AnswerDialog([&](QDialog& dialog) {
    ChangeMediaDetail(*form.WorkingMap, *item, item->FileName, "dva");
    // Rejected although something changed: the refresh must follow the change and not the dialog's
    // result.
    dialog.reject();
  });
  form.MMediaClick();
  EXPECT_EQ(form.WorkingMap->Journal.Count(), lines);
  EXPECT_TRUE(Redrawn());
  EXPECT_TRUE(form.MapModified());
  EXPECT_TRUE(IsEnabled(form.MUlozitOblast));
  FMedia = nullptr;
}

TEST_F(EditMode, AHighlightOffScreenIsTakenBackOnce) {
  TForm1& form = Shown();
  preferences.MapaOznacovatNazvy = true;
  const std::vector<TUzel*> places = DrawnPlaces(2);
  TUzel* shown = places.front();
  // A place the current view leaves out.
  form.MapView->ZoomToPlace(shown);
  form.RedrawMap(true);
  std::vector<TUzel*> offScreen;
  for (TUzel* place : *form.WorkingMap->Places)
    if (!form.MapView->IsPlaceOnScreen(place) && offScreen.size() < 2) offScreen.push_back(place);
  ASSERT_EQ(offScreen.size(), 2u);
  ASSERT_TRUE(form.MapView->IsPlaceOnScreen(shown));

  SpoilPicture();
  // An off-screen place cannot be marked and there is no old mark to remove, so a redraw would be
  // wasted.
  form.HighlightPlaceOnMap(offScreen[0]);
  EXPECT_FALSE(Redrawn()) << "nothing highlighted before";
  form.HighlightPlaceOnMap(shown);
  EXPECT_TRUE(Redrawn());
  EXPECT_TRUE(form.PlaceHighlighted);
  SpoilPicture();
  // This time a mark is on the map, so one redraw is due to remove it.
  form.HighlightPlaceOnMap(offScreen[0]);
  EXPECT_TRUE(Redrawn()) << "the highlight goes";
  EXPECT_FALSE(form.PlaceHighlighted);
  SpoilPicture();
  // The mark is already gone, so a second off-screen place costs no redraw.
  form.HighlightPlaceOnMap(offScreen[1]);
  EXPECT_FALSE(Redrawn());

  // Off by the preference, and while selections are ignored.
  preferences.MapaOznacovatNazvy = false;
  // The picture is still spoiled, as the last call drew nothing. The place is on screen, so only
  // the preference can hold the highlight back.
  form.HighlightPlaceOnMap(shown);
  EXPECT_FALSE(Redrawn());
  preferences.MapaOznacovatNazvy = true;
  form.IgnoreSelection = true;
  form.HighlightPlaceOnMap(shown);
  EXPECT_FALSE(Redrawn());
  form.IgnoreSelection = false;
}

TEST_F(EditMode, TheRoutePanelShowsThePageOfTheTabAndNoneForAnotherIndex) {
  TForm1& form = Shown();
  // Index 0 comes after 2, so the profile has to return after being hidden, and 3 has no page at
  // all.
  struct TCase {
    int Index;
    bool Profile, Itinerary, Statistics;
  } const cases[] = {{1, false, true, false}, {2, false, false, true}, {0, true, false, false}, {3, false, false, false}};
  for (const TCase& c : cases) {
    form.TSTrasaChange(c.Index);
    // isHidden looks at the page's own state, so a hidden parent does not disturb the result.
    EXPECT_EQ(!form.PProfil->isHidden(), c.Profile) << c.Index;
    EXPECT_EQ(!form.LVItinerar->isHidden(), c.Itinerary) << c.Index;
    EXPECT_EQ(!form.LVStatistika->isHidden(), c.Statistics) << c.Index;
  }
  // The last case left all three pages hidden, so the statistics can only come back through the
  // tab bar's signal.
  form.TSTrasa->setCurrentIndex(2);
  EXPECT_FALSE(form.LVStatistika->isHidden()) << "the tab set runs it";
}

TEST_F(EditMode, TheViaAndItineraryListsShowTheirPlaceOnTheMap) {
  TForm1& form = Shown();
  const std::vector<TUzel*> places = DrawnPlaces(2);
  DoubleClick(form.PBMapa, PixelOf(places[0]));
  DoubleClick(form.PBMapa, PixelOf(places[1]));
  ASSERT_NE(form.Route, nullptr);
  // The view far from the first stop.
  form.MapView->ZoomToPlace(places[1]);
  form.MapView->SetScale(5000);
  form.RedrawMap(true);
  ASSERT_FALSE(form.MapView->IsPlaceOnScreen(places[0]));
  TListView& via = form.LVPruchoziMista->List();
  via.ClearSelection();
  // The command is enabled by a selected row, so the selection has to come before the trigger.
  via.Item(0)->SetSelected(true);
  ASSERT_TRUE(form.MOznacitPruchozi->isEnabled());
  form.MOznacitPruchozi->trigger();
  EXPECT_TRUE(form.MapView->IsPlaceOnScreen(places[0]));

  // The command has just brought the first stop into view, so the view is moved away again before
  // the itinerary is tried.
  form.MapView->ZoomToPlace(places[1]);
  form.MapView->SetScale(5000);
  form.RedrawMap(true);
  ASSERT_FALSE(form.MapView->IsPlaceOnScreen(places[0]));
  // Kept to show that selecting a row scrolls the map without zooming it.
  const double scale = form.MapView->ScaleX;
  TListView& itinerary = form.LVItinerar->List();
  ASSERT_GT(itinerary.Count(), 0);
  itinerary.Item(0)->SetSelected(true);
  EXPECT_TRUE(form.MapView->IsPlaceOnScreen(places[0])) << "scrolled to the row's place";
  EXPECT_EQ(form.MapView->ScaleX, scale);
  EXPECT_TRUE(form.MOznacitVMape2->isVisible());
}

TEST_F(EditMode, TheRouteWaysCommandChangesEveryWayOfTheRouteInOneUndoableGroup) {
  TForm1& form = Shown();
  const std::vector<TUzel*> places = DrawnPlaces(2);
  DoubleClick(form.PBMapa, PixelOf(places[0]));
  DoubleClick(form.PBMapa, PixelOf(places[1]));
  ASSERT_NE(form.Route, nullptr);
  form.MRezimUpravClick();
  TFCesty dialog;
  FCesty = &dialog;
  // The ways are copied out of the route because the edit has the route searched again, and they
  // are still compared after that.
  std::vector<THrana*> ways;
  std::vector<AnsiString> records;
  for (THrana* way : *form.Route->Ways) {
    // Skips gaps and a way repeated in a row: A, A, null, B gives A, B. A way met again later is
    // kept twice, which does no harm as both records hold the same text.
    if (way == nullptr || (!ways.empty() && ways.back() == way)) continue;
    ways.push_back(way);
    records.push_back(way->ToText());
  }
  ASSERT_FALSE(ways.empty());
  // Cancelled: nothing journalled.
  const int lines = form.WorkingMap->Journal.Count();
  AnswerDialog([](QDialog& shown) { static_cast<TFCesty&>(shown).BStorno->click(); });
  form.MVlastnostiCest->trigger();
  EXPECT_EQ(form.WorkingMap->Journal.Count(), lines);
  EXPECT_FALSE(form.MapModified());

  // Way type 11 added to all of them.
  AnswerDialog([](QDialog& shown) {
    // The cast is unchecked, so the next dialog to open must be the one set in FCesty.
    auto& asked = static_cast<TFCesty&>(shown);
    asked.CVlastnosti->setCurrentIndex(11);
    asked.RBPridat->setChecked(true);
    asked.BOK->click();
  });
  form.MVlastnostiCest->trigger();
  for (const THrana* way : ways) EXPECT_EQ(way->WayType, 11);
  // With the group closed as the last journal entry, the single undo below takes back the change
  // to all the ways.
  EXPECT_EQ(form.WorkingMap->Journal[form.WorkingMap->Journal.Count() - 1], JournalGroupEnd);
  EXPECT_TRUE(form.MapModified());
  EXPECT_TRUE(IsEnabled(form.MZpet) || form.MZpet == nullptr);
  ASSERT_NE(form.Route, nullptr) << "the route is searched again";
  int32_t kind = 0;
  form.WorkingMap->Undo(form.Route.get(), kind);
  EXPECT_EQ(kind, 11);
  // The full texts are compared, so the undo has to restore the whole record and not just the way
  // type.
  for (size_t i = 0; i < ways.size(); ++i) EXPECT_EQ(ways[i]->ToText(), records[i]);
  FCesty = nullptr;
}

}  // namespace
