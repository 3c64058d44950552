/*
 * Runs lists of route files through TRouteBatch against maps installed in a scratch folder, with a
 * callback that records each picture instead of writing it. The maps are installed before a batch
 * is constructed, because the batch knows the maps found at that moment. The recorded pictures
 * pile up over successive runs in one test, and so does the batch's count of built maps.
 */
#include "output/route_batch.h"

#include <gtest/gtest.h>

#include "platform/files/file_io.h"
#include "regions/catalogue.h"
#include "regions/region.h"
#include "routing/route.h"
#include "tests/diary/installed_test_map.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

class RouteBatchTest : public ::testing::Test {
 protected:
  // Two files share map 7 and one uses map 8, so a test can provoke both reuse and rebuilding. A
  // failed assertion here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(InstallTestMap(dir.Path(), "Jedna", "Dve", 7));
    ASSERT_TRUE(InstallTestMap(dir.Path(), "Jedna", "Dve", 8));
    ASSERT_TRUE(WriteTestRouteFile(dir / "Okruh.t", 7));
    ASSERT_TRUE(WriteTestRouteFile(dir / "Druhy.T", 7));
    ASSERT_TRUE(WriteTestRouteFile(dir / "Jinde.t", 8));
  }
  int Run(TRouteBatch& batch, const std::vector<AnsiString>& files, const bool kinds[3]) {
    return batch.Run(files, dir / "out/", ".jpg", kinds,
                     [this](TStat&, TOblast& map, TTrasa& route, const AnsiString& name, int page) {
                       saved.push_back({name, page, map.FileStem, route.Places->Count()});
                       return true;
                     });
  }

  struct TSaved {
    AnsiString Name;
    int Page;
    AnsiString MapStem;
    int Places;
    // Lets EXPECT_EQ compare whole vectors of records, field by field.
    bool operator==(const TSaved&) const = default;
  };
  TScratchFolder dir;
  std::vector<TSaved> saved;
};

TEST_F(RouteBatchTest, EachFileGivesItsTickedPicturesAndOneMapServesFilesOfTheSameList) {
  TRouteBatch batch(dir.Path(), nullptr);
  const bool onlyMapAndProfile[3] = {false, false, true};
  EXPECT_EQ(Run(batch, {dir / "Okruh.t", dir / "Druhy.T"}, onlyMapAndProfile), 2);
  EXPECT_EQ(batch.MapBuilds, 1) << "the second file of map 7 reuses the built map";
  // Page is the index of the ticked kind, here 2. Both ".t" and ".T" are cut from the file name
  // before the suffix is added.
  EXPECT_EQ(saved, (std::vector<TSaved>{{dir / "out/Okruh - mapa a profil.jpg", 2, "7", 3},
                                        {dir / "out/Druhy - mapa a profil.jpg", 2, "7", 3}}));

  saved.clear();
  const bool all[3] = {true, true, true};
  EXPECT_EQ(Run(batch, {dir / "Jinde.t"}, all), 3);
  // The counter spans both runs of this batch: one build for map 7 plus one for map 8.
  EXPECT_EQ(batch.MapBuilds, 2) << "another map is built";
  ASSERT_EQ(saved.size(), 3u);
  // Pictures of one file come in the order of the kinds array: profile, map, then both together.
  EXPECT_EQ(saved[0].Name, dir / "out/Jinde - profil.jpg");
  EXPECT_EQ(saved[1].Name, dir / "out/Jinde - mapa.jpg");
  EXPECT_EQ(saved[2].Page, 2);
  EXPECT_EQ(saved[2].MapStem, "8");
}

TEST_F(RouteBatchTest, FilesThatCannotBeConvertedAreSkippedAndTheBatchGoesOn) {
  // An older-form file naming a map that is not installed.
  WriteNative(dir / "Stara.t123", "x");
  // A map installed after the catalogue was scanned: a file, but no header in it.
  TRouteBatch batch(dir.Path(), nullptr);
  ASSERT_TRUE(InstallTestMap(dir.Path(), "Jedna", "Dve", 9));
  ASSERT_TRUE(WriteTestRouteFile(dir / "Nova.t", 9));
  // A route file without a map list, and one that holds no route.
  WriteNative(dir / "Prazdna.t", "");
  const AnsiString cut = dir / "Useknuta.t";
  const std::string whole = *ReadFileBytes(dir / "Okruh.t");
  // Keeps the first line with its newline, so the map list stays and the route is gone. Without a
  // newline, find would give npos, npos + 1 wraps to 0, and the file would be empty like the one
  // above.
  WriteNative(cut, whole.substr(0, whole.find('\n') + 1));
  const bool kinds[3] = {false, true, false};
  // The good file stands last, so a result of 1 shows that none of the five before it stopped the
  // batch.
  EXPECT_EQ(Run(batch, {dir / "Chybi.t", dir / "Stara.t123", dir / "Nova.t", dir / "Prazdna.t", cut, dir / "Okruh.t"},
                kinds),
            1);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].Name, dir / "out/Okruh - mapa.jpg");
}

}  // namespace
