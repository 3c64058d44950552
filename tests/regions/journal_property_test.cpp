// Property tests of the journal: random sequences of edits on a generated map, undone and
// redone as a whole, and replayed from the journal file onto a fresh copy of the map.
//
// A fixed set of seeds runs in every test run; SNEHOSTOPY_JOURNAL_SEQUENCES and
// SNEHOSTOPY_JOURNAL_STEPS ask for more sequences and longer ones.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "regions/region.h"
#include "regions/region_files.h"
#include "tests/regions/journal_random_edits.h"
#include "tests/regions/journal_test_support.h"

namespace {

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

int Sequences() { return Setting("SNEHOSTOPY_JOURNAL_SEQUENCES", 12); }
int Steps() { return Setting("SNEHOSTOPY_JOURNAL_STEPS", 40); }

TEST(JournalProperty, UndoingEverythingGivesTheOriginalFilesAndRedoingGivesTheEditedOnes) {
  for (int seed = 1; seed <= Sequences(); ++seed) {
    TScratchFolder folder;
    std::unique_ptr<TOblast> map = JournalTestRegion();
    const std::string original = SavedFiles(*map);
    const std::string originalReferences = References(*map);
    TRandomEdits edits(*map, static_cast<uint32_t>(seed), {folder.Path(), true, true});
    for (int step = 0; step < Steps(); ++step) edits.Step();
    RedoAll(*map);
    const std::string edited = SavedFiles(*map);
    const std::string editedReferences = References(*map);

    UndoAll(*map);
    ASSERT_EQ(SavedFiles(*map), original) << "seed " << seed << "\n" << edits.Log();
    ASSERT_EQ(References(*map), originalReferences) << "seed " << seed << "\n" << edits.Log();
    RedoAll(*map);
    ASSERT_EQ(SavedFiles(*map), edited) << "seed " << seed << "\n" << edits.Log();
    ASSERT_EQ(References(*map), editedReferences) << "seed " << seed << "\n" << edits.Log();
  }
}

// The journal file of the edits, replayed onto the map as it was before them, gives the
// edited map; the replay is undone and redone as one step like any other.
TEST(JournalProperty, TheSavedJournalReplayedOntoTheOriginalMapGivesTheEditedMap) {
  for (int seed = 1; seed <= Sequences(); ++seed) {
    TScratchFolder folder;
    std::unique_ptr<TOblast> map = JournalTestRegion();
    const std::string original = SavedFiles(*map);
    TRandomEdits edits(*map, static_cast<uint32_t>(seed), {folder.Path(), false, true});
    for (int step = 0; step < Steps(); ++step) edits.Step();
    const std::string edited = SavedFiles(*map);
    ASSERT_TRUE(map->SaveJournal(folder.Path()));

    std::unique_ptr<TOblast> fresh = JournalTestRegion();
    const bool changed = fresh->ApplyEditJournalFile(folder.Path(), nullptr, nullptr, 0);
    ASSERT_EQ(changed, edited != original) << "seed " << seed << "\n" << edits.Log();
    ASSERT_EQ(SavedFiles(*fresh), edited) << "seed " << seed << "\n" << edits.Log();
    const std::string replayedReferences = References(*fresh);

    int32_t kind = 0;
    fresh->Undo(nullptr, kind);
    ASSERT_EQ(fresh->JournalPosition, -1);
    ASSERT_EQ(SavedFiles(*fresh), original) << "seed " << seed << "\n" << edits.Log();
    fresh->Redo(nullptr, kind);
    ASSERT_EQ(SavedFiles(*fresh), edited) << "seed " << seed << "\n" << edits.Log();
    ASSERT_EQ(References(*fresh), replayedReferences) << "seed " << seed << "\n" << edits.Log();
  }
}

}  // namespace
