// The way editor's imports through the program's readers, from real files: GPX and KML
// written by gpsbabel ("gpsbabel -t -i gpx -o gpx" and "-o kml,points=0"), and hand-made
// GPS Utility text exports and shape files. The "trasy" files hold two tracks, the first of
// 10 km from near Kaplice to near Lhota; the "kratka" files a few metres at Lhota.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <string>
#include <vector>

#include "editing/way_ends.h"
#include "language/message_texts.h"
#include "model/place.h"
#include "model/way.h"
#include "model/way_list.h"
#include "platform/ui/qt_list_view.h"
#include "tests/editing/ui/way_dialog_fixture.h"
#include "tests/support/region_builder.h"

namespace {

enum class TImport { Shape, ShapeAndProfile };

// The first track without its ends, which became the way's end places.
constexpr const char* kFirstTrackShape =
    "16.0101\\49.02\\16.0101\\49.04\\16.02\\49.043857\\16.0301\\49.043857\\16.0301\\49.03";

class WayDialogFileImports : public TWayDialogTest {
 protected:
  WayDialogFileImports() { UseProgramReaders(); }

  static AnsiString Data(const char* name) { return AnsiString(SNEHOSTOPY_TEST_DATA "/editing/") + name; }

  static void Import(TFCesta& d, TImport import) {
    (import == TImport::Shape ? d.BTvarImport : d.BImportVseho)->click();
  }

  // A new way (the next ID) of 1.5 km from Kaplice to Kamenice, one profile point, no shape.
  THrana* WayFromKaplice() {
    THrana* way = AddTestWay(map, map.Ways->MaxId(nullptr) + 1, 2, 3);
    SetWayEnd(*way, 1, Place(2));
    SetWayEnd(*way, 2, Place(3));
    way->Length = 1.5;
    way->Profile->Add(0.7, 250);
    return way;
  }

  bool Listed(int32_t placeId, const THrana* way) const {
    const TPlaceWays& ways = Place(placeId)->Ways;
    return std::find(ways.begin(), ways.end(), way) != ways.end();
  }
};

// Only the first track is taken; the shape import leaves length and profile as they were,
// the full import brings the file's own.
TEST_F(WayDialogFileImports, EachImportTakesTheFirstTrackOfEveryKindOfFile) {
  struct TCase {
    const char* File;
    TImport Import;
    double Length;
    const char* Profile;
  };
  const char* kept = "0.7\\250";
  const TCase cases[] = {
      {"trasy.gpx", TImport::Shape, 1.5, kept},
      {"trasy.kml", TImport::Shape, 1.5, kept},
      {"trasy.txt", TImport::Shape, 1.5, kept},
      {"trasa.gps", TImport::Shape, 1.5, kept},
      {"trasy.gpx", TImport::ShapeAndProfile, 10, "1.993\\520\\4.219\\540\\5.06\\560\\5.797\\550\\7.339\\530"},
      {"trasy.kml", TImport::ShapeAndProfile, 10, "1.993\\520\\4.219\\540\\5.06\\560\\5.797\\550\\7.339\\530"},
      // The text export brings its own leg distances.
      {"trasy.txt", TImport::ShapeAndProfile, 10, "2\\520\\4.22\\540\\5.06\\560\\5.8\\550\\7.34\\530"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.File) + (c.Import == TImport::Shape ? " shape" : " shape and profile"));
    THrana* way = WayFromKaplice();
    chosenFile = Data(c.File);
    int rows = -1;
    EXPECT_TRUE(Execute(1, way, [&](TFCesta& d) {
      Import(d, c.Import);
      rows = d.LVTvar->List().Count();
      d.BOK->click();
    }));
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(way->Shape->ToText(), kFirstTrackShape);
    EXPECT_EQ(way->Place1, Place(2));
    EXPECT_EQ(way->Place2, Place(4));
    EXPECT_TRUE(Listed(4, way));
    EXPECT_FALSE(Listed(3, way)) << "the old end keeps no link to the way";
    EXPECT_EQ(way->Length, c.Length);
    EXPECT_EQ(way->Profile->ToText(), c.Profile);
  }
  EXPECT_TRUE(shown.empty());
}

// Every step counts the coefficient: the 10 km track is 10.5 km at 5 % and 11 km at 10 %.
TEST_F(WayDialogFileImports, TheCoefficientLengthensTheTrack) {
  struct TCase {
    const char* File;
    int Coefficient;
    double Length;
    double FirstProfileDistance;
  };
  const TCase cases[] = {
      {"trasy.gpx", 5, 10.5, 2.092}, {"trasy.gpx", 10, 11, 2.192}, {"trasy.kml", 5, 10.5, 2.092},
      {"trasy.txt", 5, 10.5, 2.1},   {"trasy.txt", 10, 11, 2.2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.File) + " " + std::to_string(c.Coefficient));
    THrana* way = WayFromKaplice();
    chosenFile = Data(c.File);
    EXPECT_TRUE(Execute(1, way, [&](TFCesta& d) {
      d.SEKoeficientDelky->setValue(c.Coefficient);
      d.BImportVseho->click();
      d.BOK->click();
    }));
    EXPECT_EQ(way->Length, c.Length);
    ASSERT_EQ(way->Profile->Count(), 5);
    EXPECT_EQ(way->Profile->Item(0)->x, c.FirstProfileDistance);
  }
}

// A track of a few metres snaps both its ends to Lhota: OK says so and keeps the dialog open,
// and cancel gives the way back its old ends.
TEST_F(WayDialogFileImports, BothEndsOnOnePlaceAreRefusedOnOk) {
  struct TCase {
    const char* File;
    TImport Import;
  };
  const TCase cases[] = {
      {"kratka.gpx", TImport::Shape},
      {"kratka.kml", TImport::ShapeAndProfile},
      {"kratka.txt", TImport::ShapeAndProfile},
      {"kratka.gps", TImport::Shape},
  };
  const AnsiString refused = dialog.Messages->Text("StejnaMista");
  ASSERT_FALSE(refused.empty());
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File);
    shown.clear();
    THrana* way = WayFromKaplice();
    const AnsiString before = way->ToText();
    chosenFile = Data(c.File);
    bool stillOpen = false;
    EXPECT_FALSE(Execute(1, way, [&](TFCesta& d) {
      Import(d, c.Import);
      EXPECT_EQ(way->Place1, Place(4));
      EXPECT_EQ(way->Place2, Place(4));
      d.BOK->click();
      stillOpen = d.isVisible();
      d.BStorno->click();
    }));
    EXPECT_EQ(shown, std::vector<std::string>{refused});
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(way->ToText(), before);
    EXPECT_TRUE(Listed(2, way));
    EXPECT_TRUE(Listed(3, way));
    EXPECT_FALSE(Listed(4, way));
  }
}

}  // namespace
