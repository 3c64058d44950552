// Installing a map package: what is taken from it, what a hostile or broken package leaves
// (nothing), and the user's journal applied to the new map.

#include "regions/map_package_install.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/text/numbers.h"
#include "regions/region.h"
#include "regions/region_files.h"
#include "tests/platform/zip/raw_zip.h"
#include "tests/regions/region_test_files.h"
#include "tests/support/region_builder.h"

namespace {

using TMembers = std::vector<std::pair<std::string, std::string>>;

// Map 101 as the maker publishes it; a later edition has a place more and renames Beta.
std::unique_ptr<TOblast> MakerMap(int edition, int32_t id = 101) {
  auto map = std::make_unique<TOblast>();
  map->SetFileName(IntToStr(id));
  map->ID = id;
  map->CountryCode = 1;
  map->Name = "Testovaci";
  // Place 1 refers to media item 1. The journal test later checks that this link and the bytes
  // behind it survive the installation.
  AddTestPlace(*map, 1, "Alpha", 16.1, 49.1)->MediaIds = {1};
  AddTestPlace(*map, 2, edition == 1 ? "Beta" : "Beta Nova", 16.2, 49.1);
  AddTestPlace(*map, 3, "Gama", 16.2, 49.2);
  if (edition > 1) AddTestPlace(*map, 4, "Delta", 16.3, 49.3);
  AddTestWay(*map, 1, 1, 2);
  AddTestWay(*map, 2, 2, 3);
  AddTestMedia(*map, 1, "a.jpg", mkWinterPhoto, "photo bytes");
  // Called last, when the places, ways and media that refer to each other are all on the map.
  map->LinkReferences(nullptr, 0);
  return map;
}

// The files a save of the map writes, by extension.
struct TMapFiles {
  std::string Region;
  std::string Media;
};

// Saves into a scratch folder and returns the contents, so nothing stays on disk. BackupMap is
// left switched off on the map passed in.
TMapFiles FilesOf(TOblast& map) {
  TScratchFolder folder;
  map.BackupMap = false;
  EXPECT_TRUE(map.Save(folder.Path()));
  return {ReadNative(folder / (map.FileStem + ".obl")), ReadNative(folder / (map.FileStem + ".dat"))};
}

// Every test starts with edition 1 installed as map 101 and the file contents of edition 2 ready
// to be packed.
class MapPackageInstall : public ::testing::Test {
 protected:
  void SetUp() override {
    auto installed = MakerMap(1);
    installed->BackupMap = false;
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
    // without an installed map.
    ASSERT_TRUE(installed->Save(maps_.Path()));
    edition2_ = FilesOf(*MakerMap(2));
  }

  // The package always has the same path, so a test can install several packages one after another
  // over the same maps folder.
  TMapPackageResult Install(const TMembers& members, TMapPackageOptions options = {}) {
    MakeZip(packages_ / "101.zip", members);
    return InstallMapPackage(packages_ / "101.zip", "101", maps_.Path(), options);
  }

  TScratchFolder maps_;
  TScratchFolder packages_;
  TMapFiles edition2_;
};

TEST_F(MapPackageInstall, TheMapsFilesReplaceTheInstalledPairAndARouteListOnlyArrivesForANewMap) {
  // The route list that is already there wins over the one in the package.
  WriteNative(maps_ / "101.snt", "my routes");
  // The first member is named in capitals and still has to arrive as 101.obl: names are matched
  // without regard to case. A member that is not one of the map's files is left out and does not
  // stop the installation.
  const TMapPackageResult result =
      Install({{"101.OBL", edition2_.Region}, {"101.dat", edition2_.Media}, {"101.snt", "maker routes"}, {"readme.txt", "x"}});
  ASSERT_TRUE(result.Installed) << result.Message;
  EXPECT_FALSE(result.JournalReplayed);
  EXPECT_EQ(ReadNative(maps_ / "101.obl"), edition2_.Region);
  EXPECT_EQ(ReadNative(maps_ / "101.dat"), edition2_.Media);
  EXPECT_EQ(ReadNative(maps_ / "101.snt"), "my routes");
  EXPECT_FALSE(FileExists(maps_ / "readme.txt"));

  // With the list gone, the package's one is taken although map 101 itself is installed. What
  // decides is whether the .snt file exists.
  std::filesystem::remove(maps_ / "101.snt");
  ASSERT_TRUE(Install({{"101.obl", edition2_.Region}, {"101.snt", "maker routes"}}).Installed);
  EXPECT_EQ(ReadNative(maps_ / "101.snt"), "maker routes");
}

TEST_F(MapPackageInstall, APackageWithoutMediaFileLeavesTheInstalledOneBesideTheNewRegionFile) {
  const std::string oldMedia = ReadNative(maps_ / "101.dat");
  ASSERT_TRUE(Install({{"101.obl", edition2_.Region}}).Installed);
  EXPECT_EQ(ReadNative(maps_ / "101.obl"), edition2_.Region);
  EXPECT_EQ(ReadNative(maps_ / "101.dat"), oldMedia);
}

TEST_F(MapPackageInstall, AHostileOrBrokenPackageInstallsNothing) {
  // A sound region file of map 102, so its refusal below rests on the number and not on damage.
  const std::string otherMap = FilesOf(*MakerMap(2, 102)).Region;
  std::string truncated;
  {
    MakeZip(packages_ / "whole.zip", {{"101.obl", edition2_.Region}, {"101.dat", edition2_.Media}});
    const std::string whole = ReadNative(packages_ / "whole.zip");
    // A zip archive keeps its central directory at the end, so the first half has member data but
    // no list of members.
    truncated = whole.substr(0, whole.size() / 2);
  }
  struct TCase {
    const char* What;
    TMembers Members;
    std::string RawPackage;  // instead of the members
    // Rows that name no cap get the default of the options. The last row sets 64 bytes, which its
    // otherwise good members exceed.
    uint64_t Cap = TMapPackageOptions{}.MaxMemberBytes;
  };
  const std::vector<TCase> cases = {
      {"a member climbing out", {{"../101.obl", edition2_.Region}, {"../101.dat", edition2_.Media}}, {}},
      {"an absolute member", {{"/x/101.obl", edition2_.Region}}, {}},
      {"a member in a folder", {{"sub/101.obl", edition2_.Region}}, {}},
      {"another map's number", {{"102.obl", otherMap}, {"102.dat", edition2_.Media}}, {}},
      {"another map's file under this number", {{"101.obl", otherMap}, {"101.dat", edition2_.Media}}, {}},
      {"no region file at all", {{"101.obl", "not a region file"}, {"101.dat", edition2_.Media}}, {}},
      {"a region file cut short", {{"101.obl", edition2_.Region.substr(0, edition2_.Region.size() - 7)}}, {}},
      {"two region files", {{"101.obl", edition2_.Region}, {"101.OBL", edition2_.Region}}, {}},
      {"only a media file", {{"101.dat", edition2_.Media}}, {}},
      {"a truncated archive", {}, truncated},
      {"no archive", {}, "PK not really"},
      {"a member over the cap", {{"101.obl", edition2_.Region}, {"101.dat", edition2_.Media}}, {}, 64},
  };
  // One snapshot serves all cases, since none may change the folder. A case that does install
  // something will make the later ones fail too, so the first failure is the one to look at.
  const auto before = FolderSnapshot(maps_.Path());
  for (const TCase& c : cases) {
    TMapPackageOptions options;
    options.MaxMemberBytes = c.Cap;
    TMapPackageResult result;
    // An empty RawPackage means that the zip is made from the members; otherwise the text is
    // written as the package just as it is.
    if (c.RawPackage.empty()) {
      result = Install(c.Members, options);
    } else {
      WriteNative(packages_ / "101.zip", c.RawPackage);
      result = InstallMapPackage(packages_ / "101.zip", "101", maps_.Path(), options);
    }
    EXPECT_FALSE(result.Installed) << c.What;
    EXPECT_FALSE(result.Message.empty()) << c.What;
    EXPECT_EQ(FolderSnapshot(maps_.Path()), before) << c.What;
    // This is where "../101.obl" would land if it were unpacked beside the package. The snapshot
    // covers the maps folder alone and would miss it.
    EXPECT_FALSE(FileExists(packages_.Path() + "../101.obl")) << c.What;
  }
}

// The user's journal: Gama renamed, the way Beta-Gama renamed.
void WriteUserJournal(const TScratchFolder& maps) {
  // The old halves are read from the installed edition 1. Edition 2 leaves Gama and way 2 as they
  // were, so both lines still match after the update.
  auto map = LoadedMap(maps.Path(), "101");
  map->BackupMap = false;
  TUzel* gama = map->Places->FindById(3);
  // The edits go into clones and the loaded map is not saved, so the journal is the one place that
  // holds them.
  auto renamed = gama->Clone();
  renamed->Name = "Gama u lesa";
  THrana* way = map->Ways->FindById(2);
  auto named = way->Clone();
  named->Name = "Lesn\xED cesta";
  std::string journal = "UPRAVA " + gama->ToText() + "@@@" + renamed->ToText() + "\r\n";
  journal += "UPRAVA " + way->ToText() + "@@@" + named->ToText() + "\r\n";
  WriteNative(maps / "101.txt", journal);
}

TEST_F(MapPackageInstall, TheUsersJournalIsAppliedToTheNewMapKeepingMediaLinksAndAgainAfterTheNextUpdate) {
  WriteUserJournal(maps_);
  const std::string journal = ReadNative(maps_ / "101.txt");
  // The second round replaces the region file again, and with it the names the first replay put
  // there. They return only because the journal is still in the folder and is applied afresh.
  for (int update = 1; update <= 2; ++update) {
    const TMapPackageResult result = Install({{"101.obl", edition2_.Region}, {"101.dat", edition2_.Media}});
    ASSERT_TRUE(result.Installed) << result.Message;
    EXPECT_TRUE(result.JournalReplayed);
    auto map = LoadedMap(maps_.Path(), "101");
    EXPECT_EQ(map->Places->Count(), 4);  // the new edition's place
    // The journal has no line for Beta, so the maker's new name comes through.
    EXPECT_EQ(map->Places->FindById(2)->Name, "Beta Nova");
    EXPECT_EQ(map->Places->FindById(3)->Name, "Gama u lesa");
    EXPECT_EQ(map->Ways->FindById(2)->Name, "Lesn\xED cesta") << "update " << update;
    EXPECT_EQ(map->Places->FindById(1)->MediaIds, std::vector<int32_t>{1}) << "update " << update;
    std::string photo;
    const TData* item = map->Media->FindByName("a.jpg");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(map->MediaStream, nullptr);
    // Reading through the item's own offset and size shows that the installed region file and
    // media file still agree after the replay.
    EXPECT_TRUE(map->MediaStream->ReadRange(item->Offset, item->Size, photo));
    EXPECT_EQ(photo, "photo bytes");
    // The replay is never written back, so nothing is applied twice.
    EXPECT_EQ(ReadNative(maps_ / "101.txt"), journal) << "update " << update;
  }

  TMapPackageOptions withoutJournal;
  withoutJournal.ReplayJournal = false;
  ASSERT_TRUE(Install({{"101.obl", edition2_.Region}, {"101.dat", edition2_.Media}}, withoutJournal).Installed);
  // Without a replay the installed file equals the package's member byte for byte. With one it
  // would contain the user's names for Gama and the way.
  EXPECT_EQ(ReadNative(maps_ / "101.obl"), edition2_.Region);
}

}  // namespace
