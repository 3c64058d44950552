// KMZ files: the route written into an archive and read back, and the archives the reader refuses.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "gps/gps_data.h"
#include "platform/files/file_system.h"
#include "platform/zip/zip_archive.h"
#include "tests/gps/gps_test_files.h"
#include "tests/gps/route_test_support.h"

namespace {

constexpr const char* kSmallKml =
    "<kml><Document><Placemark><name>Chata</name><Point><coordinates>16.5,49.25,640</coordinates></Point>"
    "</Placemark></Document></kml>";

std::optional<std::string> Member(const AnsiString& path, const char* name) {
  TZipArchive archive;
  if (!archive.OpenRead(path)) return std::nullopt;
  return archive.Read(name, 1 << 20);
}

// The Unix mode of the archive's first member as its central directory records it; -1 when
// the member records none.
int FirstMemberMode(const std::string& zip) {
  const size_t at = zip.find("PK\x01\x02");
  if (at == std::string::npos || at + 42 > zip.size() || zip[at + 5] != 3) return -1;  // made on Unix
  uint32_t attributes = 0;
  for (int i = 3; i >= 0; --i) attributes = (attributes << 8) | static_cast<unsigned char>(zip[at + 38 + i]);
  return static_cast<int>(attributes >> 16);
}

}  // namespace

TEST(KmzWriter, TheDocumentIsARegularFileOnlyItsOwnerMayWrite) {
  const AnsiString path = WriteTestFile("Modes", "");
  ASSERT_TRUE(SampleRoute()->ExportKmz(path));
  EXPECT_EQ(FirstMemberMode(ReadTestFile(path + ".kmz")), 0100644);
}

TEST(KmzWriter, ArchiveHoldsTheKmlDocumentAndReadsBack) {
  const AnsiString path = WriteTestFile("Trip", "");
  ASSERT_TRUE(SampleRoute()->ExportKmz(path));
  TZipArchive archive;
  ASSERT_TRUE(archive.OpenRead(path + ".kmz"));
  ASSERT_EQ(archive.Members().size(), 1u);
  EXPECT_EQ(archive.Members()[0].Name, "doc.kml");
  // An unnamed route's placemark takes the name of the member.
  const std::string document = archive.Read("doc.kml", 1 << 20).value_or("");
  EXPECT_EQ(document, SampleRoute()->KmlDocument("doc.kml"));
  EXPECT_NE(document.find("<name>doc</name>"), std::string::npos);

  TGpx gpx;
  TFakeElevationLookup lookup;
  ASSERT_TRUE(gpx.LoadKmz(path + ".kmz", &lookup));
  EXPECT_FALSE(gpx.Damaged);
  ASSERT_EQ(gpx.Routes->Count(), 1);
  EXPECT_EQ(gpx.Routes->Item(0)->Count(), 8);
  EXPECT_DOUBLE_EQ(gpx.Routes->Item(0)->Point(0)->Latitude, 50.123456);
  EXPECT_EQ(lookup.Requests, std::vector<int>{8});
}

TEST(KmzWriter, ReplacesWhateverFileWasThere) {
  const AnsiString notAnArchive = WriteTestFile("old.kmz", "not a zip file");
  ASSERT_TRUE(SampleRoute()->ExportKmz(notAnArchive));
  EXPECT_TRUE(Member(notAnArchive, "doc.kml").has_value());

  const AnsiString withOthers = WriteTestArchive("others.kmz", "extra.txt", "x");
  ASSERT_TRUE(SampleRoute()->ExportKmz(withOthers));
  TZipArchive archive;
  ASSERT_TRUE(archive.OpenRead(withOthers));
  EXPECT_EQ(archive.Members().size(), 1u);
}

TEST(KmzWriter, AnUnwritableTargetLeavesNoFileAndReportsIt) {
  const AnsiString path = PrivateTempFolder() + "no_such_folder/Trip.kmz";
  EXPECT_FALSE(SampleRoute()->ExportKmz(path));
  EXPECT_FALSE(FileExists(path));
  EXPECT_FALSE(FileExists(PrivateTempFolder() + "no_such_folder"));
}

TEST(KmzReader, ReadsOnlyTheDocumentMember) {
  TFakeElevationLookup lookup;
  struct TCase {
    const char* what;
    AnsiString path;
    bool loads;
  } cases[] = {
      {"doc.kml", WriteTestArchive("a.kmz", "doc.kml", kSmallKml), true},
      {"another member only", WriteTestArchive("b.kmz", "other.kml", kSmallKml), false},
      {"not an archive", WriteTestFile("c.kmz", kSmallKml), false},
      {"missing file", PrivateTempFolder() + "missing.kmz", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TGpx gpx;
    gpx.Waypoints->Add(new TWpt);
    EXPECT_EQ(gpx.LoadKmz(c.path, &lookup), c.loads);
    ASSERT_EQ(gpx.Waypoints->Count(), 1);
    if (c.loads) {
      EXPECT_EQ(gpx.Waypoints->Item(0)->Name, "Chata");
      EXPECT_DOUBLE_EQ(gpx.Waypoints->Item(0)->Altitude, 640);
    } else {
      EXPECT_TRUE(gpx.Waypoints->Item(0)->Name.empty());  // the record left as it was
    }
  }
}
