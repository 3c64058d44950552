/*
 * Tests mask matching alone with a table of names and masks, then the folder listing built on real
 * files. The listing combines matching, sorting, leaving out folders and converting names from
 * UTF-8 to Windows-1250.
 */
#include "platform/files/find_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/files/scratch_folder.h"

namespace {

struct TMaskCase {
  const char* name;
  const char* mask;
  bool matches;
};

// "*.*" accepts names without a dot and "trasa.*" accepts a bare "trasa", yet "*.obl" still needs
// its dot. In "aaab" the second star has to stretch over two letters before "b" fits.
const TMaskCase MaskCases[] = {
    {"12.obl", "*.obl", true},
    {"12.OBL", "*.obl", true},
    {"12.obl", "*.OBL", true},
    {"12.obl.bak", "*.obl", false},
    {"12.oblx", "*.obl", false},
    {"obl", "*.obl", false},
    {"README", "*.*", true},
    {"a.b.c", "*.*", true},
    {"abc.t", "???.t", true},
    {"ab.t", "???.t", false},
    {"abcd.t", "???.t", false},
    {"trasa", "trasa.*", true},
    {"anything", "*", true},
    {"", "*", true},
    {"x12y.obl", "x*y.obl", true},
    {"x12y.obl", "x*z.obl", false},
    {"aaab", "*a*b", true},
    {"\xE8" "esko.obl", "\xC8" "esko.obl", false},  // only ASCII letters fold
};

TEST(MatchesMask, WindowsWildcards) {
  for (const TMaskCase& c : MaskCases) {
    SCOPED_TRACE(std::string(c.name) + " ~ " + c.mask);
    EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches);
  }
}

TEST(FindFiles, ListsMatchingFilesSortedWithoutFolders) {
  TScratchFolder dir;
  for (const char* name : {"b.obl", "a.OBL", "c.dat", "\xC4\x8D" "esko.obl"}) WriteNative(dir / name, "x");
  std::filesystem::create_directory(dir / "slozka.obl");
  WriteNative(dir / "\xE2\x82\xAC\xE4\xB8\xAD.obl", "x");  // a CJK letter: not in Windows-1250

  std::vector<AnsiString> expected = {"a.OBL", "b.obl", "\xE8" "esko.obl"};
  EXPECT_EQ(FindFiles(dir.Path(), "*.obl"), expected);
  // The four are a.OBL, b.obl, c.dat and the accented name; the folder and the file with the
  // unconvertible letter are not counted.
  EXPECT_EQ(FindFiles(dir.Path(), "*.*").size(), 4u);
  EXPECT_TRUE(FindFiles(dir / "chybi/", "*.*").empty());
}

}  // namespace
