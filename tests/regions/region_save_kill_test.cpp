// Saves killed at random moments: a child process saves an edited map (media deleted,
// replaced and added, a large one among them) and is killed with SIGKILL, either after a
// random time within a save or just after a random one of the save's file events. After every
// kill the map in place and its backup pair must load whole as the old or the new version,
// byte for byte, every medium with its own bytes, and the next save must leave no temporary
// file behind.
//
// A few kills run in every test run; SNEHOSTOPY_SAVE_KILLS asks for more (200 and more before
// a change to saving is finished) and SNEHOSTOPY_SAVE_SEED for another sequence.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "model/media_stream.h"
#include "platform/files/file_io.h"
#include "platform/files/own_temporary_names.h"
#include "regions/journal_elements.h"
#include "regions/region.h"
#include "tests/regions/region_test_files.h"
#include "tests/support/region_builder.h"

namespace {

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

constexpr size_t kLargeMedium = size_t{4} << 20;
constexpr int32_t kLargeId = 1;

// What one saved version is: its two files and every medium's bytes by ID.
struct TVersion {
  std::string Region;
  std::string Media;
  std::map<int32_t, std::string> Items;
};

std::map<int32_t, std::string> ItemsOf(const TOblast& map) {
  std::map<int32_t, std::string> items;
  for (int32_t i = 0; i < map.Media->Count(); ++i) {
    const TData* item = map.Media->Item(i);
    std::string bytes;
    if (map.MediaStream == nullptr || !map.MediaStream->ReadRange(item->Offset, item->Size, bytes))
      bytes = "<outside>";
    items[item->ID] = bytes;
  }
  return items;
}

std::string Bytes(std::mt19937& random, size_t size) {
  std::string bytes(size, '\0');
  for (size_t at = 0; at < size; at += 4) {
    const uint32_t word = random();
    std::memcpy(bytes.data() + at, &word, std::min<size_t>(4, size - at));
  }
  return bytes;
}

std::string FileBytes(const AnsiString& path) { return ReadFileBytes(path).value_or("<none>"); }

// One edit of the map's media: a replacement (the old bytes cut out, so the offsets behind
// them fall, and new ones appended), a deletion or an addition.
void EditMedia(TOblast& map, std::mt19937& random) {
  const auto itemWithId = [&map](int32_t id) -> TData* {
    for (int32_t i = 0; i < map.Media->Count(); ++i) {
      if (map.Media->Item(i)->ID == id) return map.Media->Item(i);
    }
    return nullptr;
  };
  const int32_t count = map.Media->Count();
  const uint32_t choice = random() % 4;
  if (choice == 3 || count < 3) {
    AddTestMedia(map, map.NextMediaId(), "new.jpg", mkWinterPhoto, Bytes(random, 1000 + random() % 50000));
    return;
  }
  TData* item = map.Media->Item(static_cast<int32_t>(random() % static_cast<uint32_t>(count)));
  const int32_t id = item->ID;
  RemoveMediaItem(map, item);
  if (choice == 2 && id != kLargeId) return;  // deleted
  const size_t size = id == kLargeId ? kLargeMedium - random() % 100000 : 1000 + random() % 50000;
  AddTestMedia(map, id, "replaced.jpg", mkWinterPhoto, Bytes(random, size));
  if (TData* replaced = itemWithId(id)) replaced->Description = "v" + std::to_string(random() % 1000);
}

TVersion VersionOf(TOblast& map) {
  TScratchFolder reference;
  const bool backup = map.BackupMap;
  map.BackupMap = false;
  EXPECT_TRUE(map.Save(reference.Path()));
  map.BackupMap = backup;
  return {FileBytes(reference / (map.FileStem + ".obl")), FileBytes(reference / (map.FileStem + ".dat")),
          ItemsOf(map)};
}

// Every name in the folder (not in its subfolders) but the map's own files.
std::vector<std::string> ForeignNames(const AnsiString& folder, const AnsiString& stem) {
  const std::set<std::string> own = {stem + ".obl", stem + ".dat", "Zaloha"};
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!own.contains(name)) names.push_back(name);
  }
  return names;
}

// How many of those names are markers of a commit cut short, for the later load to finish.
int CommitMarkers(const std::vector<std::string>& names) {
  int markers = 0;
  for (const std::string& name : names) {
    const std::optional<TOwnFileName> own = ParseOwnFileName(name);
    markers += own && own->Kind == TOwnFileKind::CommitMarker;
  }
  return markers;
}

enum class TOutcome { Old, New, Broken };

// Loads the pair in the folder as the program would and tells which version it is.
TOutcome LoadedVersion(const AnsiString& folder, const AnsiString& stem, const TVersion& old,
                       const TVersion& fresh, std::string& why) {
  std::unique_ptr<TOblast> loaded = LoadedMap(folder, stem, false);
  const std::string region = FileBytes(folder + stem + ".obl");
  const std::string media = FileBytes(folder + stem + ".dat");
  const std::map<int32_t, std::string> items = ItemsOf(*loaded);
  for (const auto& [version, outcome] : {std::pair{&old, TOutcome::Old}, std::pair{&fresh, TOutcome::New}}) {
    if (region != version->Region) continue;
    if (media != version->Media) {
      why = "a media file of another version";
      return TOutcome::Broken;
    }
    if (items != version->Items) {
      why = "media that do not show their own bytes";
      return TOutcome::Broken;
    }
    return outcome;
  }
  why = "a region file of neither version";
  return TOutcome::Broken;
}

struct TCounts {
  int Kills = 0;
  int Finished = 0;  // the child saved before the kill came
  int RegionOld = 0, RegionNew = 0, BackupOld = 0, BackupNew = 0, Broken = 0;
  int KillsLeavingTemporaries = 0;
  int CommitsCutShort = 0;
  int TemporariesAfterNextSave = 0;
};

class SaveKills : public ::testing::Test {
 protected:
  void SetUp() override {
    map_ = BuildSyntheticRegion({.Places = 400, .PlacesPerMedia = 40});
    map_->KeepJournal = false;
    // The first medium becomes a large one.
    ASSERT_GT(map_->Media->Count(), 2);
    ASSERT_EQ(map_->Media->Item(0)->ID, kLargeId);
    RemoveMediaItem(*map_, map_->Media->Item(0));
    AddTestMedia(*map_, kLargeId, "large.jpg", mkWinterPhoto, Bytes(random_, kLargeMedium));
    watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch_, 0);
  }
  void TearDown() override { close(watch_); }

  void Watch(const AnsiString& folder) {
    ASSERT_GE(inotify_add_watch(watch_, folder.c_str(),
                                IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE),
              0);
  }
  // The file events waiting, up to limit of them, waiting up to timeoutMs for the first.
  int Events(int limit, int timeoutMs) {
    int seen = 0;
    alignas(inotify_event) char buffer[4096];
    while (seen < limit) {
      pollfd fd{watch_, POLLIN, 0};
      if (poll(&fd, 1, seen == 0 ? timeoutMs : 0) <= 0) break;
      const ssize_t got = read(watch_, buffer, sizeof buffer);
      if (got <= 0) break;
      for (ssize_t at = 0; at < got; at += static_cast<ssize_t>(sizeof(inotify_event)) +
                                           reinterpret_cast<inotify_event*>(buffer + at)->len) {
        ++seen;
      }
    }
    return seen;
  }
  int DrainEvents() {
    int total = 0;
    for (int got; (got = Events(1 << 20, 0)) > 0;) total += got;
    return total;
  }

  std::unique_ptr<TOblast> map_;
  std::mt19937 random_{static_cast<unsigned>(Setting("SNEHOSTOPY_SAVE_SEED", 1))};
  int watch_ = -1;
};

TEST_F(SaveKills, EveryKilledSaveLeavesTheOldOrTheNewVersionAndTheNextSaveNoTemporaries) {
  TScratchFolder scratch;
  const AnsiString folder = scratch.Path();
  const AnsiString backup = folder + "Zaloha/";
  const AnsiString stem = map_->FileStem;
  ASSERT_TRUE(map_->Save(folder));
  TVersion old = VersionOf(*map_);
  Watch(folder);
  Watch(backup);
  // A whole save's length and number of file events, for the random moments.
  auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(map_->Save(folder));
  auto saveTime = std::chrono::steady_clock::now() - started;
  int saveEvents = DrainEvents();
  ASSERT_GT(saveEvents, 0);

  TCounts counts;
  const int kills = Setting("SNEHOSTOPY_SAVE_KILLS", 6);
  for (int round = 0; counts.Kills < kills; ++round) {
    ASSERT_LT(round, kills * 3) << "the saves end before the kills come";
    EditMedia(*map_, random_);
    EditMedia(*map_, random_);
    const TVersion fresh = VersionOf(*map_);
    DrainEvents();

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(map_->Save(folder) ? 0 : 1);
    if (round % 2 == 0) {
      const auto wait = std::uniform_int_distribution<int64_t>(0, saveTime.count() * 11 / 10)(random_);
      std::this_thread::sleep_for(std::chrono::steady_clock::duration(wait));
    } else {
      const int event = std::uniform_int_distribution<int>(1, saveEvents)(random_);
      for (int seen = 0; seen < event;) {
        const int got = Events(event - seen, 2000);
        if (got == 0) break;
        seen += got;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(random_() % 200));
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const bool killed = WIFSIGNALED(status);
    if (!killed) {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      ++counts.Finished;
    } else {
      ++counts.Kills;
      const std::vector<std::string> here = ForeignNames(folder, stem), inBackup = ForeignNames(backup, stem);
      counts.KillsLeavingTemporaries += !here.empty() || !inBackup.empty();
      counts.CommitsCutShort += CommitMarkers(here) + CommitMarkers(inBackup);
    }

    std::string why;
    const TOutcome region = LoadedVersion(folder, stem, old, fresh, why);
    EXPECT_NE(region, TOutcome::Broken) << "round " << round << ": the map in place has " << why;
    const TOutcome saved = LoadedVersion(backup, stem, old, fresh, why);
    EXPECT_NE(saved, TOutcome::Broken) << "round " << round << ": the backup has " << why;
    EXPECT_FALSE(region == TOutcome::Old && saved == TOutcome::New) << "round " << round;
    if (killed) {
      counts.Broken += (region == TOutcome::Broken) + (saved == TOutcome::Broken);
      counts.RegionOld += region == TOutcome::Old;
      counts.RegionNew += region == TOutcome::New;
      counts.BackupOld += saved == TOutcome::Old;
      counts.BackupNew += saved == TOutcome::New;
    }

    DrainEvents();
    started = std::chrono::steady_clock::now();
    ASSERT_TRUE(map_->Save(folder));
    saveTime = std::chrono::steady_clock::now() - started;
    saveEvents = std::max(DrainEvents(), 1);
    const std::vector<std::string> left = ForeignNames(folder, stem);
    const std::vector<std::string> leftInBackup = ForeignNames(backup, stem);
    EXPECT_TRUE(left.empty() && leftInBackup.empty())
        << "round " << round << ": " << left.size() << " and " << leftInBackup.size()
        << " files left after the next save";
    counts.TemporariesAfterNextSave += static_cast<int>(left.size() + leftInBackup.size());
    EXPECT_EQ(FileBytes(folder + stem + ".obl"), fresh.Region);
    EXPECT_EQ(FileBytes(backup + stem + ".dat"), fresh.Media);
    old = fresh;
  }
  std::printf(
      "%d kills (%d saves finished first): map in place old %d, new %d; backup old %d, new %d; broken pairs "
      "%d; "
      "temporary files after %d kills (%d commits cut short), left after the next saves %d\n",
      counts.Kills, counts.Finished, counts.RegionOld, counts.RegionNew, counts.BackupOld, counts.BackupNew,
      counts.Broken, counts.KillsLeavingTemporaries, counts.CommitsCutShort, counts.TemporariesAfterNextSave);
}

}  // namespace
