/*
 * Checks reading whole files and loading and saving lists of lines, with the raw bytes laid down
 * by WriteNative and inspected through ReadNative.
 */
#include "platform/files/file_io.h"

#include <gtest/gtest.h>

#include "tests/platform/files/scratch_folder.h"

namespace {

TEST(FileIo, ReadFileBytesGivesEveryByteOrNothing) {
  TScratchFolder dir;
  const std::string bytes("\x00\xFF\r\n\x9A", 5);
  WriteNative(dir / "data", bytes);
  EXPECT_EQ(ReadFileBytes(dir / "data"), bytes);
  EXPECT_EQ(ReadFileBytes(dir / "data", 2), bytes.substr(0, 2));
  WriteNative(dir / "prazdny", "");
  // An empty file gives an empty string, which differs from the nothing given for a missing file
  // or a folder.
  EXPECT_EQ(ReadFileBytes(dir / "prazdny"), std::string());
  EXPECT_FALSE(ReadFileBytes(dir / "chybi"));
  EXPECT_FALSE(ReadFileBytes(dir.Path()));
}

TEST(FileIo, StringListReadsBothLineEndsAndWritesCrLf) {
  TScratchFolder dir;
  WriteNative(dir / "seznam.txt", "kolo\r\n\xE8" "ern\xE1\nposledn\xED");
  TStringList list;
  ASSERT_TRUE(LoadStringList(dir / "seznam.txt", list));
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0], "kolo");
  EXPECT_EQ(list[1], "\xE8" "ern\xE1");
  EXPECT_EQ(list[2], "posledn\xED");

  ASSERT_TRUE(SaveStringList(dir / "kopie.txt", list));
  // The bare LF becomes CR LF, and the last line gains an ending it did not have.
  EXPECT_EQ(ReadNative(dir / "kopie.txt"), "kolo\r\n\xE8" "ern\xE1\r\nposledn\xED\r\n");

  EXPECT_FALSE(LoadStringList(dir / "chybi.txt", list));
  EXPECT_EQ(list.Count(), 3);
}

}  // namespace
