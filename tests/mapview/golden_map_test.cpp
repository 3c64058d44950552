// The sample region drawn at three zooms and once in edit mode, compared with stored pictures. Anti-aliasing noise
// passes: a channel may differ by up to ChannelTolerance, and a few scattered pixels by more
// (at most OffPixelsPerMille of the picture, and at most CellTolerance in any square of Cell
// pixels). A change of what the map shows, even one label or marker, crowds its square and
// does not pass.
//
// After an intended change of the map's look, write the pictures anew and look at them:
//   SNEHOSTOPY_UPDATE_GOLDEN=1 ctest -R GoldenMap
// On a mismatch the drawn picture and a diff (differing pixels red over a faint copy of the
// stored one) are written to golden_output/ in the test's build folder.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <utility>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "gps/gps_data.h"
#include "model/seams.h"
#include "mapview/map_view.h"
#include "mapview/pictograms.h"
#include "platform/files/file_system.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/qt_bitmap.h"
#include "regions/catalogue.h"
#include "routing/list_entries.h"
#include "routing/route.h"
#include "routing/route_list.h"
#include "tests/support/png_image.h"
#include "tools/region_generator.h"

namespace {

constexpr int ChannelTolerance = 40;
constexpr int OffPixelsPerMille = 2;
constexpr int Cell = 8;
constexpr int CellTolerance = 6;
constexpr int Width = 1000;
constexpr int Height = 700;

int ChannelDifference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

void ExpectLooksAsStored(const QImage& drawn, const std::string& name) {
  const std::string golden = std::string(SNEHOSTOPY_TEST_DATA) + "/golden/" + name + ".png";
  const QImage image = drawn.convertToFormat(QImage::Format_RGB32);
  if (std::getenv("SNEHOSTOPY_UPDATE_GOLDEN") != nullptr) {
    ASSERT_TRUE(WritePngFile(golden, image)) << golden;
    return;
  }
  QImage stored;
  ASSERT_TRUE(stored.load(QString::fromStdString(golden)))
      << golden << " is missing; SNEHOSTOPY_UPDATE_GOLDEN=1 writes it from the current drawing";
  stored = stored.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(image.size(), stored.size()) << name;
  QImage diff(image.size(), QImage::Format_RGB32);
  const int columns = (image.width() + Cell - 1) / Cell;
  std::vector<int> offInCell(static_cast<size_t>(columns * ((image.height() + Cell - 1) / Cell)));
  int off = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb a = image.pixel(x, y), b = stored.pixel(x, y);
      const bool differs = ChannelDifference(a, b) > ChannelTolerance;
      if (differs) {
        ++off;
        ++offInCell[static_cast<size_t>(y / Cell * columns + x / Cell)];
      }
      const int faint = 255 - (255 - qGray(b)) / 4;
      diff.setPixel(x, y, differs ? qRgb(255, 0, 0) : qRgb(faint, faint, faint));
    }
  }
  const int allowed = image.width() * image.height() * OffPixelsPerMille / 1000;
  const int crowded = *std::max_element(offInCell.begin(), offInCell.end());
  if (off <= allowed && crowded <= CellTolerance) return;
  const std::string folder = std::string(SNEHOSTOPY_GOLDEN_OUTPUT) + "/";
  ForceDirectories(folder);
  WritePngFile(folder + name + ".png", image);
  WritePngFile(folder + name + "_diff.png", diff);
  ADD_FAILURE() << name << ": " << off << " pixels differ from " << golden << " (at most " << allowed
                << " may), up to " << crowded << " in one square of " << Cell << " (at most " << CellTolerance
                << "); drawn: " << folder << name << ".png, diff: " << folder << name << "_diff.png";
}

// The sample region as a fresh installation shows it, on a white picture.
class GoldenMap : public ::testing::Test {
 protected:
  GoldenMap() {
    AddPictograms(icons);
    view.Attach(region.get(), &catalogue, &bitmap.Canvas(), &icons, 0, 0, Width, Height, 10, 1.0, nullptr, nullptr,
                nullptr, nullptr, nullptr, nullptr);
    view.ZoomToRegion();
  }

  // The view at a scale of 1:thousands x 1000 about the point.
  void ShowAround(double lon, double lat, double thousands) {
    view.SetScale(thousands * 1000);
    const double halfWidth = Width / view.ScaleX / 2, halfHeight = Height / view.ScaleY / 2;
    view.SetViewBox(lon + halfWidth, lat + halfHeight, lon - halfWidth, lat - halfHeight);
  }

  QImage Drawn(TTrasa* route) {
    view.Draw(route, nullptr, true, 2);
    return BitmapImage(bitmap);
  }

  std::unique_ptr<TOblast> region = GenerateSampleRegion(SampleRegionSeed);
  TStat catalogue;
  TImageList icons{PictogramSize, PictogramSize};
  TBitmap bitmap{Width, Height};
  TMapa view;
};

TEST_F(GoldenMap, TheWholeRegion) { ExpectLooksAsStored(Drawn(nullptr), "map_overview"); }

TEST_F(GoldenMap, TheSavedRouteAtAHikingScaleWithTheTrailMarkings) {
  ASSERT_GT(region->SavedRoutes->Count(), 0);
  TTrasa* route = region->SavedRoutes->First();
  view.ShowRouteStart = true;
  // About the route's middle place: the route runs near the region's edge, where the view stops.
  const TUzel* middle = EntriesOf(*route->Places)[static_cast<size_t>(route->Places->Count() / 2)];
  ShowAround(middle->Longitude, middle->Latitude, 30);
  ExpectLooksAsStored(Drawn(route), "map_route");
}

TEST_F(GoldenMap, ABridgeCloseUpWithAGpsTrackAndWaypoints) {
  THrana* bridge = nullptr;
  for (THrana* way = region->Ways->First(); way != nullptr && bridge == nullptr; way = region->Ways->Next()) {
    if (way->Special == 1 && way->WayType >= 3) bridge = way;
  }
  ASSERT_NE(bridge, nullptr);
  const double lon = (bridge->Place1->Longitude + bridge->Place2->Longitude) / 2;
  const double lat = (bridge->Place1->Latitude + bridge->Place2->Latitude) / 2;
  ShowAround(lon, lat, 10);
  // A track across the view and a waypoint and a geocache beside it.
  auto* track = new TTrack;
  for (int i = 0; i <= 20; ++i) {
    auto* point = new TPlt;
    point->Longitude = lon - 0.02 + i * 0.002;
    point->Latitude = lat - 0.008 + (i % 4) * 0.0008 + i * 0.0006;
    track->Add(point);
  }
  catalogue.Tracks->Add(track);
  for (const int kind : {0, 2}) {
    auto* waypoint = new TWpt;
    waypoint->Longitude = lon + (kind == 0 ? -0.008 : 0.008);
    waypoint->Latitude = lat + 0.004;
    waypoint->CacheKind = kind;
    catalogue.Waypoints->Add(waypoint);
  }
  view.ShowTrackStart = true;
  ExpectLooksAsStored(Drawn(nullptr), "map_close_up");
}

// Editing at 1:10 000 by the map's east edge: the neighbour's frame hatched beyond it, the
// seam chain along the border, slope marks, way names, the scale bar and a ruler line.
TEST_F(GoldenMap, EditingByTheEastEdgeWithFramesSeamsSlopesAndTheRuler) {
  region->ComputeBoundingBox();
  auto header = [&](int32_t id, double west, double north, double east, double south) {
    auto added = std::make_unique<THlavickaOblasti>();
    added->ID = id;
    added->West = west;
    added->North = north;
    added->East = east;
    added->South = south;
    catalogue.Headers->Add(std::move(added));
  };
  header(region->ID, region->West, region->North, region->East, region->South);
  constexpr int32_t Neighbour = 812;
  header(Neighbour, region->East, region->North, region->East + 0.3, region->South);
  header(0, region->West, region->North, region->East + 0.3, region->South);  // no installed map
  // The easternmost places continue in the neighbour.
  std::vector<TUzel*> places = EntriesOf(*region->Places);
  std::sort(places.begin(), places.end(), [](const TUzel* a, const TUzel* b) { return a->Longitude > b->Longitude; });
  for (std::size_t i = 0; i < places.size() && i < 12; ++i) places[i]->Seams->Add(Neighbour, static_cast<int32_t>(i + 1));
  auto join = std::make_unique<TSpojOblast>();
  join->Side = jsEast;
  join->MapId = Neighbour;
  region->Joins->Add(std::move(join));
  // The view may scroll over the neighbour.
  catalogue.ComputeBoundingBox();
  view.SteepSlopeThreshold = 4;
  view.ShowRegionFrames = true;
  view.ShowScaleBar = true;
  view.EditMode = true;
  view.Attach(region.get(), &catalogue, &bitmap.Canvas(), &icons, 0, 0, Width, Height, 10, 1.0, nullptr, nullptr,
              nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(view.SeamChains.size(), 1u);
  const double lon = region->East - 0.009;
  const double lat = region->North - 0.0203;
  ShowAround(lon, lat, 10);
  for (const auto& [dx, dy] : {std::pair{-0.03, 0.008}, std::pair{-0.01, -0.004}, std::pair{0.01, 0.006}}) {
    view.RulerPoints->Add(lon + dx, lat + dy);
  }
  ExpectLooksAsStored(Drawn(nullptr), "map_edit_mode");
}

}  // namespace
