/*
 * Builds the small map shared by the view's tests and offers shortcuts to attach, project and fill
 * the screen list of ways. The constructor creates places, then ways that name them by number, and
 * links the references last. A test must call AttachView before Pixel or Shown, which rely on the
 * view's area and scale.
 */
#include "tests/mapview/map_view_fixture.h"

#include <vector>

#include "tests/support/region_builder.h"

MapViewTest::MapViewTest() {
  region->CountryCode = 1;
  west = AddTestPlace(*region, 1, "Z\xE1pad", 16.0, 49.0);
  // The literal is split because the c after \xFD would otherwise be read as another hexadecimal
  // digit.
  east = AddTestPlace(*region, 2, "V\xFD" "chod", 16.2, 49.1);
  middle = AddTestPlace(*region, 3, "St\xF8\x65\x64", 16.1, 49.05);
  westMiddle = AddTestWay(*region, 1, 1, 3);
  middleEast = AddTestWay(*region, 2, 3, 2);
  middleEast->Shape->Add(16.12, 49.09);
  middleEast->Shape->Add(16.18, 49.095);
  // The shape stays inside the box of the places.
  region->LinkReferences(nullptr, 0);
}

void MapViewTest::AttachView(int32_t width, int32_t height, int32_t left, int32_t top, double dpi) {
  view.Attach(region.get(), nullptr, &canvas, nullptr, left, top, left + width, top + height, 10, dpi, nullptr,
              nullptr, nullptr, nullptr, nullptr, nullptr);
}

TPoint MapViewTest::Pixel(double lon, double lat) const {
  TPoint p;
  view.GeoToPixel(lon, lat, p.x, p.y);
  return p;
}

bool MapViewTest::Shown(double lon, double lat) const {
  const TPoint p = Pixel(lon, lat);
  return view.Left <= p.x && p.x <= view.Right && view.Top <= p.y && p.y <= view.Bottom;
}

// A way with n shape points gives n + 1 pieces, so middleEast gives three. The ends are read
// through Place1 and Place2, so the way must be linked first. Entries are added to those already
// listed, with unrounded coordinates.
void AddScreenWay(TMapa& view, THrana& way) {
  std::vector<TBod> line;
  line.push_back({way.Place1->Longitude, way.Place1->Latitude, 0});
  for (int32_t i = 0; i < way.Shape->Count(); ++i) line.push_back(*way.Shape->Item(i));
  line.push_back({way.Place2->Longitude, way.Place2->Latitude, 0});
  const auto x = [&](const TBod& p) { return view.Left + (p.x - view.ViewLon) * view.ScaleX; };
  const auto y = [&](const TBod& p) { return view.Top + (view.ViewLat - p.y) * view.ScaleY; };
  for (size_t i = 1; i < line.size(); ++i) {
    view.ScreenWays.push_back({y(line[i - 1]), y(line[i]), x(line[i - 1]), x(line[i]), &way});
  }
}
