// The loading thread of the GPS records window: one file's fault ends only that file, the
// end is handed to the GUI thread, and missing heights come from the elevation service on the
// thread, answered here by a local HTTPS server.

#include "gps/gps_loading_thread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "gps/navigation_file.h"
#include "platform/files/file_system.h"
#include "platform/files/path_names.h"
#include "tests/gps/gps_test_files.h"
#include "tests/gps/local_elevation_service.h"

namespace {

std::string Gpx(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"t\">" + body + "</gpx>\n";
}

const std::string kTrack = Gpx(
    "<trk><name>Hřeben</name><trkseg><trkpt lat=\"50.1\" lon=\"15.1\"><ele>700</ele></trkpt>"
    "<trkpt lat=\"50.2\" lon=\"15.2\"><ele>710</ele></trkpt></trkseg></trk>");
const std::string kWaypoints = Gpx("<wpt lat=\"50\" lon=\"15\"><ele>500</ele><name>Chata</name></wpt>");

// Qt allows one application object per process and keeps referring to argc and argv, so all of
// them are static and live until the process ends.
QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "test_gps_loading";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// Starts a thread on the paths and runs the event loop until its handler has run.
struct TLoad {
  // Written by the handler and read after the loop, both on the test's thread, so these fields
  // need no lock.
  TGpsFilesRead Read;
  bool Ended = false;
  std::thread::id HandlerThread;

  // The lookup is only borrowed: it has to live until the thread has ended.
  void Run(std::vector<AnsiString> paths, TElevationLookup* lookup) {
    App();
    // The result is moved out inside the handler, which is the last use of the thread object here.
    auto* thread = new TThreadNacteni(std::move(paths), lookup);
    thread->OnTerminate = [this](TThread* ended) {
      Read = std::move(static_cast<TThreadNacteni*>(ended)->Read);
      HandlerThread = std::this_thread::get_id();
      Ended = true;
    };
    // Start throws when no handler is set, so the assignment above has to come first.
    thread->Start();
    // The limit of 20 seconds turns a thread that never reports back into a failed check of Ended
    // instead of a test that hangs.
    QElapsedTimer timer;
    timer.start();
    while (!Ended && timer.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
};

TEST(GpsLoading, AFaultyFileEndsOnlyItselfAndIsNamed) {
  TFakeElevationLookup lookup;
  const AnsiString first = WriteTestFile("stopy.gpx", kTrack);
  // Cut short after its first point: that point stays.
  const AnsiString damaged = WriteTestFile("cut.gpx", kTrack.substr(0, kTrack.find("<trkpt lat=\"50.2\"") + 12));
  // This path is never written, so opening it fails.
  const AnsiString missing = PrivateTempFolder() + "chybi.gpx";
  const AnsiString other = WriteTestFile("poznamky.txt", "text");
  // The capitals show that the extension is matched without regard to case.
  const AnsiString last = WriteTestFile("body.GPX", kWaypoints);
  TLoad load;
  load.Run({first, damaged, missing, other, last}, &lookup);
  ASSERT_TRUE(load.Ended);
  // The handler ran on the thread that processes the events, not on the loading thread.
  EXPECT_EQ(load.HandlerThread, std::this_thread::get_id());
  ASSERT_EQ(load.Read.Files.size(), 4u);  // the ".txt" skipped
  EXPECT_EQ(load.Read.Files[0]->Tracks->Item(0)->Count(), 2);
  EXPECT_EQ(load.Read.Files[1]->Tracks->Item(0)->Count(), 1);
  // A file that could not be opened still gets an empty record. Files therefore follows the order
  // of the accepted paths, and the last one is found at index 3.
  EXPECT_EQ(load.Read.Files[2]->Tracks->Count() + load.Read.Files[2]->Waypoints->Count(), 0);
  ASSERT_EQ(load.Read.Files[3]->Waypoints->Count(), 1);
  EXPECT_EQ(load.Read.Files[3]->FileName, ExtractFileName(last));
  // A damaged file and one that cannot be opened end up in the same list, in path order and
  // without their folders.
  EXPECT_EQ(load.Read.Failed, (std::vector<AnsiString>{ExtractFileName(damaged), "chybi.gpx"}));
}

TEST(GpsLoading, EachKnownExtensionHasItsReader) {
  TFakeElevationLookup lookup;
  const AnsiString kml = WriteTestFile(
      "a.KML", "<kml><Document><Placemark><name>K</name><Point><coordinates>15,50,300</coordinates></Point></Placemark>"
      "</Document></kml>");
  // Six header lines stand before the two points; 45000.5 is a day number with the time of day as
  // its fraction.
  const AnsiString plt =
      WriteTestFile("a.plt", "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
                             "0,2,255,Stopa,0,0,2,8421376\r\n2\r\n50.0,15.0,1,1000,45000.5,,\r\n50.1,15.1,0,1000,45000.6,,\r\n");
  TLoad load;
  load.Run({kml, plt}, &lookup);
  ASSERT_EQ(load.Read.Files.size(), 2u);
  EXPECT_EQ(load.Read.Files[0]->Waypoints->Count(), 1);
  EXPECT_EQ(load.Read.Files[1]->Tracks->Count(), 1);
  EXPECT_TRUE(load.Read.Failed.empty());
}

// A file of that many bytes that takes no room on the disk.
AnsiString SparseFile(const std::string& name, int64_t size) {
  // resize_file works only on a file that exists, so an empty one is written first.
  const AnsiString path = WriteTestFile(name, "");
  std::filesystem::resize_file(path.c_str(), static_cast<std::uintmax_t>(size));
  return path;
}

TEST(GpsLoading, FilesTooLargeAndFilesThatHoldNothingAreNamedApart) {
  TFakeElevationLookup lookup;
  // This and the next file are well-formed but hold no track, route or waypoint, so they count as
  // empty and not as failed.
  const AnsiString html = WriteTestFile("stranka.gpx", "<?xml version=\"1.0\"?><html><body>x</body></html>");
  const AnsiString styles = WriteTestFile("styly.kml", "<kml><Document><Style id=\"s\"/></Document></kml>");
  // One byte over the limit is the smallest size that has to be refused.
  const AnsiString huge = SparseFile("velky.gpx", kMaxGpsFileBytes + 1);
  const AnsiString hugePlt = SparseFile("velky.plt", kMaxGpsFileBytes + 1);
  const AnsiString good = WriteTestFile("body.gpx", kWaypoints);
  // Called directly, the reading runs on the test's own thread and needs neither event loop nor
  // handler.
  const TGpsFilesRead read = ReadGpsFiles({html, styles, huge, hugePlt, good}, &lookup);
  EXPECT_EQ(read.Empty, (std::vector<AnsiString>{ExtractFileName(html), ExtractFileName(styles)}));
  EXPECT_EQ(read.TooLarge, (std::vector<AnsiString>{ExtractFileName(huge), ExtractFileName(hugePlt)}));
  EXPECT_TRUE(read.Failed.empty());
  // Empty and oversized files keep their places too: five paths give five records, with the good
  // one at index 4.
  ASSERT_EQ(read.Files.size(), 5u);
  EXPECT_EQ(read.Files[4]->Waypoints->Count(), 1);

  // Refused before it is read: the record stays as it was.
  TGpx gpx;
  // Gives the record one waypoint, which each refusal below must leave in place.
  ASSERT_TRUE(gpx.LoadGpx(good, &lookup));
  // One oversized file for each of the three extensions, as each has a reader of its own.
  for (const AnsiString& path : {huge, SparseFile("velky.kml", kMaxGpsFileBytes + 1), hugePlt}) {
    EXPECT_FALSE(ReadNavigationFile(path, ExtractFileExt(path), gpx, &lookup)) << path;
    EXPECT_TRUE(gpx.TooLarge) << path;
    EXPECT_EQ(gpx.Waypoints->Count(), 1) << path;
  }
  // The flag is left set by the last refusal; a load that succeeds has to clear it.
  EXPECT_TRUE(gpx.LoadGpx(good, &lookup));
  EXPECT_FALSE(gpx.TooLarge);
  DeleteFile(huge);
  DeleteFile(hugePlt);
}

TEST(GpsLoading, StartingWithoutATerminationHandlerIsRefused) {
  App();
  auto* thread = new TThreadNacteni({}, nullptr);
  EXPECT_THROW(thread->Start(), std::logic_error);
  // The thread never ran and its handler never came, so it still belongs to the test.
  delete thread;
}

TEST(GpsLoading, MissingHeightsComeFromTheElevationServiceOnTheThread) {
  // The two answers are given out in the order of the points: the first height is for the first
  // point.
  TLocalElevationService local({"812.5", "-0.4"});
  const AnsiString path = WriteTestFile(
      "bez.gpx", Gpx("<trk><trkseg><trkpt lat=\"50.1\" lon=\"15.1\"/><trkpt lat=\"50.2\" lon=\"15.2\"/></trkseg></trk>"));
  TLoad load;
  load.Run({path}, &local.Service());
  ASSERT_EQ(load.Read.Files.size(), 1u);
  const TTrack& track = *load.Read.Files[0]->Tracks->Item(0);
  // 812.5 is rounded half away from zero, to 813.
  EXPECT_EQ(track.Point(0)->Altitude, 813);
  EXPECT_EQ(track.Point(1)->Altitude, 0);  // -0.4 rounds to 0
  // Both points travel in a single request; one request for each would give 2.
  EXPECT_EQ(local.RequestCount(), 1u);
}

}  // namespace
