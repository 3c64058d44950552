// The edit commands of the map's pop-up on the sample region, editors answered by the modal
// hook: the edit items offered only in edit mode, copy and paste of each kind through an
// in-memory clipboard, texts that are no record, deleting what a route uses, and the direct
// split as one journal group.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <functional>

#include "editing/ui/object_dialog.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/way_dialog.h"
#include "editing/ui/way_split_dialog.h"
#include "language/message_texts.h"
#include "mapview/ui/ruler_window.h"
#include "model/map_object.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/graphics/qt_string.h"
#include "regions/journal_lines.h"
#include "routing/route.h"
#include "shell/component_state.h"
#include "tests/editing/memory_clipboard.h"
#include "tests/shell/editing_fixture.h"
#include "tests/support/region_builder.h"

namespace {

// The tests call the main window's edit handlers directly and judge them by element counts,
// journal lines and clipboard text. All but the first begin with Editing(), which shows the
// window, switches edit mode on and puts a memory clipboard in place. The handlers take an index
// into the lists of elements under the cursor, so the tests fill those lists by hand rather than
// by aiming the mouse. The answer to a dialog or message is queued before the command that opens
// it, because the command does not return until it is answered.
class ElementCommands : public EditingTest {
 protected:
  // The window in edit mode over the sample region, copying through memory.
  TForm1& Editing() {
    TForm1& form = Shown();
    form.MRezimUpravClick();
    EXPECT_TRUE(form.EditingEnabled());
    auto memory = std::make_unique<TMemoryClipboard>();
    // The raw pointer is taken before the move on the next line hands ownership to the form;
    // afterwards the local unique_ptr is null.
    clipboard = memory.get();
    form.ElementClipboard = std::move(memory);
    return form;
  }
  // The next dialog is closed through OK or Storno, whichever editor it is.
  void CloseEditor(bool ok) {
    // The dialog's type is found by trying each cast, and at most one matches. An editor of
    // another kind leaves the button null and fails the test with the dialog's object name instead
    // of crashing.
    AnswerDialog([ok](QDialog& dialog) {
      QPushButton* button = nullptr;
      if (auto* place = qobject_cast<TFMisto*>(&dialog)) button = ok ? place->BOK : place->BStorno;
      if (auto* way = qobject_cast<TFCesta*>(&dialog)) button = ok ? way->BOK : way->BStorno;
      if (auto* object = qobject_cast<TFObjekt*>(&dialog)) button = ok ? object->BOK : object->BStorno;
      if (auto* split = qobject_cast<TFRozdeleni*>(&dialog)) button = ok ? split->BOK : split->BStorno;
      ASSERT_NE(button, nullptr) << dialog.objectName().toStdString();
      button->click();
    });
  }
  // Borrowed from the form's ElementClipboard and null until Editing() has run. Replacing the
  // form's clipboard would leave it dangling.
  TMemoryClipboard* clipboard = nullptr;
};

TEST_F(ElementCommands, ThePopUpOffersTheEditItemsOnlyInEditMode) {
  TForm1& form = Shown();
  TUzel* place = DrawnPlaces(1).front();
  Press(form.PBMapa, PixelOf(place), Qt::RightButton);
  form.PopUpMapa->close();
  EXPECT_FALSE(IsVisible(form.MLocalOdstranit));
  EXPECT_FALSE(IsVisible(form.MLocalKopirovat));
  EXPECT_FALSE(IsVisible(form.MRozdelitCestuMistem));
  // The same press at the same pixel is repeated, so the mode is the only thing that differs
  // between the two halves.
  form.MRezimUpravClick();
  Press(form.PBMapa, PixelOf(place), Qt::RightButton);
  form.PopUpMapa->close();
  ASSERT_TRUE(IsVisible(form.MLocalOdstranit));
  QStringList captions;
  for (const QAction* item : form.MLocalOdstranit->actions()) captions << item->text();
  EXPECT_TRUE(captions.contains(ToQString(place->DisplayName())));
  EXPECT_TRUE(IsVisible(form.MLocalKopirovat));
  EXPECT_EQ(form.MLocalKopirovat->actions().size(), form.MLocalOdstranit->actions().size());
  // Whether a way also lies under the place's pixel depends on the sample map, so the split menu
  // is held against the list the press filled rather than against a fixed number.
  EXPECT_EQ(IsVisible(form.MRozdelitCestuMistem), form.WaysUnderCursor->Count() > 0);
  EXPECT_EQ(form.MRozdelitCestuMistem->actions().size(), form.WaysUnderCursor->Count());
}

TEST_F(ElementCommands, EachKindIsCopiedAndPastedAsANewElementOrNotAtAll) {
  TForm1& form = Editing();
  TOblast& map = *form.WorkingMap;
  TUzel* place = DrawnPlaces(1).front();
  THrana* way = place->Way(1);
  TEntita* object = *map.Objects->begin();
  // Record is taken while the table is built, before any paste, whereas Count is a function
  // because it must read the map anew each time.
  struct TCase {
    const char* Kind;
    std::function<void()> Copy;
    AnsiString Record;
    std::function<int()> Count;
  } const cases[] = {
      {"place",
       [&] {
         form.PlacesUnderCursor->Add(place);
         // Add appends, so the last index is the element just added, whatever the list held
         // before.
         form.PopUpMapaKopirujUzelClick(form.PlacesUnderCursor->Count() - 1);
       },
       place->ToText(), [&] { return map.Places->Count(); }},
      {"way",
       [&] {
         form.WaysUnderCursor->Add(way);
         form.PopUpMapaKopirujHranuClick(form.WaysUnderCursor->Count() - 1);
       },
       way->ToText(), [&] { return map.Ways->Count(); }},
      {"object",
       [&] {
         form.ObjectsUnderCursor->Add(object);
         form.PopUpMapaKopirujEntituClick(form.ObjectsUnderCursor->Count() - 1);
       },
       object->ToText(), [&] { return map.Objects->Count(); }},
  };
  for (const TCase& c : cases) {
    // Copying must leave the journal at this count, and so must a cancelled paste; only the
    // confirmed paste may raise it, by one.
    const int lines = map.Journal.Count();
    c.Copy();
    EXPECT_EQ(clipboard->Text, c.Record) << c.Kind;
    EXPECT_EQ(map.Journal.Count(), lines) << c.Kind << ": copying journals nothing";
    const int count = c.Count();
    // Storno comes first, so the second paste also shows that cancelling leaves the clipboard text
    // usable.
    CloseEditor(false);
    form.MVlozitClick();
    EXPECT_EQ(c.Count(), count) << c.Kind << ": cancelled";
    EXPECT_EQ(map.Journal.Count(), lines) << c.Kind;
    CloseEditor(true);
    form.MVlozitClick();
    EXPECT_EQ(c.Count(), count + 1) << c.Kind;
    EXPECT_EQ(map.Journal.Count(), lines + 1) << c.Kind;
    // The prefix is nine letters and a space, ten characters. The rest of the line is not
    // compared, since the new element has an ID of its own.
    EXPECT_EQ(map.Journal[map.Journal.Count() - 1].substr(0, 10), "VYTVORENI ") << c.Kind;
    EXPECT_TRUE(form.MapModified()) << c.Kind;
  }
  // The pasted place: a new ID, the same name and position.
  TUzel* pasted = nullptr;
  // The original is excluded by its address, because the copy shares its name and longitude. The
  // ID and latitude are left out of the search so that the checks below can report on them.
  for (TUzel* candidate : *map.Places)
    if (candidate != place && candidate->Name == place->Name && candidate->Longitude == place->Longitude) pasted = candidate;
  ASSERT_NE(pasted, nullptr);
  EXPECT_NE(pasted->ID, place->ID);
  EXPECT_EQ(pasted->Latitude, place->Latitude);
}

TEST_F(ElementCommands, TextThatIsNoRecordOfTheMapIsIgnored) {
  TForm1& form = Editing();
  TOblast& map = *form.WorkingMap;
  TUzel* place = DrawnPlaces(1).front();
  const AnsiString record = place->ToText();
  const AnsiString way = place->Way(1)->ToText();
  // The first number field, the ID, spoilt.
  const auto damaged = [](AnsiString text, std::string_view prefix) { return text.replace(prefix.size(), 1, "x"); };
  const int places = map.Places->Count();
  const int ways = map.Ways->Count();
  const int lines = map.Journal.Count();
  // Each text breaks one thing: a valid record pushed off the first character by a space or a
  // letter, plain words, nothing at all, an ID whose first digit became a letter (UZEL|12| turns
  // into UZEL|x2|), a way with a bad coordinate, and a line with another leading word.
  for (const AnsiString& text :
       {AnsiString(" ") + record, "x" + record, AnsiString("Hello 49.1 16.2"), AnsiString(""),
        damaged(record, "UZEL|"), damaged(way, "HRANA|"), AnsiString("HRANA|7|16.1;x|"), AnsiString("DATA|1|a.jpg|")}) {
    clipboard->Text = text;
    // An unexpected dialog fails inside the fixture, where the text is not known; the trace adds
    // it to that message.
    SCOPED_TRACE(text);
    form.MVlozitClick();  // no editor opens: the fixture fails on an unexpected dialog
    EXPECT_EQ(map.Places->Count(), places) << text;
    EXPECT_EQ(map.Ways->Count(), ways) << text;
    EXPECT_EQ(map.Journal.Count(), lines) << text;
  }
}

TEST_F(ElementCommands, APlaceOfTheRouteIsNotDeletedAndOneOfASavedRouteAsksFirst) {
  TForm1& form = Editing();
  const std::vector<TUzel*> places = DrawnPlaces(2);
  // Double clicks on two places plan a route from the first to the second, which makes places[0] a
  // place in use.
  DoubleClick(form.PBMapa, PixelOf(places[0]));
  DoubleClick(form.PBMapa, PixelOf(places[1]));
  ASSERT_NE(form.Route, nullptr);
  TOblast& map = *form.WorkingMap;
  const int count = map.Places->Count();
  const int lines = map.Journal.Count();
  form.PlacesUnderCursor->Add(places[0]);
  // The refusal is only a message to close. Button 0 does not mean consent here, and the counts
  // below must stay as they were.
  AnswerButton(0);
  form.PopUpMapaSmazUzelClick(0);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back(), form.AdminTexts->Text("OdstranMistoVNoveTrase"));
  EXPECT_EQ(map.Places->Count(), count);
  EXPECT_EQ(map.Journal.Count(), lines);

  // Saved among the map's routes and no longer the current one: the warning is asked.
  ASSERT_TRUE(form.SaveRouteToMapList(nullptr, form.Route->Clone(true)));
  // The saved route is a clone, so it outlives this call. With no current route the deletion gets
  // past the refusal and reaches the question about saved routes.
  form.ClearRoute(true);
  // A fresh list guarantees that index 0 is the place added next.
  form.PlacesUnderCursor = std::make_unique<TVektorUzlu>();
  form.PlacesUnderCursor->Add(places[0]);
  // Button 1 is No and button 0 is Yes; the same deletion is run once with each.
  AnswerButton(1);
  form.PopUpMapaSmazUzelClick(0);
  // Only the first 12 characters are compared, so the rest of the message may differ from the
  // stored text.
  EXPECT_EQ(asked.back().substr(0, 12), form.AdminTexts->Text("OdstranMistoVarovani").substr(0, 12));
  EXPECT_EQ(map.Places->Count(), count) << "No keeps the place";
  form.PlacesUnderCursor = std::make_unique<TVektorUzlu>();
  form.PlacesUnderCursor->Add(places[0]);
  AnswerButton(0);
  form.PopUpMapaSmazUzelClick(0);
  EXPECT_EQ(map.Places->Count(), count - 1);
  EXPECT_EQ(form.PlacesUnderCursor->Count(), 0) << "the freed place is in no result";
  EXPECT_GT(map.Journal.Count(), lines);
}

TEST_F(ElementCommands, ADirectSplitIsOneGroupOfFourLinesThatOneUndoTakesBack) {
  TForm1& form = Editing();
  TOblast& map = *form.WorkingMap;
  THrana* way = DrawnPlaces(1).front()->Way(1);
  // A place without ways on the way's middle: its middle shape point, or halfway between its
  // ends.
  const TBod* middle = way->Shape->Item(way->Shape->Count() / 2);
  // A shape of five points gives Item(2). When there is no such point the mean of the ends is
  // used, so ends at 16.0 and 16.2 give 16.1.
  const double longitude = middle != nullptr ? middle->x : (way->Place1->Longitude + way->Place2->Longitude) / 2;
  const double latitude = middle != nullptr ? middle->y : (way->Place1->Latitude + way->Place2->Latitude) / 2;
  TUzel* divider = AddTestPlace(map, map.Places->MaxId() + 1, "Půlka", longitude, latitude);
  // DirectSplitPlace takes its candidate from PlacesUnderCursor, so a fitting place in the map is
  // not enough until it is in that list.
  ASSERT_EQ(form.DirectSplitPlace(*way), nullptr) << "nothing under the cursor yet";
  form.PlacesUnderCursor->Add(divider);
  ASSERT_EQ(form.DirectSplitPlace(*way), divider);
  form.WaysUnderCursor->Add(way);
  // The split changes this way in place, so its old text has to be kept now for the journal line
  // that pairs old and new around "@@@".
  const AnsiString before = way->ToText();
  const int ways = map.Ways->Count();
  const int lines = map.Journal.Count();
  CloseEditor(true);
  form.PopUpMapaRozdelHranuClick(0);
  // With 10 lines before, the group fills indexes 10 to 13: start mark, change of the old way,
  // creation of the new one, end mark.
  ASSERT_EQ(map.Journal.Count(), lines + 4);
  EXPECT_EQ(map.Journal[lines], JournalGroupStart);
  EXPECT_EQ(map.Journal[lines + 1], "UPRAVA " + before + "@@@" + way->ToText());
  EXPECT_EQ(map.Journal[lines + 2].substr(0, 10), "VYTVORENI ");
  EXPECT_EQ(map.Journal[lines + 3], JournalGroupEnd);
  EXPECT_EQ(map.Ways->Count(), ways + 1);
  int32_t kind = 0;
  // One call must take back everything between the group marks. The kind comes back through the
  // second argument.
  form.WorkingMap->Undo(form.Route.get(), kind);
  EXPECT_EQ(kind, 11);
  EXPECT_EQ(map.Ways->Count(), ways);

  // An end place of the way, or a place joined to one of its ends, splits nothing directly.
  for (TUzel* end : {way->Place1, way->Place2}) {
    // The list is replaced in each round so that the end place is the only candidate and the
    // divider used above cannot answer for it.
    form.PlacesUnderCursor = std::make_unique<TVektorUzlu>();
    form.PlacesUnderCursor->Add(end);
    EXPECT_EQ(form.DirectSplitPlace(*way), nullptr);
  }
  // Then the split tool starts: the next click places the dividing place.
  form.WaysUnderCursor->Add(way);
  // PlacesUnderCursor still holds the way's second end from the loop, so no direct split is
  // possible and the command falls back to the tool.
  form.PopUpMapaRozdelHranuClick(form.WaysUnderCursor->Count() - 1);
  ASSERT_TRUE(form.RulerShown());
  EXPECT_EQ(FPravitko->Mode, 4);
  EXPECT_EQ(form.WayToSplit, way);
}

TEST_F(ElementCommands, APlaceJoinedToEitherEndOfTheWayInEitherDirectionSplitsNothingDirectly) {
  TForm1& form = Editing();
  TOblast& map = *form.WorkingMap;
  THrana* way = DrawnPlaces(1).front()->Way(1);
  // The place lies close to the way but has no ways yet, so a refusal below can only come from the
  // way that a case joins to it.
  TUzel* place = AddTestPlace(map, map.Places->MaxId() + 1, "Samota", way->Place1->Longitude + 0.001,
                              way->Place1->Latitude + 0.001);
  TUzel* other = AddTestPlace(map, map.Places->MaxId() + 1, "Jinde", 10, 45);
  form.PlacesUnderCursor->Add(place);
  // From and To give the direction of the joining way, and Direct tells whether the place may
  // still split. The last case joins the place to a third one, proving that having a way is no
  // obstacle in itself.
  struct TCase {
    const char* What;
    TUzel* From;
    TUzel* To;
    bool Direct;
  };
  const TCase cases[] = {
      {"to end place 1", place, way->Place1, false}, {"from end place 1", way->Place1, place, false},
      {"to end place 2", place, way->Place2, false}, {"from end place 2", way->Place2, place, false},
      {"to another place", place, other, true},
  };
  int32_t id = map.Ways->MaxId(nullptr) + 1;
  for (const TCase& c : cases) {
    THrana* joining = AddTestWay(map, id++, c.From->ID, c.To->ID);
    // The end pointers and the candidate's own list of ways are filled in here by hand, because
    // the check needs them to see where the joining way leads.
    joining->Place1 = c.From;
    joining->Place2 = c.To;
    place->AddWay(joining);
    EXPECT_EQ(form.DirectSplitPlace(*way), c.Direct ? place : nullptr) << c.What;
    // Unhooked again so that the next case sees only its own joining way; each of those ways has a
    // new ID.
    place->RemoveWay(joining);
  }
}

TEST_F(ElementCommands, InformationEditsTheElementInEditModeAndRefreshes) {
  TForm1& form = Editing();
  TUzel* place = DrawnPlaces(1).front();
  THrana* way = place->Way(1);
  form.PlacesUnderCursor->Add(place);
  form.WaysUnderCursor->Add(way);
  const int lines = form.WorkingMap->Journal.Count();
  int modes = 0;
  // Two answers are queued because two commands follow. Each accepts either editor and adds its
  // mode to the sum, so two editors in mode 1 give 2.
  for (int i = 0; i < 2; ++i) {
    AnswerDialog([&modes](QDialog& dialog) {
      if (auto* editor = qobject_cast<TFMisto*>(&dialog)) {
        modes += editor->Mode;
        editor->BOK->click();
      } else if (auto* wayEditor = qobject_cast<TFCesta*>(&dialog)) {
        modes += wayEditor->Mode;
        wayEditor->BOK->click();
      }
    });
  }
  form.PopUpMapaInfoUzelClick(0);
  form.PopUpMapaInfoHranaClick(0);
  EXPECT_EQ(modes, 2) << "both in mode 1";
  // Confirming counts as an edit even when no field was touched: each OK writes one journal line
  // and the map becomes modified.
  EXPECT_EQ(form.WorkingMap->Journal.Count(), lines + 2);
  EXPECT_TRUE(form.MapModified());
  EXPECT_FALSE(form.ContextMenuOpen);
}

TEST_F(ElementCommands, AWayOfTheRouteIsNotDeleted) {
  TForm1& form = Editing();
  const std::vector<TUzel*> places = DrawnPlaces(2);
  DoubleClick(form.PBMapa, PixelOf(places[0]));
  DoubleClick(form.PBMapa, PixelOf(places[1]));
  ASSERT_NE(form.Route, nullptr);
  // The way is taken from the planned route itself, so it is in use whatever path the planner
  // chose.
  THrana* way = *form.Route->Ways->begin();
  ASSERT_NE(way, nullptr);
  const int ways = form.WorkingMap->Ways->Count();
  form.WaysUnderCursor->Add(way);
  AnswerButton(0);
  form.PopUpMapaSmazHranuClick(0);
  EXPECT_EQ(asked.back(), form.AdminTexts->Text("OdstranCestuVNoveTrase"));
  EXPECT_EQ(form.WorkingMap->Ways->Count(), ways);
  // Neither planning a route nor a refused deletion marks the map as modified.
  EXPECT_FALSE(form.MapModified());
}

}  // namespace
