// The hover bubbles' contents and sizes on the recording canvas's fixed metrics: at 96 dpi
// the bubble font's letters are 5 pixels wide and 13 high; the name label is 176 x 14.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "gps/gps_data.h"
#include "mapview/bubble_note.h"
#include "mapview/bubble_placement.h"
#include "mapview/place_bubble.h"
#include "mapview/way_bubble.h"
#include "model/media_item.h"
#include "model/media_list.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/graphics/recording_canvas.h"

namespace {

using Lines = std::vector<AnsiString>;

// Width counts the space after a word: at 5 pixels a letter "aaaa bbbb " takes exactly 50 and
// stays on its line. A newline breaks the line, yet one at the very end adds no empty line. A word
// wider than the bubble is not split but keeps a line to itself, and an empty note gives no lines
// at all rather than one empty line.
TEST(BubbleNoteTest, WrapsAsTheBubbleDrawsIt) {
  struct TCase {
    const char* Note;
    int Width;
    Lines Expected;
  };
  const TCase cases[] = {
      {"aaa bbb", 100, {"aaa bbb"}},
      {"aaaa bbbb cccc", 50, {"aaaa bbbb", "cccc"}},  // "aaaa bbbb " is 50 wide and still fits
      {"ab\ncd", 200, {"ab", "cd"}},
      {"ab cd\n", 200, {"ab cd"}},
      {"abcdefgh ij", 20, {"", "abcdefgh", "ij"}},  // a wide first word follows an empty line
      {"ab abcdefgh", 20, {"ab", "abcdefgh"}},
      {"", 100, {}},
  };
  for (const TCase& c : cases) {
    // Each case gets a fresh canvas, and the font must be set before wrapping, since the wrap
    // measures words on the canvas it is given.
    TRecordingCanvas canvas;
    canvas.Font = BubbleFont(96, false);
    EXPECT_EQ(WrapBubbleNote(canvas, c.Note, c.Width), c.Expected) << c.Note;
  }
  EXPECT_FALSE(BubbleNoteShown(" "));
  EXPECT_FALSE(BubbleNoteShown(""));
  // An empty note and a single space count as no note, but two spaces do not, so the check is not
  // a trim.
  EXPECT_TRUE(BubbleNoteShown("  "));
}

class PlaceBubbleTest : public ::testing::Test {
 protected:
  // Sets up one place with a type, name and height. The two media items are prepared but not
  // attached, so a test adds the one whose icon it needs. Type 81 is named as well because its
  // height is worded differently.
  PlaceBubbleTest() {
    names.PlaceTypeNames[5] = "Chata";
    names.PlaceTypeNames[81] = "Razítko";
    place.ID = 17;
    place.Name = "Hora";
    place.PlaceType = 5;
    place.Altitude = 512.9;
    place.Latitude = 50.5;
    place.Longitude = 15.5;
    photo.Kind = mkWinterPhoto;
    text.Kind = mkPlainText;
  }
  // Any of the three pointers may be null. The tests mostly pass one of them; the track test
  // passes all three to show which one wins.
  TPlaceBubbleLayout Layout(const TUzel* p, const TWpt* w = nullptr, const TTrack* t = nullptr,
                            const AnsiString& distances = {}) {
    TPlaceBubbleInput input;
    input.Place = p;
    input.Waypoint = w;
    input.Track = t;
    input.Distances = distances;
    input.DistanceCaption = "Vzdálenost";
    input.Names = &names;
    return LayoutPlaceBubble(canvas, input);
  }
  TRecordingCanvas canvas;
  TNazvyKonstant names;
  TUzel place;
  TData photo, text;
};

// The width is the 176 pixel name label plus a margin of 8 on both sides, 192 in all; a photo
// widens the bubble to 300.
TEST_F(PlaceBubbleTest, SizeWithAndWithoutPhoto) {
  place.BriefNote = "Pod vrcholem";
  TPlaceBubbleLayout b = Layout(&place);
  EXPECT_FALSE(b.IFoto.Visible);
  EXPECT_EQ(b.Width, 192);
  // A line is 14 x 0.9 = 12.6 pixels, and the total is cut to whole pixels, so one line counts as
  // 12 and the bubble is 73 high.
  EXPECT_EQ(b.Height, 40 + 13 + 12 + 8);  // note top + one line of 14 x 0.9 + margin
  EXPECT_EQ(b.IPoznamka.Lines, Lines{"Pod vrcholem"});

  place.Media->Add(&photo);
  b = Layout(&place);
  EXPECT_TRUE(b.IFoto.Visible);
  EXPECT_EQ(b.Width, 300);
  EXPECT_EQ(b.Height, 102);
  EXPECT_FALSE(b.IText.Visible);

  // Beyond three lines the note decides the height; beyond ten it still grows.
  place.BriefNote = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12";
  b = Layout(&place);
  EXPECT_EQ(b.IPoznamka.Lines.size(), 12u);
  // The bitmap stops at ten lines, 10 x 12.6 = 126, while the label's height goes on to 12 x 12.6
  // = 151.2, cut to 151. The bubble follows the label, not the bitmap.
  EXPECT_EQ(b.IPoznamka.BitmapHeight, 126);
  EXPECT_EQ(b.IPoznamka.Height, 151);
  EXPECT_EQ(b.Height, 53 + 151 + 8);
}

// Three lines would need 53 + 37 + 8 = 98, less than the photo's 102, so the photo decides. Four
// need 53 + 50 + 8 = 111 and the note takes over.
TEST_F(PlaceBubbleTest, BesideAPhotoANoteOfUpToThreeLinesKeepsThePhotosHeight) {
  struct TCase {
    const char* Note;
    int Height;
  };
  // Lines 12.6 pixels apart under a note top of 53, margin 8; the photo alone gives 102.
  const TCase cases[] = {{"1", 102}, {"1\n2\n3", 102}, {"1\n2\n3\n4", 53 + 50 + 8}, {"1\n2\n3\n4\n5", 53 + 63 + 8}};
  place.Media->Add(&photo);
  for (const TCase& c : cases) {
    place.BriefNote = c.Note;
    const TPlaceBubbleLayout b = Layout(&place);
    EXPECT_EQ(b.Height, c.Height) << c.Note;
  }
}

TEST_F(PlaceBubbleTest, HeightsAndTypes) {
  TPlaceBubbleLayout b = Layout(&place);
  // The height is cut, not rounded: 512.9 shows as 512.
  EXPECT_EQ(b.LVyska.Caption, "512 m n.m.");
  EXPECT_EQ(b.TypeIcon, 5);
  EXPECT_EQ(b.LTyp.Left, 8 + 19);
  EXPECT_EQ(b.LTyp.Caption, "Chata");
  // The height is set against the right edge: its ten characters take 50 pixels and 7 are left
  // free, so it starts at 135.
  EXPECT_EQ(b.LVyska.Left, 192 - 10 * 5 - 7);
  place.PlaceType = 81;
  place.Altitude = 12;
  // For type 81 the altitude field is shown as a number, without the unit.
  EXPECT_EQ(Layout(&place).LVyska.Caption, "No. 12");
  place.PlaceType = 0;
  b = Layout(&place);
  EXPECT_FALSE(b.ITyp.Visible);
  // Without a type icon the type's label moves back to the left margin of 8 instead of leaving the
  // icon's 19 pixels empty.
  EXPECT_EQ(b.LTyp.Left, 8);

  struct TCase {
    int Kind;
    const char* Type;
    int Icon;
    const char* Shown;
  };
  // A waypoint of kind 0 shows a fixed word and ignores its type text. For a geocache the bar
  // turns into a comma and a space, but a bar with nothing before it stays as it is. Kind 3 takes
  // icon 148, kind 1 the separate icon 83.
  const TCase cases[] = {{0, "x|y", -1, "Waypoint"},
                         {1, "Cache|Small", 83, "Cache, Small"},
                         {3, "|Small", 148, "|Small"}};
  for (const TCase& c : cases) {
    TWpt waypoint;
    waypoint.CacheKind = c.Kind;
    waypoint.Type = c.Type;
    waypoint.Altitude = 512.9;
    b = Layout(nullptr, &waypoint);
    EXPECT_EQ(b.TypeIcon, c.Icon) << c.Kind;
    EXPECT_EQ(b.ITyp.Visible, c.Icon >= 0);
    EXPECT_EQ(b.LTyp.Caption, c.Shown);
    // A waypoint's height is written without the space before the unit, unlike a place's "512 m
    // n.m.".
    EXPECT_EQ(b.LVyska.Caption, "512m n.m.");
  }
  TWpt low;
  EXPECT_EQ(Layout(nullptr, &low).LVyska.Caption, "");
}

// An unnamed track uses "Track / route" as its title and leaves the type empty; once it has a
// name, the same words move to the type line.
TEST_F(PlaceBubbleTest, TrackDateAndTime) {
  TTrack track;
  auto* first = new TPlt;
  first->Date = EncodeDate(2024, 3, 5);
  track.Add(first);
  TPlaceBubbleLayout b = Layout(nullptr, nullptr, &track);
  EXPECT_EQ(b.LNazev.Caption, "Track / route");
  EXPECT_EQ(b.LTyp.Caption, "");
  EXPECT_EQ(b.LSirka.Caption, "5.3.2024");
  EXPECT_TRUE(b.LSirka.Visible);
  // No time is set on the point yet, so the time label is hidden while the date is shown.
  EXPECT_FALSE(b.LDelka.Visible);
  track.Name = "Ráno";
  // The point is changed after it was added to the track, and the next layout shows the new time.
  // Hours, minutes and seconds are padded to two digits; the day and month above are not.
  first->Time = EncodeTime(7, 5, 9, 0);
  b = Layout(nullptr, nullptr, &track);
  EXPECT_EQ(b.LNazev.Caption, "Ráno");
  EXPECT_EQ(b.LTyp.Caption, "Track / route");
  EXPECT_EQ(b.LDelka.Caption, "07:05:09");
  // The place wins over the waypoint and the track.
  TWpt waypoint;
  EXPECT_EQ(Layout(&place, &waypoint, &track).LNazev.Caption, "Hora");
}

// The distances come first behind their caption, then the short note with its first letter made a
// capital. When both are empty the note label is hidden.
TEST_F(PlaceBubbleTest, NoteFromDistancesAndShortNote) {
  struct TCase {
    const char* Brief;
    const char* Distances;
    Lines Expected;
  };
  const TCase cases[] = {{"pod vrcholem", "", {"Pod vrcholem"}},
                         {"", "3.45 km, 17.5 km", {"Vzdálenost 3.45 km, 17.5 km"}},
                         {"x", "3.45 km", {"Vzdálenost 3.45 km", "X"}},
                         {"", "", {}}};
  for (const TCase& c : cases) {
    place.BriefNote = c.Brief;
    const TPlaceBubbleLayout b = Layout(&place, nullptr, nullptr, c.Distances);
    EXPECT_EQ(b.IPoznamka.Lines, c.Expected) << c.Brief << c.Distances;
    EXPECT_EQ(b.IPoznamka.Visible, !c.Expected.empty());
  }
}

TEST_F(PlaceBubbleTest, TextsIconFollowsTheName) {
  place.Media->Add(&text);
  const TPlaceBubbleLayout b = Layout(&place);
  EXPECT_TRUE(b.IText.Visible);
  EXPECT_EQ(b.IText.Left, 4 * 5 + 8 + 4);  // "Hora" in the bold font
}

class WayBubbleTest : public ::testing::Test {
 protected:
  // The second place has no name, so titles must fall back to its number in parentheses. The
  // heights of 500 and 700 give a climb of 200 one way and a descent of 200 the other.
  WayBubbleTest() {
    names.WayTypeNames[2] = "Cesta";
    names.SpecialWayNames[1] = "most";
    one.ID = 1;
    one.Name = "Hora";
    one.Altitude = 500;
    two.ID = 17;
    two.Altitude = 700;
    way.Place1 = &one;
    way.Place2 = &two;
    way.Length = 12.04;
    way.WayType = 2;
  }
  // The direction is given by the place the way leads to; null means from Place1 to Place2.
  TWayBubbleLayout Layout(const TUzel* toward, const AnsiString& distances = {}) {
    TWayBubbleInput input;
    input.Way = &way;
    input.Toward = toward;
    input.Distances = distances;
    input.Captions = {"Cesta z", "do", "nahoru", "dolu", "Vzdalenost", "Znaceni"};  // one byte a letter
    input.Names = &names;
    return LayoutWayBubble(canvas, input);
  }
  TRecordingCanvas canvas;
  TNazvyKonstant names;
  TUzel one, two;
  THrana way;
};

TEST_F(WayBubbleTest, TitleAndClimbFollowTheDirection) {
  TWayBubbleLayout b = Layout(nullptr);
  EXPECT_EQ(b.LNazev.Caption, "Cesta z \"Hora\" do (17)");
  // A length of 12.04 rounds to one decimal and then drops the zero, giving "12" and not "12.0".
  EXPECT_EQ(b.LDelka.Caption, "12 km, nahoru 200 m");
  EXPECT_EQ(b.TypeIcon, 2 + 133);
  EXPECT_EQ(b.LTyp.Left, 8 + 21);
  b = Layout(&one);
  EXPECT_EQ(b.LNazev.Caption, "Cesta z (17) do \"Hora\"");
  EXPECT_EQ(b.LDelka.Caption, "12 km, dolu 200 m");
  two.Altitude = 500;
  // With both ends at 500 there is neither climb nor descent, so that part is left out, comma
  // included.
  EXPECT_EQ(Layout(&one).LDelka.Caption, "12 km");
  way.Name = "Hřebenovka";
  way.Special = 1;
  b = Layout(&one);
  // A way's own name replaces the title made of its two ends.
  EXPECT_EQ(b.LNazev.Caption, "Hřebenovka");
  EXPECT_EQ(b.LTyp.Caption, "Cesta (most)");
  way.Special = 3;  // no name: no empty parentheses
  EXPECT_EQ(Layout(&one).LTyp.Caption, "Cesta");
  EXPECT_EQ(WayLengthText(0.05), "0.1");
  // 10.25 lies exactly halfway and goes up to 10.3, where rounding to even would give 10.2.
  EXPECT_EQ(WayLengthText(10.25), "10.3");
}

TEST_F(WayBubbleTest, MarkingsNoteAndSize) {
  way.Name = "W";
  way.HikingCodes->Add(1);
  way.HikingCodes->Add(3);
  way.SkiCodes->Add(2);
  way.TrailNumbers = "0001";
  way.BriefNote = "strma";
  TWayBubbleLayout b = Layout(&two, "10.3 km");
  // The hiking codes come first, as 110 + code, and the ski code 2 follows as 125.
  EXPECT_EQ(b.MarkingIcons, (std::vector<int>{111, 113, 125}));
  // The markings start 4 pixels after the five letters of "Cesta", and three icons of 20 pixels
  // make up their width of 60.
  EXPECT_EQ(b.IZnaceni.Left, 8 + 21 + 5 * 5 + 4);
  EXPECT_EQ(b.IZnaceni.Width, 60);
  EXPECT_EQ(b.IPoznamka.Lines, (Lines{"Vzdalenost 10.3 km", "Znaceni 0001", "Strma"}));
  EXPECT_EQ(b.IPoznamka.Top, 55);
  EXPECT_EQ(b.IPoznamka.Height, 3 * 13 + 1);
  // The widest line, "Vzdalenost 10.3 km", has 18 characters, so the note is 90 wide. The row with
  // the markings is longer and sets the bubble's width of 126.
  EXPECT_EQ(b.IPoznamka.Width, 18 * 5);
  EXPECT_EQ(b.Height, 55 + 40 + 8);
  EXPECT_EQ(b.Width, 8 + 21 + 25 + 4 + 60 + 8);
  way.TrailNumbers.clear();
  way.BriefNote.clear();
  b = Layout(&two);
  EXPECT_FALSE(b.IPoznamka.Visible);
  EXPECT_EQ(b.Height, 40 + 13 + 8);
}

// The bubble goes one pixel right of and below the cursor, then is pushed back inside the screen
// that holds the cursor. At (2000, 1000) the second screen ends at 1024, so the top becomes 1024 -
// 102 = 922; the first screen's 1080 would wrongly allow 978.
TEST(BubblePlacementTest, InsideTheScreenHoldingTheCursor) {
  const std::array<TRect, 2> screens = {TRect{0, 0, 1920, 1080}, TRect{1920, 0, 3200, 1024}};
  struct TCase {
    TPoint Cursor;
    TPoint Expected;
  };
  const TCase cases[] = {{{100, 100}, {101, 101}},
                         {{1800, 1050}, {1620, 978}},
                         {{3100, 500}, {2900, 501}},
                         {{2000, 1000}, {2001, 922}}};
  for (const TCase& c : cases) {
    const TPoint p = BubblePosition(c.Cursor, 300, 102, screens);
    EXPECT_EQ(p.x, c.Expected.x) << c.Cursor.x;
    EXPECT_EQ(p.y, c.Expected.y) << c.Cursor.x;
  }
}

}  // namespace
