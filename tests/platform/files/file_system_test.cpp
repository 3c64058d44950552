/*
 * Exercises the file and folder functions against the real file system. Each test makes its own
 * scratch folder, prepares files there with raw helpers that bypass the code under test, calls the
 * functions and then checks what is on disk. The functions take names in Windows-1250 while the
 * helpers take UTF-8, so a name with an accented letter is spelled differently on the two sides.
 */
#include "platform/files/file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/platform/files/scratch_folder.h"

namespace {

TEST(FileSystem, ExistsTellsFilesFromFolders) {
  TScratchFolder dir;
  WriteNative(dir / "soubor", "x");
  EXPECT_TRUE(FileExists(dir / "soubor"));
  EXPECT_FALSE(FileExists(dir.Path()));
  EXPECT_FALSE(FileExists(dir / "chybi"));
  EXPECT_TRUE(DirectoryExists(dir.Path()));
  EXPECT_FALSE(DirectoryExists(dir / "soubor"));
}

TEST(FileSystem, ForceDirectoriesMakesParentsWithTheMode) {
  TScratchFolder dir;
  // The literal is split because a hex escape takes every hex digit that follows: "\xE8e" would be
  // read as one oversized character.
  AnsiString deep = dir / "a/b/\xE8" "e/";  // Windows-1250 "če"
  EXPECT_TRUE(ForceDirectories(deep, 0700));
  EXPECT_TRUE(DirectoryExists(dir / "a/b/\xE8" "e"));
  // ModeOf goes straight to stat, so it needs the UTF-8 bytes C4 8D for the letter passed above as
  // E8. This proves the name was converted on its way to disk.
  EXPECT_EQ(ModeOf(dir / "a/b/\xC4\x8D" "e"), 0700u);
  EXPECT_EQ(ModeOf(dir / "a"), 0700u);
  EXPECT_TRUE(ForceDirectories(deep));  // existing is fine
  WriteNative(dir / "soubor", "x");
  // A plain file stands where a parent folder is needed.
  EXPECT_FALSE(ForceDirectories(dir / "soubor/pod"));
  EXPECT_FALSE(ForceDirectories(""));
}

TEST(FileSystem, CreateDirMakesOneLevelOnly) {
  TScratchFolder dir;
  EXPECT_TRUE(CreateDir(dir / "nova"));
  EXPECT_FALSE(CreateDir(dir / "nova"));
  EXPECT_FALSE(CreateDir(dir / "x/y"));
}

TEST(FileSystem, DeleteAndRenameAsOnWindows) {
  TScratchFolder dir;
  WriteNative(dir / "a", "A");
  WriteNative(dir / "b", "B");
  // POSIX rename would replace "b" without a word, so the function has to refuse an existing
  // target itself.
  EXPECT_FALSE(RenameFile(dir / "a", dir / "b"));  // no silent replacing
  EXPECT_EQ(ReadNative(dir / "b"), "B");
  EXPECT_TRUE(RenameFile(dir / "a", dir / "c"));
  EXPECT_FALSE(FileExists(dir / "a"));
  EXPECT_EQ(ReadNative(dir / "c"), "A");
  EXPECT_TRUE(DeleteFile(dir / "c"));
  EXPECT_FALSE(DeleteFile(dir / "c"));
  EXPECT_FALSE(DeleteFile(dir.Path()));
}

TEST(FileSystem, CopyFileHonoursTheOverwriteFlag) {
  TScratchFolder dir;
  std::string big(200000, 'x');
  // A zero byte in the middle would cut the copy short if the content were handled as C text.
  big[123456] = '\0';
  WriteNative(dir / "zdroj", big);
  // Set explicitly, since the mode of a newly written file depends on the umask.
  chmod((dir / "zdroj").c_str(), 0640);
  EXPECT_TRUE(CopyFile(dir / "zdroj", dir / "kopie", false));
  EXPECT_EQ(ReadNative(dir / "kopie"), big);
  EXPECT_EQ(ModeOf(dir / "kopie"), 0640u);

  WriteNative(dir / "cil", "puvodni");
  EXPECT_FALSE(CopyFile(dir / "zdroj", dir / "cil", false));
  EXPECT_EQ(ReadNative(dir / "cil"), "puvodni");
  EXPECT_TRUE(CopyFile(dir / "zdroj", dir / "cil", true));
  EXPECT_EQ(ReadNative(dir / "cil"), big);

  EXPECT_FALSE(CopyFile(dir / "chybi", dir / "cil2", true));
  // A missing source must be noticed before the target is created, or an empty file would stay
  // behind.
  EXPECT_FALSE(FileExists(dir / "cil2"));
  EXPECT_FALSE(CopyFile(dir / "zdroj", dir / "chybi/cil", true));
}

TEST(FileSystem, FileSizeIsSixtyFourBit) {
  TScratchFolder dir;
  AnsiString name = dir / "velky";
  int fd = open(name.c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  // The shift is done in off_t because 5 << 30 is 5368709120, too large for a 32-bit int. A size
  // cut to 32 bits would come back as 1073741824.
  const off_t fiveGiB = off_t{5} << 30;
  bool sparse = ftruncate(fd, fiveGiB) == 0;
  close(fd);
  if (!sparse) GTEST_SKIP() << "no sparse files here";
  EXPECT_EQ(FileSize(name), int64_t{5} << 30);
  EXPECT_EQ(FileSize(dir / "chybi"), -1);
  EXPECT_EQ(FileSize(dir.Path()), -1);
}

TEST(FileSystem, FileAgeIsTheModificationTime) {
  TScratchFolder dir;
  AnsiString name = dir / "soubor";
  WriteNative(name, "x");
  const std::time_t stamp = 1715774400;  // 15.5.2024 12:00 UTC
  struct timespec times[2] = {{stamp, 0}, {stamp, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
  TDateTime age = 0;
  ASSERT_TRUE(FileAge(name, age));
  EXPECT_DOUBLE_EQ(age, UnixToDateTime(stamp));
  EXPECT_FALSE(FileAge(dir / "chybi", age));
}

}  // namespace
