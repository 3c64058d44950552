// The track window driven headless: a one-point track, the conversion into places and ways,
// the profile's wheel zoom, deleting points, finding points near waypoints, saving in the
// five formats (read back by our readers and by gpsbabel), the web-page and picture exports,
// the four prints as PDF pages, and screenshots of the graph and the statistics.

#include "gps/ui/track_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QWheelEvent>
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gps/gps_data.h"
#include "gps/place_import.h"
#include "gps/ui/export_gpx_dialog.h"
#include "model/constants.h"
#include "model/coordinates.h"
#include "output/ui/export_html_dialog.h"
#include "output/ui/export_image_dialog.h"
#include "output/ui/print_dialog.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/graphics/image_list.h"
#include "platform/printer/qt_printer.h"
#include "platform/text/encoding.h"
#include "platform/settings/reg_ini_file.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/form_geometry.h"
#include "platform/ui/list_view.h"
#include "platform/ui/qt_list_view.h"
#include "regions/catalogue.h"
#include "regions/region.h"
#include "tests/gps/peer_tools.h"
#include "tests/preferences/ui/settings_dialog_fixture.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/region_builder.h"

namespace {

// Walk starts at this point and the waypoints and places of the tests are placed relative to it. A
// step of 0.01 degree north is about 1.1 km.
constexpr double kLon = 16.5;
constexpr double kLat = 49.5;

// A three-value initializer leaves minutes at -1, which Fill turns into a point without date and
// time.
struct TSpec {
  double lon, lat, alt;
  double minutes = -1;  // after 9:00 of day 45000; negative: undated
};

// Points are named from B1, so row i of the list shows B(i + 1) until a deletion shifts the rows.
void Fill(TTrack& track, const std::vector<TSpec>& specs) {
  for (size_t i = 0; i < specs.size(); ++i) {
    auto* point = new TPlt;
    point->Longitude = specs[i].lon;
    point->Latitude = specs[i].lat;
    point->Altitude = specs[i].alt;
    point->Name = "B" + std::to_string(i + 1);
    if (specs[i].minutes >= 0) {
      point->Date = 45000;
      // The time is a fraction of a day: minutes = 6 gives (540 + 6) / 1440, about 0.379, which is
      // 9:06.
      point->Time = (9 * 60 + specs[i].minutes) / 1440;
    }
    track.Add(point);
  }
}

// A climb north and back down, a point every 0.01 degree and two minutes.
std::vector<TSpec> Walk(int points) {
  std::vector<TSpec> specs;
  for (int i = 0; i < points; ++i) {
    // Only the altitude turns back; longitude and latitude keep growing, so no two points
    // coincide. For 12 points up runs 0 to 6 and then falls to 1, and the i % 3 term adds a ripple
    // of 0, 8 or 16 m to the slope.
    const double up = i < points / 2 ? i : points - i;
    specs.push_back({kLon + 0.002 * i, kLat + 0.01 * i, 400 + 35 * up + (i % 3) * 8, 2.0 * i});
  }
  return specs;
}

// Latitude comes first in each pair. The save test compares these doubles exactly, so the order
// here has to match the one used for imported places.
std::vector<std::pair<double, double>> Positions(const TTrack& track) {
  std::vector<std::pair<double, double>> positions;
  for (int i = 0; i < track.Count(); ++i) positions.emplace_back(track.Point(i)->Latitude, track.Point(i)->Longitude);
  return positions;
}

// The program's forms find each other through global pointers, which this fixture aims at its own
// members. A test fills the track, calls Execute with the work to do in the shown window, and
// checks the flags, the region or the printed PDF afterwards. Dialogs opened during the work are
// met by answers queued beforehand.
class TrackWindow : public SettingsDialogTest {
 protected:
  void SetUp() override {
    SettingsDialogTest::SetUp();
    // The base SetUp has to run first, because the settings dialog is taken from the base fixture.
    FNast = &Dialog();
    // Both axes of the profile are fitted by default; the wheel test switches the horizontal fit
    // off, since the wheel is idle while it is on.
    FNast->ProfilAutoX = true;
    FNast->ProfilAutoY = true;
    FTisk = &print;
    FExportGPX = &gpxOptions;
    FExportHtml = &html;
    FExportObr = &image;
    FStopa = &window;
    window.NotSavedText = &notSaved;
    window.NotPrintedText = &notPrinted;
    track.Name = "Hrebenovka";
    track.Description = "/kdesi/hrebenovka.gpx";
    pdf = dir_ / "print.pdf";
    // Every print of a test goes to this one file, so a page has to be examined before the next
    // print replaces it.
    Printer().SetOutputFile(pdf);
    Printer().SetOrientation(poLandscape);
  }
  void TearDown() override {
    // The printer object is shared beyond this fixture, so a resolution or orientation changed
    // here would leak into later tests.
    Printer().SetResolution(600);
    Printer().SetPrinterName("");
    Printer().SetOrientation(poPortrait);
    // The pointers are cleared while their members still exist. FNast goes before the base
    // TearDown, as it points to the base fixture's dialog.
    FStopa = nullptr;
    FExportObr = nullptr;
    FExportHtml = nullptr;
    FExportGPX = nullptr;
    FTisk = nullptr;
    FNast = nullptr;
    SettingsDialogTest::TearDown();
  }

  // Shows the window; work runs while it is shown, further answers take the dialogs it opens.
  void Execute(const std::function<void(TFStopa&)>& work, bool editMode = false) {
    // The first queued answer takes the track window itself. Answers that the work queues come
    // after it and are used in the order in which the dialogs open. The function is captured by
    // value, so the answer does not depend on the caller's object.
    Answer([work](QDialog& shown) {
      auto& w = dynamic_cast<TFStopa&>(shown);
      work(w);
    });
    // The call is modal and returns once the window has closed. The two flags are members handed
    // in here, and nothing resets them between two calls in one test.
    window.Execute(&track, &region, &catalogue, &icons, &names, editMode, &FNast->Rychlost, trackChanged, mapChanged);
  }

  // Queues answers for the dialogs a command opens; the command runs after them.
  void AnswerSave(const AnsiString& path, int filter) {
    // The filter is an index into the dialog's list: 0 GPX, 1 KML, 2 KMZ, 3 PLT, 4 WPT. Path and
    // filter are captured by value, because the answer runs after this method has returned.
    Answer([path, filter](QDialog& shown) {
      auto& files = dynamic_cast<QFileDialog&>(shown);
      files.selectNameFilter(files.nameFilters().value(filter));
      files.selectFile(QString::fromStdString(NativePath(path)));
      shown.accept();
    });
  }
  void AnswerPrint(const char* heading) {
    // Only the pointer is captured, so the heading has to outlive the call; the tests pass string
    // literals.
    Answer([heading](QDialog& shown) {
      auto& p = dynamic_cast<TFTisk&>(shown);
      EXPECT_EQ(p.ENadpis->text().toStdString(), "Hrebenovka") << "the track's name proposed";
      p.ENadpis->setText(QString::fromUtf8(heading));
      p.BOK->click();
    });
  }

  // Row indexes are collected in ascending order, so a test can compare them with a fixed vector.
  static std::vector<int> SelectedRows(const TFStopa& w) {
    std::vector<int> rows;
    const TListView& points = w.LVTrack->List();
    for (int i = 0; i < points.Count(); ++i)
      if (points.Item(i)->Selected()) rows.push_back(i);
    return rows;
  }

  // A delta of 120 is one notch of a usual wheel and a negative one turns it back. The event goes
  // straight to the viewport and is handled before sendEvent returns, so the new scale can be
  // checked at once.
  void Wheel(TFStopa& w, int delta) {
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.SBProfil->viewport(), &event);
  }

  void SaveShot(QWidget& w, const char* name) {
    // Pictures land in the directory the test is run from and are not removed here.
    const QString file = QDir::current().absoluteFilePath(QString::fromUtf8(name));
    EXPECT_TRUE(w.grab().toImage().save(file, "PNG")) << name;
  }

  QImage Page() {
    const QImage page = RenderedPdfPage(pdf, 1, 40);
    // A null image usually means that the rendering tool is absent or could not read the PDF. The
    // failure is recorded here, but callers still have to stop before they measure the page.
    EXPECT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) read " << pdf;
    return page;
  }
  void KeepPdf(const char* name) const {
    // Copies are kept only when the environment variable names a folder; without it the method
    // does nothing.
    if (const char* folder = std::getenv("SNEHOSTOPY_PRINTED_PAGES"))
      CopyFile(pdf, std::string(folder) + "/" + name + ".pdf", false);
  }

  // The window keeps the addresses of these two texts. They are declared before it and so are
  // destroyed after it.
  AnsiString notSaved = "neulozeno";
  AnsiString notPrinted = "nevytisteno";
  TFTisk print;
  TFExportGPX gpxOptions;
  TFExportHtml html;
  TFExportObr image;
  TFStopa window;
  TTrack track;
  TOblast region;
  TStat catalogue;
  TImageList icons{16, 16};
  // Results of Execute: deleting points sets trackChanged, while a conversion into places and ways
  // sets mapChanged.
  bool trackChanged = false;
  bool mapChanged = false;
  AnsiString pdf;
};

TEST_F(TrackWindow, OnePointTrackShowsNoProfileAndConvertsToOnePlace) {
  Fill(track, {{kLon, kLat, 600}});
  Execute(
      [](TFStopa& w) {
        EXPECT_EQ(w.LVTrack->List().Count(), 1);
        // isHidden() asks about the label's own state, so the check does not depend on which tab
        // is in front.
        EXPECT_TRUE(w.IProfil->isHidden());
        // A single point has no length to draw or summarize, so no profile object exists and the
        // statistics stay empty.
        EXPECT_EQ(w.Profile, nullptr);
        EXPECT_EQ(w.LVStatistika->List().Count(), 0);
        EXPECT_TRUE(w.MAdministrace->menuAction()->isVisible());
        EXPECT_FALSE(w.MWptsPodlePolohy->isEnabled()) << "no GPS waypoints";
        w.Pevenamstaacesty1->trigger();
        EXPECT_FALSE(w.isVisible()) << "the conversion closes the window";
      },
      true);
  // The conversion reads the track and changes the region, so just the map flag is set.
  EXPECT_TRUE(mapChanged);
  EXPECT_FALSE(trackChanged);
  EXPECT_EQ(region.Places->Count(), 1);
  EXPECT_EQ(region.Ways->Count(), 0);
  EXPECT_EQ(window.ElevationRoute, nullptr) << "the routes go with the window";
}

TEST_F(TrackWindow, ThreePointsWithNothingSelectedBecomeOneWayJoiningANearPlace) {
  // The difference of 0.0003 degree is near enough for the last point to be joined to the existing
  // place instead of getting a new one.
  TUzel* hut = AddTestPlace(region, 40, "Chata", kLon, kLat + 0.0203);  // about 33 m from the last point
  Fill(track, {{kLon, kLat, 500}, {kLon, kLat + 0.01, 550}, {kLon, kLat + 0.02, 600}});
  Execute([](TFStopa& w) { w.Pevenamstaacesty1->trigger(); }, true);
  EXPECT_TRUE(mapChanged);
  ASSERT_EQ(region.Ways->Count(), 1);
  const THrana* way = *region.Ways->begin();
  EXPECT_EQ(way->Place2, hut);
  // The new start place gets the number after the highest one in use: 40 + 1.
  EXPECT_EQ(way->Place1->ID, 41);
  // The end points become places and only the middle point is left as the way's shape.
  ASSERT_EQ(way->Shape->Count(), 1);
  EXPECT_EQ(way->Shape->Item(0)->y, kLat + 0.01);
  // The existing place and the new start; the joined end added none.
  EXPECT_EQ(region.Places->Count(), 2);
  EXPECT_EQ(region.Journal.Count(), 2) << "the new place and the way";
}

TEST_F(TrackWindow, AdministrationOnlyInEditMode) {
  Fill(track, Walk(4));
  Execute([](TFStopa& w) { EXPECT_FALSE(w.MAdministrace->menuAction()->isVisible()); });
  EXPECT_FALSE(mapChanged);
}

TEST_F(TrackWindow, WheelZoomsTheProfileWithinTheScaleLimits) {
  Fill(track, Walk(12));
  // The wheel acts on the scale only while the horizontal fit is off.
  FNast->ProfilAutoX = false;
  struct TCase {
    double from;
    int delta;
    double to;
  };
  // One notch divides or multiplies the scale by 1.3. A step from 0.012 would give about 0.009 and
  // one from 0.8 would give 1.04; both are refused and the scale stays exactly as it was. A delta
  // of -240 is two notches, so 0.1 becomes 0.169.
  const TCase cases[] = {{0.012, 120, 0.012}, {0.8, -120, 0.8}, {0.1, 120, 0.1 / 1.3}, {0.1, -240, 0.1 * 1.3 * 1.3}};
  Execute([&](TFStopa& w) {
    for (const TCase& c : cases) {
      // The scale is set directly in the settings, without a redraw, so each case starts from its
      // own value.
      FNast->ProfilPomerX = c.from;
      Wheel(w, c.delta);
      EXPECT_NEAR(FNast->ProfilPomerX, c.to, 1e-12) << c.from << " by " << c.delta;
      // A refused step leaves the old drawing, whose scale need not equal the value just set, so
      // the profile is compared only after a real change.
      if (c.to != c.from) {
        ASSERT_NE(w.Profile, nullptr);
        EXPECT_NEAR(w.Profile->KmPerPixel, c.to, 1e-12) << "the profile drawn again at the new scale";
        // The picture is 40 pixels wider than the drawn profile, rounded to whole pixels.
        EXPECT_EQ(w.IProfil->width(), std::lround(w.Profile->PixelWidth() + 40.0));
      }
    }
    FNast->ProfilAutoX = true;
    FNast->ProfilPomerX = 0.1;
    Wheel(w, 120);
    EXPECT_EQ(FNast->ProfilPomerX, 0.1) << "idle while the width is fitted";
  });
}

TEST_F(TrackWindow, DeletingTheLastRowThenEveryRow) {
  Fill(track, Walk(5));
  Execute([](TFStopa& w) {
    TListView& points = w.LVTrack->List();
    EXPECT_FALSE(w.MOdstranitBod->isEnabled());
    // Row 4 is the last of five. Selecting it enables the command and puts the marker on the
    // profile.
    points.SetItemIndex(4);
    EXPECT_TRUE(w.MOdstranitBod->isEnabled());
    EXPECT_TRUE(w.Puntik.Visible()) << "the marker on the profile";
    w.MOdstranitBod->trigger();
    ASSERT_EQ(points.Count(), 4);
    // Index 4 no longer exists after the deletion, so the selection falls back to 3.
    EXPECT_EQ(SelectedRows(w), std::vector<int>{3}) << "the new last row";
    // The route behind the profile has to follow the list, or the graph would still show the
    // deleted point.
    EXPECT_EQ(w.ElevationRoute->Places->Count(), 4);
    EXPECT_FALSE(w.IProfil->isHidden());
    // With every point gone there is nothing to draw or delete, so the profile is hidden and the
    // command disabled.
    points.SelectRows({0, 1, 2, 3});
    w.MOdstranitBod->trigger();
    EXPECT_EQ(points.Count(), 0);
    EXPECT_TRUE(w.IProfil->isHidden());
    EXPECT_FALSE(w.MOdstranitBod->isEnabled());
  });
  EXPECT_TRUE(trackChanged);
  EXPECT_EQ(track.Count(), 0);
}

TEST_F(TrackWindow, DeleteOnItsShortcutAndEscapeInTheListCloses) {
  Fill(track, Walk(4));
  Execute([](TFStopa& w) {
    w.LVTrack->List().SetItemIndex(1);
    // The shortcut is checked on the action and the action is then triggered directly, so the test
    // does not depend on keyboard focus.
    EXPECT_EQ(w.MOdstranitBod->shortcut(), QKeySequence(Qt::Key_Delete));
    w.MOdstranitBod->trigger();
    EXPECT_EQ(w.LVTrack->List().Count(), 3);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key is sent to the list, not to the window, because the list has the focus while a user
    // works with the points and must not swallow Escape.
    QApplication::sendEvent(w.LVTrack, &escape);
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_TRUE(trackChanged);
  // Closing by Escape releases the routes just as closing after a conversion does.
  EXPECT_EQ(window.ElevationRoute, nullptr);
}

TEST_F(TrackWindow, DeletingAMiddleRowSelectsTheRowThatTookItsPlace) {
  Fill(track, Walk(5));
  Execute([](TFStopa& w) {
    // Row 2 holds B3. When it is gone B4 moves up to row 2, which stays selected, so repeated
    // deletion walks down the track.
    w.LVTrack->List().SetItemIndex(2);
    w.MOdstranitBod->trigger();
    EXPECT_EQ(SelectedRows(w), std::vector<int>{2});
    EXPECT_EQ(w.LVTrack->List().Item(2)->Caption, "B4");
  });
  // The list and the track have to be shortened at the same index; a mismatch would show up as a
  // different name here.
  EXPECT_EQ(track.Point(2)->Name, "B4");
}

TEST_F(TrackWindow, FindingPointsNearWaypointsByPositionAndByTime) {
  Fill(track, Walk(6));
  // A negative number of minutes leaves the waypoint undated, as in Fill.
  auto add = [this](double lon, double lat, double minutes) {
    auto* waypoint = new TWpt;
    waypoint->Longitude = lon;
    waypoint->Latitude = lat;
    if (minutes >= 0) {
      waypoint->Date = 45000;
      waypoint->Time = (9 * 60 + minutes) / 1440;
    }
    catalogue.Waypoints->Add(waypoint);
  };
  // Point 3 lies at kLat + 0.02, so each of these is about 56 m from it, one to the north and one
  // to the south.
  add(kLon + 0.004, kLat + 0.0205, -1);  // two waypoints near point 3
  add(kLon + 0.004, kLat + 0.0195, -1);
  // At 9:06.5 it is half a minute from point 4 and 1.5 minutes from point 5 at 9:08, so just one
  // row matches by time. By position it is about 14 km away and matches none.
  add(kLon + 0.2, kLat, 6.5);  // far away, within a minute of point 4 (9:06)
  Execute([](TFStopa& w) {
    ASSERT_TRUE(w.MWptsPodlePolohy->isEnabled());
    // The first row is selected beforehand to show that a search replaces the selection instead of
    // adding to it.
    w.LVTrack->List().SetItemIndex(0);
    w.MWptsPodlePolohy->trigger();
    EXPECT_EQ(SelectedRows(w), std::vector<int>{2}) << "one row, selected once";
    w.MWptsPodleCasu->trigger();
    EXPECT_EQ(SelectedRows(w), std::vector<int>{3}) << "undated waypoints take no part";
  });
}

TEST_F(TrackWindow, NothingNearByPositionSelectsNothing) {
  Fill(track, Walk(3));
  auto* far = new TWpt;
  far->Longitude = kLon + 0.01;
  // The other track points are farther still, so no row is near enough.
  far->Latitude = kLat;  // about 0.72 km east of the first point
  catalogue.Waypoints->Add(far);
  Execute([](TFStopa& w) {
    // A search without a match has to clear this selection too, or the old row would look like a
    // result.
    w.LVTrack->List().SetItemIndex(1);
    w.MWptsPodlePolohy->trigger();
    EXPECT_TRUE(SelectedRows(w).empty());
  });
}

TEST_F(TrackWindow, SavedInEachFormatAndReadBack) {
  Fill(track, Walk(4));
  // Taken before any saving, so the comparison would also notice if a writer changed the track.
  const auto expected = Positions(track);
  struct TCase {
    const char* name;
    int filter;
    const char* babelFormat;  // null: gpsbabel cannot read it
    const char* babelKind;  // null: a route or a track as our reader found
  };
  // The filter number selects both the dialog's filter and the reader used below. An empty kind
  // makes gpsbabel read waypoints, its default, which suits the WPT file.
  const TCase cases[] = {{"ulozena.gpx", 0, "gpx", nullptr},  // as our reader found it
                         {"ulozena.kml", 1, "kml", "-t"},
                         {"ulozena.kmz", 2, nullptr, ""},
                         {"ulozena", 3, "ozi", "-t"},  // the writer adds ".plt"
                         {"ulozena.wpt", 4, "ozi", ""}};
  const bool babel = HaveTool("gpsbabel");
  if (!babel) std::printf("gpsbabel is not installed: the peer read is skipped\n");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const AnsiString path = dir_ / c.name;
    Execute([&](TFStopa& w) {
      AnswerSave(path, c.filter);
      // GPX opens a second dialog with its options after the file dialog, so its answer has to be
      // queued second.
      if (c.filter == 0)
        Answer([](QDialog& shown) {
          auto& options = dynamic_cast<TFExportGPX&>(shown);
          options.BOK->click();
        });
      // The click handler blocks while its dialogs are open, which is why the answers are queued
      // before it.
      w.MUlozitJakoClick();
    });
    // The name without an extension is completed by the writer, so the file to look for differs
    // from the one entered.
    const AnsiString written = c.filter == 3 ? path + ".plt" : path;
    ASSERT_TRUE(FileExists(written));
    TGpx back;
    TUkazateleNaUzly places;
    std::vector<std::pair<double, double>> read;
    switch (c.filter) {
      case 0:
        ASSERT_TRUE(back.LoadGpx(written, nullptr));
        // The export options decide between a route and a track, so either is accepted here.
        ASSERT_GT(back.Routes->Count() + back.Tracks->Count(), 0);
        read = Positions(back.Routes->Count() > 0 ? *back.Routes->Item(0) : *back.Tracks->Item(0));
        break;
      case 1:
        ASSERT_TRUE(back.LoadKml(written, nullptr));
        ASSERT_EQ(back.Routes->Count(), 1);
        read = Positions(*back.Routes->Item(0));
        break;
      case 2:
        ASSERT_TRUE(back.LoadKmz(written, nullptr));
        ASSERT_EQ(back.Routes->Count(), 1);
        read = Positions(*back.Routes->Item(0));
        break;
      case 3:
        ASSERT_TRUE(back.LoadPlt(written, nullptr));
        ASSERT_EQ(back.Tracks->Count(), 1);
        read = Positions(*back.Tracks->Item(0));
        break;
      default:
        // A WPT file holds places instead of a line. Their positions are copied out before
        // DeleteAll empties the list.
        ImportPlacesFromWpt(places, written, nullptr, -1, "", "", "", nullptr, names);
        for (const TUzel* place : places) read.emplace_back(place->Latitude, place->Longitude);
        places.DeleteAll();
    }
    // The doubles are compared without a tolerance, so each format has to carry enough digits to
    // restore these coordinates.
    EXPECT_EQ(read, expected) << "one point or place per track point, in order";
    if (babel && c.babelFormat != nullptr) {
      int status = 0;
      // With no fixed kind, gpsbabel is asked for routes (-r) or tracks (-t) according to what our
      // own reader found.
      const char* kind = c.babelKind != nullptr ? c.babelKind : back.Routes->Count() > 0 ? "-r" : "-t";
      // Error output is merged into the result, so a failed run shows gpsbabel's own message.
      const std::string csv = RunCommand(std::string("gpsbabel ") + kind + " -i " + c.babelFormat + " -f '" +
                                             written + "' -o unicsv -F - 2>&1",
                                         status);
      EXPECT_EQ(status, 0) << csv;
      // A header and a line per point.
      EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), static_cast<long>(expected.size()) + 1) << csv;
      // The second point lies at 49.5 + 0.01, which proves that coordinates were read and not just
      // rows counted.
      EXPECT_NE(csv.find("49.510000"), std::string::npos) << csv;
    }
  }
  EXPECT_EQ(window.SaveFolder, dir_.Path()) << "the chosen folder is kept";
}

TEST_F(TrackWindow, AFileThatCannotBeWrittenIsReported) {
  Fill(track, Walk(3));
  Execute([&](TFStopa& w) {
    // The folder chybi is not created, so the write fails and a message box follows the file
    // dialog. Its answer is the second in the queue.
    AnswerSave(dir_ / "chybi/ulozena.kml", 1);
    Answer([](QDialog& shown) {
      auto& message = dynamic_cast<TFZprava&>(shown);
      // The text comes from NotSavedText, which tells this message from any other the window might
      // show.
      EXPECT_EQ(message.LText->text().toStdString(), "neulozeno");
      message.B1->click();
    });
    w.MUlozitJakoClick();
  });
}

TEST_F(TrackWindow, WebPageAndPictureExportsGetTheTrackRoutes) {
  Fill(track, Walk(8));
  const AnsiString page = dir_ / "stopa.html";
  const AnsiString picture = dir_ / "stopa.jpg";
  Execute([&](TFStopa& w) {
    // The dialog is checked for what the track window handed over, its own writing method is
    // called, and it is then cancelled, so no further file dialog has to be answered.
    Answer([&w, &page](QDialog& shown) {
      auto& d = dynamic_cast<TFExportHtml&>(shown);
      EXPECT_EQ(d.Route, w.ElevationRoute.get());
      EXPECT_EQ(d.SpeedRoute, w.SpeedRoute.get());
      EXPECT_EQ(d.StatisticsView, &w.LVStatistika->List());
      // A track has statistics but no itinerary to offer.
      EXPECT_EQ(d.ItineraryView, nullptr);
      EXPECT_TRUE(d.WriteRoutePage(page, "Hrebenovka", "", "", 0, 0));
      d.BStorno->click();
    });
    w.MExportHtml->trigger();
    Answer([&w, &picture](QDialog& shown) {
      auto& d = dynamic_cast<TFExportObr&>(shown);
      EXPECT_EQ(d.Route, w.ElevationRoute.get());
      EXPECT_EQ(d.Track, w.Track);
      // The file name proposed for the picture is the track's name.
      EXPECT_EQ(d.BaseName, "Hrebenovka");
      EXPECT_TRUE(d.SaveImage(picture, 0));
      d.BStorno->click();
    });
    w.MExportObr->trigger();
  });
  // The name appears in the written page itself, so an empty or truncated file would not pass.
  EXPECT_NE(ReadNative(page).find("Hrebenovka"), std::string::npos);
  EXPECT_TRUE(FileExists(picture));
}

// The ink of a rendered page: the share of pixels darker than light grey inside a rectangle
// given in fractions of the page.
double Ink(const QImage& page, double left, double top, double right, double bottom) {
  // The rectangle's edges are cut to whole pixels and all counts the pixels visited. A rectangle
  // without pixels gives 0 instead of a division by zero.
  int dark = 0;
  int all = 0;
  for (int y = static_cast<int>(top * page.height()); y < static_cast<int>(bottom * page.height()); ++y)
    for (int x = static_cast<int>(left * page.width()); x < static_cast<int>(right * page.width()); ++x, ++all)
      if (qGray(page.pixel(x, y)) < 200) ++dark;
  return all > 0 ? static_cast<double>(dark) / all : 0;
}

TEST_F(TrackWindow, TheFourPrintsArePdfPages) {
  Fill(track, Walk(30));
  // The place lies beside the track's eleventh point, so the printed map has something to show
  // besides the line.
  AddTestPlace(region, 1, "Obec", kLon + 0.01, kLat + 0.1);
  Execute([&](TFStopa& w) {
    AnswerPrint("Mapa stopy");
    w.MTiskMapy->trigger();
    QImage page = Page();
    // A failed ASSERT leaves only this lambda; the window then closes and the test goes on after
    // Execute.
    ASSERT_FALSE(page.isNull());
    page.save(QDir::current().absoluteFilePath("track_print_map.png"));
    KeepPdf("track_print_map");
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
    EXPECT_NE(PdfInfo(pdf, "Title").find("Mapa stopy"), std::string::npos);
    // An ink of exactly 0 means that not one pixel in the strip is darker than the limit.
    EXPECT_EQ(Ink(page, 0, 0, 1, 0.045), 0) << "white top margin";
    EXPECT_EQ(Ink(page, 0, 0.955, 1, 1), 0) << "white bottom margin";
    EXPECT_EQ(Ink(page, 0, 0, 0.02, 1), 0) << "white left margin";
    EXPECT_GT(Ink(page, 0.05, 0.1, 0.95, 0.9), 0.001) << "the track drawn";

    // Both profiles are printed to the same file, so each page is rendered and checked inside the
    // loop before the next print.
    for (auto [item, name] : {std::pair{w.MTiskVyskovehoProfilu, "track_print_elevation"},
                              std::pair{w.MTiskRychlostnihoProfilu, "track_print_speed"}}) {
      AnswerPrint("Profil");
      item->trigger();
      page = Page();
      ASSERT_FALSE(page.isNull()) << name;
      page.save(QDir::current().absoluteFilePath(QString::fromUtf8(name) + ".png"));
      KeepPdf(name);
      EXPECT_GT(Ink(page, 0, 0, 1, 0.5), 0.005) << name << ": the profile in the upper part";
      // The profile takes the upper 40 % of the height. The check starts at 60 % and so leaves a
      // gap for its lower edge.
      EXPECT_EQ(Ink(page, 0, 0.6, 1, 1), 0) << name << ": 40 % of a landscape page";
    }

    AnswerPrint("Souhrn Hrebenovky");
    w.MTiskStatistikyClick();
    page = Page();
    ASSERT_FALSE(page.isNull());
    page.save(QDir::current().absoluteFilePath("track_print_statistics.png"));
    KeepPdf("track_print_statistics");
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Souhrn Hrebenovky"), std::string::npos) << text;
    const TListView& statistics = w.LVStatistika->List();
    ASSERT_GT(statistics.Count(), 3);
    // Every caption of the statistics list has to be on the page. It is converted to UTF-8 because
    // the text taken from the PDF is compared in that encoding.
    for (int i = 0; i < statistics.Count(); ++i)
      EXPECT_NE(text.find(AnsiToUtf8(statistics.Item(i)->Caption)), std::string::npos) << i;
  });
}

TEST_F(TrackWindow, AMapPageNarrowerThan2000PixelsStillShowsTheTrack) {
  Fill(track, Walk(10));
  Printer().SetOrientation(poPortrait);
  Printer().SetResolution(150);  // A4 is about 1240 pixels wide
  // Guards the premise: were the page wider, the test would pass without reaching the case it is
  // for.
  ASSERT_LT(Printer().PageWidth(), 2000);
  Execute([&](TFStopa& w) {
    AnswerPrint("Mapa");
    w.MTiskMapy->trigger();
  });
  Printer().SetResolution(600);
  const QImage page = Page();
  ASSERT_FALSE(page.isNull());
  // The limit is half that of the full-size map print, as a small page and a short track leave
  // less ink.
  EXPECT_GT(Ink(page, 0.05, 0.1, 0.95, 0.9), 0.0005) << "the track's line has a width";
}

TEST_F(TrackWindow, ACancelledPrintPrintsNothing) {
  Fill(track, Walk(5));
  Execute([&](TFStopa& w) {
    // The cancelled dialog is the only one answered, and no PDF may have been started before it.
    Answer([](QDialog& shown) { dynamic_cast<TFTisk&>(shown).BStorno->click(); });
    w.MTiskMapy->trigger();
  });
  EXPECT_FALSE(FileExists(pdf));
}

TEST_F(TrackWindow, ScreenshotsOfTheProfileTheSpeedGraphAndTheStatistics) {
  Fill(track, Walk(40));
  Execute([&](TFStopa& w) {
    w.resize(820, 620);
    // The profile is built again after the resize so that it fits the new window size in the
    // picture.
    w.BuildProfile(false);
    w.LVTrack->List().SetItemIndex(12);
    EXPECT_FALSE(w.IProfil->isHidden());
    SaveShot(w, "track_window_profile.png");
    w.CTypProfilu->setCurrentIndex(1);
    // The handler is called explicitly after the index is set, so the speed graph is drawn before
    // the picture is taken.
    w.CTypProfiluChange();
    EXPECT_FALSE(w.IProfil->isHidden());
    SaveShot(w, "track_window_speed.png");
    // The second tab holds the statistics, which have to be in front to appear in the picture.
    w.TSTrasa->setCurrentIndex(1);
    EXPECT_GT(w.LVStatistika->List().Count(), 3);
    SaveShot(w, "track_window_statistics.png");
  });
}

TEST_F(TrackWindow, SaveFolderAndGeometryKeptInItsSection) {
  Fill(track, Walk(3));
  const AnsiString path = dir_ / "ulozena.plt";
  Execute([&](TFStopa& w) {
    AnswerSave(path, 3);
    w.MUlozitJakoClick();
  });
  // Widths and size are set to unusual values, so that defaults read back by mistake would not
  // match.
  window.LVTrack->List().SetColumnWidth(2, 123);
  window.LVStatistika->List().SetColumnWidth(1, 77);
  window.resize(640, 480);
  TFormStateSteps steps;
  window.RegisterStateSteps(steps);
  {
    // The inner scope closes the writing store before a second one opens the same key for reading.
    TRegIniFile store(RegistryKeyPath);
    steps.WriteAll(store);
    SaveFormGeometry(store, window);
  }
  const TRegIniFile stored(RegistryKeyPath);
  EXPECT_EQ(stored.ReadString("FStopa", "AdresarUlozeni", ""), dir_.Path());
  // The value name is the list's name followed by the column index, so column 2 is stored as
  // LVTrack2.
  EXPECT_EQ(stored.ReadString("FStopa", "LVTrack2", ""), "123");
  EXPECT_EQ(stored.ReadString("FStopa", "LVStatistika1", ""), "77");
  // Column 6 was not touched by the test, yet its width is stored like the others.
  EXPECT_TRUE(stored.ValueExists("FStopa", "LVTrack6"));
  EXPECT_EQ(stored.ReadString("FStopa", "Sirka", ""), "640");

  // A fresh window shares nothing with the first one, so the values it ends up with can come only
  // from the store.
  TFStopa again;
  TFormStateSteps againSteps;
  again.RegisterStateSteps(againSteps);
  againSteps.ReadAll(stored);
  LoadFormGeometry(stored, again);
  EXPECT_EQ(again.SaveFolder, dir_.Path());
  EXPECT_EQ(again.LVTrack->List().Column(2).Width, 123);
  EXPECT_EQ(again.size(), QSize(640, 480));
}

}  // namespace
