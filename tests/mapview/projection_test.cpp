/*
 * Checks how the map view turns degrees into pixels and back, and how its zoom methods choose a
 * scale and a corner. Each test attaches the fixture's view first, then sets ScaleX, ScaleY,
 * ViewLon and ViewLat by hand or lets a zoom method fill them. ViewLon and ViewLat are the
 * north-west corner, the scales are pixels per degree, and ScaleY is 1.5 times ScaleX. The
 * expected numbers rest on a map of 16.0 to 16.2 by 49.0 to 49.1 degrees with a margin of 10
 * pixels on each side.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "gps/gps_data.h"
#include "model/constants.h"
#include "model/coordinates.h"
#include "routing/route.h"
#include "tests/mapview/map_view_fixture.h"
#include "tests/support/region_builder.h"

namespace {

using Projection = MapViewTest;

TEST_F(Projection, PixelsAreTruncatedTowardZeroAndConvertBackExactly) {
  AttachView();
  view.ScaleX = 1000;
  view.ScaleY = 1500;
  view.ViewLon = 16.0;
  view.ViewLat = 49.1;
  int32_t x = 0, y = 0;
  view.GeoToPixel(16.0 - 0.9 / 1000, 49.1, x, y);
  EXPECT_EQ(x, view.Left);  // -0.9 becomes 0, not -1
  view.GeoToPixel(16.0 + 1.5 / 1000, 49.1 - 2.7 / 1500, x, y);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  double lon = 0, lat = 0;
  view.PixelToGeo(250, 300, lon, lat);
  EXPECT_DOUBLE_EQ(lon, 16.25);
  EXPECT_DOUBLE_EQ(lat, 48.9);
  EXPECT_DOUBLE_EQ(view.PixelDistanceKm(0, 0, 250, 300), DistanceKm(16.0, 49.1, 16.25, 48.9));
}

TEST_F(Projection, TheAreasOffsetMovesEveryPixel) {
  AttachView(800, 600, 40, 30);
  view.ScaleX = 1000;
  view.ScaleY = 1500;
  view.ViewLon = 16.0;
  view.ViewLat = 49.1;
  EXPECT_EQ(Pixel(16.0, 49.1), (TPoint{40, 30}));
  double lon = 0, lat = 0;
  view.PixelToGeo(40, 30, lon, lat);
  EXPECT_DOUBLE_EQ(lon, 16.0);
  EXPECT_DOUBLE_EQ(lat, 49.1);
}

// In terms of ScaleX the width allows 780 / 0.2 = 3900 and the height 580 / 0.1 / 1.5 = 3867. The
// smaller one wins, since the larger would push the other side out of the area.
TEST_F(Projection, FitScaleLetsTheNarrowerSideDecideAndStopsAtTheLimit) {
  AttachView();
  // 780 x 580 with the margins: 0.2 degrees across against 0.1 x 1.5 up and down.
  view.FitScale(16.2, 49.1, 16.0, 49.0, true);
  EXPECT_NEAR(view.ScaleY, 5800, 1e-6);
  EXPECT_NEAR(view.ScaleX, 5800 / 1.5, 1e-6);
  // Without the margins both sides agree: 800 / 0.2 = 4000 and 600 / 0.1 / 1.5 = 4000.
  view.FitScale(16.2, 49.1, 16.0, 49.0, false);
  EXPECT_NEAR(view.ScaleY, 6000, 1e-6);
  view.FitScale(16.4, 49.1, 16.0, 49.0, true);  // wide: the width decides
  EXPECT_NEAR(view.ScaleX, 780 / 0.4, 1e-6);
  EXPECT_NEAR(view.ScaleY, 1.5 * 780 / 0.4, 1e-6);
  // Dividing by a height of 0 gives no usable scale, so the width alone decides.
  view.FitScale(16.4, 49.0, 16.0, 49.0, true);  // no height at all
  EXPECT_NEAR(view.ScaleX, 780 / 0.4, 1e-6);
  view.FitScale(16.0001, 49.0001, 16.0, 49.0, true);
  EXPECT_DOUBLE_EQ(view.ScaleX, MaxPixelsPerDegree);
}

// With neither width nor height to divide by, the limit itself becomes the scale. The resolution
// of 2 doubles it, and 1.5 times that gives the 3 for ScaleY.
TEST_F(Projection, ABoxOfOnePointGetsTheZoomLimitOfTheResolution) {
  AttachView(800, 600, 0, 0, 2.0);
  view.FitScale(16.1, 49.05, 16.1, 49.05, true);
  EXPECT_DOUBLE_EQ(view.ScaleX, 2 * MaxPixelsPerDegree);
  EXPECT_DOUBLE_EQ(view.ScaleY, 3 * MaxPixelsPerDegree);
}

TEST_F(Projection, AnAreaWithoutRoomLeavesTheScale) {
  AttachView(800, 0);
  view.ScaleX = 1000;
  view.ScaleY = 1500;
  view.FitScale(16.2, 49.1, 16.0, 49.0, false);
  EXPECT_DOUBLE_EQ(view.ScaleX, 1000);
}

TEST_F(Projection, ZoomToRegionCentresTheMapAndShowsAllOfIt) {
  AttachView();
  view.ZoomToRegion();
  EXPECT_NEAR(view.ScaleX, 5800 / 1.5, 1e-6);
  const TPoint centre = Pixel(16.1, 49.05);
  EXPECT_NEAR(centre.x, 400, 1);
  EXPECT_NEAR(centre.y, 300, 1);
  EXPECT_EQ(Pixel(16.0, 49.1).y, 10);  // the margin above the northern edge
}

// The arguments run east, north, west, south, and the scale stays as it is. 800 pixels at 40000
// cover 0.02 degrees and 600 at 60000 cover 0.01, so only the corner is left to choose.
TEST_F(Projection, SetViewBoxKeepsTheViewWithinTheExtentAndItsMargin) {
  AttachView();
  view.ScaleX = 40000;
  view.ScaleY = 60000;
  // A box at the map's north-west corner: the view may show only the margin beyond it.
  view.SetViewBox(16.001, 49.1, 16.0, 49.099);
  // Centring on 16.0005 would put the west edge at 15.9905; it is held at 10 pixels beyond 16.0,
  // which is 15.99975.
  EXPECT_DOUBLE_EQ(view.ViewLon, 16.0 - 10 / 40000.0);
  EXPECT_DOUBLE_EQ(view.ViewLat, 49.1 + 10 / 60000.0);
  // And at the south-east corner.
  view.SetViewBox(16.2, 49.001, 16.199, 49.0);
  EXPECT_DOUBLE_EQ(view.ViewLon, 16.2 - 800 / 40000.0 + 10 / 40000.0);
  EXPECT_DOUBLE_EQ(view.ViewLat, 49.0 + 600 / 60000.0 - 10 / 60000.0);
  // In the middle the box is centred.
  view.SetViewBox(16.11, 49.06, 16.09, 49.04);
  EXPECT_NEAR(view.ViewLon + 400 / 40000.0, 16.1, 1e-12);
  EXPECT_NEAR(view.ViewLat - 300 / 60000.0, 49.05, 1e-12);
}

TEST_F(Projection, ZoomToPointOnATallNarrowAreaFitsTheWidthAndShowsTheWholeBox) {
  AttachView(200, 900);
  TPlt point;
  point.Longitude = 16.1;
  point.Latitude = 49.05;
  view.ZoomToPoint(&point);
  EXPECT_NEAR(view.ScaleX, 180 / 0.02, 1e-6);
  for (double dlon : {-0.01, 0.01}) {
    for (double dlat : {-0.01, 0.01}) {
      EXPECT_TRUE(Shown(16.1 + dlon, 49.05 + dlat));
    }
  }
}

// The scale grows by 1.2 and the corner moves so that the given pixel still shows the same point.
// A pixel outside the area, here x = -1, is no anchor, and the centre is held instead.
TEST_F(Projection, ZoomInKeepsThePixelOnItsPointAndStopsAtTheScreenLimit) {
  AttachView();
  view.ZoomToRegion();
  double lon = 0, lat = 0;
  view.PixelToGeo(200, 150, lon, lat);
  const double before = view.ScaleX;
  view.ZoomIn(200, 150);
  EXPECT_DOUBLE_EQ(view.ScaleX, 1.2 * before);
  EXPECT_DOUBLE_EQ(view.ScaleY, 1.5 * view.ScaleX);
  double lon2 = 0, lat2 = 0;
  view.PixelToGeo(200, 150, lon2, lat2);
  EXPECT_NEAR(lon2, lon, 1e-12);
  EXPECT_NEAR(lat2, lat, 1e-12);

  // Outside the area the centre stays.
  view.PixelToGeo(400, 300, lon, lat);
  view.ZoomIn(-1, 150);
  view.PixelToGeo(400, 300, lon2, lat2);
  EXPECT_NEAR(lon2, lon, 1e-12);
  EXPECT_NEAR(lat2, lat, 1e-12);

  // The limit is tested before the step: a scale just below it still gets the whole factor, and
  // the next call is refused.
  view.ScaleX = MaxPixelsPerDegree - 1;
  view.ScaleY = 1.5 * view.ScaleX;
  view.ZoomIn(400, 300);
  EXPECT_DOUBLE_EQ(view.ScaleX, 1.2 * (MaxPixelsPerDegree - 1));  // once more, past the limit
  view.ZoomIn(400, 300);
  EXPECT_DOUBLE_EQ(view.ScaleX, 1.2 * (MaxPixelsPerDegree - 1));
}

// At this resolution FitScale may go to twice the constant, but ZoomIn compares with the plain
// constant and already refuses here.
TEST_F(Projection, ZoomInIgnoresTheResolutionInItsLimit) {
  AttachView(800, 600, 0, 0, 2.0);
  view.ScaleX = MaxPixelsPerDegree;
  view.ScaleY = 1.5 * MaxPixelsPerDegree;
  view.ZoomIn(400, 300);
  EXPECT_DOUBLE_EQ(view.ScaleX, MaxPixelsPerDegree);
}

// At the fitted scale neither the scale nor the corner moves. After two steps in, one step out is
// an ordinary division by 1.2.
TEST_F(Projection, ZoomOutStopsOnceTheWholeExtentFits) {
  AttachView();
  view.ZoomToRegion();
  const double fitted = view.ScaleX;
  const double lon = view.ViewLon, lat = view.ViewLat;
  view.ZoomOut(400, 300);
  EXPECT_DOUBLE_EQ(view.ScaleX, fitted);
  EXPECT_DOUBLE_EQ(view.ViewLon, lon);
  EXPECT_DOUBLE_EQ(view.ViewLat, lat);

  view.ZoomIn(400, 300);
  view.ZoomIn(400, 300);
  view.ZoomOut(400, 300);
  EXPECT_DOUBLE_EQ(view.ScaleX, fitted * 1.2 * 1.2 / 1.2);
}

// At 40000 / 1.2 the view covers 0.024 by 0.012 degrees around the map's middle, so the extent has
// no reason to shift it.
TEST_F(Projection, ZoomOutKeepsThePixelsPointUnlessTheExtentPushesBack) {
  AttachView();
  view.ScaleX = 40000;
  view.ScaleY = 60000;
  view.SetViewBox(16.11, 49.06, 16.09, 49.04);
  double lon = 0, lat = 0, lon2 = 0, lat2 = 0;
  view.PixelToGeo(300, 200, lon, lat);
  view.ZoomOut(300, 200);
  EXPECT_DOUBLE_EQ(view.ScaleX, 40000 / 1.2);
  view.PixelToGeo(300, 200, lon2, lat2);
  EXPECT_NEAR(lon2, lon, 1e-12);
  EXPECT_NEAR(lat2, lat, 1e-12);
}

// At 1:25000 a centimetre is 0.25 km, which is turned into degrees of longitude and divided into
// PixelsPerCm. The length of such a degree depends on the latitude, here 49.055, so the old top
// edge has to be used before the scale changes.
TEST_F(Projection, SetScaleGivesTheScaleAlongTheTopEdgeAndKeepsTheCentre) {
  AttachView();
  view.ScaleX = 40000;
  view.ScaleY = 60000;
  view.SetViewBox(16.11, 49.06, 16.09, 49.04);
  view.SetScale(25000);
  // One centimetre of map spans 250 m at the latitude of the top edge before the change.
  EXPECT_NEAR(view.ScaleX, PixelsPerCm / KmToLongitudeDegrees(0.25, 49.05 + 300 / 60000.0), 1e-6);
  EXPECT_DOUBLE_EQ(view.ScaleY, 1.5 * view.ScaleX);
  double lon = 0, lat = 0;
  view.PixelToGeo(400, 300, lon, lat);
  EXPECT_NEAR(lon, 16.1, 1e-9);
  EXPECT_NEAR(lat, 49.05, 1e-9);
  EXPECT_EQ(view.ScaleText(), "1:25.000");
}

TEST_F(Projection, SetScaleIgnoresAScaleThatIsNotPositive) {
  AttachView();
  view.ZoomToRegion();
  const double scale = view.ScaleX;
  view.SetScale(0);
  view.SetScale(-5000);
  EXPECT_DOUBLE_EQ(view.ScaleX, scale);
  EXPECT_TRUE(std::isfinite(view.ViewLon));
}

TEST_F(Projection, SetScaleAsTheFirstZoomKeepsAFiniteView) {
  AttachView();
  view.SetScale(50000);
  EXPECT_GT(view.ScaleX, 0);
  EXPECT_TRUE(std::isfinite(view.ViewLon));
  EXPECT_TRUE(std::isfinite(view.ViewLat));
}

TEST_F(Projection, ZoomToRouteFitsItsPlacesAndShapesAndIgnoresARouteOfOnePlace) {
  AttachView();
  view.ScaleX = 1234;
  view.ScaleY = 1.5 * 1234;
  view.ViewLon = 15;
  view.ViewLat = 50;
  TTrasa single;
  single.Start(west);
  view.ZoomToRoute(&single);
  view.ZoomToRoute(nullptr);
  EXPECT_DOUBLE_EQ(view.ScaleX, 1234);
  EXPECT_DOUBLE_EQ(view.ViewLon, 15);
  EXPECT_DOUBLE_EQ(view.ViewLat, 50);

  TTrasa route;
  route.Start(middle);
  route.AppendLeg(middleEast, east);
  view.ZoomToRoute(&route);
  // Places 16.1..16.2, 49.05..49.1 with the shape inside: the height decides.
  EXPECT_NEAR(view.ScaleY, 580 / 0.05, 1e-6);
  for (const TUzel* place : {middle, east}) {
    EXPECT_TRUE(Shown(place->Longitude, place->Latitude));
  }
}

// The first leg has no way, only the place it ends at. The places on both sides still count, so
// west stretches the box to 16.0.
TEST_F(Projection, ZoomToRoutePassesOverGaps) {
  AttachView();
  TTrasa route;
  route.Start(west);
  route.AppendLeg(nullptr, middle);
  route.AppendLeg(middleEast, east);
  view.ZoomToRoute(&route);
  EXPECT_NEAR(view.ScaleX, 5800 / 1.5, 1e-6);  // the whole map
}

TEST_F(Projection, ZoomToWayShowsEveryShapePoint) {
  AttachView();
  view.ZoomToWay(middleEast);
  EXPECT_NEAR(view.ScaleY, 580 / 0.05, 1e-6);
  for (int32_t i = 0; i < middleEast->Shape->Count(); ++i) {
    EXPECT_TRUE(Shown(middleEast->Shape->Item(i)->x, middleEast->Shape->Item(i)->y));
  }
}

// A single vertex or track point counts as nothing to fit, the same as null. The scale is set to
// 99999 before each call, so that the result of the previous call cannot pass for this one's.
TEST_F(Projection, FittingNothingFallsBackToTheWholeMap) {
  AttachView();
  const auto zoomedIn = [&] {
    view.ScaleX = 99999;
    view.ScaleY = 1.5 * 99999;
  };
  TEntita point;
  point.Vertices->Add(16.1, 49.05);
  TTrack track;
  track.Add(new TPlt{16.1, 49.05, 0, "", "", 0, 0});
  for (const auto& zoom : std::initializer_list<std::function<void()>>{
           [&] { view.ZoomToWay(nullptr); }, [&] { view.ZoomToObject(nullptr); }, [&] { view.ZoomToObject(&point); },
           [&] { view.ZoomToTrack(nullptr); }, [&] { view.ZoomToTrack(&track); }}) {
    zoomedIn();
    zoom();
    EXPECT_NEAR(view.ScaleX, 5800 / 1.5, 1e-6);
  }
  zoomedIn();
  // A null place is different: it leaves the view as it is.
  view.ZoomToPlace(nullptr);
  EXPECT_DOUBLE_EQ(view.ScaleX, 99999);
}

TEST_F(Projection, ZoomToObjectAndTrackFitTheirPoints) {
  AttachView();
  TEntita area;
  area.Vertices->Add(16.0, 49.0);
  area.Vertices->Add(16.1, 49.0);
  area.Vertices->Add(16.1, 49.02);
  view.ZoomToObject(&area);
  EXPECT_NEAR(view.ScaleX, 780 / 0.1, 1e-6);
  TTrack track;
  track.Add(new TPlt{16.0, 49.0, 0, "", "", 0, 0});
  track.Add(new TPlt{16.05, 49.05, 0, "", "", 0, 0});
  view.ZoomToTrack(&track);
  EXPECT_NEAR(view.ScaleY, 580 / 0.05, 1e-6);
}

// The box covers the place and the places its ways lead to. From west that is only middle, which
// leaves 0.1 by 0.05 degrees.
TEST_F(Projection, ZoomToPlaceTakesInTheFarEndsOfItsWays) {
  AttachView();
  view.ZoomToPlace(middle);
  EXPECT_NEAR(view.ScaleX, 5800 / 1.5, 1e-6);  // both other places: the whole map
  view.ZoomToPlace(west);  // west and middle only
  EXPECT_NEAR(view.ScaleY, 580 / 0.05, 1e-6);
}

// The arguments run right, bottom, left, top. The corner is converted before zooming, because the
// same pixel means another point afterwards. The width could grow 4 times but the height only 3,
// so the spare room lies on the right.
TEST_F(Projection, ZoomToPixelRectPutsTheRectanglesNorthWestCornerAtTheTopLeft) {
  AttachView();
  view.ZoomToRegion();
  double lon = 0, lat = 0;
  view.PixelToGeo(100, 50, lon, lat);
  view.ZoomToPixelRect(300, 250, 100, 50);
  EXPECT_DOUBLE_EQ(view.ViewLon, lon);
  EXPECT_DOUBLE_EQ(view.ViewLat, lat);
  EXPECT_EQ(Pixel(lon, lat), (TPoint{0, 0}));
  // 200 x 200 pixels fill the 800 x 600 area without margin: the height decides.
  EXPECT_NEAR(view.ScaleY, 5800 * 600 / 200.0, 1e-6);
}

TEST_F(Projection, TheMarkerAndTheMapRectangleAnswerByPixel) {
  AttachView();
  // Binary fractions, so that a pixel converts there and back exactly.
  view.ScaleX = 1024;
  view.ScaleY = 1536;
  view.ViewLon = 15.875;
  view.ViewLat = 49.25;
  const TBod marker = view.SetMarkerFromPixel(120, 96);
  EXPECT_DOUBLE_EQ(marker.x, 15.875 + 120 / 1024.0);
  EXPECT_DOUBLE_EQ(marker.y, view.MarkerPoint.y);
  // The marker is kept in degrees; this call derives MarkerX and MarkerY from it with the current
  // view.
  view.UpdateMarkerPixel();
  EXPECT_EQ(view.MarkerX, 120);
  EXPECT_EQ(view.MarkerY, 96);
  EXPECT_TRUE(view.IsOnMarker(124, 92));
  EXPECT_FALSE(view.IsOnMarker(125, 96));  // the bounds are strict
  const TPoint nw = Pixel(16.0, 49.1);
  const TPoint se = Pixel(16.2, 49.0);
  // The map's edges do not count as inside: 16.0 falls on x = 128, so 129 is in and 128 is out.
  EXPECT_TRUE(view.IsInsideRegion(nw.x + 1, nw.y + 1));
  EXPECT_FALSE(view.IsInsideRegion(nw.x, nw.y + 1));
  EXPECT_FALSE(view.IsInsideRegion(se.x, se.y - 1));
}

}  // namespace
