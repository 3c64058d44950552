// Files replaced together, commits cut short at every step, and the removal of what killed
// writers left.

#include "platform/files/atomic_file_set.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/files/own_temporary_names.h"
#include "tests/platform/files/ended_process.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

using namespace std::string_literals;

// Works on the pair 7.dat and 7.obl. LeaveInterruptedCommit builds by hand what a crash at a given
// step would leave, so no process has to be killed in the middle of a commit, and Files turns the
// folder into one value in which leftovers show up as extra entries.
class AtomicFileSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteNative(dir_ / "7.dat", "old media");
    WriteNative(dir_ / "7.obl", "old region");
  }
  // Every file of the folder with its bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
      files[entry.path().filename().string()] =
          entry.is_directory() ? "<folder>" : ReadNative(entry.path().string());
    }
    return files;
  }
  // A pair written by a killed process and left at some step of its commit: the named
  // temporary files present, and the marker when asked.
  void LeaveInterruptedCommit(bool mediaLeft, bool regionLeft, bool marker, pid_t writer) {
    const std::string pid = std::to_string(writer);
    // A temporary name is a dot, the target's name, .tmp-, the writer's process ID, a dash and six
    // characters. The ID lets recovery tell whether the writer still lives.
    const std::string media = ".7.dat.tmp-" + pid + "-aaaaaa", region = ".7.obl.tmp-" + pid + "-bbbbbb";
    if (mediaLeft) WriteNative(dir_ / media, "new media");
    if (regionLeft) WriteNative(dir_ / region, "new region");
    // The media file is renamed first and the region last, so media gone with the region waiting
    // means one rename was done, and both gone means two. Media left without the region stands for
    // a roll-back, where both targets keep their old bytes.
    if (!mediaLeft) WriteNative(dir_ / "7.dat", "new media");  // renamed already
    if (!mediaLeft && !regionLeft) WriteNative(dir_ / "7.obl", "new region");
    // The marker is named after the last target and lists temporary name and target in turn, each
    // ended by a NUL. The s suffix keeps those NULs, where a plain literal would end at the first.
    if (marker)
      WriteNative(dir_ / (".7.obl.commit-" + pid + "-cccccc"),
                  media + "\0"s + "7.dat\0"s + region + "\0"s + "7.obl\0"s);
  }

  TScratchFolder dir_;
};

TEST_F(AtomicFileSetTest, FilesCommittedTogetherReplaceTheirTargetsAndLeaveNothingElse) {
  TAtomicFile media(dir_ / "7.dat"), region(dir_ / "7.obl");
  ASSERT_TRUE(media.Write("new media") && region.Write("new region"));
  TAtomicFile* const files[] = {&media, &region};
  EXPECT_TRUE(CommitTogether(files));
  EXPECT_EQ(Files(), (std::map<std::string, std::string>{{"7.dat", "new media"}, {"7.obl", "new region"}}));
  EXPECT_FALSE(CommitTogether(files));  // spent
}

TEST_F(AtomicFileSetTest, ARenameThatFailsLeavesTheOldPairOrOneThatIsFinishedLater) {
  // The first target cannot be replaced: nothing is.
  std::filesystem::remove(dir_ / "7.dat");
  // A folder in the target's place makes the rename fail, as a file cannot replace it.
  std::filesystem::create_directory(dir_ / "7.dat");
  const auto before = Files();
  {
    TAtomicFile media(dir_ / "7.dat"), region(dir_ / "7.obl");
    ASSERT_TRUE(media.Write("new media") && region.Write("new region"));
    TAtomicFile* const files[] = {&media, &region};
    EXPECT_FALSE(CommitTogether(files));
  }
  EXPECT_EQ(Files(), before);

  // The last one cannot: its new file waits beside it for the marker to finish it.
  std::filesystem::remove(dir_ / "7.dat");
  std::filesystem::remove(dir_ / "7.obl");
  std::filesystem::create_directory(dir_ / "7.obl");
  {
    TAtomicFile media(dir_ / "7.dat"), region(dir_ / "7.obl");
    ASSERT_TRUE(media.Write("new media") && region.Write("new region"));
    TAtomicFile* const files[] = {&media, &region};
    EXPECT_FALSE(CommitTogether(files));
  }
  // The four are the new 7.dat, the folder 7.obl, the region's temporary file and the marker.
  EXPECT_EQ(Files().size(), 4u);
  // It fails while the folder is in the way but keeps the leftovers, so the same call succeeds
  // once the folder is gone.
  EXPECT_FALSE(CompleteInterruptedCommits(dir_ / "7.obl"));
  std::filesystem::remove(dir_ / "7.obl");
  EXPECT_TRUE(CompleteInterruptedCommits(dir_ / "7.obl"));
  EXPECT_EQ(Files(), (std::map<std::string, std::string>{{"7.dat", "new media"}, {"7.obl", "new region"}}));
}

TEST_F(AtomicFileSetTest, ACommitCutShortAtAnyStepEndsAsTheOldOrTheNewPair) {
  // With a marker, and the region's new file waiting or already in place, recovery goes forward to
  // the new pair. Without a marker, or with media waiting and the region's file gone, it keeps the
  // old one: finishing media alone would put new media beside the old region.
  struct TCase {
    const char* Step;
    bool MediaLeft, RegionLeft, Marker;
    const char* Media;
    const char* Region;
  } const cases[] = {
      {"before the marker", true, true, false, "old media", "old region"},
      {"after the marker", true, true, true, "new media", "new region"},
      {"between the renames", false, true, true, "new media", "new region"},
      {"before the marker went", false, false, true, "new media", "new region"},
      {"in a roll-back", true, false, true, "old media", "old region"},
  };
  for (const TCase& c : cases) {
    // The loop empties the folder after each case, so the old pair has to be written again.
    SetUp();
    LeaveInterruptedCommit(c.MediaLeft, c.RegionLeft, c.Marker, EndedProcessId());
    RemoveInterruptedWrites(dir_.Path());
    EXPECT_EQ(Files(), (std::map<std::string, std::string>{{"7.dat", c.Media}, {"7.obl", c.Region}}))
        << c.Step;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) std::filesystem::remove(entry);
  }
  // Loading one map finishes its own commit and leaves the temporary files of others.
  LeaveInterruptedCommit(false, true, true, EndedProcessId());
  WriteNative(dir_ / (".8.obl.tmp-" + std::to_string(EndedProcessId()) + "-dddddd"), "other");
  EXPECT_TRUE(CompleteInterruptedCommits(dir_ / "7.obl"));
  // These are the two finished targets and the temporary file of 8.obl; the marker is gone.
  EXPECT_EQ(Files().size(), 3u);
  EXPECT_EQ(Files()["7.obl"], "new region");
}

TEST_F(AtomicFileSetTest, LivingWritersAndOtherProgramsFilesAreLeftAlone) {
  LeaveInterruptedCommit(true, true, true, 1);  // a process of another user counts as living
  const std::string dead = std::to_string(EndedProcessId());
  // Each name misses the exact form by a detail: in turn no ID or ending, no leading dot, a zero
  // before the ID, capitals, five characters for six, a missing dash, an empty target name and an
  // unknown kind.
  for (const std::string& name :
       {".7.obl.tmp"s, "7.obl.tmp-" + dead + "-aaaaaa", ".7.obl.tmp-0" + dead + "-aaaaaa",
        ".7.obl.tmp-" + dead + "-AAAAAA", ".7.obl.tmp-" + dead + "-aaaaa", ".7.obl.tmp-" + dead + "aaaaaa",
        ".tmp-" + dead + "-aaaaaa", ".7.obl.old-" + dead + "-aaaaaa"}) {
    WriteNative(dir_ / name, "not ours");
  }
  // From here the names are right but the entries are a folder and a link, not plain files.
  std::filesystem::create_directory(dir_ / (".7.obl.tmp-" + dead + "-eeeeee"));
  std::filesystem::create_symlink(dir_ / "7.obl", dir_ / (".7.obl.tmp-" + dead + "-ffffff"));
  const auto before = Files();
  RemoveInterruptedWrites(dir_.Path());
  // True because 8.obl has no commit to finish; the living writer's marker belongs to 7.obl.
  EXPECT_TRUE(CompleteInterruptedCommits(dir_ / "8.obl"));
  EXPECT_EQ(Files(), before);
}

TEST_F(AtomicFileSetTest, AMarkerThatNamesNoFilesOfItsWriterIsDroppedUnused) {
  const std::string dead = std::to_string(EndedProcessId());
  WriteNative(dir_ / ".other.tmp-1-aaaaaa", "someone's");
  const std::string cut = ".7.tmp-" + dead + "-aaaaaa";  // a name that is not its target's
  WriteNative(dir_ / cut, "new");
  // In turn: text without pairs, temporary files of another writer, and one made for target 7 but
  // claimed for 7.obl and 7.dat. The NULs stand in literals of their own because a backslash, 0
  // and 7 in a row would be read as one octal character.
  for (const std::string& text : {"garbage"s,
                                  ".other.tmp-1-aaaaaa\0"s
                                  "7.obl\0"s
                                  ".other.tmp-1-aaaaaa\0"s
                                  "7.dat\0"s,
                                  cut +
                                      "\0"s
                                      "7.obl\0"s +
                                      cut +
                                      "\0"s
                                      "7.dat\0"s}) {
    WriteNative(dir_ / (".7.obl.commit-" + dead + "-cccccc"), text);
    // A marker that fails the check is removed and counts as nothing left to finish, hence true.
    // The file named by cut stays although its writer has ended, as clearing such files is not
    // part of this call.
    EXPECT_TRUE(CompleteInterruptedCommits(dir_ / "7.obl"));
    EXPECT_EQ(Files(), (std::map<std::string, std::string>{{"7.dat", "old media"},
                                                           {"7.obl", "old region"},
                                                           {".other.tmp-1-aaaaaa", "someone's"},
                                                           {cut, "new"}}));
  }
}

TEST(OwnTemporaryNames, NamesCarryTheWriterAndReadBackOnlyInTheirExactForm) {
  const std::string temporary = OwnFileName(TOwnFileKind::Temporary, "7.obl");
  const std::optional<TOwnFileName> read = ParseOwnFileName(temporary);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Kind, TOwnFileKind::Temporary);
  EXPECT_EQ(read->Name, "7.obl");
  EXPECT_EQ(read->Writer, getpid());
  EXPECT_NE(OwnFileName(TOwnFileKind::Temporary, "7.obl"), temporary);
  // The target's name here has a similar ending of its own, so reading must split at the last one,
  // not the first.
  const std::optional<TOwnFileName> marker =
      ParseOwnFileName(OwnFileName(TOwnFileKind::CommitMarker, "a.tmp-1-x"));
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->Kind, TOwnFileKind::CommitMarker);
  EXPECT_EQ(marker->Name, "a.tmp-1-x");
  // Long names are cut to 200 characters, which leaves room for the other parts within the 255
  // bytes common file systems allow.
  EXPECT_EQ(ParseOwnFileName(OwnFileName(TOwnFileKind::Temporary, std::string(300, 'n')))->Name,
            std::string(200, 'n'));
  for (const char* foreign :
       {"", ".", ".tmp-1-aaaaaa", "x.tmp-1-aaaaaa", ".x.tmp-01-aaaaaa", ".x.tmp--aaaaaa", ".x.tmp-1-aaaaa",
        ".x.tmp-1-aaaaaaa", ".x.tmp-1-aaaaa_", ".x.tmp-99999999999-aaaaaa", ".x.tmp1-aaaaaa",
        ".x.commit-1aaaaaa", ".x.TMP-1-aaaaaa"}) {
    EXPECT_FALSE(ParseOwnFileName(foreign)) << foreign;
  }
  EXPECT_TRUE(ProcessAlive(getpid()));
  EXPECT_TRUE(ProcessAlive(1));
  // EndedProcessId has waited for its child, so no zombie is left that could still count as a
  // process.
  EXPECT_FALSE(ProcessAlive(EndedProcessId()));
}

}  // namespace
