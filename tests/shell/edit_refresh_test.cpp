// The refreshes after an edit of the working map: the places list following a place's name,
// the map drawn from the changed map, the route searched again, the stops' captions, the
// save command; and places leaving the map taking their rows and query results with them.

#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "mapview/map_view.h"
#include "mapview/ui/ruler_window.h"
#include "model/place.h"
#include "platform/ui/qt_list_view.h"
#include "regions/journal_lines.h"
#include "routing/place_rows.h"
#include "tests/shell/editing_fixture.h"

namespace {

class EditRefresh : public EditingTest {
 protected:
  // The first places of the working map by name, shown in the places list.
  std::vector<TUzel*> ListFirstPlaces(int count) {
    TForm1& form = Editing();
    std::vector<TUzel*> places;
    for (TUzel* place = form.WorkingMap->Places->First(); place != nullptr && static_cast<int>(places.size()) < count;
         place = form.WorkingMap->Places->Next()) {
      if (!place->Name.empty()) places.push_back(place);
    }
    for (TUzel* place : places) InsertPlaceRowByName(form.LVMista->List(), *place);
    return places;
  }

  bool Drawn(const TUzel* place) {
    const std::vector<TUzelMapy>& drawn = Shown().MapView->ScreenPlaces;
    return std::any_of(drawn.begin(), drawn.end(), [&](const TUzelMapy& p) { return p.place == place; });
  }

  // Whether the working map's place list holds the place between its neighbours by name.
  bool InNameOrder(const TUzel* place) {
    TUkazateleNaUzly& places = *Shown().WorkingMap->Places;
    const TUzel* before = nullptr;
    for (TUzel* p = places.First(); p != nullptr; p = places.Next()) {
      if (p == place) {
        TUzel* after = places.Next();
        return (before == nullptr || AnsiCompareStr(before->DisplayName(), place->DisplayName()) <= 0) &&
               (after == nullptr || AnsiCompareStr(place->DisplayName(), after->DisplayName()) <= 0);
      }
      before = p;
    }
    return false;
  }

  void StartMeasuring() {
    TForm1& form = Shown();
    form.MPravitkoClick();
    form.RulerClick(100, 100);
    ASSERT_TRUE(FPravitko->Active);
  }
};

struct TRenameCase {
  const char* what;
  bool shown;          // the place has a row before
  const char* name;    // its new name; empty: unnamed
  bool last;           // its row ends the list
};

TEST_F(EditRefresh, AnEditedPlaceGetsItsRowInNameOrderAndTheMapItsNewName) {
  const TRenameCase cases[] = {
      {"a place the list does not show", false, nullptr, false},
      {"renamed after every caption", true, "\x8E\x8E\x8E posledn\xED", true},
      {"renamed to nothing", true, "", false},
  };
  for (const TRenameCase& c : cases) {
    SCOPED_TRACE(c.what);
    TForm1& form = Editing();
    form.LVMista->List().Clear();
    const std::vector<TUzel*> listed = ListFirstPlaces(3);
    TUzel* place = listed[1];
    if (!c.shown) {
      place = form.WorkingMap->Places->Last();
      ASSERT_EQ(form.LVMista->List().FindData(place), nullptr);
    }
    if (c.name != nullptr) place->Name = c.name;
    form.SetMapModified(false);
    form.RefreshAfterPlaceEdit(place);

    const std::vector<TUzel*> found = FoundPlaces();
    EXPECT_EQ(std::count(found.begin(), found.end(), place), 1);
    EXPECT_EQ(found.size(), c.shown ? 3u : 4u);
    const std::vector<AnsiString> captions = FoundCaptions();
    EXPECT_TRUE(std::is_sorted(captions.begin(), captions.end(),
                               [](const AnsiString& a, const AnsiString& b) { return AnsiCompareStr(a, b) < 0; }));
    const TListItem* row = form.LVMista->List().FindData(place);
    EXPECT_EQ(row->Caption, place->Name.empty() ? "(" + std::to_string(place->ID) + ")" : place->Name);
    EXPECT_EQ(row->ImageIndex, place->PlaceType);
    if (c.last) {
      EXPECT_EQ(found.back(), place);
    }
    EXPECT_TRUE(InNameOrder(place));
    EXPECT_TRUE(form.MapModified());
    EXPECT_TRUE(form.BUlozitOblast->isEnabled());
  }
}

TEST_F(EditRefresh, ACreatedPlaceIsDrawnAndListedAndADeletedOneLeavesListAndMapWithoutBeingRead) {
  TForm1& form = Editing();
  ListFirstPlaces(2);
  TUzel* place = CreatePlace("Nov\xE9 m\xEDsto", 300, 300);
  StartMeasuring();
  form.RefreshAfterPlaceCreate(place);
  EXPECT_FALSE(FPravitko->Active) << "the measurement ends";
  EXPECT_TRUE(Drawn(place));
  ASSERT_EQ(FoundPlaces().size(), 3u);
  EXPECT_NE(form.LVMista->List().FindData(place), nullptr);
  EXPECT_TRUE(form.MapModified());

  // Taken off the map and freed as an undo does: the refresh only compares it.
  form.WorkingMap->Places->Delete(place);
  form.SetMapModified(false);
  form.RefreshAfterPlaceDelete(place);
  EXPECT_FALSE(Drawn(place));
  EXPECT_EQ(form.LVMista->List().FindData(place), nullptr);
  EXPECT_EQ(FoundPlaces().size(), 2u);
  EXPECT_TRUE(form.MapModified());
}

TEST_F(EditRefresh, APlaceEditOfTheRouteSearchesAgainAndRenamesTheStop) {
  TForm1& form = Editing();
  const std::vector<TUzel*> places = DrawnPlaces(2);
  for (TUzel* place : places) DoubleClick(form.PBMapa, PixelOf(place));
  ASSERT_NE(form.Route, nullptr);
  places[0]->Name = "P\xF8" "ejmenovan\xFD start";
  form.RefreshAfterPlaceEdit(places[0]);
  EXPECT_EQ(form.LVPruchoziMista->List().Item(0)->Caption, places[0]->Name);
  ASSERT_NE(form.Route, nullptr);
  const TListView& itinerary = form.LVItinerar->List();
  bool named = false;
  for (int i = 0; i < itinerary.Count(); ++i) named = named || itinerary.Item(i)->Caption == places[0]->Name;
  EXPECT_TRUE(named) << "searched again: the itinerary shows the new name";

  // Way and object refreshes end the measurement and mark the map edited; the way's searches.
  for (const auto& refresh : {std::function<void()>([&] { form.RefreshAfterWayEdit(); }),
                              std::function<void()>([&] { form.RefreshAfterObjectEdit(); })}) {
    StartMeasuring();
    form.SetMapModified(false);
    refresh();
    EXPECT_FALSE(FPravitko->Active);
    EXPECT_TRUE(form.MapModified());
    EXPECT_NE(form.Route, nullptr);
  }
}

TEST_F(EditRefresh, PlacesLeavingTheMapTakeTheirStopAvoidFoundRowsAndQueryResultsWithThem) {
  TForm1& form = Editing();
  const std::vector<TUzel*> stops = DrawnPlaces(2);
  for (TUzel* place : stops) DoubleClick(form.PBMapa, PixelOf(place));
  ASSERT_NE(form.Route, nullptr);
  // Two places made by one action; both stand in every list that can hold a place.
  form.WorkingMap->AddJournalEntry(AnsiString(JournalGroupStart));
  TUzel* first = CreatePlace("Prvn\xED nov\xE9", 200, 200);
  TUzel* second = CreatePlace("Druh\xE9 nov\xE9", 260, 240);
  form.WorkingMap->AddJournalEntry(AnsiString(JournalGroupEnd));
  for (TUzel* place : {first, second}) {
    InsertPlaceRow(form.LVPruchoziMista->List(), form.LVPruchoziMista->List().Count(), *place, place->Name);
    InsertPlaceRow(form.LVZakazanaMista->List(), 0, *place, place->Name);
    InsertPlaceRowByName(form.LVMista->List(), *place);
    form.PlacesUnderCursor->Add(place);
  }
  int32_t kind = 0;
  EXPECT_EQ(form.WorkingMap->Undo(form.Route.get(), kind), nullptr);
  EXPECT_EQ(kind, jcMediaRemovedOrGroup);
  EXPECT_EQ(Stops(), stops);
  EXPECT_TRUE(AvoidedPlaces().empty());
  EXPECT_TRUE(FoundPlaces().empty());
  EXPECT_EQ(form.PlacesUnderCursor->Count(), 0);
  EXPECT_NE(form.Route, nullptr);
  // The stops left are read again: under the address sanitizer a freed one would be found.
  form.RefreshAfterWayEdit();
  EXPECT_EQ(Stops(), stops);
}

}  // namespace
