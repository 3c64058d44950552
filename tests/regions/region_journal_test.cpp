// The edit journal: undo and redo of every line kind, groups, the redo tail, lines that
// cannot be acted on, and writing the journal to its file.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "regions/journal_elements.h"
#include "regions/journal_lines.h"
#include "regions/region.h"
#include "regions/region_files.h"
#include "routing/route_list.h"
#include "tests/regions/journal_fixture.h"
#include "tests/regions/journal_test_support.h"

namespace {

// One kind of journal line: an edit that writes it, and the kinds that Undo and then Redo report
// for it. The two differ where the edit creates or removes something, since undoing a creation is
// a removal.
struct TLineCase {
  const char* Name;
  // Has to leave at least one applied line in the journal and change the saved files; the test
  // asserts both before it undoes anything.
  std::function<void(TOblast& map, TJournalWriter& writer, const TScratchFolder& folder)> Edit;
  int32_t UndoKind;
  int32_t RedoKind;
};

// The line is written first because it takes its text from the place, which is gone after Delete.
// Ways that end at the place get no line here.
void DeleteWithLine(TOblast& map, TUzel* place) {
  map.AddJournalEntry("ODSTRANENI " + place->ToText());
  map.Places->Delete(place);
}

// Built once and shared. The edits capture nothing and receive the map, writer and folder as
// arguments, so each can run on a fresh fixture.
const std::vector<TLineCase>& LineCases() {
  static const std::vector<TLineCase> cases = {
      {"VYTVORENI UZEL", [](TOblast&, TJournalWriter& w, const TScratchFolder&) { w.CreatePlace("Nov\xE9", 16.5, 49.5); },
       jcPlaceRemoved, jcPlaceAdded},
      {"ODSTRANENI UZEL", [](TOblast& m, TJournalWriter&, const TScratchFolder&) { DeleteWithLine(m, m.Places->FindById(5)); },
       jcPlaceAdded, jcPlaceRemoved},
      {"UPRAVA UZEL",
       [](TOblast& m, TJournalWriter& w, const TScratchFolder&) {
         w.ChangePlace(*m.Places->FindById(2), [](TUzel& p) { p.Name = "Zeta"; p.Altitude = 512; });
       },
       jcPlaceChanged, jcPlaceChanged},
      {"VYTVORENI HRANA",
       [](TOblast& m, TJournalWriter& w, const TScratchFolder&) { w.CreateWay(*m.Places->FindById(4), *m.Places->FindById(3), 2); },
       jcWayRemoved, jcWayAdded},
      {"ODSTRANENI HRANA",
       [](TOblast& m, TJournalWriter&, const TScratchFolder& f) {
         // DeleteWay writes its own journal line, so none is added here, unlike the deletion of a
         // place.
         m.DeleteWay(m.Ways->FindById(2), nullptr, f.Path(), nullptr, "", "", {});
       },
       jcWayAdded, jcWayRemoved},
      {"UPRAVA HRANA",
       [](TOblast& m, TJournalWriter& w, const TScratchFolder&) {
         w.ChangeWay(*m.Ways->FindById(3), [&](THrana& h) {
           h.Name = "H\xF8" "ebenovka";
           // The way leaves its old end while Place2 still points there. After SetPlace the same
           // call would reach place 4, and the old place would go on listing the way.
           h.Place2->RemoveWay(&h);
           h.SetPlace(2, m.Places->FindById(4));
           // The ID is kept in step with the pointer by hand, because linking a map finds the ends
           // of a way by their IDs.
           h.Place2Id = 4;
           h.Place2->AddWay(&h);
         });
       },
       jcWayChanged, jcWayChanged},
      {"VYTVORENI ENTITA", [](TOblast&, TJournalWriter& w, const TScratchFolder&) { w.CreateObject("Park", 16.3, 49.3); },
       jcObjectRemoved, jcObjectAdded},
      {"ODSTRANENI ENTITA", [](TOblast& m, TJournalWriter&, const TScratchFolder&) { m.DeleteObject(m.Objects->FindById(1)); },
       jcObjectAdded, jcObjectRemoved},
      {"UPRAVA ENTITA",
       [](TOblast& m, TJournalWriter& w, const TScratchFolder&) {
         w.ChangeObject(*m.Objects->FindById(2), [](TEntita& o) { o.Vertices->Add(16.2, 49.2); });
       },
       jcObjectChanged, jcObjectChanged},
      {"UPRAVA SPOJ", [](TOblast&, TJournalWriter& w, const TScratchFolder&) { w.ChangeJoins("12S0;14Z1;"); },
       jcJoinsChanged, jcJoinsChanged},
      {"VYTVORENI DATA",
       [](TOblast&, TJournalWriter& w, const TScratchFolder& f) {
         WriteNative(f / "c.rtf", "{\\rtf1 c}");
         w.CreateMedia(f / "c.rtf");
       },
       jcMediaRemovedOrGroup, jcMediaAdded},
      {"ODSTRANENI DATA",
       [](TOblast& m, TJournalWriter&, const TScratchFolder&) {
         TData* item = m.Media->Item(1);
         // The order matters: the line needs the item's text while it exists, and the other
         // offsets are shifted by reference to the item, so it is deleted last. Remove just takes
         // it out of the list, hence the separate delete.
         m.AddJournalEntry("ODSTRANENI " + item->ToText());
         ASSERT_TRUE(item->CutFromStream(m.MediaStream));
         m.ShiftMediaOffsets(item);
         m.Media->Remove(item);
         delete item;
       },
       jcMediaAdded, jcMediaRemovedOrGroup},
      {"UPRAVA DATA",
       [](TOblast& m, TJournalWriter& w, const TScratchFolder&) {
         w.ChangeMedia(*m.Media->Item(0), [](TData& d) { d.Description = "Kaple"; });
       },
       jcMediaChanged, jcMediaChanged},
      {"ZACATEK",
       [](TOblast& m, TJournalWriter& w, const TScratchFolder&) {
         w.Group([&] {
           w.CreatePlace("Nov\xE9", 16.5, 49.5);
           m.DeleteObject(m.Objects->FindById(2));
         });
       },
       jcMediaRemovedOrGroup, jcMediaRemovedOrGroup},
      {"ZACATEK NEZAPISOVAT",
       [](TOblast& m, TJournalWriter& w, const TScratchFolder&) {
         // Lines between these markers can be undone and redone like those of an ordinary group,
         // but saving the journal leaves them out of the file. The three entries here move the
         // position from 2 to -1 on undo and back to 2 on redo.
         m.AddJournalEntry("ZACATEK NEZAPISOVAT");
         w.ChangeJoins("");
         m.AddJournalEntry("KONEC NEZAPISOVAT");
       },
       jcMediaRemovedOrGroup, jcMediaRemovedOrGroup},
  };
  return cases;
}

TEST(Journal, EveryLineKindIsUndoneAndRedoneToTheSameFiles) {
  for (const TLineCase& c : LineCases()) {
    SCOPED_TRACE(c.Name);
    TScratchFolder folder;
    std::unique_ptr<TOblast> map = JournalFixture(folder);
    const std::string original = SavedFiles(*map);
    const std::string originalReferences = References(*map);
    TJournalWriter writer(*map);
    c.Edit(*map, writer, folder);
    // The position is the index of the last applied line, and -1 means that none is applied.
    ASSERT_GE(map->JournalPosition, 0);
    const std::string edited = SavedFiles(*map);
    const std::string editedReferences = References(*map);
    // Without a real difference the comparisons below would hold even if Undo and Redo did
    // nothing.
    ASSERT_NE(edited, original);

    int32_t kind = -1;
    map->Undo(nullptr, kind);
    EXPECT_EQ(kind, c.UndoKind);
    // One Undo takes back a whole group, so -1 is right for the cases that write several lines
    // too. The lines stay in the journal for Redo, which goes to the last of them in one step as
    // well.
    EXPECT_EQ(map->JournalPosition, -1);
    EXPECT_EQ(SavedFiles(*map), original);
    EXPECT_EQ(References(*map), originalReferences);
    map->Redo(nullptr, kind);
    EXPECT_EQ(kind, c.RedoKind);
    EXPECT_EQ(map->JournalPosition, map->Journal.Count() - 1);
    EXPECT_EQ(SavedFiles(*map), edited);
    EXPECT_EQ(References(*map), editedReferences);
  }
}

TEST(Journal, APlaceLineGivesThePlaceConcerned) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TJournalWriter writer(*map);
  TUzel* created = writer.CreatePlace("Nov\xE9", 16.5, 49.5);
  int32_t kind = 0;
  EXPECT_EQ(map->Undo(nullptr, kind), created);  // its identity only: it is gone
  EXPECT_EQ(map->Places->FindById(6), nullptr);
  // Redo builds the place anew under its old ID, so the pointer from the creation must not be used
  // again; the place is looked up by ID 6 instead.
  TUzel* added = map->Redo(nullptr, kind);
  EXPECT_EQ(added, map->Places->FindById(6));

  TUzel* beta = map->Places->FindById(2);
  writer.ChangePlace(*beta, [](TUzel& p) { p.Altitude = 300; });
  // Undoing a change writes the old values into the existing place, so beta stays valid for the
  // next edit.
  EXPECT_EQ(map->Undo(nullptr, kind), beta);
  writer.Group([&] { writer.ChangePlace(*beta, [](TUzel& p) { p.Altitude = 301; }); });
  // A group gives no place, even when its one edit concerns a place.
  EXPECT_EQ(map->Undo(nullptr, kind), nullptr);
  EXPECT_EQ(kind, jcMediaRemovedOrGroup);
}

TEST(Journal, ANewEditAfterUndoDiscardsTheWholeRedoTail) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TJournalWriter writer(*map);
  writer.CreatePlace("Prvn\xED", 16.5, 49.5);
  writer.Group([&] {
    writer.CreatePlace("Druh\xE9", 16.6, 49.5);
    writer.CreatePlace("T\xF8" "et\xED", 16.7, 49.5);
  });
  int32_t kind = 0;
  map->Undo(nullptr, kind);
  map->Undo(nullptr, kind);
  // The first place takes one line and the group four, two places between two markers. Both undo
  // steps leave these five lines in the journal as the redo tail.
  ASSERT_EQ(map->Journal.Count(), 5);
  writer.ChangeJoins("");
  EXPECT_EQ(map->Journal.Count(), 1);
  EXPECT_EQ(map->JournalPosition, 0);
  EXPECT_EQ(map->Redo(nullptr, kind), nullptr);
  EXPECT_EQ(kind, jcNothing);
  EXPECT_EQ(map->JournalPosition, 0);
  EXPECT_EQ(map->Places->Count(), 5);
}

TEST(Journal, DroppingTheLastLineTakesTheRedoTailWithIt) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TJournalWriter writer(*map);
  writer.Group([] {});  // nothing written: its "ZACATEK" is dropped again
  EXPECT_EQ(map->Journal.Count(), 0);
  EXPECT_EQ(map->JournalPosition, -1);
  writer.ChangeJoins("1S1;");
  writer.ChangeJoins("2S1;");
  writer.ChangeJoins("3S1;");
  int32_t kind = 0;
  map->Undo(nullptr, kind);
  // The last entry means the last applied one. After the undo the position is 1, so "2S1;" is
  // dropped together with "3S1;" behind it, which leaves one line and position 0.
  map->DropLastJournalEntry();
  EXPECT_EQ(map->Journal.Count(), 1);
  EXPECT_EQ(map->JournalPosition, 0);
  map->DropLastJournalEntry();
  map->DropLastJournalEntry();  // on an empty journal: nothing
  EXPECT_EQ(map->JournalPosition, -1);
}

TEST(Journal, UnknownLinesInAGroupAreSkippedAndTheRestUndone) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  const std::string original = SavedFiles(*map);
  TJournalWriter writer(*map);
  writer.Group([&] {
    writer.ChangeJoins("");
    map->AddJournalEntry("NEZNAMY RADEK");
    // This change has no "@@@" between its old and new text, and the next line is a place record
    // that ends too early. Neither may stop the walk through the group, or the edits on the far
    // side of them would stay applied.
    map->AddJournalEntry("UPRAVA UZEL|2|bez oddelovace");
    map->AddJournalEntry("VYTVORENI UZEL|99|zkr");
    writer.CreatePlace("Nov\xE9", 16.5, 49.5);
  });
  int32_t kind = 0;
  map->Undo(nullptr, kind);
  EXPECT_EQ(kind, jcMediaRemovedOrGroup);
  EXPECT_EQ(map->JournalPosition, -1);
  EXPECT_EQ(SavedFiles(*map), original);
  map->Redo(nullptr, kind);
  EXPECT_EQ(map->Places->FindById(99), nullptr);  // a cut-off record is no place
  // The five places of the fixture and the one created at the end of the group, so Redo got past
  // the bad lines as well.
  EXPECT_EQ(map->Places->Count(), 6);
}

TEST(Journal, GroupsCutOffAtEitherEndOfTheJournalStopThere) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TJournalWriter writer(*map);
  // The journal becomes 0 "1S1;", 1 "KONEC", 2 "ZACATEK", 3 "2S1;". Neither marker has its
  // partner, and the walk for one must stop at the end of the journal.
  writer.ChangeJoins("1S1;");
  map->AddJournalEntry("KONEC");
  map->AddJournalEntry("ZACATEK");
  writer.ChangeJoins("2S1;");
  int32_t kind = 0;
  map->Undo(nullptr, kind);  // the single line after the open "ZACATEK"
  EXPECT_EQ(map->Joins->ToText(), "1S1;");
  map->Undo(nullptr, kind);  // "ZACATEK" alone: nothing
  // The marker changes nothing but is still stepped over, which lets the next Undo start at the
  // "KONEC" before it.
  EXPECT_EQ(kind, jcNothing);
  map->Undo(nullptr, kind);  // a "KONEC" whose group starts before the journal does
  EXPECT_EQ(kind, jcMediaRemovedOrGroup);
  EXPECT_EQ(map->JournalPosition, -1);
  // The group took "1S1;" back with it, so the joins are those of the fixture again.
  EXPECT_EQ(map->Joins->ToText(), "12S1;");
  map->JournalPosition = 1;
  map->Redo(nullptr, kind);  // "ZACATEK" whose group runs to the journal's end
  EXPECT_EQ(kind, jcMediaRemovedOrGroup);
  EXPECT_EQ(map->Joins->ToText(), "2S1;");
  EXPECT_EQ(map->Redo(nullptr, kind), nullptr);
  EXPECT_EQ(kind, jcNothing);
}

TEST(Journal, PlacesAndWaysOfTheCurrentRouteAreNeverRemoved) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TJournalWriter writer(*map);
  TUzel* created = writer.CreatePlace("Nov\xE9", 16.5, 49.5);
  THrana* way = writer.CreateWay(*map->Places->FindById(5), *created, 1);
  TTrasa route;
  route.Start(map->Places->FindById(5));
  // The route now holds pointers to both the new way and the new place, so removing either would
  // leave it pointing at freed memory.
  route.AppendLeg(way, created);

  // Starts at a value other than the expected one, so the test sees that Undo sets it even when it
  // does nothing.
  int32_t kind = -1;
  EXPECT_EQ(map->Undo(&route, kind), nullptr);
  EXPECT_EQ(kind, jcNothing);
  // A refused line is passed over all the same: the position goes from 1 to 0 and then to -1,
  // while the way and the place stay in the map.
  EXPECT_EQ(map->JournalPosition, 0);
  EXPECT_EQ(map->Ways->FindById(way->ID), way);
  // The place is returned although it was not removed. The kind, not the pointer, tells whether
  // something was done.
  EXPECT_EQ(map->Undo(&route, kind), created);
  EXPECT_EQ(kind, jcNothing);
  EXPECT_EQ(map->JournalPosition, -1);
  EXPECT_EQ(map->Places->FindById(created->ID), created);
}

TEST(Journal, AWayIsPutBackAtItsTouristStampAndAPlaceIsKeptWhileWaysEndAtIt) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TUzel* stamp = map->Places->FindById(3);
  ASSERT_TRUE(map->DeleteWay(map->Ways->FindById(2), nullptr, folder.Path(), nullptr, "", "", {}));
  int32_t kind = 0;
  map->Undo(nullptr, kind);
  // Looked up again by ID, because the way that was deleted above no longer exists.
  const THrana* way = map->Ways->FindById(2);
  ASSERT_NE(way, nullptr);
  EXPECT_EQ(way->Place2, stamp);
  EXPECT_EQ(way->Place2Id, 3);

  // A journal that created a place and then ways to it, but dropped the ways' lines.
  TJournalWriter writer(*map);
  TUzel* created = writer.CreatePlace("Nov\xE9", 16.5, 49.5);
  writer.CreateWay(*created, *stamp, 1);
  // Dropping a line does not undo its edit: the way stays in the map, and the journal no longer
  // knows of it.
  map->DropLastJournalEntry();
  map->Undo(nullptr, kind);
  EXPECT_EQ(kind, jcNothing);
  // Removing the place would leave the way with an end that is gone, so it is kept and the kind
  // reports that nothing was done.
  EXPECT_EQ(map->Places->FindById(created->ID), created);
  EXPECT_EQ(created->WayCount(), 1);
}

TEST(Journal, AWayWhoseEndPlaceIsGoneStaysOut) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TJournalWriter writer(*map);
  TUzel* created = writer.CreatePlace("Nov\xE9", 16.5, 49.5);
  writer.CreateWay(*created, *map->Places->FindById(5), 1);
  int32_t kind = 0;
  map->Undo(nullptr, kind);
  map->Undo(nullptr, kind);
  map->JournalPosition = 0;  // redo the way alone, its new place missing
  map->Redo(nullptr, kind);
  EXPECT_EQ(kind, jcNothing);
  // The count is that of the fixture: a way missing an end is not added half linked.
  EXPECT_EQ(map->Ways->Count(), 3);
}

TEST(Journal, RemovingAWayEmptiesTheLegCacheAndDropsSavedRoutesThatHoldIt) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TJournalWriter writer(*map);
  THrana* way = writer.CreateWay(*map->Places->FindById(4), *map->Places->FindById(5), 1);
  auto leg = std::make_unique<TTrasa>();
  leg->Start(map->Places->FindById(4));
  leg->AppendLeg(way, map->Places->FindById(5));
  // The cache takes over the leg, which is why the pointer is released to it. The saved route
  // below is handed over in the same way.
  map->LegCache->Add(leg.release());
  map->SavedRoutes = std::make_unique<TUkazateleNaTrasy>();
  auto saved = std::make_unique<TTrasa>();
  saved->Start(map->Places->FindById(4));
  saved->AppendLeg(way, map->Places->FindById(5));
  map->SavedRoutes->Add(saved.release());
  int32_t kind = 0;
  map->Undo(nullptr, kind);
  // The current route would have blocked this removal, but cached legs and saved routes do not.
  // They are thrown away instead, since they point at the way that is being removed.
  EXPECT_EQ(kind, jcWayRemoved);
  EXPECT_EQ(map->LegCache->Count(), 0);
  EXPECT_EQ(map->SavedRoutes, nullptr);
}

TEST(Journal, UndoAndRedoAfterASaveFindNothingToDo) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TJournalWriter writer(*map);
  writer.ChangeJoins("");
  writer.ChangeJoins("1S0;");
  ASSERT_TRUE(map->SaveJournal(folder.Path()));
  EXPECT_EQ(map->Journal.Count(), 0);
  // The position now lies beyond the end of the empty journal, so Undo and Redo have to check it
  // against the number of lines before they read one.
  EXPECT_EQ(map->JournalPosition, 1);  // kept, as the callers expect
  int32_t kind = -1;
  EXPECT_EQ(map->Undo(nullptr, kind), nullptr);
  EXPECT_EQ(kind, jcNothing);
  EXPECT_EQ(map->Redo(nullptr, kind), nullptr);
  writer.ChangeJoins("2S0;");
  EXPECT_EQ(map->JournalPosition, 0);
}

TEST(Journal, AMediaItemWhoseBytesLieOutsideTheStreamComesBackWithoutMovingTheOthers) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  ASSERT_GE(map->Media->Count(), 2);
  // As an item merged from another map's file: nothing of the stream is its.
  TData* item = map->Media->Item(0);
  // Ten bytes past the end, so there is nothing to cut from the stream and no reason to shift the
  // offsets of other items. The snapshot follows this change because it is the state that Undo has
  // to restore.
  item->Offset = map->MediaStream->Size() + 10;
  const std::string original = SavedFiles(*map);
  map->AddJournalEntry("ZACATEK");
  // Detaching comes before the removal and inside the group, so that one Undo brings back both the
  // item and its places' references to it.
  map->DetachMediaFromPlaces(item, true);
  map->AddJournalEntry("ODSTRANENI " + item->ToText());
  RemoveMediaItem(*map, item);
  map->AddJournalEntry("KONEC");
  const std::string edited = SavedFiles(*map);
  ASSERT_NE(edited, original);
  int32_t kind = -1;
  map->Undo(nullptr, kind);
  // Offsets shifted for bytes that were never in the stream would show up here as a difference.
  EXPECT_EQ(SavedFiles(*map), original);
  map->Redo(nullptr, kind);
  EXPECT_EQ(SavedFiles(*map), edited);
}

// ---- Writing the journal file.

AnsiString JournalFile(const TScratchFolder& folder) { return MapFilePath(folder.Path(), "9", JournalFileExtension); }

TEST(JournalFile, SavingAppendsTheAppliedLinesWithoutMarkersAndEmptiesTheJournal) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  map->BackupMap = false;
  // The text has no line break at its end. Saving has to add one before it appends, or the first
  // new line would run on from the old one.
  WriteNative(JournalFile(folder), "UPRAVA SPOJ|a@@@b\r\nUPRAVA SPOJ|c@@@d");  // last line cut short
  TJournalWriter writer(*map);
  writer.Group([&] { writer.ChangeJoins("1S1;"); });
  // The change to "2S1;" is applied but not written, so the file goes from a line ending in "1S1;"
  // straight to one starting from "2S1;".
  map->AddJournalEntry("ZACATEK NEZAPISOVAT");
  writer.ChangeJoins("2S1;");
  map->AddJournalEntry("KONEC NEZAPISOVAT");
  writer.ChangeJoins("3S1;");
  writer.ChangeJoins("4S1;");
  int32_t kind = 0;
  // Takes back "4S1;", which stays in the journal behind the position and so is missing from the
  // expected text.
  map->Undo(nullptr, kind);  // the redo tail is not written
  ASSERT_TRUE(map->SaveJournal(folder.Path()));
  EXPECT_EQ(ReadNative(JournalFile(folder)),
            "UPRAVA SPOJ|a@@@b\r\nUPRAVA SPOJ|c@@@d\r\n"
            "UPRAVA SPOJ|12S1;@@@1S1;\r\n"
            "UPRAVA SPOJ|2S1;@@@3S1;\r\n");
  EXPECT_EQ(map->Journal.Count(), 0);
  EXPECT_FALSE(std::filesystem::exists(std::string(BackupFilePath(folder.Path(), "9", JournalFileExtension))));
}

TEST(JournalFile, TheBackupGetsACopyAndNothingToWriteWritesNothing) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  // Markers are not written to the file, so this journal has nothing to save. The save still
  // succeeds and empties it, but creates no file.
  map->AddJournalEntry("ZACATEK");
  map->AddJournalEntry("KONEC");
  ASSERT_TRUE(map->SaveJournal(folder.Path()));
  EXPECT_FALSE(std::filesystem::exists(std::string(JournalFile(folder))));
  EXPECT_EQ(map->Journal.Count(), 0);
  TJournalWriter(*map).ChangeJoins("");
  ASSERT_TRUE(map->SaveJournal(folder.Path()));
  // BackupMap is left as the fixture gives it here, while the test above turns it off and expects
  // no backup file.
  EXPECT_EQ(ReadNative(BackupFilePath(folder.Path(), "9", JournalFileExtension)), ReadNative(JournalFile(folder)));
}

TEST(JournalFile, AFailedWriteKeepsTheJournalAndKeepJournalOffWritesNothing) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TJournalWriter(*map).ChangeJoins("");
  std::filesystem::create_directory(std::string(JournalFile(folder)));  // cannot be read as a file
  // Two ways to fail: the folder does not exist, and then a folder stands where the journal file
  // belongs. The lines remain in memory after both, so a later save can still write them.
  EXPECT_FALSE(map->SaveJournal(folder.Path() + "missing/"));
  EXPECT_FALSE(map->SaveJournal(folder.Path()));
  EXPECT_EQ(map->Journal.Count(), 1);
  map->KeepJournal = false;
  TScratchFolder other;
  // With KeepJournal off the save counts as a success although it writes nothing, and the journal
  // is not emptied either.
  EXPECT_TRUE(map->SaveJournal(other.Path()));
  EXPECT_EQ(map->Journal.Count(), 1);
  EXPECT_TRUE(std::filesystem::is_empty(std::string(other.Path())));
}

}  // namespace
