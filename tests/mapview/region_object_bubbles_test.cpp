// The region and object bubbles on the recording canvas's metrics (letters 5 pixels wide,
// 13 high at 96 dpi).
#include <gtest/gtest.h>

#include "mapview/region_object_bubbles.h"
#include "model/map_object.h"
#include "platform/graphics/recording_canvas.h"
#include "regions/region_header.h"

namespace {

TEST(RegionBubble, ForeignMapsShowTheirCountryAndTheColumnsFollowTheWidestText) {
  THlavickaOblasti header;
  header.Name = "Krkonose";
  header.FileStem = "101";
  header.AdminName = "Jan";
  header.AdminEmail = "jan@example.org";  // 15 letters, the widest value
  header.PlaceCount = 1234;
  header.CountryCode = 3;
  TRegionBubbleInput input;
  input.Header = &header;
  input.MapCaption = "Mapa";
  input.MapsFolder = "/nonexistent-maps/";
  TRecordingCanvas canvas;
  TRegionBubbleLayout b = LayoutRegionBubble(canvas, input);
  EXPECT_EQ(b.LNazev.Caption, "Mapa Krkonose (101)");
  EXPECT_TRUE(b.LStat.Visible);
  EXPECT_TRUE(b.LMapa.Visible);
  EXPECT_EQ(b.LMapa.Caption, "It\xE1lie");
  EXPECT_EQ(b.LAktualizace.Caption, "") << "a file that cannot be read has no date";
  EXPECT_EQ(b.LPocetMist.Caption, "1234");
  // The gap that "Aktualizace" leaves before the values at 80: 8 + 55 = 63, so 17 pixels. It comes
  // back twice below.
  const int g = 80 - (8 + 11 * 5);  // after "Aktualizace"
  // The second column of captions starts 8 pixels after the widest value, the e-mail address: 80 +
  // 75 + 8 = 163.
  const int x1 = 80 + 15 * 5 + 8;
  EXPECT_EQ(b.LPocetMist2.Left, x1);
  EXPECT_EQ(b.LPocetTextu2.Left, x1);
  // 163 + 50 + 17 = 230 for the second column of values. The four digits of the place count and
  // the same gap then give a width of 267.
  const int x2 = x1 + 10 * 5 + g;  // "Fotografií"
  EXPECT_EQ(b.LPocetMist.Left, x2);
  EXPECT_EQ(b.Width, x2 + 4 * 5 + g);
  EXPECT_EQ(b.Height, 110);

  header.CountryCode = 1;
  b = LayoutRegionBubble(canvas, input);
  EXPECT_FALSE(b.LStat.Visible);
  EXPECT_FALSE(b.LMapa.Visible);

  // A caption wider than the design's room pushes the values right, the gap kept.
  input.Updated = "Posledni aktualizace";  // 20 letters
  b = LayoutRegionBubble(canvas, input);
  // The caption ends at 108, past the usual 80, so the values start at 114. The e-mail moves too
  // although its own caption is unchanged, because the values share one left edge.
  EXPECT_EQ(b.LAktualizace.Left, 8 + 100 + 6);
  EXPECT_EQ(b.LEmailSpravce.Left, 8 + 100 + 6);
}

// Codes 1 and 2 lie on either side of the border. The caption of LStat is filled in even while
// hidden, but the country is compared only when it shows.
TEST(RegionBubble, TheCountryShowsFromCodeTwoOn) {
  struct TCase {
    int32_t Code;
    bool Shown;
    const char* Country;
  };
  const TCase cases[] = {{0, false, ""}, {1, false, ""}, {2, true, "Slovensko"}, {11, true, "Ukrajina"}};
  THlavickaOblasti header;
  header.Name = "Mapa";
  TRegionBubbleInput input;
  input.Header = &header;
  input.MapsFolder = "/nonexistent-maps/";
  TRecordingCanvas canvas;
  for (const TCase& c : cases) {
    header.CountryCode = c.Code;
    const TRegionBubbleLayout b = LayoutRegionBubble(canvas, input);
    EXPECT_EQ(b.LStat.Visible, c.Shown) << c.Code;
    EXPECT_EQ(b.LMapa.Visible, c.Shown) << c.Code;
    EXPECT_EQ(b.LStat.Caption, "St\xE1t") << c.Code;
    if (c.Shown) {
      EXPECT_EQ(b.LMapa.Caption, c.Country) << c.Code;
    }
  }
}

// Outside edit mode the type stands alone: 16 + 13 = 29 high and 7 letters * 5 + 16 = 51 wide. In
// edit mode a name line comes first and pushes the type from 8 down to 21; an object without a
// name shows its ID in brackets there.
TEST(ObjectBubble, OneLineOutsideEditModeTwoInside) {
  TNazvyKonstant names;
  names.LineTypeNames[2] = "Lanovka";
  TEntita line;
  line.Kind = okLine;
  line.Type = 2;
  line.ID = 7;
  TRecordingCanvas canvas;
  TObjectBubbleLayout b = LayoutObjectBubble(canvas, line, false, names, 96);
  EXPECT_FALSE(b.LNazev.Visible);
  EXPECT_EQ(b.LTyp.Caption, "Lanovka");
  EXPECT_EQ(b.LTyp.Top, 8);
  EXPECT_EQ(b.Height, 16 + 13);
  EXPECT_EQ(b.Width, 7 * 5 + 16);
  b = LayoutObjectBubble(canvas, line, true, names, 96);
  EXPECT_EQ(b.LNazev.Caption, "(7)");
  EXPECT_EQ(b.LTyp.Top, 8 + 13);
  EXPECT_EQ(b.Height, 16 + 26);
}

}  // namespace
