// The maps' frames on the country overviews.

#include "output/generators/overview_frames.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "regions/region_header.h"
#include "regions/region_header_list.h"

namespace {

THlavickaOblasti* AddHeader(THlavicky& headers, int id, int country, double west, double north, double east,
                            double south) {
  auto header = std::make_unique<THlavickaOblasti>();
  header->ID = id;
  header->FileStem = std::to_string(id);
  header->CountryCode = country;
  header->West = west;
  header->North = north;
  header->East = east;
  header->South = south;
  return headers.Add(std::move(header));
}

TEST(OverviewFrames, ProjectsAMapIntoItsCountrysBox) {
  THlavicky headers;
  // Country 1: 6.6 degrees over 660 pixels, 2.491532262 degrees over 249 pixels.
  const THlavickaOblasti* czech = AddHeader(headers, 105, 1, 13.2, 50.5, 14.25, 50.0);
  const auto frame = OverviewFrame(*czech, 660, 249);
  ASSERT_TRUE(frame.has_value());
  // Each value truncated: 13.2 - 12.2 may come out a hair below 1.
  EXPECT_NEAR(frame->Left, 100, 1);
  EXPECT_EQ(frame->Top, 55);
  EXPECT_NEAR(frame->Width, 105, 1);
  EXPECT_EQ(frame->Height, 49);
  EXPECT_FALSE(OverviewFrame(*AddHeader(headers, 300, 3, 13.2, 50.5, 14.25, 50.0), 660, 249).has_value());
}

TEST(OverviewFrames, DrawsTheFramesOfOneCountryOnly) {
  THlavicky headers;
  const auto frame = OverviewFrame(*AddHeader(headers, 105, 1, 13.2, 50.5, 14.25, 50.0), 660, 249).value();
  const int right = frame.Left + frame.Width - 1;
  const int bottom = frame.Top + frame.Height - 1;
  const auto slovak = OverviewFrame(*AddHeader(headers, 201, 2, 17.0, 49.0, 18.0, 48.5), 660, 249).value();
  AddHeader(headers, 300, 3, 12.5, 51.0, 18.5, 48.6);  // over the whole Czech box
  TBitmap picture(660, 249);
  DrawOverviewFrames(picture, 1, headers);
  TCanvas& canvas = picture.Canvas();
  // The frame's bottom edge and right edge; the label covers the top-left corner.
  EXPECT_EQ(canvas.Pixel(150, bottom), OverviewFrameColour);
  EXPECT_EQ(canvas.Pixel(right, 80), OverviewFrameColour);
  EXPECT_EQ(canvas.Pixel(frame.Left + 1, frame.Top + 1), OverviewFrameColour);
  EXPECT_EQ(canvas.Pixel(right + 1, 80), clWhite);
  EXPECT_EQ(canvas.Pixel(150, 80), clWhite);  // inside: not filled
  // Country 3's frame would run along the picture's edges.
  EXPECT_EQ(canvas.Pixel(330, 245), clWhite);
  EXPECT_EQ(canvas.Pixel(655, 120), clWhite);
  // Nor does the Slovak map's frame, placed in its own country's box, show on the Czech picture.
  ASSERT_LT(slovak.Left + 40, frame.Left);
  EXPECT_EQ(canvas.Pixel(slovak.Left + 40, slovak.Top + slovak.Height - 1), clWhite);
  EXPECT_EQ(canvas.Pixel(slovak.Left, slovak.Top + slovak.Height / 2), clWhite);
}

}  // namespace
