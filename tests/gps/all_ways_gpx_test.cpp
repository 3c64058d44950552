// Every way of a small map as a route of one GPX file.

#include "gps/all_ways_gpx.h"

#include <gtest/gtest.h>

#include <string>

#include "model/point_list.h"
#include "tests/gps/gps_test_files.h"
#include "tests/gps/peer_tools.h"
#include "tests/routing/route_search_test_map.h"

namespace {

size_t Occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Way 12 from the unnamed place 7 to Lom with two shape points, and a way on to a place
// whose name holds an ampersand.
class AllWaysGpx : public ::testing::Test {
 protected:
  AllWaysGpx() {
    TUzel* unnamed = test.Place("", 16.5, 49.25, 300);
    TUzel* lom = test.Place("Lom", 16.52, 49.26, 410.5);
    TUzel* mill = test.Place("Ml\xFDn & Pila", 16.53, 49.27, 420);
    unnamed->ID = 7;
    THrana* first = test.Way(unnamed, lom, 1.2);
    first->ID = 12;
    first->Shape->Add(16.505, 49.252);
    first->Shape->Add(16.51, 49.255);
    test.Way(lom, mill, 0.8)->ID = 13;
    path = WriteTestFile("ways.gpx", "");
  }

  TSearchTestMap test;
  AnsiString path;
};

}  // namespace

TEST_F(AllWaysGpx, OneRoutePerWayWithItsEndsAndShape) {
  ASSERT_TRUE(ExportWaysToGpx(*test.map.Ways, path));
  const std::string gpx = ReadTestFile(path);
  const std::string header =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><gpx xmlns=\"http://www.topografix.com/GPX/1/1\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" creator=\"Snehostopy "
      "snehostopy.example.net/snehostopy\" version=\"1.1\" "
      "xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
      "http://www.topografix.com/GPX/1/1/gpx.xsd\">\r\n";
  EXPECT_EQ(
      gpx,
      header +
          "<rte>\r\n"
          "  <name>12: (7) -&gt; Lom</name>\r\n"
          "  <rtept lat=\"49.25\" lon=\"16.5\"><ele>300</ele><name>(7)</name></rtept>\r\n"
          "  <rtept lat=\"49.252\" lon=\"16.505\"></rtept>\r\n"
          "  <rtept lat=\"49.255\" lon=\"16.51\"></rtept>\r\n"
          "  <rtept lat=\"49.26\" lon=\"16.52\"><ele>410.5</ele><name>Lom</name></rtept>\r\n"
          "</rte>\r\n"
          "<rte>\r\n"
          "  <name>13: Lom -&gt; Ml\xC3\xBDn &amp; Pila</name>\r\n"
          "  <rtept lat=\"49.26\" lon=\"16.52\"><ele>410.5</ele><name>Lom</name></rtept>\r\n"
          "  <rtept lat=\"49.27\" lon=\"16.53\"><ele>420</ele><name>Ml\xC3\xBDn &amp; Pila</name></rtept>\r\n"
          "</rte>\r\n"
          "</gpx>\r\n");
}

TEST_F(AllWaysGpx, PeersReadEveryWayAsARoute) {
  if (!HaveTool("gpsbabel") || !HaveTool("xmllint")) GTEST_SKIP() << "gpsbabel or xmllint is not installed";
  ASSERT_TRUE(ExportWaysToGpx(*test.map.Ways, path));
  int status = 0;
  std::string out = RunCommand("xmllint --noout '" + path + "' 2>&1", status);
  EXPECT_EQ(status, 0) << out;
  out = RunCommand("gpsbabel -r -i gpx -f '" + path + "' -o gpx -F - 2>&1", status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(Occurrences(out, "<rte>"), 2u);
  EXPECT_EQ(Occurrences(out, "<rtept"), 6u);
  EXPECT_NE(out.find("12: (7) -&gt; Lom"), std::string::npos) << out;
}

TEST_F(AllWaysGpx, AnUnwritableFileIsReported) {
  EXPECT_FALSE(ExportWaysToGpx(*test.map.Ways, PrivateTempFolder() + "no_such_folder/ways.gpx"));
}
