/*
 * Checks that a file is replaced as a whole or not at all: new content gathers in a temporary file
 * beside the target and takes its place on commit. Tests lay down the old file with WriteNative,
 * write through TAtomicFile, WriteFileAtomic or the pair CreateTempFileBeside and CommitTempFile,
 * then compare bytes and mode on disk. After a success and after a failure alike, ExpectOnlyTarget
 * looks for temporary files left behind.
 */
#include "platform/files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/find_files.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  // Only the target may be left in the folder: no temporary file survives.
  void ExpectOnlyTarget() { EXPECT_EQ(FindFiles(dir_.Path(), "*"), std::vector<AnsiString>{"cil.txt"}); }

  TScratchFolder dir_;
  AnsiString target_ = dir_ / "cil.txt";
};

TEST_F(AtomicFileTest, CommitReplacesTheTarget) {
  WriteNative(target_, "stary obsah");
  TAtomicFile file(target_);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_TRUE(file.Write("nov"));
  // Writing through the raw stream continues what Write began, so both parts end up in one file as
  // "novy obsah".
  std::fputs("y obsah", file.File());
  EXPECT_EQ(ReadNative(target_), "stary obsah");  // nothing visible before the commit
  EXPECT_TRUE(file.Commit());
  EXPECT_EQ(ReadNative(target_), "novy obsah");
  ExpectOnlyTarget();
  EXPECT_FALSE(file.Commit());  // spent
}

TEST_F(AtomicFileTest, AbandonedWriteLeavesTheOldFileByteIdentical) {
  // The length is given because the text holds a NUL, at which the string would otherwise end
  // after two bytes.
  const std::string old("p\xF8\x00\r\nvodn\xED", 10);
  WriteNative(target_, old);
  {
    TAtomicFile file(target_);
    ASSERT_TRUE(file.IsOpen());
    file.Write("rozepsano");
  }
  EXPECT_EQ(ReadNative(target_), old);
  ExpectOnlyTarget();

  TAtomicFile file(target_);
  file.Write("taky ne");
  file.Abandon();
  EXPECT_FALSE(file.Commit());
  EXPECT_EQ(ReadNative(target_), old);
  ExpectOnlyTarget();
}

TEST_F(AtomicFileTest, WriteErrorMakesCommitFailAndKeepsTheOldFile) {
  WriteNative(target_, "stary");
  TAtomicFile file(target_);
  ASSERT_TRUE(file.IsOpen());
  file.Write("novy");
  std::fgetc(file.File());  // reading a write-only stream sets its error flag
  EXPECT_FALSE(file.Commit());
  EXPECT_EQ(ReadNative(target_), "stary");
  ExpectOnlyTarget();
}

TEST_F(AtomicFileTest, FailsWithoutHarmWhereNoFileCanBeMade) {
  EXPECT_FALSE(WriteFileAtomic(dir_ / "chybi/cil.txt", "x"));
  // Here the target is the folder itself, which a file cannot replace.
  EXPECT_FALSE(WriteFileAtomic(dir_.Path(), "x"));
  EXPECT_FALSE(TAtomicFile(dir_ / "chybi/cil.txt").IsOpen());
}

TEST_F(AtomicFileTest, ModesAskedForKeptOrFromTheUmask) {
  ASSERT_TRUE(WriteFileAtomic(target_, "tajne", 0600));
  EXPECT_EQ(ModeOf(target_), 0600u);
  chmod(target_.c_str(), 0640);
  // No mode is given, so the old file's 0640 is carried over to the new one.
  ASSERT_TRUE(WriteFileAtomic(target_, "dal"));
  EXPECT_EQ(ModeOf(target_), 0640u);
  ASSERT_TRUE(WriteFileAtomic(target_, "zase tajne", 0600));  // asked for: stricter than before
  EXPECT_EQ(ModeOf(target_), 0600u);

  // The umask belongs to the whole process, so it is put back right after the write. A new file
  // without a mode gets 0666 less 022, which is 0644.
  mode_t umaskBefore = umask(022);
  AnsiString fresh = dir_ / "novy.txt";
  EXPECT_TRUE(WriteFileAtomic(fresh, ""));
  umask(umaskBefore);
  EXPECT_EQ(ModeOf(fresh), 0644u);
  EXPECT_EQ(ReadNative(fresh), "");
}

TEST_F(AtomicFileTest, FileWrittenByALibraryCommitsWithTheTargetsMode) {
  WriteNative(target_, "stary");
  chmod(target_.c_str(), 0640);
  const std::string temp = CreateTempFileBeside(target_);
  ASSERT_FALSE(temp.empty());
  EXPECT_EQ(temp.rfind(dir_.Path() + ".cil.txt.tmp", 0), 0u) << temp;  // hidden, beside it
  WriteNative(temp, "novy");
  ASSERT_TRUE(CommitTempFile(temp, target_));
  EXPECT_EQ(ReadNative(target_), "novy");
  EXPECT_EQ(ModeOf(target_), 0640u);
  ExpectOnlyTarget();

  EXPECT_FALSE(CommitTempFile(dir_ / ".zmizel", target_));  // nothing was written
  EXPECT_EQ(ReadNative(target_), "novy");
  EXPECT_TRUE(CreateTempFileBeside(dir_ / "chybi/cil.txt").empty());
}

TEST_F(AtomicFileTest, WritingThroughALinkReplacesWhatItPointsAt) {
  AnsiString real = dir_ / "skutecny.txt";
  WriteNative(real, "stary");
  ASSERT_EQ(symlink(real.c_str(), target_.c_str()), 0);
  // Replacing the link itself would leave skutecny.txt with its old text, so the write has to
  // follow the link first.
  ASSERT_TRUE(WriteFileAtomic(target_, "novy"));
  struct stat st;
  ASSERT_EQ(lstat(target_.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadNative(real), "novy");
}

TEST_F(AtomicFileTest, CzechTargetNameIsUtf8OnDisk) {
  // The literals are split because e is a hex digit and would be taken into the escape before it.
  ASSERT_TRUE(WriteFileAtomic(dir_ / "\xE8" "esk\xFD.txt", "obsah"));  // Windows-1250 "český"
  EXPECT_EQ(ReadNative(dir_ / "\xC4\x8D" "esk\xC3\xBD.txt"), "obsah");
}

}  // namespace
