#pragma once
// A map view at a fixed scale over a map built in code, drawing on a recording canvas: 800 x
// 600 pixels from 16.00 E 49.10 N, 10,000 pixels per degree east and 15,000 per degree south,
// so a place at (16 + x / 10000, 49.1 - y / 15000) lies at pixel (x, y).

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "gps/gps_data.h"
#include "mapview/map_view.h"
#include "platform/graphics/recording_canvas.h"
#include "regions/catalogue.h"
#include "regions/region.h"

class LayerTest : public ::testing::Test {
 protected:
  LayerTest();

  // A place at a pixel of the view.
  TUzel* PlaceAt(int32_t id, double x, double y);
  // A way of the type from a to b through shape points given as pixels, linked to both.
  THrana* WayBetween(int32_t id, int32_t type, TUzel* a, TUzel* b, std::initializer_list<std::pair<double, double>> shape = {});

  // A map object of the kind and type through vertices given as pixels.
  TEntita* ObjectThrough(int32_t kind, int32_t type, std::initializer_list<std::pair<double, double>> pixels);

  // The calls of one kind drawn in a colour, in order.
  std::vector<TCanvasCall> CallsIn(TCanvasOp op, TColor colour) const;

  std::unique_ptr<TOblast> region = std::make_unique<TOblast>();
  TRecordingCanvas canvas;
  TMapa view;
};

// The longitude and latitude of a pixel of the fixture's view.
TBod GeoOf(double x, double y);

// A GPS track through pixels of the fixture's view, and a waypoint at one, added to the
// catalogue.
TTrack* AddTrackAt(TStat& catalogue, std::initializer_list<std::pair<double, double>> pixels);
TWpt* AddWaypointAt(TStat& catalogue, double x, double y, int kind);
