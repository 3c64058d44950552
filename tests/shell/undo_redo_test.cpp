// Undo and redo in the main window: the refresh each change kind asks for and the command
// states after it, nothing done at either end of the journal, places that a step removes
// while rows and query results hold them, and the replay of the saved edits.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <functional>

#include "mapview/map_view.h"
#include "mapview/ui/ruler_window.h"
#include "model/map_object.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/files/file_io.h"
#include "platform/ui/qt_list_view.h"
#include "regions/journal_lines.h"
#include "regions/region_files.h"
#include "routing/place_rows.h"
#include "shell/bitmap_view.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/regions/journal_test_support.h"
#include "tests/shell/editing_fixture.h"
#include "tools/region_generator.h"

namespace {

// Drives undo and redo through the main window's own commands and checks the journal position, the
// command states and what was refreshed. Edits are journalled either by a TJournalWriter on the
// working map or by the fixture's helpers, and the step is then made by a click method. SetMarks
// leaves traces in the bitmap, the itinerary and the ruler before a step; Drawn, Searched and the
// ruler's Active flag tell afterwards which of them the step touched. The last test also goes
// through the saved files.
constexpr TColor Marker = 0x00FF00FF;

class UndoRedo : public EditingTest {
 protected:
  // The window with a route of two stops, and two further drawn places for new ways.
  TForm1& WithRoute() {
    TForm1& form = Editing();
    // places_ is filled only when the route is planned here. Places 0 and 1 become the stops; 2
    // and 3 stay off the stop list and serve the edits as free places.
    if (form.Route == nullptr) {
      places_ = DrawnPlaces(4);
      for (int i : {0, 1}) DoubleClick(form.PBMapa, PixelOf(places_[static_cast<size_t>(i)]));
    }
    EXPECT_NE(form.Route, nullptr);
    return form;
  }

  // Marks that tell afterwards whether the map was drawn, the route searched and the
  // measurement ended.
  void SetMarks() {
    TForm1& form = Shown();
    if (!FPravitko->isVisible()) form.MPravitkoClick();
    // The ruler has to be measuring before the step, or an inactive ruler afterwards would prove
    // nothing.
    if (!FPravitko->Active) form.RulerClick(120, 120);
    TCanvas& canvas = form.IMapa->Bitmap().Canvas();
    for (int x = 0; x < 4; ++x) canvas.SetPixel(10 + x, 10, Marker);
    // A new search rebuilds the itinerary, so this caption survives only if none was made.
    form.LVItinerar->List().Item(0)->Caption = "stale";
  }
  // One of the pixels set by SetMarks is enough: any drawing of the map paints over it.
  bool Drawn() { return Shown().IMapa->Bitmap().Canvas().Pixel(10, 10) != Marker; }
  bool Searched() { return Shown().LVItinerar->List().Item(0)->Caption != "stale"; }

  std::vector<TUzel*> places_;
};

enum class TStep { Undo, Redo };

// One row of the table: an edit, the direction of the step and the refresh expected from it. The
// kind serves only as the label in failure messages; the checks compare the three flags.
struct TKindCase {
  int32_t kind;
  // Journals an edit (made on the map, as the commands do); the step then goes back over it,
  // or back and forward again.
  std::function<void(TJournalWriter& writer, TOblast& map, std::vector<TUzel*>& places)> edit;
  TStep step;
  bool drawn, searched, rulerEnded;
};

TEST_F(UndoRedo, EachChangeKindGetsItsRefreshAndTheCommandsFollowTheJournal) {
  TScratchFolder scratch;
  WriteNative(scratch / "foto.jpg", "photo bytes");
  const AnsiString photo = scratch / "foto.jpg";
  // Shared by two cases: undoing the creation removes the place, redoing it adds the place.
  const auto newPlace = [](TJournalWriter& w, TOblast&, std::vector<TUzel*>& p) {
    w.CreatePlace("Nov\xE9", p[2]->Longitude + 0.001, p[2]->Latitude);
  };
  const auto newWay = [](TJournalWriter& w, TOblast&, std::vector<TUzel*>& p) { w.CreateWay(*p[2], *p[3], 1.5); };
  const auto newObject = [](TJournalWriter& w, TOblast&, std::vector<TUzel*>& p) {
    w.CreateObject("Louka", p[2]->Longitude, p[2]->Latitude);
  };
  // The cases share one map and one journal and run in this order. An undone edit is redone at the
  // end of its case, so every edit stays in force for the cases after it. The first case journals
  // a line of no known kind: the position must move, yet nothing may be refreshed.
  const TKindCase cases[] = {
      {jcNothing, [](TJournalWriter&, TOblast& m, std::vector<TUzel*>&) { m.AddJournalEntry("NEZNAMY RADEK"); },
       TStep::Undo, false, false, false},
      {jcPlaceRemoved, newPlace, TStep::Undo, true, false, true},
      {jcPlaceChanged,
       [](TJournalWriter& w, TOblast&, std::vector<TUzel*>& p) { w.ChangePlace(*p[0], [](TUzel& u) { u.Altitude += 7; }); },
       TStep::Undo, true, true, true},
      {jcPlaceAdded, newPlace, TStep::Redo, true, false, true},
      {jcWayRemoved, newWay, TStep::Undo, true, true, true},
      {jcWayChanged,
       [](TJournalWriter& w, TOblast&, std::vector<TUzel*>& p) {
         w.ChangeWay(*p[2]->Way(1), [](THrana& h) { h.Name = "Upraven\xE1"; });
       },
       TStep::Undo, true, true, true},
      {jcWayAdded, newWay, TStep::Redo, true, true, true},
      {jcObjectRemoved, newObject, TStep::Undo, true, false, true},
      {jcObjectChanged,
       [](TJournalWriter& w, TOblast& m, std::vector<TUzel*>&) {
         w.ChangeObject(*m.Objects->First(), [](TEntita& e) { e.Name = "Jin\xFD"; });
       },
       TStep::Undo, true, false, true},
      {jcObjectAdded, newObject, TStep::Redo, true, false, true},
      {jcJoinsChanged, [](TJournalWriter& w, TOblast& m, std::vector<TUzel*>&) { w.ChangeJoins(m.Joins->ToText() + "12S1;"); },
       TStep::Undo, true, false, false},
      {jcMediaRemovedOrGroup,
       [](TJournalWriter& w, TOblast&, std::vector<TUzel*>& p) {
         // Two creations in one group. Undoing a single created place expects no route search,
         // whereas undoing the group expects the full refresh.
         w.Group([&] {
           w.CreatePlace("Prvn\xED", p[2]->Longitude + 0.001, p[2]->Latitude);
           w.CreatePlace("Druh\xE9", p[3]->Longitude + 0.001, p[3]->Latitude);
         });
       },
       TStep::Undo, true, true, true},
      {jcMediaChanged,
       [&](TJournalWriter& w, TOblast& m, std::vector<TUzel*>&) {
         // If the media item has to be created first, the description change is still the last
         // entry, so the undo meets the change and not the creation.
         TData* item = m.Media->Count() > 0 ? m.Media->Item(0) : w.CreateMedia(photo);
         w.ChangeMedia(*item, [](TData& d) { d.Description = "Popis"; });
       },
       TStep::Undo, false, false, false},
      {jcMediaAdded, [&](TJournalWriter& w, TOblast&, std::vector<TUzel*>&) { w.CreateMedia(photo); }, TStep::Redo,
       false, false, false},
  };
  TForm1& form = WithRoute();
  TOblast& map = *form.WorkingMap;
  TJournalWriter writer(map);
  for (const TKindCase& c : cases) {
    SCOPED_TRACE(c.kind);
    c.edit(writer, map, places_);
    // The undo that prepares a redo comes before the marks are set, so its own refresh is not
    // mistaken for that of the redo.
    if (c.step == TStep::Redo) form.MZpetClick();
    SetMarks();
    const int before = map.JournalPosition;
    if (c.step == TStep::Undo) {
      form.MZpetClick();
      EXPECT_LT(map.JournalPosition, before);
      // JournalPosition is the index of the last edit in force and -1 when there is none, so undo
      // is possible from 0 upwards.
      EXPECT_EQ(form.MZpet->isEnabled(), map.JournalPosition >= 0);
      EXPECT_TRUE(form.MVpred->isEnabled());
    } else {
      form.MVpredClick();
      EXPECT_GT(map.JournalPosition, before);
      EXPECT_TRUE(form.MZpet->isEnabled());
      // Redo is possible while entries lie beyond the position: with 3 entries it is enabled at
      // position 1 and disabled at 2.
      EXPECT_EQ(form.MVpred->isEnabled(), map.JournalPosition < map.Journal.Count() - 1);
    }
    EXPECT_EQ(form.BZpet->isEnabled(), form.MZpet->isEnabled());
    EXPECT_EQ(form.BVpred->isEnabled(), form.MVpred->isEnabled());
    EXPECT_EQ(form.BUlozitOblast->isEnabled(), map.JournalPosition >= 0);
    EXPECT_EQ(Drawn(), c.drawn);
    EXPECT_EQ(Searched(), c.searched);
    EXPECT_EQ(!FPravitko->Active, c.rulerEnded);
    // Back to where the journal stood, for the next case.
    if (c.step == TStep::Undo) form.MVpredClick();
  }
}

TEST_F(UndoRedo, NothingHappensAtEitherEndAndTheLastStepsSetTheCommands) {
  TForm1& form = Editing();
  TOblast& map = *form.WorkingMap;
  // An empty journal: neither command changes anything, not even its own state.
  form.MZpet->setEnabled(true);
  form.MVpred->setEnabled(true);
  // Both commands were enabled by hand although the journal is empty. A click that updated the
  // states would disable them, so finding them still enabled shows that the click returned early.
  form.MZpetClick();
  form.MVpredClick();
  EXPECT_TRUE(form.MZpet->isEnabled());
  EXPECT_TRUE(form.MVpred->isEnabled());
  EXPECT_FALSE(form.MapModified());

  TUzel* place = CreatePlace("Jedin\xE9", 300, 300);
  form.RefreshAfterPlaceCreate(place);
  EXPECT_TRUE(form.MZpet->isEnabled());
  EXPECT_FALSE(form.MVpred->isEnabled());
  EXPECT_NE(form.LVMista->List().FindData(place), nullptr);
  form.MVpredClick();  // at the end
  EXPECT_EQ(map.JournalPosition, 0);
  EXPECT_FALSE(form.MVpred->isEnabled());

  form.MZpetClick();  // the last remaining edit
  // With one entry in the journal, undoing it takes the position from 0 to -1.
  EXPECT_EQ(map.JournalPosition, -1);
  EXPECT_FALSE(form.MZpet->isEnabled());
  EXPECT_FALSE(form.BUlozitOblast->isEnabled());
  EXPECT_TRUE(form.MVpred->isEnabled());
  EXPECT_TRUE(FoundPlaces().empty()) << "the created place's row goes";
  form.MZpetClick();  // at -1
  EXPECT_EQ(map.JournalPosition, -1);
  EXPECT_TRUE(form.MVpred->isEnabled());

  form.MVpredClick();
  EXPECT_EQ(map.JournalPosition, 0);
  EXPECT_FALSE(form.MVpred->isEnabled());
  EXPECT_TRUE(form.MZpet->isEnabled());
  EXPECT_TRUE(form.BUlozitOblast->isEnabled());
  ASSERT_EQ(FoundCaptions(), std::vector<AnsiString>{"Jedin\xE9"}) << "back in name order";
}

TEST_F(UndoRedo, ADeletedPlaceHeldByEveryListGoesFromThemAgainAtItsRedoWithoutBeingRead) {
  TForm1& form = WithRoute();
  TOblast& map = *form.WorkingMap;
  TUzel* place = CreatePlace("Osam\xECl\xE9", 420, 330);
  form.RefreshAfterPlaceCreate(place);
  // Puts the place into the stop list, the avoided list and the places under the cursor. The list
  // of found places needs no help, as the refresh after a creation or an undo adds the row there.
  const auto holdEverywhere = [&](TUzel* p) {
    InsertPlaceRow(form.LVPruchoziMista->List(), form.LVPruchoziMista->List().Count(), *p, p->Name);
    InsertPlaceRow(form.LVZakazanaMista->List(), 0, *p, p->Name);
    form.PlacesUnderCursor->Add(p);
  };
  holdEverywhere(place);
  // The two real stops. The extra row is appended behind them, so they must remain, in this order,
  // once it has gone.
  const std::vector<TUzel*> stops = {places_[0], places_[1]};
  // The ID is kept because the undo makes a new element: the old pointer does not lead to it, but
  // the ID does.
  const int32_t id = place->ID;
  ASSERT_TRUE(map.DeletePlace(place, form.Route.get(), maps, nullptr, "", "", {}));
  form.RefreshAfterPlaceDelete(place);
  EXPECT_EQ(Stops(), stops);
  EXPECT_TRUE(AvoidedPlaces().empty());
  EXPECT_TRUE(FoundPlaces().empty());

  form.MZpetClick();  // the place is back, as a new element
  TUzel* back = map.Places->FindById(id);
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(FoundPlaces(), std::vector<TUzel*>{back});
  // The lists now hold the new element, which the redo deletes, so each must drop its entry at
  // that step.
  holdEverywhere(back);
  form.MVpredClick();
  EXPECT_EQ(Stops(), stops);
  EXPECT_TRUE(AvoidedPlaces().empty());
  EXPECT_TRUE(FoundPlaces().empty());
  EXPECT_EQ(form.PlacesUnderCursor->Count(), 0);
  EXPECT_EQ(map.Places->FindById(id), nullptr);
}

TEST_F(UndoRedo, SavedEditsSurviveReopeningAndAreReplayedOntoAFreshCopy) {
  TForm1& form = Editing();
  // The path is worked out once and used for every read and write of the region file below, across
  // the reopenings.
  const AnsiString region = MapFilePath(maps, form.WorkingMap->FileStem, RegionFileExtension);
  const std::string original = ReadNative(region);
  // The literal is in two parts because the e that follows would otherwise be taken into the \x9E
  // escape as a hex digit.
  TUzel* place = CreatePlace("Ulo\x9E" "ensk\xE9", 333, 222);
  // Reopening gives the form new map objects, so the place is looked up by ID in form.WorkingMap
  // each time and its old pointer is not used again.
  const int32_t id = place->ID;
  form.RefreshAfterPlaceCreate(place);
  AnswerButton(0);  // overwrite the map
  ASSERT_TRUE(form.SaveMap());
  const std::string edited = ReadNative(region);
  EXPECT_NE(edited, original);

  OpenMaps({static_cast<int>(SampleRegionNumber)});
  ASSERT_NE(form.WorkingMap->Places->FindById(id), nullptr) << "the edit was saved";

  // The map file as it was before the edit; the journal file holds the edit.
  WriteNative(region, original);
  // Reopened with the older map file in place, the form must not have the edit, yet must offer to
  // load it from the journal.
  OpenMaps({static_cast<int>(SampleRegionNumber)});
  Editing();
  ASSERT_EQ(form.WorkingMap->Places->FindById(id), nullptr);
  EXPECT_TRUE(form.MNacistUpravy->isEnabled());
  AnswerButton(1);  // No: nothing happens
  form.MNacistUpravyClick();
  EXPECT_EQ(form.WorkingMap->Places->FindById(id), nullptr);
  EXPECT_FALSE(form.MapModified());
  AnswerButton(0);
  form.MNacistUpravyClick();
  ASSERT_NE(form.WorkingMap->Places->FindById(id), nullptr);
  EXPECT_EQ(form.WorkingMap->Places->FindById(id)->Name, "Ulo\x9E" "ensk\xE9");
  // The replayed edit counts as unsaved and can be undone, just like one made by hand.
  EXPECT_TRUE(form.MapModified());
  EXPECT_TRUE(form.MZpet->isEnabled());
  EXPECT_FALSE(form.MVpred->isEnabled());
  AnswerButton(0);
  ASSERT_TRUE(form.SaveMap());
  EXPECT_EQ(ReadNative(region), edited) << "the replay gives the same map files";
}

}  // namespace
