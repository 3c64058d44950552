#pragma once
// A map view over a small map built in code, drawn on a recording canvas.

#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "mapview/map_view.h"
#include "platform/graphics/recording_canvas.h"
#include "regions/region.h"

class MapViewTest : public ::testing::Test {
 protected:
  // Three places in the box 16.0..16.2 E, 49.0..49.1 N, two ways between them.
  MapViewTest();

  // Attaches the view to the map on an area of width x height at (left, top), margin 10.
  void AttachView(int32_t width = 800, int32_t height = 600, int32_t left = 0, int32_t top = 0, double dpi = 1.0);

  // The pixel of a point, and whether it lies within the map area, edges included.
  TPoint Pixel(double lon, double lat) const;
  bool Shown(double lon, double lat) const;

  std::unique_ptr<TOblast> region = std::make_unique<TOblast>();
  TRecordingCanvas canvas;
  TMapa view;
  TUzel* west = nullptr;   // 16.0 E 49.0 N
  TUzel* east = nullptr;   // 16.2 E 49.1 N
  TUzel* middle = nullptr; // 16.1 E 49.05 N
  THrana* westMiddle = nullptr;
  THrana* middleEast = nullptr;  // with two shape points
};

// Appends the pieces of the way's line (end place 1, shape, end place 2) projected by the
// view, as the way layer stores them, whether on screen or not.
void AddScreenWay(TMapa& view, THrana& way);
