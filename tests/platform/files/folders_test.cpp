/*
 * Checks where the program looks for its data, configuration and temporary folders, and how it
 * clears temporary folders left by ended runs. Tests that depend on environment variables use a
 * fixture that starts with them unset and restores them at the end. The others use the environment
 * as it is, since they check a fixed folder, the program's own folder or the private temporary
 * folder of this process.
 */
#include "platform/files/folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/files/file_system.h"
#include "tests/platform/files/ended_process.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

// Sets the variables the folders are looked up in, and puts them back afterwards.
class FoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : Names) {
      const char* value = std::getenv(name);
      // An unset variable is stored as nullopt, apart from one set to empty text, so that TearDown
      // can restore either state exactly.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i])
        setenv(Names[i], saved_[i]->c_str(), 1);
      else
        unsetenv(Names[i]);
    }
  }
  static void Set(const char* name, const char* value) { setenv(name, value, 1); }

  static constexpr const char* Names[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "TMPDIR"};
  // Runs parallel to Names: entry i holds the former value of Names[i], so SetUp must push exactly
  // one entry for each name.
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(FoldersTest, XdgVariablesWinOverHome) {
  Set("HOME", "/home/jan");
  Set("XDG_DATA_HOME", "/srv/data");
  // One value comes with a trailing slash and the other without; both results must end in exactly
  // one.
  Set("XDG_CONFIG_HOME", "/srv/conf/");
  EXPECT_EQ(UserDataFolder(), "/srv/data/");
  EXPECT_EQ(UserConfigFolder(), "/srv/conf/");
}

TEST_F(FoldersTest, HomeGivesTheDefaults) {
  Set("HOME", "/home/jan/");
  EXPECT_EQ(UserDataFolder(), "/home/jan/.local/share/");
  EXPECT_EQ(UserConfigFolder(), "/home/jan/.config/");
  Set("XDG_DATA_HOME", "relativni/cesta");  // not absolute: ignored
  // An empty variable counts as unset, so the default under HOME applies again.
  Set("XDG_CONFIG_HOME", "");
  EXPECT_EQ(UserDataFolder(), "/home/jan/.local/share/");
  EXPECT_EQ(UserConfigFolder(), "/home/jan/.config/");
}

TEST_F(FoldersTest, NoHomeAndNoXdgGiveTheEmptyText) {
  EXPECT_EQ(UserDataFolder(), "");
  EXPECT_EQ(UserConfigFolder(), "");
  Set("HOME", "");
  EXPECT_EQ(UserDataFolder(), "");
}

TEST_F(FoldersTest, FoldersComeInWindows1250) {
  Set("XDG_DATA_HOME", "/home/Ji\xC5\x99\xC3\xAD");  // UTF-8 "Jiří"
  EXPECT_EQ(UserDataFolder(), "/home/Ji\xF8\xED/");
  Set("XDG_DATA_HOME", "/home/\xE4\xB8\xAD");  // a folder the program could not name
  // Empty text reports the failure; a name with a replaced letter would point to a different
  // folder.
  EXPECT_EQ(UserDataFolder(), "");
}

TEST(Folders, FixedAndProgramFolders) {
  EXPECT_EQ(CommonDataFolder(), "/usr/local/share/");
  AnsiString exe = ExecutableFolder();
  ASSERT_FALSE(exe.empty());
  EXPECT_EQ(exe.front(), '/');
  EXPECT_EQ(exe.back(), '/');
  EXPECT_TRUE(DirectoryExists(exe));
}

TEST(Folders, PrivateTempFolderIsOneOwnedFolderWithMode0700) {
  AnsiString temp = PrivateTempFolder();
  ASSERT_FALSE(temp.empty());
  EXPECT_EQ(temp.back(), '/');
  // A second call returns the same folder, so callers can build paths from it repeatedly within
  // one run.
  EXPECT_EQ(PrivateTempFolder(), temp);
  EXPECT_TRUE(DirectoryExists(temp));
  EXPECT_EQ(ModeOf(temp), 0700u);
  struct stat st;
  ASSERT_EQ(stat(temp.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, getuid());
}

TEST_F(FoldersTest, OnlyPrivateFoldersOfRunsThatAreGoneAreRemoved) {
  TScratchFolder tmp;
  Set("TMPDIR", tmp.Path().c_str());
  const std::string dead = std::to_string(EndedProcessId());
  const std::string gone = tmp / ("snehostopy-" + dead + "-Ab12cD");
  // A nested folder with a file inside shows that removal is recursive; a plain rmdir would fail
  // here.
  std::filesystem::create_directories(gone + "/inner");
  WriteNative(gone + "/inner/media-x", "bytes");
  // Each name breaks one condition for removal: the process still lives, the id is not a number,
  // the suffix has five characters instead of six, the id starts with a zero, or the prefix
  // differs.
  const std::vector<std::string> kept = {
      tmp / ("snehostopy-" + std::to_string(getpid()) + "-Ab12cD"),  // this run's
      tmp / "snehostopy-1-Ab12cD",                                    // a living process's
      tmp / "snehostopy-test-Ab12cD", tmp / ("snehostopy-" + dead + "-Ab12c"), tmp / ("snehostopy-0" + dead + "-Ab12cD"),
      tmp / ("other-" + dead + "-Ab12cD")};
  for (const std::string& folder : kept) std::filesystem::create_directory(folder);
  // The name fits the pattern in full, with "file00" as its six characters, so only being a file
  // protects it.
  const std::string file = tmp / ("snehostopy-" + dead + "-file00");
  WriteNative(file, "a file, not a folder");
  const std::string link = tmp / ("snehostopy-" + dead + "-link00");
  // The link's name fits too, and it leads to a folder that must stay. Judging it by its target
  // would take it for an abandoned folder.
  std::filesystem::create_directory_symlink(kept.front(), link);

  RemoveAbandonedTempFolders();
  EXPECT_FALSE(std::filesystem::exists(gone));
  for (const std::string& folder : kept) EXPECT_TRUE(DirectoryExists(folder)) << folder;
  EXPECT_TRUE(FileExists(file));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST(Folders, ThePrivateTempFolderCarriesItsRunsProcessId) {
  // The final slash is cut off first, because filename() of a path ending in a slash is empty.
  const std::string name = std::filesystem::path(PrivateTempFolder().substr(0, PrivateTempFolder().size() - 1)).filename();
  EXPECT_TRUE(name.starts_with("snehostopy-" + std::to_string(getpid()) + "-")) << name;
}

}  // namespace
