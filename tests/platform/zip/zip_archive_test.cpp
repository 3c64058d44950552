/*
 * Exercises TZipArchive on real archives in a scratch folder, made with MakeZip or by the class
 * itself, then checked with UnzipTests, a fresh OpenRead or a byte comparison. The path under test
 * is open, change, Close: additions and deletions stay pending until Close writes them, and an
 * object given up before that leaves the old archive alone. Reading obeys two further rules, a
 * check of the member's name and a cap on its unpacked size. Several tests list the folder
 * afterwards, so that a forgotten temporary file shows.
 */
#include "platform/zip/zip_archive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "tests/platform/files/scratch_folder.h"
#include "tests/platform/zip/raw_zip.h"

namespace {

// Keeps the archive's own order, so comparisons with a list also pin where a member stands.
std::vector<AnsiString> Names(const TZipArchive& zip) {
  std::vector<AnsiString> names;
  for (const TZipMember& m : zip.Members()) names.push_back(m.Name);
  return names;
}

// Folders are listed too, by their last name part; sorting is needed because directory iteration
// has no fixed order.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// 1 MiB: far above the 100000 bytes of the largest member meant to be read under it, and an eighth
// of the 8 MiB one meant to be refused.
constexpr uint64_t kCap = 1 << 20;

TEST(ZipMemberName, OnlyPlainNamesAtTheRoot) {
  // The last literal is split after \xE8 because the "e" that follows is a hex digit and would be
  // taken into the escape.
  for (const char* name : {"denik.dnk", "4.gpx", "doc.kml", "a..b", "Trasa \xE8" "esk\xE1.t"})
    EXPECT_TRUE(IsPlainMemberName(name)) << name;
  for (const char* name : {"", ".", "..", "../x", "a/b.t", "/etc/passwd", "a\\b", "C:x", "dir/", "x\ty", "\x7F"})
    EXPECT_FALSE(IsPlainMemberName(name)) << name;
}

TEST(ZipArchive, NewArchiveTakesMembersFromBytesAndFiles) {
  TScratchFolder dir;
  WriteNative(dir / "trasa.gpx", std::string(100000, 'g'));
  TZipArchive zip;
  ASSERT_TRUE(zip.OpenUpdate(dir / "novy.dnz"));
  EXPECT_TRUE(zip.Members().empty());
  EXPECT_TRUE(zip.AddBytes("denik.dnk", "seznam"));
  EXPECT_TRUE(zip.AddFile("4.gpx", dir / "trasa.gpx"));
  // A missing source is refused at once, and the refusal does not spoil the archive: Close still
  // succeeds and 5.gpx is not among its members.
  EXPECT_FALSE(zip.AddFile("5.gpx", dir / "chybi.gpx"));
  EXPECT_FALSE(zip.Read("denik.dnk", kCap).has_value());  // not written yet
  ASSERT_TRUE(zip.Close());
  EXPECT_TRUE(UnzipTests(dir / "novy.dnz"));
  EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"novy.dnz", "trasa.gpx"}));

  TZipArchive back;
  ASSERT_TRUE(back.OpenRead(dir / "novy.dnz"));
  EXPECT_EQ(Names(back), (std::vector<AnsiString>{"denik.dnk", "4.gpx"}));
  EXPECT_EQ(back.Members()[1].Size, 100000u);
  EXPECT_EQ(back.Read("denik.dnk", kCap), "seznam");
  ASSERT_TRUE(back.Extract("4.gpx", dir / "venku.gpx", kCap));
  EXPECT_EQ(ReadNative(dir / "venku.gpx"), std::string(100000, 'g'));
  EXPECT_FALSE(back.AddBytes("x.t", "read mode"));
}

TEST(ZipArchive, UpdateReplacesAndDeletesAndKeepsEveryOtherMember) {
  TScratchFolder dir;
  const std::string path = dir / "d.dnz";
  MakeZip(path, {{"denik.dnk", "stary"}, {"1.t", "jedna"}, {"2.t", "dva"}, {"slozka/cizi.txt", "cizi"}});
  TZipArchive zip;
  ASSERT_TRUE(zip.OpenUpdate(path));
  // A replacement keeps the member's place, so denik.dnk is still first afterwards, while the new
  // 3.t goes to the end.
  EXPECT_TRUE(zip.AddBytes("denik.dnk", "novy"));
  EXPECT_TRUE(zip.Delete("1.t"));
  EXPECT_FALSE(zip.Delete("9.t"));
  EXPECT_TRUE(zip.AddBytes("3.t", "tri"));
  EXPECT_EQ(zip.Read("2.t", kCap), "dva");  // untouched members read from the old archive
  ASSERT_TRUE(zip.Close());
  EXPECT_TRUE(UnzipTests(path));

  TZipArchive back;
  ASSERT_TRUE(back.OpenRead(path));
  EXPECT_EQ(Names(back), (std::vector<AnsiString>{"denik.dnk", "2.t", "slozka/cizi.txt", "3.t"}));
  EXPECT_EQ(back.Read("denik.dnk", kCap), "novy");
  EXPECT_EQ(back.Read("2.t", kCap), "dva");
  // Index 2 is slozka/cizi.txt. Its name has a slash, which Read refuses, so the kept member is
  // checked by its size, the 4 bytes of "cizi".
  EXPECT_EQ(back.Members()[2].Size, 4u);
}

TEST(ZipArchive, EmptiedOrUntouchedNewArchiveIsStillAnArchive) {
  TScratchFolder dir;
  TZipArchive zip;
  // libzip by itself leaves no file behind for an archive without members, so both ways to get an
  // empty one must still end in a file that opens.
  ASSERT_TRUE(zip.OpenUpdate(dir / "prazdny.zip"));
  ASSERT_TRUE(zip.Close());
  MakeZip(dir / "jeden.zip", {{"a.t", "a"}});
  ASSERT_TRUE(zip.OpenUpdate(dir / "jeden.zip"));
  ASSERT_TRUE(zip.Delete("a.t"));
  ASSERT_TRUE(zip.Close());
  for (const char* name : {"prazdny.zip", "jeden.zip"}) {
    TZipArchive back;
    ASSERT_TRUE(back.OpenRead(dir / name)) << name;
    EXPECT_TRUE(back.Members().empty());
  }
}

TEST(ZipArchive, FailedUpdateLeavesTheOldArchiveAsItWas) {
  TScratchFolder dir;
  const std::string path = dir / "d.dnz";
  MakeZip(path, {{"denik.dnk", "stary"}});
  const std::string old = ReadNative(path);
  WriteNative(dir / "zmizi.t", "x");
  {
    TZipArchive zip;
    ASSERT_TRUE(zip.OpenUpdate(path));
    // The file exists now, so adding it succeeds; its content is still needed at Close, which must
    // fail once the file has gone.
    ASSERT_TRUE(zip.AddFile("1.t", dir / "zmizi.t"));
    std::filesystem::remove(dir / "zmizi.t");
    EXPECT_FALSE(zip.Close());
  }
  {
    TZipArchive zip;  // given up without Close
    ASSERT_TRUE(zip.OpenUpdate(path));
    ASSERT_TRUE(zip.AddBytes("denik.dnk", "novy"));
  }
  EXPECT_EQ(ReadNative(path), old);
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"d.dnz"});
}

TEST(ZipArchive, HostileNamesAreListedButNeverReadExtractedOrAdded) {
  TScratchFolder dir;
  // The archive lies one folder down, so a member unpacked as ../x would still land inside the
  // scratch folder, where FilesIn would list it.
  std::filesystem::create_directory(dir / "in");
  const std::string path = dir / "in/zly.dnz";
  MakeZip(path, {{"../x", "1"}, {"/tmp/abs", "2"}, {"a/b.t", "3"}, {"..", "4"}, {"ok.t", "5"}});
  TZipArchive zip;
  ASSERT_TRUE(zip.OpenUpdate(path));
  EXPECT_EQ(Names(zip), (std::vector<AnsiString>{"../x", "/tmp/abs", "a/b.t", "..", "ok.t"}));
  for (const char* name : {"../x", "/tmp/abs", "a/b.t", ".."}) {
    EXPECT_FALSE(zip.Read(name, kCap).has_value()) << name;
    EXPECT_FALSE(zip.Extract(name, dir / "in/out", kCap)) << name;
    EXPECT_FALSE(zip.AddBytes(name, "y")) << name;
  }
  EXPECT_EQ(zip.Read("ok.t", kCap), "5");
  EXPECT_TRUE(zip.AddBytes("new.t", "6"));
  ASSERT_TRUE(zip.Close());  // the odd members are kept as they were
  EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"in", "zly.dnz"}));
  TZipArchive back;
  ASSERT_TRUE(back.OpenRead(path));
  EXPECT_EQ(back.Members().size(), 6u);
}

TEST(ZipArchive, CallerNarrowsTheNamesItUses) {
  TScratchFolder dir;
  MakeZip(dir / "a.zip", {{"doc.kml", "k"}, {"12.gpx", "g"}});
  // True when the first character that is not a digit is the first dot: 12.gpx gives 2 and 2,
  // doc.kml gives 0 and 3.
  TZipArchive zip([](std::string_view name) { return name.find_first_not_of("0123456789") == name.find('.'); });
  ASSERT_TRUE(zip.OpenUpdate(dir / "a.zip"));
  EXPECT_FALSE(zip.Read("doc.kml", kCap).has_value());
  EXPECT_EQ(zip.Read("12.gpx", kCap), "g");
  EXPECT_FALSE(zip.AddBytes("doc.kml", "x"));
  EXPECT_TRUE(zip.AddBytes("3.t", "x"));
}

TEST(ZipArchive, MembersLargerThanTheCapAreRefusedWhateverTheyDeclare) {
  TScratchFolder dir;
  const std::string big(8 << 20, '\0');
  MakeZip(dir / "velky.zip", {{"1.t", big}});
  MakeZip(dir / "lze.zip", {{"1.t", big}});
  // 100 is below the cap, so a check of the declared size alone would let this member through.
  PatchDeclaredSize(dir / "lze.zip", 100);  // declares 100 bytes, holds 8 MB
  MakeZip(dir / "giga.zip", {{"1.t", "maly"}});
  PatchDeclaredSize(dir / "giga.zip", 0xFFFFFFF0u);  // declares 4 GB
  for (const char* name : {"velky.zip", "lze.zip", "giga.zip"}) {
    TZipArchive zip;
    ASSERT_TRUE(zip.OpenRead(dir / name)) << name;
    EXPECT_FALSE(zip.Read("1.t", kCap).has_value()) << name;
    EXPECT_FALSE(zip.Extract("1.t", dir / "out.t", kCap)) << name;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.t")) << name;
  }
  TZipArchive zip;
  ASSERT_TRUE(zip.OpenRead(dir / "giga.zip"));
  // Size repeats what the archive declares, here 4294967280, though the member holds 4 bytes.
  EXPECT_EQ(zip.Members()[0].Size, 0xFFFFFFF0u);
  ASSERT_TRUE(zip.OpenRead(dir / "velky.zip"));
  // The cap is inclusive: a member of exactly 8388608 bytes is still read.
  EXPECT_EQ(zip.Read("1.t", 8 << 20)->size(), big.size());
}

TEST(ZipArchive, DamagedAndForeignFilesDoNotOpenAndAreLeftAlone) {
  TScratchFolder dir;
  MakeZip(dir / "dobry.zip", {{"denik.dnk", std::string(5000, 'x')}, {"1.t", std::string(5000, 'y')}});
  const std::string good = ReadNative(dir / "dobry.zip");
  // A zip keeps its directory and end record at the end of the file. Half the file loses both;
  // cutting 10 bytes further down breaks just the 22-byte end record.
  WriteNative(dir / "useknuty.zip", good.substr(0, good.size() / 2));
  WriteNative(dir / "text.zip", "Toto neni archiv.\r\n");
  WriteNative(dir / "bez_konce.zip", good.substr(0, good.size() - 10));
  for (const char* name : {"useknuty.zip", "text.zip", "bez_konce.zip"}) {
    const std::string before = ReadNative(dir / name);
    TZipArchive zip;
    EXPECT_FALSE(zip.OpenRead(dir / name)) << name;
    EXPECT_FALSE(zip.OpenUpdate(dir / name)) << name;
    EXPECT_FALSE(zip.Close());
    EXPECT_EQ(ReadNative(dir / name), before) << name;
  }
  TZipArchive zip;
  EXPECT_FALSE(zip.OpenRead(dir / "chybi.zip"));
}

TEST(ZipArchive, DamagedMemberDataIsNotRead) {
  TScratchFolder dir;
  MakeZip(dir / "a.zip", {{"1.t", std::string(20000, 'a') + std::string(20000, 'b')}});
  std::string bytes = ReadNative(dir / "a.zip");
  // A local header has 30 fixed bytes and the name adds 3, so without an extra field the data
  // starts at 33. XOR with a nonzero value is certain to change the byte.
  bytes[40] = static_cast<char>(bytes[40] ^ 0x55);  // inside the compressed data
  WriteNative(dir / "a.zip", bytes);
  TZipArchive zip;
  ASSERT_TRUE(zip.OpenRead(dir / "a.zip"));
  EXPECT_FALSE(zip.Read("1.t", kCap).has_value());
  EXPECT_FALSE(zip.Extract("1.t", dir / "out.t", kCap));
  EXPECT_FALSE(std::filesystem::exists(dir / "out.t"));
}

}  // namespace
