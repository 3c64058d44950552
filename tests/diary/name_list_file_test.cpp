/*
 * Saves lists of names to text files and loads them back, comparing the bytes on disk as well as
 * the names. One line has to stand for one name, so saving takes line breaks out of a name and
 * keeps an empty name as a blank line. Each test works in its own scratch folder, apart from the
 * last, which looks only at the path of the bike list.
 */
#include "diary/name_list_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/files/scratch_folder.h"

namespace {

TEST(NameListFile, MissingFileHoldsNoNames) {
  TScratchFolder dir;
  EXPECT_EQ(LoadNameList(dir / "kola.txt").Count(), 0);
}

TEST(NameListFile, WritesOneNameALineWithCrLfIntoAFolderMadeForIt) {
  TScratchFolder dir;
  const AnsiString path = dir / "Deniky/nove/kola.txt";
  TStringList names;
  names.Add("Horsk\xE9");  // Windows-1250 bytes as they are
  names.Add("Silni\xE8" "n\xED\r\nnov\xE9");
  names.Add("");
  ASSERT_TRUE(SaveNameList(path, names));
  EXPECT_EQ(ReadNative(path), "Horsk\xE9\r\nSilni\xE8n\xEDnov\xE9\r\n\r\n");
  EXPECT_EQ(LoadNameList(path).Items(), (std::vector<AnsiString>{"Horsk\xE9", "Silni\xE8n\xEDnov\xE9", ""}));

  names.Delete(0);
  ASSERT_TRUE(SaveNameList(path, names));  // the whole list replaces the file
  EXPECT_EQ(LoadNameList(path).Count(), 2);
  // A single entry means that saving twice left no temporary file beside the list.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "Deniky/nove"), {}), 1);
}

TEST(NameListFile, ReadsLinesEndedEitherWay) {
  TScratchFolder dir;
  WriteNative(dir / "kola.txt", "a\nb\r\nc");
  // The last name counts although no line break follows it.
  EXPECT_EQ(LoadNameList(dir / "kola.txt").Items(), (std::vector<AnsiString>{"a", "b", "c"}));
}

TEST(NameListFile, FailedWriteIsReportedAndKeepsTheOldFile) {
  TScratchFolder dir;
  WriteNative(dir / "soubor", "x");
  TStringList names;
  names.Add("a");
  EXPECT_FALSE(SaveNameList(dir / "soubor/kola.txt", names));  // a file stands where the folder would be
  // The file in the way must not be replaced by a folder.
  EXPECT_EQ(ReadNative(dir / "soubor"), "x");
}

TEST(NameListFile, BikeListLivesInTheDiaryFolder) {
  EXPECT_TRUE(BikeListPath().ends_with("/Deniky/kola.txt")) << BikeListPath();
}

}  // namespace
