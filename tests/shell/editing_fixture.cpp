/*
 * Sets up the main window for editing tests and imitates the edits a user makes there. SetUp adds
 * the dialogs to what PlanningTest prepares, and the helpers reach the window through Shown or
 * Editing, so they share one form and one working map. CreatePlace changes the map and its journal
 * but refreshes nothing, which is left to the test.
 */
#include "tests/shell/editing_fixture.h"

#include <QMenu>
#include <memory>

#include "editing/ui/object_dialog.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/way_split_dialog.h"
#include "model/place.h"
#include "platform/ui/qt_list_view.h"
#include "regions/journal_lines.h"
#include "routing/place_rows.h"

void EditingTest::SetUp() {
  PlanningTest::SetUp();
  FMisto = new TFMisto;
  FObjekt = new TFObjekt;
  FRozdeleni = new TFRozdeleni;
}

void EditingTest::TearDown() {
  // The base goes first, so the dialogs still exist for whatever it runs. The globals are then
  // cleared so that no later test meets a freed dialog.
  PlanningTest::TearDown();
  delete FRozdeleni;
  FRozdeleni = nullptr;
  delete FObjekt;
  FObjekt = nullptr;
  delete FMisto;
  FMisto = nullptr;
}

void EditingTest::ClickMap(QPoint at) {
  TForm1& form = Shown();
  form.Image3MouseMove(at.x(), at.y());
  form.Image3MouseDown(Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
  form.Image3MouseUp(Qt::LeftButton, at.x(), at.y());
}

TForm1& EditingTest::Editing() {
  TForm1& form = Shown();
  // Edit mode as the user turns it on: the edit commands shown, the edit menu enabled.
  if (!form.MRezimUprav->isChecked()) form.MRezimUprav->trigger();
  return form;
}

TUzel* EditingTest::CreatePlace(const AnsiString& name, int x, int y) {
  TForm1& form = Editing();
  TOblast& map = *form.WorkingMap;
  auto place = std::make_unique<TUzel>();
  place->ID = map.Places->MaxId() + 1;
  place->Name = name;
  // Position, name and type are set before the place is written to the journal, as ToText records
  // it as it stands then.
  form.MapView->PixelToGeo(x, y, place->Longitude, place->Latitude);
  place->PlaceType = 21;
  map.Places->InsertSortedByName(place.get());
  map.AddJournalEntry(AnsiString(JournalCreatePrefix) + place->ToText());
  return place.release();
}

std::vector<AnsiString> EditingTest::FoundCaptions() {
  const TListView& list = Shown().LVMista->List();
  std::vector<AnsiString> captions;
  for (int i = 0; i < list.Count(); ++i) captions.push_back(list.Item(i)->Caption);
  return captions;
}

std::vector<TUzel*> EditingTest::FoundPlaces() {
  const TListView& list = Shown().LVMista->List();
  std::vector<TUzel*> places;
  for (int i = 0; i < list.Count(); ++i) places.push_back(PlaceOfRow(list, i));
  return places;
}

std::vector<AnsiString> EditingTest::JournalFrom(int count) {
  const TStringList& journal = Shown().WorkingMap->Journal;
  std::vector<AnsiString> lines;
  // The old count is the index of the first new line: with 5 lines before, reading starts at
  // journal[5]. Nothing added gives an empty list.
  for (int i = count; i < journal.Count(); ++i) lines.push_back(journal[i]);
  return lines;
}
