// The PLT exports of ways and map objects and the WPT export of places: small golden files
// byte for byte, the file-name rule, and gpsbabel reading the files back to the same points.

#include "gps/element_plt_export.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gps/wpt_writer.h"
#include "model/place.h"
#include "platform/files/file_system.h"
#include "tests/gps/gps_test_files.h"
#include "tests/gps/peer_tools.h"

namespace {

const std::string kData = SNEHOSTOPY_TEST_DATA "/imports/";

// Two places, a way of three shape points between them, and one without its second end.
class ElementExports : public ::testing::Test {
 protected:
  ElementExports() {
    a.ID = 1, a.Name = "Chata", a.Latitude = 49.1, a.Longitude = 16.1, a.Altitude = 500;
    b.ID = 2, b.Latitude = 49.2, b.Longitude = -16.25, b.Altitude = 612;
    auto way = std::make_unique<THrana>();
    way->Place1 = &a, way->Place2 = &b;
    for (int i = 1; i <= 3; ++i) way->Shape->Add(16.1 + i * 0.01, 49.1 + i * 0.02);
    ways.Add(way.release());
    auto loose = std::make_unique<THrana>();
    loose->Place1 = &a;
    loose->Shape->Add(16, 49);
    ways.Add(loose.release());
    AddObject(okLine, 2, {{16, 49}, {16.01, 49.01}});
    AddObject(okArea, 0, {{16, 49}, {16.01, 49}, {16.01, 49.01}});
    AddObject(okArea, 1, {{17, 50}, {17.01, 50}, {17.01, 50.01}});
    AddObject(okLabel, -1, {{15.5, 48.5}});
    AddObject(okLabel, -1, {{15.6, 48.6}, {15.7, 48.7}});
  }
  ~ElementExports() override {
    ways.DeleteAll();
    objects.DeleteAll();
  }
  void AddObject(int kind, int type, std::vector<std::pair<double, double>> vertices) {
    auto object = std::make_unique<TEntita>();
    object->Kind = kind;
    object->Type = type;
    for (auto [x, y] : vertices) object->Vertices->Add(x, y);
    objects.Add(object.release());
  }

  TUzel a, b;
  TUkazateleNaHrany ways;
  TUkazateleNaEntity objects;
};

// Writes golden files anew when asked, as the map pictures do.
void ExpectGolden(const AnsiString& written, const std::string& golden) {
  if (std::getenv("SNEHOSTOPY_UPDATE_GOLDEN") != nullptr) WriteFileAtomic(kData + golden, ReadTestFile(written));
  EXPECT_EQ(ReadTestFile(written), ReadTestFile(kData + golden)) << golden;
}

TEST_F(ElementExports, GoldenFiles) {
  const AnsiString base = WriteTestFile("export", "");
  ASSERT_TRUE(ExportWaysToPlt(ways, base + "_ways"));
  ExpectGolden(base + "_ways.plt", "ways.plt");  // 3 shape points and two ends: 5 rows
  ASSERT_TRUE(ExportObjectsToPlt(objects, base + "_labels", LabelObjectSelector));
  ExpectGolden(base + "_labels.plt", "labels.plt");
  ASSERT_TRUE(ExportObjectsToPlt(objects, base + "_areas", FirstAreaObjectSelector));
  ExpectGolden(base + "_areas.plt", "areas0.plt");
  TUkazateleNaUzly places;
  places.Add(&a);
  places.Add(&b);
  ASSERT_TRUE(ExportPlacesToWpt(places, base + "_places"));
  ExpectGolden(base + "_places.wpt", "places.wpt");
}

TEST_F(ElementExports, FileNamesAndFailures) {
  const AnsiString base = WriteTestFile("names", "");
  struct TCase {
    std::string Given, Written;
  };
  for (const TCase& c : {TCase{"_a.PLT", "_a.PLT"}, TCase{"_b.txt", "_b.txt.plt"}, TCase{"_c", "_c.plt"}}) {
    ASSERT_TRUE(ExportObjectsToPlt(objects, base + c.Given, 2));
    EXPECT_TRUE(FileExists(base + c.Written)) << c.Given;
  }
  // A file that cannot be made is reported.
  EXPECT_FALSE(ExportWaysToPlt(ways, base + "_missing/folder/x.plt"));
  EXPECT_FALSE(ExportObjectsToPlt(objects, base + "_missing/folder/x.plt", 2));
}

// "lat,lon" rows as gpsbabel reads the file, by unicsv.
std::vector<std::string> BabelRows(const std::string& kind, const AnsiString& path) {
  int status = 0;
  const std::string csv = RunCommand("gpsbabel " + kind + " -i ozi -f '" + path + "' -o unicsv -F - 2>&1", status);
  EXPECT_EQ(status, 0) << csv;
  std::vector<std::string> rows;
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);  // the column names
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::stringstream fields(line);
    std::string no, lat, lon;
    std::getline(fields, no, ',');
    std::getline(fields, lat, ',');
    std::getline(fields, lon, ',');
    rows.push_back(lat + "," + lon);
  }
  return rows;
}

TEST_F(ElementExports, GpsbabelReadsThePointsBack) {
  if (!HaveTool("gpsbabel")) GTEST_SKIP() << "gpsbabel is not installed";
  const AnsiString base = WriteTestFile("babel", "");
  ASSERT_TRUE(ExportWaysToPlt(ways, base + "_ways.plt"));
  EXPECT_EQ(BabelRows("-t", base + "_ways.plt"),
            (std::vector<std::string>{"49.100000,16.100000", "49.120000,16.110000", "49.140000,16.120000",
                                      "49.160000,16.130000", "49.200000,-16.250000"}));
  ASSERT_TRUE(ExportObjectsToPlt(objects, base + "_labels.plt", LabelObjectSelector));
  EXPECT_EQ(BabelRows("-t", base + "_labels.plt"),
            (std::vector<std::string>{"48.500000,15.500000", "48.600000,15.600000", "48.700000,15.700000"}));
  TUkazateleNaUzly places;
  places.Add(&a);
  places.Add(&b);
  ASSERT_TRUE(ExportPlacesToWpt(places, base + "_places.wpt"));
  EXPECT_EQ(BabelRows("-w", base + "_places.wpt"),
            (std::vector<std::string>{"49.100000,16.100000", "49.200000,-16.250000"}));
}

}  // namespace
