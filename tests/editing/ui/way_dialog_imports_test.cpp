// The way editor's imports: geometry from a navigation file through the way readers (here a
// reader made by the test), its ends snapped to places, and the profile from the heights of the
// elevation service answered by a local HTTPS server.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>
#include <string>
#include <vector>

#include "gps/elevation_service.h"
#include "model/coordinates.h"
#include "model/way.h"
#include "model/way_list.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/qt_list_view.h"
#include "tests/editing/ui/elevation_test_service.h"
#include "tests/editing/ui/way_dialog_fixture.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/support/https_test_server.h"

namespace {

class WayDialogImports : public TWayDialogTest {
 protected:
  // What the editor passed to the reader in one call. The default of -1 is no coefficient the
  // tests expect, so a field left unfilled would show.
  struct TCall {
    AnsiString extension;
    double coefficient = -1;
    bool profile = false;
  };
  std::vector<TCall> calls;
  // The tracks the reader finds, each a list of (longitude, latitude).
  std::vector<std::vector<std::pair<double, double>>> tracks;

  TScratchFolder files;

  // An existing file of the folder, as the open dialog only takes those.
  AnsiString File(const char* name) {
    WriteNative(files / name, "");
    return files / name;
  }

  WayDialogImports() {
    // The extension is in capitals on purpose: the tests expect the reader to be given ".gpx".
    chosenFile = File("trasa.GPX");
    // Turns each list of points into a way, as a real reader would, and notes the arguments. It
    // captures this, so a test may fill tracks after construction and before the import.
    dialog.ReadWays = [this](const AnsiString& extension, TUkazateleNaHrany& ways, const AnsiString&,
                             double coefficient, int32_t, bool profile) {
      calls.push_back({extension, coefficient, profile});
      for (const auto& track : tracks) {
        auto way = std::make_unique<THrana>();
        double km = 0;
        for (size_t i = 0; i < track.size(); ++i) {
          way->Shape->Add(track[i].first, track[i].second);
          if (i > 0) km += DistanceKm(track[i - 1].first, track[i - 1].second, track[i].first, track[i].second);
          // Only inner points enter the profile, since the two ends become places. Heights count
          // up from 401, and the distances carry the coefficient just as the length does.
          if (profile && i > 0 && i + 1 < track.size()) way->Profile->Add(km * coefficient, 400 + i);
        }
        // A shape import passes the coefficient 0, which would make the length zero, so the plain
        // distance is used then.
        way->Length = km * (coefficient > 0 ? coefficient : 1);
        ways.Add(way.release());
      }
    };
  }
};

TEST_F(WayDialogImports, TheShapeImportTakesTheFirstTrackAndKeepsLengthAndProfile) {
  THrana* way = WayById(5);
  way->Profile->Add(0.7, 250);
  // The first track starts beside place 4 (16.03, 49.006) and stops beside place 5 (16.04,
  // 49.008), leaving two inner points for the shape. The second track lies elsewhere, so taking it
  // would show in the ends.
  tracks = {{{16.0305, 49.006}, {16.035, 49.007}, {16.036, 49.0071}, {16.0395, 49.0079}},
            {{16.0, 49.0}, {16.1, 49.1}}};
  Execute(1, way, [](TFCesta& d) {
    d.BTvarImport->click();
    EXPECT_EQ(d.LVTvar->List().Count(), 2);
    d.BOK->click();
  });
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].extension, ".gpx");
  EXPECT_EQ(calls[0].coefficient, 0);
  EXPECT_FALSE(calls[0].profile);
  EXPECT_EQ(way->Place1, Place(4));  // the track's ends snapped to the nearest places
  EXPECT_EQ(way->Place2, Place(5));
  EXPECT_EQ(way->Shape->ToText(), "16.035\\49.007\\16.036\\49.0071");
  // The reader did set a length on its way, so 1.5 proves that the shape import leaves that value
  // behind.
  EXPECT_EQ(way->Length, 1.5);
  EXPECT_EQ(way->Profile->ToText(), "0.7\\250");
  EXPECT_EQ(dialog.OpenFolder, files.Path());
}

TEST_F(WayDialogImports, TheFullImportReplacesShapeProfileAndLengthWithTheCoefficient) {
  THrana* way = WayById(5);
  tracks = {{{16.0305, 49.006}, {16.035, 49.007}, {16.036, 49.0071}, {16.0395, 49.0079}}};
  QString length;
  Execute(1, way, [&](TFCesta& d) {
    d.SEKoeficientDelky->setValue(5);
    d.BImportVseho->click();
    // Read before OK closes the dialog, to compare what the user saw with what the way got.
    length = d.EDelka->text();
    d.BOK->click();
  });
  ASSERT_EQ(calls.size(), 1u);
  // 5 % in the box reaches the reader as the factor 1 + 5/100.
  EXPECT_DOUBLE_EQ(calls[0].coefficient, 1.05);
  EXPECT_TRUE(calls[0].profile);
  EXPECT_EQ(way->Profile->Count(), 2);
  // Four track points less the two that became end places.
  EXPECT_EQ(way->Shape->Count(), 2);
  EXPECT_EQ(ToQString(FloatToStr(way->Length)), length);
  EXPECT_NE(way->Length, 1.5);
}

TEST_F(WayDialogImports, BothEndsOnOnePlaceAreRefusedOnOk) {
  THrana* way = WayById(5);
  // Both points lie within some 15 m of place 4, so both ends snap to it.
  tracks = {{{16.0301, 49.006}, {16.0302, 49.006}}};
  EXPECT_FALSE(Execute(1, way, [](TFCesta& d) {
    d.BTvarImport->click();
    d.BOK->click();
    // The refused OK leaves the dialog open, and without this cancel the modal call would not
    // return.
    d.BStorno->click();
  }));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(ToQString(shown[0]), QString::fromUtf8("Cesta nemá správě zvolena krajní místa."));
}

// The program's own readers behind the editor: a track file read whole, and one that stops at
// a number that does not convert, which is said and changes nothing.
TEST_F(WayDialogImports, TheProgramsReaderReadsATrackAndADamagedFileChangesNothing) {
  UseProgramReaders();
  const std::string head =
      "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
      "0,2,255,stopa,0,0,2,8421376\r\n4\r\n";
  const std::string points =
      "  49.006000,  16.030500,1, 1312.3, 0.0000000,,\r\n  49.007000,  16.035000,0, 1345.1, 0.0000000,,\r\n"
      "  49.007100,  16.036000,0, 1361.5, 0.0000000,,\r\n";
  WriteNative(files / "stopa.plt", head + points + "  49.007900,  16.039500,0, 1377.9, 0.0000000,,\r\n");
  WriteNative(files / "vadna.plt", head + points + "  49.00x,  16.039500,0, 1377.9, 0.0000000,,\r\n");
  THrana* way = WayById(5);
  const AnsiString before = way->ToText();
  // The damaged file goes first, so the good import afterwards also shows that the failure left
  // the way usable.
  chosenFile = files / "vadna.plt";
  Execute(1, way, [&](TFCesta& d) {
    d.BImportVseho->click();
    EXPECT_EQ(d.LVTvar->List().Count(), 0) << "nothing of the damaged file is taken";
    d.BStorno->click();
  });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(ToQString(shown[0]).contains("vadna.plt")) << ToQString(shown[0]).toStdString();
  EXPECT_TRUE(ToQString(shown[0]).contains(QString::fromUtf8("na řádku 10")));
  EXPECT_EQ(way->ToText(), before);

  chosenFile = files / "stopa.plt";
  Execute(1, way, [&](TFCesta& d) {
    d.BImportVseho->click();
    d.BOK->click();
  });
  EXPECT_EQ(way->Shape->ToText(), "16.035\\49.007\\16.036\\49.0071");
  EXPECT_EQ(way->Profile->Count(), 2);
}

TEST_F(WayDialogImports, ACancelledDialogOrAnUnknownKindChangesNothing) {
  THrana* way = WayById(5);
  // The reader would find a track if it were called, so the unchanged record and the empty call
  // list show that it was not reached.
  tracks = {{{16.0, 49.0}, {16.1, 49.1}}};
  const AnsiString record = way->ToText();
  // The empty name makes the hook reject the open dialog; the second file exists but has an
  // extension the editor does not take.
  for (const AnsiString& file : {AnsiString(), File("trasa.doc")}) {
    chosenFile = file;
    Execute(1, way, [](TFCesta& d) {
      d.BTvarImport->click();
      d.BImportVseho->click();
      d.BOK->click();
    });
  }
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(way->ToText(), record);
}

class WayDialogHeights : public TWayDialogTest {
 protected:
  TElevationTestService elevation;
  // A reference to the pointer itself, not to a server, so it can be bound here, before SetUp
  // starts the service.
  std::unique_ptr<THttpsTestServer>& server = elevation.server;

  void SetUp() override {
    elevation.Start();
    dialog.Elevation = elevation.service.get();
  }
};

TEST_F(WayDialogHeights, HeightsFromTheServiceFillTheProfileAndTheLength) {
  // One height for each of the two shape points of way 0; the ends are not in the profile. 412.4
  // is rounded to 412.
  server->Serve("/maps/api/elevation/xml", {200, "", TElevationTestService::Reply({"412.4", "0"}), true, false});
  THrana* way = WayById(0);
  Execute(1, way, [](TFCesta& d) {
    d.BImportSrtm->click();
    EXPECT_EQ(d.LVProfil->List().Count(), 2);
    d.BOK->click();
  });
  ASSERT_EQ(way->Profile->Count(), 2);
  EXPECT_EQ(way->Profile->Item(0)->y, 412);
  EXPECT_EQ(way->Profile->Item(1)->y, 0);  // a real 0 m stays
  // A profile point stands at its distance from the first end along the shape, so the first one is
  // as far as place 1 is from the first shape point.
  const double first = DistanceKm(16.0, 49.0, 16.003, 49.001);
  EXPECT_NEAR(way->Profile->Item(0)->x, first, 0.0005);
  // The length runs from end to end: place 1, both shape points, place 2. The tolerance of half a
  // metre allows for rounding to whole metres.
  const double length = first + DistanceKm(16.003, 49.001, 16.006, 49.0015) + DistanceKm(16.006, 49.0015, 16.01, 49.002);
  EXPECT_NEAR(way->Length, length, 0.0005);
}

TEST_F(WayDialogHeights, AFailedLookupLeavesAnEmptyProfileAndTheLengthFromTheShape) {
  // The server answers with an error. Way 0 starts with two profile points, so a count of 0
  // afterwards means that the old profile is dropped and not kept.
  server->Serve("/maps/api/elevation/xml", {500, "", "", true, false});
  THrana* way = WayById(0);
  Execute(1, way, [](TFCesta& d) {
    d.SEKoeficientDelky->setValue(10);
    d.BImportSrtm->click();
    d.BOK->click();
  });
  EXPECT_EQ(way->Profile->Count(), 0);
  const double length = DistanceKm(16.0, 49.0, 16.003, 49.001) + DistanceKm(16.003, 49.001, 16.006, 49.0015) +
                        DistanceKm(16.006, 49.0015, 16.01, 49.002);
  // The length needs no heights, so it is still worked out, with the 10 % from the box as the
  // factor 1.1.
  EXPECT_NEAR(way->Length, length * 1.1, 0.0005);
}

// A way without shape points has nothing to ask the service about: its profile empties and its
// length is the straight line between its ends times the factor.
TEST_F(WayDialogHeights, AWayWithoutShapeGetsAnEmptyProfileAndTheStraightLength) {
  struct TCase {
    int Coefficient;
    double Factor;
  };
  for (const TCase& c : {TCase{0, 1}, TCase{10, 1.1}}) {
    SCOPED_TRACE(c.Coefficient);
    THrana* way = WayById(5);
    // The round before emptied the profile, so it is filled again; otherwise the second round
    // could not show that the import clears it.
    way->Profile->DeleteAll();
    way->Profile->Add(0.7, 250);
    ASSERT_EQ(way->Shape->Count(), 0);
    EXPECT_TRUE(Execute(1, way, [&](TFCesta& d) {
      d.SEKoeficientDelky->setValue(c.Coefficient);
      d.BImportSrtm->click();
      d.BOK->click();
    }));
    EXPECT_EQ(way->Profile->Count(), 0);
    // Compared exactly, because the editor keeps the length to three decimals, that is to the
    // metre.
    EXPECT_EQ(way->Length, std::round(DistanceKm(16.01, 49.002, 16.02, 49.004) * c.Factor * 1000) / 1000);
  }
  EXPECT_TRUE(server->Requests().empty());
}

}  // namespace
