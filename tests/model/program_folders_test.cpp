/*
 * Checks which folders the program uses for its data and how they follow the environment. The
 * fixture saves two environment variables before a test and restores them after it, so a test may
 * set or unset them freely. The remaining tests look at folders beside the program, the mode of
 * the temporary folder and the form of the program's date.
 */
#include "model/program_folders.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <regex>
#include <string>

#include "platform/files/file_system.h"
#include "platform/files/folders.h"

namespace {

// Runs a test with $XDG_DATA_HOME and $HOME set (or unset for nullptr) and puts them back.
class ProgramFolders : public ::testing::Test {
 protected:
  // The environment belongs to the whole process, so a change left behind would reach later tests.
  void SetUp() override {
    Save("XDG_DATA_HOME", data_);
    Save("HOME", home_);
  }
  void TearDown() override {
    Restore("XDG_DATA_HOME", data_);
    Restore("HOME", home_);
  }
  // Null removes the variable, which is not the same as setting it to an empty text.
  static void Set(const char* name, const char* value) {
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  struct TSaved {
    // Tells a variable that was unset from one that was set but empty.
    bool had = false;
    std::string value;
  };
  static void Save(const char* name, TSaved& saved) {
    const char* v = getenv(name);
    saved.had = v != nullptr;
    // Copies the text, since a later setenv may invalidate the pointer from getenv.
    if (v != nullptr) saved.value = v;
  }
  static void Restore(const char* name, const TSaved& saved) { Set(name, saved.had ? saved.value.c_str() : nullptr); }

  TSaved data_;
  TSaved home_;
};

TEST_F(ProgramFolders, PerUserFoldersLieUnderTheMakerFragment) {
  Set("XDG_DATA_HOME", "/data/user");
  EXPECT_EQ(MapsFolder(), "/data/user/TOLBA Software/Snehostopy/Mapy/");
  EXPECT_EQ(DiaryFolder(), "/data/user/TOLBA Software/Snehostopy/Deniky/");
  EXPECT_EQ(ThemesFolder(), "/data/user/TOLBA Software/Snehostopy/Motivy/");
  EXPECT_EQ(CommonMapsFolder(), "/usr/local/share/TOLBA Software/Snehostopy/Mapy/");
}

TEST_F(ProgramFolders, WithoutAPerUserFolder) {
  Set("XDG_DATA_HOME", nullptr);
  Set("HOME", nullptr);
  EXPECT_EQ(MapsFolder(), "");
  EXPECT_EQ(ThemesFolder(), "");
  // Diaries fall back to the program's folder, while maps and themes give an empty path.
  EXPECT_EQ(DiaryFolder(), ProgramFolder() + "Deniky/");
}

TEST_F(ProgramFolders, ProgramFoldersHangOffTheProgramFile) {
  const AnsiString program = ProgramFolder();
  EXPECT_EQ(program, ExecutableFolder());  // a build, not an installed program
  EXPECT_EQ(ProgramRegionsFolder(), program + "Oblasti/");
  EXPECT_EQ(LanguagesFolder(), program + "Jazyky/");
}

TEST_F(ProgramFolders, TempFolderIsPrivate) {
  const AnsiString temp = TempFolder();
  ASSERT_FALSE(temp.empty());
  EXPECT_EQ(temp.back(), '/');
  struct stat info {};
  ASSERT_EQ(stat(temp.c_str(), &info), 0);
  // The mask drops the file type bits; 0700 gives access to the owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(ProgramFolders, ProgramFileDateIsDayMonthYearWithoutLeadingZeros) {
  const AnsiString date = ProgramFileDate();
  // 5.3.2024 matches, 05.03.2024 doesn't.
  EXPECT_TRUE(std::regex_match(date, std::regex("[1-9][0-9]?\\.[1-9][0-9]?\\.[0-9]{4}"))) << date;
}

}  // namespace
