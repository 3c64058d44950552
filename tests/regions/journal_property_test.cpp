// Property tests of the journal: random sequences of edits on a generated map, undone and
// redone as a whole, and replayed from the journal file onto a fresh copy of the map.
//
// A fixed set of seeds runs in every test run; SNEHOSTOPY_JOURNAL_SEQUENCES and
// SNEHOSTOPY_JOURNAL_STEPS ask for more sequences and longer ones, SNEHOSTOPY_JOURNAL_SEED
// for the one sequence of a failure.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "regions/region.h"
#include "regions/region_files.h"
#include "tests/regions/journal_random_edits.h"
#include "tests/regions/journal_test_support.h"

namespace {

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

int FirstSeed() { return Setting("SNEHOSTOPY_JOURNAL_SEED", 1); }
int LastSeed() { return std::getenv("SNEHOSTOPY_JOURNAL_SEED") ? FirstSeed() : Setting("SNEHOSTOPY_JOURNAL_SEQUENCES", 12); }
int Steps() { return Setting("SNEHOSTOPY_JOURNAL_STEPS", 40); }

// The lines of text, each kept, cut short, given a changed byte, dropped, doubled or swapped
// with the next one, by a seeded choice.
std::string DamagedLines(const std::string& text, uint32_t seed) {
  uint32_t state = seed * 747796405u + 2891336453u;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  };
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at + 1));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  std::string damaged;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    switch (next() % 20) {
      case 0: line = line.substr(0, next() % (line.size() + 1)) + "\r\n"; break;
      case 1:
        if (!line.empty()) line[next() % line.size()] = static_cast<char>(next() % 256);
        break;
      case 2: line.clear(); break;
      case 3: line += line; break;
      case 4:
        if (i + 1 < lines.size()) std::swap(line, lines[i + 1]);
        break;
      default: break;
    }
    damaged += line;
  }
  return damaged;
}

TEST(JournalProperty, UndoingEverythingGivesTheOriginalFilesAndRedoingGivesTheEditedOnes) {
  for (int seed = FirstSeed(); seed <= LastSeed(); ++seed) {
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
  for (int seed = FirstSeed(); seed <= LastSeed(); ++seed) {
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

// The journal file of the edits, damaged line by line (cut short, a byte changed, lines
// dropped, doubled or swapped), replays onto the original map without harm: whatever it
// applied is undone to the original files and redone to the same result.
TEST(JournalProperty, ADamagedJournalFileReplaysWithoutHarmAndIsUndoneExactly) {
  for (int seed = FirstSeed(); seed <= LastSeed(); ++seed) {
    TScratchFolder folder;
    std::unique_ptr<TOblast> map = JournalTestRegion();
    TRandomEdits edits(*map, static_cast<uint32_t>(seed), {folder.Path(), true, false});
    for (int step = 0; step < Steps(); ++step) edits.Step();
    ASSERT_TRUE(map->SaveJournal(folder.Path()));
    const AnsiString path = MapFilePath(folder.Path(), map->FileStem, JournalFileExtension);
    WriteNative(path, DamagedLines(ReadNative(path), static_cast<uint32_t>(seed)));

    std::unique_ptr<TOblast> fresh = JournalTestRegion();
    const std::string original = SavedFiles(*fresh);
    if (!fresh->ApplyEditJournalFile(folder.Path(), nullptr, nullptr, 0)) continue;
    const std::string replayed = SavedFiles(*fresh);
    const std::string replayedReferences = References(*fresh);
    int32_t kind = 0;
    fresh->Undo(nullptr, kind);
    ASSERT_EQ(SavedFiles(*fresh), original) << "seed " << seed << "\n" << edits.Log();
    fresh->Redo(nullptr, kind);
    ASSERT_EQ(SavedFiles(*fresh), replayed) << "seed " << seed << "\n" << edits.Log();
    ASSERT_EQ(References(*fresh), replayedReferences) << "seed " << seed << "\n" << edits.Log();
  }
}

}  // namespace
