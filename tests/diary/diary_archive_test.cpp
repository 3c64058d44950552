/*
 * Exercises the diary's archive: saving, opening, extracting a trip's route, deleting a trip and
 * converting old references to members. The tests write real archives to a scratch folder and to
 * the working copy, call the diary, then compare members, bytes and trips. A fake for the maps and
 * GPS readers records its calls and answers as each test sets it. The temporary folder is shared
 * by the whole run, so TearDown checks what was left there and empties it; a test must not count
 * on files from another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "diary/diary.h"
#include "diary/trip_member_name.h"
#include "diary/trip_route_files.h"
#include "model/program_folders.h"
#include "platform/files/atomic_file.h"
#include "platform/ui/progress_bar.h"
#include "platform/zip/zip_archive.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/platform/zip/raw_zip.h"

namespace {

// The maps and GPS readers as the archive sees them.
class TFakeRouteFiles : public TTripRouteFiles {
 public:
  // Route bytes by map id and route id; a pair not listed makes WriteMapRoute answer false, as for
  // a map missing from the catalogue.
  std::map<std::pair<int32_t, int32_t>, std::string> MapRoutes;
  std::vector<std::pair<int32_t, int32_t>> Written;
  std::vector<std::pair<AnsiString, AnsiString>> Loaded;
  std::string LoadedBytes;
  bool LoadResult = true;
  int Drops = 0;

  // Recorded before the lookup, so Written also holds the requests that fail, and the conversion
  // test can see that they were made.
  bool WriteMapRoute(int32_t mapId, int32_t routeId, const AnsiString& path) override {
    Written.emplace_back(mapId, routeId);
    const auto it = MapRoutes.find({mapId, routeId});
    return it != MapRoutes.end() && WriteFileAtomic(path, it->second);
  }
  // The bytes are read during the call, because a later extraction may overwrite the same viewing
  // file. They are read even when LoadResult makes the load fail.
  bool LoadRoute(const AnsiString& path, const AnsiString& extension) override {
    Loaded.emplace_back(path, extension);
    LoadedBytes = ReadNative(path);
    return LoadResult;
  }
  void DropRoute() override { ++Drops; }
};

// A failed ASSERT here leaves just this helper: the failure is recorded, but the calling test goes
// on without a complete archive.
void MakeArchive(const AnsiString& path, const std::vector<std::pair<std::string, std::string>>& members) {
  TZipArchive zip;
  ASSERT_TRUE(zip.OpenUpdate(path));
  for (const auto& [name, bytes] : members) ASSERT_TRUE(zip.AddBytes(name, bytes)) << name;
  ASSERT_TRUE(zip.Close());
}

std::string Member(const AnsiString& archive, const char* name) {
  TZipArchive zip;
  if (!zip.OpenRead(archive)) return "(no archive)";
  return zip.Read(name, 1 << 20).value_or("(no member)");
}

TVylet* Trip(const char* name, const char* member = "") {
  auto* t = new TVylet;
  t->Name = name;
  t->ArchiveMember = member;
  return t;
}

TVylet* AddTrip(TDenik& diary, const char* name, const char* member = "") {
  TVylet* t = Trip(name, member);
  diary.Add(t);
  return t;
}

class DiaryArchive : public ::testing::Test {
 protected:
  void TearDown() override {
    // Nothing but the working copy and the viewing file stays in the temporary folder.
    for (const auto& e : std::filesystem::directory_iterator(temp_)) {
      const std::string name = e.path().filename();
      // EXPECT, not ASSERT: a stray file is reported and the loop below still empties the folder
      // for the next test.
      EXPECT_TRUE(name == "temp.dnz" || name.rfind("temp_prohlizet.", 0) == 0) << name;
    }
    // The folder lasts the whole run: the next test starts with it empty.
    for (const auto& e : std::filesystem::directory_iterator(temp_)) std::filesystem::remove_all(e.path());
  }

  const AnsiString temp_ = TempFolder();
  const AnsiString working_ = DiaryWorkingCopyPath();
  TScratchFolder dir_;
  TFakeRouteFiles files_;
};

// With no working copy the target itself supplies the other members: 3.gpx and even the unrelated
// cizi.txt stay, the list is replaced, and no working copy appears as a side effect.
TEST_F(DiaryArchive, SavingWithoutWorkingCopyReplacesOnlyTheListOfAnExistingArchive) {
  const AnsiString target = dir_ / "d.dnz";
  MakeArchive(target, {{"denik.dnk", "stary"}, {"3.gpx", "<gpx/>"}, {"cizi.txt", "c"}});
  TDenik diary(working_);
  diary.Add(Trip("novy"));
  ASSERT_TRUE(diary.SaveArchive(target));
  EXPECT_EQ(UnzipNames(target), (std::vector<std::string>{"3.gpx", "cizi.txt", "denik.dnk"}));
  EXPECT_EQ(Member(target, "denik.dnk"), diary.ListBytes());
  EXPECT_EQ(Member(target, "3.gpx"), "<gpx/>");
  EXPECT_FALSE(std::filesystem::exists(working_));
}

TEST_F(DiaryArchive, SavingANewFileWithoutWorkingCopyHoldsOnlyTheList) {
  TDenik diary(working_);
  ASSERT_TRUE(diary.SaveArchive(dir_ / "novy.dnz"));
  EXPECT_EQ(UnzipNames(dir_ / "novy.dnz"), std::vector<std::string>{"denik.dnk"});
  // A diary without trips has a list of zero bytes, yet the member is written.
  EXPECT_EQ(Member(dir_ / "novy.dnz", "denik.dnk"), "");
}

// The working copy, not the old target, is the source: 9.t, found just in the target, is gone
// after the save.
TEST_F(DiaryArchive, SavingCopiesTheWorkingCopyWithAFreshList) {
  const AnsiString target = dir_ / "d.dnz";
  MakeArchive(target, {{"denik.dnk", "stary"}, {"9.t", "stara trasa"}});
  TDenik diary(working_);
  MakeArchive(working_, {{"1.t", "trasa"}});
  diary.Add(Trip("a", "1.t"));
  ASSERT_TRUE(diary.SaveArchive(target));
  EXPECT_EQ(UnzipNames(target), (std::vector<std::string>{"1.t", "denik.dnk"}));
  EXPECT_EQ(Member(target, "denik.dnk"), diary.ListBytes());
  EXPECT_EQ(UnzipNames(working_), std::vector<std::string>{"1.t"});  // the list reaches only the target
}

TEST_F(DiaryArchive, FailedSaveIsReportedAndLeavesTheTargetAsItWas) {
  const AnsiString target = dir_ / "d.dnz";
  MakeArchive(target, {{"denik.dnk", "stary"}});
  const std::string old = ReadNative(target);
  TDenik diary(working_);
  diary.Add(Trip("a"));
  // A working copy that exists but cannot be read fails the save; there is no falling back to the
  // target's members. The file is removed afterwards so that the next two failures come from the
  // target's side.
  WriteNative(working_, "damaged working copy");
  EXPECT_FALSE(diary.SaveArchive(target));
  EXPECT_EQ(ReadNative(target), old);
  std::filesystem::remove(working_);
  EXPECT_FALSE(diary.SaveArchive(dir_ / "chybi/d.dnz"));
  WriteNative(target, "not an archive");
  EXPECT_FALSE(diary.SaveArchive(target));  // without a working copy the target's members would be lost
  EXPECT_EQ(ReadNative(target), "not an archive");
}

TEST_F(DiaryArchive, OpeningReadsTheListAndMakesTheWorkingCopy) {
  TDenik saved(working_);
  saved.Add(Trip("a", "0.gpx"));
  saved.Add(Trip("b"));
  const AnsiString path = dir_ / "d.dnz";
  MakeArchive(path, {{"0.gpx", "<gpx/>"}, {"denik.dnk", saved.ListBytes()}});
  TDenik diary(working_);
  ASSERT_TRUE(diary.OpenArchive(path));
  ASSERT_EQ(diary.Count(), 2);
  EXPECT_EQ(diary.Item(0)->ArchiveMember, "0.gpx");
  EXPECT_EQ(ReadNative(working_), ReadNative(path));

  const AnsiString withoutListPath = dir_ / "bez_seznamu.dnz";
  MakeArchive(withoutListPath, {{"1.t", "t"}});
  TDenik withoutList(working_);
  ASSERT_TRUE(withoutList.OpenArchive(withoutListPath));
  // An archive without a list still opens, as a diary of no trips, and its working copy is made
  // all the same.
  EXPECT_EQ(withoutList.Count(), 0);
  EXPECT_EQ(ReadNative(working_), ReadNative(withoutListPath));

  TDenik nowhere(dir_ / "chybi/temp.dnz");  // the working copy cannot be made
  EXPECT_FALSE(nowhere.OpenArchive(path));
  EXPECT_EQ(nowhere.Count(), 0);
}

TEST_F(DiaryArchive, DamagedArchiveOrListOpensNothingAndMakesNoWorkingCopy) {
  // The length 1 is needed: built from the literal alone, the string would end at the zero byte
  // and be empty.
  const std::string good = std::string("\x00", 1) + "5.7.2023\x01";
  const std::string badDate = std::string("\x00", 1) + "32.7.2023\x01";
  MakeArchive(dir_ / "spatny_seznam.dnz", {{"denik.dnk", good + badDate + good}});
  MakeArchive(dir_ / "dobry.dnz", {{"denik.dnk", good}});
  const std::string sound = ReadNative(dir_ / "dobry.dnz");
  // A zip ends with a record of at least 22 bytes, so cutting off 8 leaves that record incomplete.
  WriteNative(dir_ / "useknuty.dnz", sound.substr(0, sound.size() - 8));
  WriteNative(dir_ / "text.dnz", "denik");
  MakeZip(dir_ / "obri.dnz", {{"denik.dnk", good}});
  PatchDeclaredSize(dir_ / "obri.dnz", 0xFFFFFFF0u);  // a list declaring 4 GB
  struct {
    const char* file;
    // Trips left in the diary after the failure. The bad list holds a good record, one dated 32.7.
    // and another good one: reading stops at the second, so 1 stays.
    int kept;
  } cases[] = {{"spatny_seznam.dnz", 1}, {"useknuty.dnz", 0}, {"text.dnz", 0}, {"obri.dnz", 0}, {"chybi.dnz", 0}};
  for (const auto& c : cases) {
    TDenik diary(working_);
    EXPECT_FALSE(diary.OpenArchive(dir_ / c.file)) << c.file;
    EXPECT_EQ(diary.Count(), c.kept) << c.file;
    EXPECT_FALSE(std::filesystem::exists(working_)) << c.file;
  }
}

TEST_F(DiaryArchive, HostileArchiveWritesNothingOutsideTheViewingFileAndLosesNothing) {
  std::filesystem::create_directory(dir_ / "in");
  const AnsiString path = dir_ / "in/zly.dnz";
  // Eight trips whose member names equal their own names. The first seven are not a number with a
  // known lower-case extension, so no route may be loaded for them; 3.t is the one proper name.
  TDenik list(working_);
  for (const char* member : {"../x", "/tmp/abs", "a/b.t", "1.exe", "doc.kml", "01x.gpx", "2.GPX", "3.t"})
    list.Add(Trip(member, member));
  MakeZip(path, {{"denik.dnk", list.ListBytes()}, {"../x", "up"}, {"/tmp/abs", "abs"}, {"a/b.t", "sub"},
                 {"3.t", "route"}, {"1.exe", "x"}, {"doc.kml", "k"}});
  TDenik diary(working_);
  ASSERT_TRUE(diary.OpenArchive(path));
  ASSERT_EQ(diary.Count(), 8);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(diary.ExtractTripRoute(*diary.Item(i), files_), "") << diary.Item(i)->ArchiveMember;
  }
  EXPECT_EQ(files_.Drops, 7);
  EXPECT_TRUE(files_.Loaded.empty());
  EXPECT_EQ(diary.ExtractTripRoute(*diary.Item(7), files_), temp_ + "temp_prohlizet.t");
  EXPECT_EQ(files_.LoadedBytes, "route");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 1);  // only "in"
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "in"), {}), 1);

  ASSERT_TRUE(diary.SaveArchive(dir_ / "in/zpet.dnz"));
  TZipArchive back;
  ASSERT_TRUE(back.OpenRead(dir_ / "in/zpet.dnz"));
  std::vector<AnsiString> names;
  for (const TZipMember& m : back.Members()) names.push_back(m.Name);
  // Saving drops no member for its name: the six come back beside the list, which keeps its first
  // place.
  EXPECT_EQ(names, (std::vector<AnsiString>{"denik.dnk", "../x", "/tmp/abs", "a/b.t", "3.t", "1.exe", "doc.kml"}));
}

TEST_F(DiaryArchive, RouteMemberDeclaringGigabytesIsNotUnpacked) {
  TDenik list(working_);
  list.Add(Trip("a", "3.t"));
  const AnsiString path = dir_ / "obri.dnz";
  MakeZip(path, {{"3.t", "small"}, {"denik.dnk", list.ListBytes()}});
  PatchDeclaredSize(path, 0xFFFFFFF0u);
  TDenik diary(working_);
  ASSERT_TRUE(diary.OpenArchive(path));
  ASSERT_EQ(diary.Count(), 1);
  EXPECT_EQ(diary.ExtractTripRoute(*diary.Item(0), files_), "");
  EXPECT_EQ(files_.Drops, 1);
  EXPECT_FALSE(std::filesystem::exists(temp_ + "temp_prohlizet.t"));
}

TEST_F(DiaryArchive, ExtractingATripsRouteHandsTheViewingFileToTheLoader) {
  TDenik diary(working_);
  MakeArchive(working_, {{"4.gpx", "<gpx>trk</gpx>"}});
  TVylet* withRoute = AddTrip(diary, "a", "4.gpx");
  TVylet* without = AddTrip(diary, "b");
  TVylet* missing = AddTrip(diary, "c", "5.plt");
  EXPECT_EQ(diary.ExtractTripRoute(*withRoute, files_), temp_ + "temp_prohlizet.gpx");
  ASSERT_EQ(files_.Loaded.size(), 1u);
  EXPECT_EQ(files_.Loaded[0].second, ".gpx");
  EXPECT_EQ(files_.LoadedBytes, "<gpx>trk</gpx>");
  files_.LoadResult = false;  // a route file that gives no route
  EXPECT_EQ(diary.ExtractTripRoute(*withRoute, files_), "");
  EXPECT_EQ(diary.ExtractTripRoute(*without, files_), "");
  EXPECT_EQ(diary.ExtractTripRoute(*missing, files_), "");
  // Three of the four extractions give no path, but there are two drops: not each failure touches
  // the loader's route.
  EXPECT_EQ(files_.Drops, 2);
}

TEST_F(DiaryArchive, DeletingATripRemovesOnlyItsMember) {
  TDenik diary(working_);
  MakeArchive(working_, {{"1.t", "a"}, {"2.t", "b"}});
  TVylet* first = AddTrip(diary, "a", "1.t");
  TVylet* second = AddTrip(diary, "b");
  TVylet* third = AddTrip(diary, "c", "2.t");
  const std::string before = ReadNative(working_);
  // The time is compared beside the bytes, since a rewrite with equal contents would pass the byte
  // check alone.
  const auto stamp = std::filesystem::last_write_time(working_);
  ASSERT_TRUE(diary.Delete(second));
  EXPECT_EQ(ReadNative(working_), before);
  EXPECT_EQ(std::filesystem::last_write_time(working_), stamp);
  ASSERT_TRUE(diary.Delete(first));
  EXPECT_EQ(UnzipNames(working_), std::vector<std::string>{"2.t"});
  ASSERT_EQ(diary.Count(), 1);
  EXPECT_EQ(diary.Item(0), third);
  WriteNative(working_, "damaged");
  EXPECT_FALSE(diary.Delete(third));  // reported; the trip goes all the same
  EXPECT_EQ(diary.Count(), 0);
}

// The six trips cover the cases: 4 has a readable file, 5 a missing one, 6 and 8 routes the map
// can write, 9 one it cannot, 10 no route. The two failures do not fail the conversion; these
// trips just get no member.
TEST_F(DiaryArchive, ConvertingStoresEveryRouteAsAMemberNamedByTheTripsId) {
  WriteNative(dir_ / "Jizda.GPX", "<gpx/>");
  TDenik diary(working_);
  const auto add = [&](int32_t id, const AnsiString& file, int32_t map, int32_t route) {
    TVylet* t = Trip("t");
    t->ID = id, t->RouteFilePath = file, t->MapId = map, t->RouteId = route;
    diary.Add(t);
  };
  add(4, dir_ / "Jizda.GPX", -1, -1);
  add(5, dir_ / "chybi.gpx", -1, -1);
  add(6, "", 7, 1);
  add(8, "", 7, 2);
  add(9, "", 3, 1);  // a map not in the catalogue
  add(10, "", -1, -1);
  files_.MapRoutes[{7, 1}] = "route one";
  files_.MapRoutes[{7, 2}] = "route two";
  TProgressBar progress;
  ASSERT_TRUE(diary.ConvertToArchive(files_, working_, &progress));
  EXPECT_EQ(progress.Position(), 0);
  EXPECT_EQ(files_.Written, (std::vector<std::pair<int32_t, int32_t>>{{7, 1}, {7, 2}, {3, 1}}));
  EXPECT_EQ(UnzipNames(working_), (std::vector<std::string>{"4.gpx", "6.t", "8.t", "denik.dnk"}));
  EXPECT_EQ(Member(working_, "4.gpx"), "<gpx/>");
  EXPECT_EQ(Member(working_, "8.t"), "route two");
  // In trip order, ids 4, 5, 6, 8, 9, 10. The old references are cleared for the trips without a
  // member too.
  const std::vector<AnsiString> members{"4.gpx", "", "6.t", "8.t", "", ""};
  for (int i = 0; i < diary.Count(); ++i) {
    const TVylet& t = *diary.Item(i);
    EXPECT_EQ(t.ArchiveMember, members[static_cast<size_t>(i)]) << i;
    EXPECT_TRUE(t.RouteFilePath.empty()) << i;
    EXPECT_EQ(t.MapId, -1) << i;
    EXPECT_EQ(t.RouteId, -1) << i;
  }
  EXPECT_EQ(Member(working_, "denik.dnk"), diary.ListBytes());
}

TEST_F(DiaryArchive, FailedConversionKeepsTheTripsReferences) {
  WriteNative(dir_ / "a.plt", "plt");
  TDenik diary(working_);
  TVylet* t = Trip("t");
  t->RouteFilePath = dir_ / "a.plt";
  t->ID = 1;
  diary.Add(t);
  // The chybi folder does not exist, so the archive cannot be written. The trip must keep its
  // path, or its route could no longer be found.
  EXPECT_FALSE(diary.ConvertToArchive(files_, dir_ / "chybi/temp.dnz", nullptr));
  EXPECT_EQ(t->RouteFilePath, dir_ / "a.plt");
  EXPECT_TRUE(t->ArchiveMember.empty());
}

TEST(DiaryWorkingCopy, LivesInTheRunsPrivateFolder) {
  EXPECT_EQ(DiaryWorkingCopyPath(), TempFolder() + "temp.dnz");
  EXPECT_EQ(ModeOf(TempFolder()), 0700u);
}

TEST(TripMemberName, IdAndAKnownLowerCaseExtension) {
  // Just the extension is taken from the path, in lower case; the number is the trip's id.
  EXPECT_EQ(TripMemberName(4, "/a/Jizda.GPX"), "4.gpx");
  EXPECT_EQ(TripMemberName(12, "temp_ulozit.t"), "12.t");
  for (const char* name : {"12.gpx", "7.t", "0.kml", "3.kmz", "99.plt"}) EXPECT_TRUE(IsTripMemberName(name)) << name;
  // Refused are a missing or signed number, letters, an unknown or upper-case extension, a second
  // dot and a folder part.
  for (const char* name : {"", ".t", "a.t", "1.exe", "1.GPX", "1.t.t", "../1.t", "1/2.t", "-1.t", "1"})
    EXPECT_FALSE(IsTripMemberName(name)) << name;
}

}  // namespace
