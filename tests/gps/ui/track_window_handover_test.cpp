// The GPS records window's "&Detail..." opens the track window on the selected track; a
// deletion there refreshes the row, a conversion in edit mode reports the changed map.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <memory>
#include <vector>

#include "gps/gps_loading_thread.h"
#include "gps/ui/gps_window.h"
#include "gps/ui/track_window.h"
#include "mapview/map_view.h"
#include "platform/graphics/recording_canvas.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/qt_list_view.h"
#include "regions/catalogue.h"
#include "regions/region.h"
#include "tests/support/region_builder.h"

namespace {

// Each test starts with the records window holding one file with one four-point track, and a
// region whose single place lies about 7 km from the first point. No real load is needed: SetUp
// fills the thread's result by hand and passes it to ThreadTerminated.
class TrackWindowHandover : public ::testing::Test {
 protected:
  void SetUp() override {
    AddTestPlace(region, 1, "A", 16.0, 49.0);
    view.Attach(&region, &catalogue, &canvas, nullptr, 0, 0, 800, 600, 10, 1.0, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr);
    view.ZoomToRegion();
    form.OnMapChanged = [this] { ++mapChanges; };
    form.Open(&region, &view, &catalogue, nullptr, &menuItem, &toolButton, nullptr, nullptr, &progress, nullptr,
              nullptr);
    // The global pointer outlives the fixture, so TearDown clears it before the window member is
    // destroyed.
    FStopa = &window;
    // One file of one four-point track, as the loading thread hands it over.
    auto* thread = new TThreadNacteni({"stopa.gpx"}, nullptr);
    auto gpx = std::make_unique<TGpx>();
    gpx->FileName = "stopa.gpx";
    auto* track = new TTrack;
    track->Name = "Okruh";
    for (int i = 0; i < 4; ++i) {
      auto* point = new TPlt;
      point->Longitude = 16.1;
      point->Latitude = 49.01 + 0.01 * i;
      point->Altitude = 500 + 10 * i;
      track->Add(point);
    }
    gpx->Tracks->Add(track);
    // The file is moved into the thread's result, so ThreadTerminated has to run before the thread
    // is deleted.
    thread->Read.Files.push_back(std::move(gpx));
    form.ThreadTerminated(thread);
    delete thread;
  }
  void TearDown() override { FStopa = nullptr; }

  TOblast region;
  TStat catalogue;
  TRecordingCanvas canvas;
  TMapa view;
  QAction menuItem;
  QToolButton toolButton;
  TProgressBar progress;
  TFGps form;
  TFStopa window;
  int mapChanges = 0;
};

TEST_F(TrackWindowHandover, ADeletionRefreshesTheRowsPointCount) {
  TListView& tracks = form.LVTracks->List();
  ASSERT_EQ(tracks.Count(), 1);
  tracks.SetItemIndex(0);
  ASSERT_TRUE(form.BDetail->isEnabled());
  bool shown = false;
  {
    // The hook must be in place before BDetailClick, because that call returns after the modal
    // window has closed. A dialog of another type makes the reference cast throw.
    TModalHookScope hook([&](QDialog& dialog) {
      auto& w = dynamic_cast<TFStopa&>(dialog);
      shown = true;
      EXPECT_EQ(w.Track, tracks.Item(0)->Data);
      EXPECT_EQ(w.LVTrack->List().Count(), 4);
      EXPECT_FALSE(w.MAdministrace->menuAction()->isVisible());
      w.LVTrack->List().SetItemIndex(1);
      w.MOdstranitBod->trigger();
    });
    form.BDetailClick();
  }
  // Without this flag a window that did not open would skip the hook's checks unnoticed.
  EXPECT_TRUE(shown);
  // One of the four points was deleted, so the count column of the existing row reads 3.
  EXPECT_EQ(tracks.Item(0)->SubItems[0], "3");
  EXPECT_EQ(mapChanges, 0);
}

TEST_F(TrackWindowHandover, AConversionInEditModeChangesTheMap) {
  // Edit mode makes the administration menu visible, and the conversion is triggered from it.
  view.EditMode = true;
  form.LVTracks->List().SetItemIndex(0);
  {
    TModalHookScope hook([](QDialog& dialog) {
      auto& w = dynamic_cast<TFStopa&>(dialog);
      EXPECT_TRUE(w.MAdministrace->menuAction()->isVisible());
      w.Pevenamstaacesty1->trigger();
    });
    form.BDetailClick();
  }
  EXPECT_EQ(mapChanges, 1);
  EXPECT_EQ(region.Ways->Count(), 1);
  // Place A is too far away to be joined, so the way's two ends become new places: 1 + 2 = 3.
  EXPECT_EQ(region.Places->Count(), 3);
}

}  // namespace
