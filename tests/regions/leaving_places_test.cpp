// Places that undo, redo, the journal replay and a delete take off the map are shown to the
// map's hook while they can still be read, already off its list, and only then freed.

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "regions/journal_lines.h"
#include "regions/region.h"
#include "regions/region_files.h"
#include "tests/regions/journal_fixture.h"
#include "tests/regions/journal_test_support.h"

namespace {

using TMapAction = std::function<int32_t(TOblast& map, TJournalWriter& writer, const TScratchFolder& folder)>;

// One row of the table below. The hook is set between the two actions, so removals during the
// preparation are not counted.
struct TLeavingCase {
  const char* what;
  TMapAction prepare;  // unwatched; may be null
  // The watched action; the kind of its undo or redo, -1 for none.
  TMapAction act;
  // Names in the order the hook must show them; the lists are compared element by element, so the
  // order matters.
  std::vector<AnsiString> leaving;
};

// Undoes one step, a whole group counting as one, and returns the kind that Undo writes into its
// reference argument.
int32_t UndoKind(TOblast& map) {
  int32_t kind = 0;
  map.Undo(nullptr, kind);
  return kind;
}

// Needs an undone step ahead of the journal position, so a case has to call UndoKind first.
int32_t RedoKind(TOblast& map) {
  int32_t kind = 0;
  map.Redo(nullptr, kind);
  return kind;
}

// Samota is place 5 and has no ways, so the delete takes off one place and has no ways to merge.
bool DeleteSamota(TOblast& map, const TScratchFolder& folder) {
  return map.DeletePlace(map.Places->FindById(5), nullptr, folder.Path(), nullptr, "", "", {});
}

}  // namespace

TEST(LeavingPlaces, EveryPlaceTakenOffTheMapIsShownReadableBeforeItIsFreed) {
  const std::vector<TLeavingCase> cases = {
      {"undo of a created place", nullptr,
       [](TOblast& map, TJournalWriter& writer, const TScratchFolder&) {
         // The returned pointer is dropped because the map now has the place, and the undo will
         // free it.
         writer.CreatePlace("Nov\xE1", 16.5, 49.5);
         return UndoKind(map);
       },
       {"Nov\xE1"}},
      {"undo of a group creating two", nullptr,
       [](TOblast& map, TJournalWriter& writer, const TScratchFolder&) {
         // A group is undone backwards: "Druhá", created last, leaves first. Both places have to
         // arrive in the same call of the hook.
         writer.Group([&] {
           writer.CreatePlace("Prvn\xED", 16.5, 49.5);
           writer.CreatePlace("Druh\xE1", 16.6, 49.6);
         });
         return UndoKind(map);
       },
       {"Druh\xE1", "Prvn\xED"}},
      {"redo of a delete",
       [](TOblast& map, TJournalWriter&, const TScratchFolder& folder) {
         // The undo puts Samota back before the hook is set, leaving the redo as the one removal
         // that is watched.
         EXPECT_TRUE(DeleteSamota(map, folder));
         return UndoKind(map);
       },
       [](TOblast& map, TJournalWriter&, const TScratchFolder&) { return RedoKind(map); },
       {"Samota"}},
      {"a delete", nullptr,
       [](TOblast& map, TJournalWriter&, const TScratchFolder& folder) {
         EXPECT_TRUE(DeleteSamota(map, folder));
         return -1;
       },
       {"Samota"}},
      {"the replay of a saved delete", nullptr,
       [](TOblast& map, TJournalWriter&, const TScratchFolder& folder) {
         // The record is read while Samota is still on the map; the replay needs it to find the
         // place. There is no undo kind to check afterwards, hence -1.
         WriteNative(MapFilePath(folder.Path(), "9", JournalFileExtension),
                     "ODSTRANENI " + map.Places->FindById(5)->ToText() + "\n");
         EXPECT_TRUE(map.ApplyEditJournalFile(folder.Path(), nullptr, nullptr, 0));
         return -1;
       },
       {"Samota"}},
  };
  for (const TLeavingCase& c : cases) {
    SCOPED_TRACE(c.what);
    TScratchFolder folder;
    std::unique_ptr<TOblast> map = JournalFixture(folder);
    TJournalWriter writer(*map);
    std::vector<AnsiString> seen;
    int calls = 0;
    const auto watch = [&](std::span<const TUzel* const> places) {
      ++calls;
      for (const TUzel* place : places) {
        seen.push_back(place->Name);  // read: still alive
        EXPECT_EQ(map->Places->FindById(place->ID), nullptr);
      }
    };
    if (c.prepare) c.prepare(*map, writer, folder);
    map->PlacesLeaving = watch;
    const int32_t kind = c.act(*map, writer, folder);
    // A single place reports jcPlaceRemoved and a group jcMediaRemovedOrGroup, so either will do
    // here.
    if (kind >= 0) {
      EXPECT_TRUE(kind == jcPlaceRemoved || kind == jcMediaRemovedOrGroup) << kind;
    }
    // One action makes one call, however many places leave; the group of two would give 2 if they
    // were told one by one.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, c.leaving);
  }
}

TEST(LeavingPlaces, StepsThatRemoveNoPlaceTellNothing) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TJournalWriter writer(*map);
  int calls = 0;
  map->PlacesLeaving = [&](std::span<const TUzel* const>) { ++calls; };
  TUzel* beta = map->Places->FindById(2);
  // ChangePlace takes a renamed place off the list and inserts it again by name. That move must
  // not count as leaving.
  writer.ChangePlace(*beta, [](TUzel& p) { p.Name = "Beta II"; });
  writer.CreatePlace("Nov\xE1", 16.5, 49.5);
  // The creation was journalled last, so it is undone first and brings the count to 1. Undoing and
  // redoing the renaming and then redoing the creation must leave it at 1. The check is fatal
  // because the later steps depend on this position in the journal.
  ASSERT_EQ(UndoKind(*map), jcPlaceRemoved);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(UndoKind(*map), jcPlaceChanged);
  EXPECT_EQ(RedoKind(*map), jcPlaceChanged);
  EXPECT_EQ(RedoKind(*map), jcPlaceAdded);
  EXPECT_EQ(calls, 1);
}
