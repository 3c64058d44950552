// Adding several trips from files: numbering across files that give no trip, the figures of
// GPS and route files, and the members stored in the working copy.

#include "diary/trip_files_import.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "diary/diary.h"
#include "diary/map_trip_routes.h"
#include "gps/navigation_file.h"
#include "platform/files/atomic_file.h"
#include "platform/text/date_time.h"
#include "platform/zip/zip_archive.h"
#include "regions/catalogue.h"
#include "routing/route.h"
#include "tests/diary/installed_test_map.h"
#include "tests/gps/gps_test_files.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

// Three points an hour apart, each 0.1 degree further north, which is about 11.1 km. The heights
// 200, 260 and 240 give a climb of 60 and a descent of 20. The times are in UTC.
const char* const kTimedGpx =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"t\"><trk><trkseg>"
    "<trkpt lat=\"49\" lon=\"16\"><ele>200</ele><time>2024-08-03T06:00:00Z</time></trkpt>"
    "<trkpt lat=\"49.1\" lon=\"16\"><ele>260</ele><time>2024-08-03T07:00:00Z</time></trkpt>"
    "<trkpt lat=\"49.2\" lon=\"16\"><ele>240</ele><time>2024-08-03T08:00:00Z</time></trkpt>"
    "</trkseg></trk></gpx>\n";
const char* const kUntimedGpx =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"t\"><trk><trkseg>"
    "<trkpt lat=\"49\" lon=\"16\"><ele>200</ele></trkpt><trkpt lat=\"49.1\" lon=\"16\"><ele>210</ele></trkpt>"
    "</trkseg></trk></gpx>\n";
const char* const kPlt =
    "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
    "0,2,255,x,0,0,2,8421376\r\n2\r\n"
    "49.0,16.0,0,656.2,45507.25,,\r\n49.05,16.0,0,820.2,45507.3,,\r\n";

// Keeps the given order, which decides the numbers the trips get.
TStringList Paths(std::initializer_list<AnsiString> paths) {
  TStringList list;
  for (const AnsiString& path : paths) list.Add(path);
  return list;
}

class TripFilesImport : public testing::Test {
 protected:
  // The zone is fixed first because the tests compare local times. The trip numbered 4 makes the
  // first imported file number 5.
  TripFilesImport() {
    PinTestZone();
    auto* old = new TVylet;
    old->ID = 4;
    diary.Add(old);
  }
  // The name matters as well as the bytes: the extension selects the kind of file, and the trip is
  // named after the rest.
  AnsiString File(const char* name, const char* bytes) {
    const AnsiString path = files / name;
    WriteFileAtomic(path, bytes);
    return path;
  }
  TTripImportResult Import(const TStringList& paths) {
    TTripImportFields fields;
    fields.Bike = "Horské";
    fields.Weather = 2;
    fields.Wind = 1;
    fields.Note = "společně";
    return AddTripsFromFiles(diary, paths, fields, maps.Path(), nullptr, LoadNavigationFile);
  }
  // Opens the archive from disk again, so it sees what was really written. An archive that cannot
  // be opened counts as not holding the member.
  bool Stored(const AnsiString& member) const {
    TZipArchive zip;
    return zip.OpenRead(diary.WorkingCopyPath) && zip.Contains(member);
  }

  TScratchFolder files;
  TScratchFolder maps;
  TDenik diary{files / "temp.dnz"};
};

TEST_F(TripFilesImport, FileWithoutATripKeepsItsNumberUsed) {
  // The files take numbers 5, 6 and 7. The second is cut off and gives no trip, but 6 is not
  // handed on to the next file, so member names follow the position in the selection.
  const TStringList paths = Paths({File("rano.gpx", kTimedGpx), File("vadny.gpx", "<gpx><trk"),
                                   File("STOPA.PLT", kPlt)});
  const TTripImportResult result = Import(paths);
  EXPECT_TRUE(result.RoutesStored);
  ASSERT_EQ(result.Added.size(), 2U);
  EXPECT_EQ(result.Added[0]->ID, 5);
  EXPECT_EQ(result.Added[1]->ID, 7);
  // The trip from the fixture and the two added ones.
  EXPECT_EQ(diary.Count(), 3);
  // STOPA.PLT is stored with its extension in small letters.
  EXPECT_EQ(result.Added[1]->ArchiveMember, "7.plt");
  EXPECT_TRUE(Stored("5.gpx"));
  EXPECT_TRUE(Stored("7.plt"));
  EXPECT_FALSE(Stored("6.gpx"));
  // The fields filled in once for the import go to every trip it adds, whatever its file type.
  for (const TVylet* trip : result.Added) {
    EXPECT_EQ(trip->Bike, "Horské");
    EXPECT_EQ(trip->Weather, 2);
    EXPECT_EQ(trip->Wind, 1);
    EXPECT_EQ(trip->Note, "společně");
  }
}

TEST_F(TripFilesImport, TimedGpsFileGivesDateTimesAndSpeeds) {
  const TTripImportResult result = Import(Paths({File("rano.gpx", kTimedGpx)}));
  ASSERT_EQ(result.Added.size(), 1U);
  const TVylet& trip = *result.Added[0];
  EXPECT_EQ(trip.Name, "rano");
  EXPECT_EQ(FormatDateTime("d.m.yyyy", trip.Date), "3.8.2024");
  // 06:00 UTC is 8:00 in the pinned zone in August.
  EXPECT_EQ(FormatDateTime("h:nn", trip.StartTime), "8:00");
  EXPECT_EQ(FormatDateTime("h:nn", trip.EndTime), "10:00");
  // Times are fractions of a day, so 24 turns the ride into its 2 hours.
  EXPECT_NEAR(trip.RideTime * 24, 2, 1e-6);
  // The tolerance leaves room for the way the distance is computed and rounded.
  EXPECT_NEAR(trip.Distance, 22.2, 0.15);
  // Rounded to one decimal by the steps written here: 22.2 / 2 is 11.1, which becomes 111.5, then
  // 111, then 11.1. Using the same steps keeps the last bits equal.
  EXPECT_DOUBLE_EQ(trip.AverageSpeed, std::trunc(trip.Distance / 2 / 0.1 + 0.5) * 0.1);
  EXPECT_GT(trip.MaxSpeed, 0);
  EXPECT_DOUBLE_EQ(trip.Climb, 60);
  EXPECT_DOUBLE_EQ(trip.Descent, 20);
}

TEST_F(TripFilesImport, GpsFileWithoutTimesIsDatedTodayWithoutAverageSpeed) {
  const TTripImportResult result = Import(Paths({File("bez_casu.gpx", kUntimedGpx)}));
  ASSERT_EQ(result.Added.size(), 1U);
  const TVylet& trip = *result.Added[0];
  // Without times the date is today with no hour, while a route file below gets the current
  // moment.
  EXPECT_EQ(trip.Date, Date());
  EXPECT_EQ(trip.StartTime, 0);
  EXPECT_EQ(trip.EndTime, 0);
  EXPECT_EQ(trip.RideTime, 0);
  EXPECT_EQ(trip.AverageSpeed, 0);
  // The points still give a length although no speed can be worked out from them.
  EXPECT_GT(trip.Distance, 0);
}

TEST_F(TripFilesImport, RouteFileIsDatedNowWithZeroTimesAndSpeeds) {
  ASSERT_TRUE(InstallTestMap(maps.Path(), "trasa 1", "trasa 2"));
  TStat catalogue;
  catalogue.ScanMapFolder(maps.Path());
  TMapTripRoutes routes(catalogue, maps.Path(), nullptr);
  const AnsiString route = files / "okruh.T";
  // The extension is a capital T so that the member's name, 5.t, shows it in small letters.
  ASSERT_TRUE(routes.WriteMapRoute(7, 2, route));
  // The route is loaded here as well, to give the length and climb that the imported trip is
  // compared with.
  ASSERT_TRUE(routes.LoadRoute(route, ".t"));
  // Taken before the import so that the trip's date can be held between two readings of the clock.
  const TDateTime before = Now();
  const TTripImportResult result = Import(Paths({route, File("jine.txt", "x")}));
  ASSERT_EQ(result.Added.size(), 1U);
  const TVylet& trip = *result.Added[0];
  EXPECT_EQ(trip.ArchiveMember, "5.t");
  EXPECT_GE(trip.Date, before);
  EXPECT_LE(trip.Date, Now());
  EXPECT_EQ(trip.StartTime + trip.EndTime + trip.RideTime + trip.AverageSpeed + trip.MaxSpeed, 0);
  // The trip keeps the route's length rounded to one decimal, and its climb in the same way.
  EXPECT_DOUBLE_EQ(trip.Distance, std::trunc(routes.Route->Length / 0.1 + 0.5) * 0.1);
  EXPECT_DOUBLE_EQ(trip.Climb, std::trunc(routes.Route->GetClimb() / 0.1 + 0.5) * 0.1);
  EXPECT_TRUE(Stored("5.t"));
}

TEST_F(TripFilesImport, TripsKeepNoMemberWhenTheWorkingCopyCannotBeWritten) {
  // The folder does not exist, so the archive cannot be written.
  diary.WorkingCopyPath = "/nonexistent-folder/temp.dnz";
  const TTripImportResult result = Import(Paths({File("rano.gpx", kTimedGpx)}));
  EXPECT_FALSE(result.RoutesStored);
  // The trip is added all the same. Its member name stays empty, so it does not refer to an
  // archive entry that was not stored.
  ASSERT_EQ(result.Added.size(), 1U);
  EXPECT_TRUE(result.Added[0]->ArchiveMember.empty());
}

}  // namespace
