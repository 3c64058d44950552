/*
 * Checks the move of map files from an old default folder to the per-user one, and the answer of
 * MigrateMapsFolder: the new folder when the move worked, otherwise the text it was given. The
 * fixture creates the old folder, each test fills both sides as it needs, and ReadSettings is
 * tried as the caller that takes over the answer. The old files stay where they are.
 */
#include "preferences/maps_folder_migration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/program_folders.h"
#include "platform/files/file_system.h"
#include "preferences/preference_values.h"
#include "tests/preferences/settings_fixture.h"

namespace {

// The oldest default lies beside the program, here the test's build folder; the test makes
// it and removes it again.
class MapsFolderMigration : public SettingsTest {
 protected:
  // An existing folder may hold somebody's maps, so the test is skipped before anything is written
  // there. TearDown runs even after a skip, hence made_, which is set once the folder is really
  // this test's own.
  void SetUp() override {
    SettingsTest::SetUp();
    if (std::filesystem::exists(ProgramRegionsFolder())) GTEST_SKIP() << "left over: " << ProgramRegionsFolder();
    ASSERT_TRUE(ForceDirectories(old_ + "sub/"));
    made_ = true;
  }
  void TearDown() override {
    if (made_) std::filesystem::remove_all(old_);
    SettingsTest::TearDown();
  }

  const AnsiString old_ = ProgramRegionsFolder();
  bool made_ = false;
};

// On a clash the old folder's file wins and the one already in the target moves to Zaloha.
// Subfolders are not copied.
TEST_F(MapsFolderMigration, CopiesEveryFileAndSetsADifferentOneAside) {
  WriteNative(old_ + "a.obl", "old a");
  WriteNative(old_ + "b.mdt", "old b");
  WriteNative(old_ + ".hidden", "h");
  WriteNative(old_ + "sub/c.obl", "c");
  const AnsiString target = MapsFolder();
  ASSERT_TRUE(ForceDirectories(target));
  WriteNative(target + "a.obl", "new a");
  WriteNative(target + "keep.obl", "keep");

  EXPECT_EQ(MigrateMapsFolder(old_), target);
  EXPECT_EQ(ReadNative(target + "a.obl"), "old a");
  EXPECT_EQ(ReadNative(target + "b.mdt"), "old b");
  EXPECT_EQ(ReadNative(target + ".hidden"), "h");
  EXPECT_EQ(ReadNative(target + "keep.obl"), "keep");
  EXPECT_EQ(ReadNative(target + "Zaloha/a.obl"), "new a");
  EXPECT_FALSE(std::filesystem::exists(target + "sub"));
  EXPECT_EQ(ReadNative(old_ + "a.obl"), "old a");
  EXPECT_EQ(ReadNative(old_ + "sub/c.obl"), "c");
}

// A plain file named Zaloha stops the backup folder from being made. The different a.obl must then
// stay unreplaced, and the old folder remains the answer.
TEST_F(MapsFolderMigration, AnIncompleteCopyKeepsThePreference) {
  WriteNative(old_ + "a.obl", "old a");
  const AnsiString target = MapsFolder();
  ASSERT_TRUE(ForceDirectories(target));
  WriteNative(target + "a.obl", "new a");
  WriteNative(target + "Zaloha", "a file where the backup folder would go");
  EXPECT_EQ(MigrateMapsFolder(old_), old_);
  EXPECT_EQ(ReadNative(target + "a.obl"), "new a");
}

TEST_F(MapsFolderMigration, IdenticalFilesNeedNoBackup) {
  WriteNative(old_ + "a.obl", "same");
  const AnsiString target = MapsFolder();
  ASSERT_TRUE(ForceDirectories(target));
  WriteNative(target + "a.obl", "same");
  EXPECT_EQ(MigrateMapsFolder(old_), target);
  EXPECT_FALSE(std::filesystem::exists(target + "Zaloha"));
}

TEST_F(MapsFolderMigration, MakesTheNewFolderWithItsParents) {
  WriteNative(old_ + "a.obl", "a");
  ASSERT_FALSE(DirectoryExists(dir_ / "data"));
  EXPECT_EQ(MigrateMapsFolder(old_), MapsFolder());
  EXPECT_EQ(ReadNative(MapsFolder() + "a.obl"), "a");
}

// Reading changes the member and copies the files but leaves the store alone; the new path gets
// there with WriteSettings.
TEST_F(MapsFolderMigration, ReadingTheSettingsMovesThePreferenceAndWritingStoresIt) {
  WriteNative(old_ + "a.obl", "a");
  TRegIniFile store(RegistryKeyPath, StoreFile());
  store.WriteString("Prostredi", "SlozkaMap", old_);
  TNastaveni n;
  n.ReadSettings(store);
  EXPECT_EQ(n.ProstrediSlozkaMap, MapsFolder());
  EXPECT_TRUE(FileExists(MapsFolder() + "a.obl"));
  EXPECT_EQ(store.ReadString("Prostredi", "SlozkaMap", ""), old_);
  ASSERT_TRUE(n.WriteSettings(store));
  EXPECT_EQ(store.ReadString("Prostredi", "SlozkaMap", ""), MapsFolder());
}

// Near misses of the old default, such as the path without its last separator or with a subfolder
// added, come back unchanged and create nothing.
TEST_F(MapsFolderMigration, OnlyTheExactOldTextsMove) {
  for (const AnsiString& stored :
       {AnsiString("/srv/nowhere/"), old_.substr(0, old_.size() - 1), old_ + "x/", AnsiString()}) {
    SCOPED_TRACE(stored);
    EXPECT_EQ(MigrateMapsFolder(stored), stored);
  }
  EXPECT_FALSE(DirectoryExists(MapsFolder()));
}

TEST_F(MapsFolderMigration, TheAllUsersFolderMovesToo) {
  EXPECT_EQ(MigrateMapsFolder(CommonMapsFolder()), MapsFolder());
  EXPECT_TRUE(DirectoryExists(MapsFolder()));
}

TEST_F(MapsFolderMigration, KeepsTheOldFolderWhenThereIsNoNewOne) {
  WriteNative(old_ + "a.obl", "a");
  // No per-user data folder at all.
  unsetenv("XDG_DATA_HOME");
  // Both variables must go, because the data folder is otherwise derived from HOME.
  unsetenv("HOME");
  ASSERT_EQ(MapsFolder(), "");
  EXPECT_EQ(MigrateMapsFolder(old_), old_);
  EXPECT_EQ(TNastaveni().ProstrediSlozkaMap, "");
  // A data folder that cannot be made.
  WriteNative(dir_ / "file", "");
  // A regular file cannot have folders below it, so creating the target fails even though its path
  // is known.
  setenv("XDG_DATA_HOME", (dir_ / "file").c_str(), 1);
  EXPECT_EQ(MigrateMapsFolder(old_), old_);
}

}  // namespace
