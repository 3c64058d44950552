// The diary window's route views of the selected trip: its profile, itinerary and statistics,
// the profile's zoom, and the route loaded again through the catalogue for an upload.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedLayout>
#include <QTabBar>
#include <QToolButton>
#include <cmath>

#include "diary/diary.h"
#include "diary/map_trip_routes.h"
#include "diary/ui/diary_window.h"
#include "language/message_texts.h"
#include "model/name_tables.h"
#include "model/ui/message_box.h"
#include "output/ui/export_xml_dialog.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/qt_color.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/region.h"
#include "routing/profile.h"
#include "routing/route.h"
#include "routing/route_profile_setup.h"

namespace {

// Room beside and under the curve, at 96 dpi.
constexpr double ProfileMargin = 40;

}  // namespace

void TFDenik::ShowProfileImage() {
  IProfil->setPixmap(QPixmap::fromImage(BitmapImage(ProfileImage)));
  IProfil->resize(ProfileImage.Width(), ProfileImage.Height());
}

// Empties only what is seen; CurrentTrip, TripRoute, TripMap and TripRouteFile stay, and
// LoadTripRoute resets them itself.
void TFDenik::ClearRouteView() {
  ProfileImage.SetSize(10, 10);
  TCanvas& canvas = ProfileImage.Canvas();
  canvas.Brush.Color = FromQRgb(SBProfil->palette().color(QPalette::Dark).rgb());
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(TRect{0, 0, 10, 10});
  ShowProfileImage();
  LVItinerar->List().Clear();
  LVStatistika->List().Clear();
}

// Goes by the extension of the archive member: anything but ".t", in either case, counts as GPS.
// Without a current trip it is false.
bool TFDenik::IsGpsTrip() const {
  return CurrentTrip != nullptr && LowerCase(ExtractFileExt(CurrentTrip->ArchiveMember)) != ".t";
}

// Drops the previous route before reading, so a failed load leaves no route of another trip
// behind. A null trip just clears the views.
void TFDenik::LoadTripRoute(TVylet* trip, bool throughCatalogue, TProgressBar* progress) {
  ClearRouteView();
  CurrentTrip = trip;
  TripMap.reset();
  TripRoute.reset();
  TripRouteFile.clear();
  if (trip != nullptr && Catalogue != nullptr) {
    TMapTripRoutes files(*Catalogue, FNast != nullptr ? FNast->ProstrediSlozkaMap : AnsiString(), progress);
    files.ThroughCatalogue = throughCatalogue;
    TripRouteFile = Diary->ExtractTripRoute(*trip, files);
    // The loader is local to this block; the route and the map have to be moved out before it is
    // destroyed.
    TripRoute = std::move(files.Route);
    if (LowerCase(ExtractFileExt(TripRouteFile)) == ".t") TripMap = std::move(files.HeldMap);
  }
  if (TripRoute != nullptr) {
    // The whole progress range goes to the drawing, which splits it in two: 50 for the profile and
    // 50 for the itinerary.
    DrawTripRoute(100, progress);
    SetOpenRouteEnabled(true);
  }
  if (progress != nullptr) progress->SetPosition(0);
}

// Draws the loaded route into the three views; it does nothing without a route or the settings,
// and Names must be set by then.
void TFDenik::DrawTripRoute(int share, TProgressBar* progress) {
  if (TripRoute == nullptr || FNast == nullptr) return;
  const bool gps = IsGpsTrip();
  // Works on a copy, so the values forced for a GPS trip never reach the user's shared settings.
  TNastaveni settings = *FNast;
  settings.ProfilMedia = false;
  if (gps) {
    settings.ProfilTypCesty = false;
    settings.ProfilKrivka = true;
  }
  // At 144 dpi the factor is 1.5 and the margin of 40 becomes 60 pixels.
  const double factor = MonitorPpi / 96.0;
  const TFont font = CanvasFontOf(settings.ProfilFont);
  TProfil profile;
  SetUpRouteProfile(profile, settings, &font, false, &ProfileImage.Canvas(), nullptr, {}, factor, progress);
  // The client area measured without scroll bars.
  IProfil->resize(settings.ProfilAutoX ? 0 : SBProfil->width(), settings.ProfilAutoY ? 0 : SBProfil->height());
  const QSize client = SBProfil->maximumViewportSize();
  // Remembered for ProfileAreaResized, which draws again only when the area differs from this.
  ProfileArea = client;
  const double margin = ProfileMargin * factor;
  // An automatic axis is given the pixels left for the curve, a fixed one its stored scale. At 96
  // dpi an area 800 wide leaves 760, and a curve filling them gives a picture of 800 again once
  // the margin is added.
  profile.Compute(TripRoute.get(), settings.ProfilAutoX ? client.width() - margin : settings.ProfilPomerX,
                  settings.ProfilAutoY ? client.height() - margin : settings.ProfilPomerY,
                  settings.ProfilHodnotaMinY, settings.ProfilHodnotaMaxY);
  const int width = static_cast<int>(std::lround(margin + profile.PixelWidth()));
  const int height = static_cast<int>(std::lround(margin + profile.PixelHeight()));
  // The profile draws on this picture's canvas, so the picture needs its final size before Draw.
  ProfileImage.SetSize(width, height);
  IProfil->hide();
  profile.Draw(IconList, width, height, 0, share / 2);
  ShowProfileImage();
  IProfil->show();

  TripRoute->FillItinerary(&LVItinerar->List(), *Names, nullptr, LVStatistika->List(),
                           settings.ItinerarNepojmenovane, settings.ItinerarAutoNazev, settings.ProstrediZapisPolohy,
                           progress, share / 2);
  // One call fills both lists, so it is made for GPS trips too; their statistics stay and only the
  // itinerary rows are removed.
  if (gps) LVItinerar->List().Clear();
}

void TFDenik::ProfileAreaResized() {
  // With both scales fixed the picture does not depend on the area, so a resize needs no drawing.
  if (TripRoute == nullptr || FNast == nullptr || !(FNast->ProfilAutoX || FNast->ProfilAutoY)) return;
  if (SBProfil->maximumViewportSize() == ProfileArea) return;
  DrawTripRoute(100, &Progress);
  Progress.SetPosition(0);
}

// Returns false when the wheel was not used for zooming. An automatic horizontal scale leaves
// nothing to zoom, as it is fitted to the area.
bool TFDenik::FormMouseWheel(int delta) {
  if (delta == 0 || !MouseOverProfile || FNast == nullptr || FNast->ProfilAutoX || TripRoute == nullptr)
    return false;
  // Rounded up, so a small turn still counts: 30 gives 1 step, 120 gives 1 and 150 gives 2.
  const int steps = (std::abs(delta) + 119) / 120;
  for (int i = 0; i < steps; ++i) {
    if (delta > 0)
      ZoomProfileIn();
    else
      ZoomProfileOut();
  }
  return true;
}

// Fewer kilometres per pixel make the curve wider. Needs the settings to exist, which
// FormMouseWheel has checked.
void TFDenik::ZoomProfileIn() {
  // The shared preference: the main window's profile takes the scale too.
  const double x = FNast->ProfilPomerX / ProfileZoomStep;
  // A step past the limit is refused, not shortened, so the scale stays where it was and nothing
  // is drawn.
  if (x < FinestKmPerPixel) return;
  FNast->ProfilPomerX = x;
  DrawTripRoute(100, &Progress);
  Progress.SetPosition(0);
}

void TFDenik::ZoomProfileOut() {
  const double x = FNast->ProfilPomerX * ProfileZoomStep;
  if (x > CoarsestKmPerPixel) return;
  FNast->ProfilPomerX = x;
  DrawTripRoute(100, &Progress);
  Progress.SetPosition(0);
}

// Relies on the first item of PDolni's layout being the stacked layout; the cast is unchecked, so
// a change of the layout has to keep that place. An index of -1, which a tab bar gives for no tab,
// shows the first view.
void TFDenik::TSTrasaChange(int tab) {
  auto* views = static_cast<QStackedLayout*>(PDolni->layout()->itemAt(0)->layout());
  views->setCurrentIndex(std::clamp(tab, 0, 2));
}

void TFDenik::SOddelovacMoved() {
  // Index 1 is the lower panel; should the splitter report fewer sizes, the earlier height is
  // kept.
  LowerPanelHeight = SOddelovac->sizes().value(1, LowerPanelHeight);
  if (TripRoute == nullptr) return;
  DrawTripRoute(100, &Progress);
  Progress.SetPosition(0);
}

bool TFDenik::PrepareOnlineExport() {
  if (CurrentTrip == nullptr) return false;
  // A ".t" route read on its own has no map of the catalogue behind it: read it again through
  // the catalogue, as the upload needs the installed maps.
  if (TripMap == nullptr || TripMap->ID == -1) {
    if (Catalogue != nullptr) {
      TMapTripRoutes files(*Catalogue, FNast != nullptr ? FNast->ProstrediSlozkaMap : AnsiString(), &Progress);
      files.ThroughCatalogue = true;
      // Replaces the route file, route and map of the current trip without drawing, as the views
      // already show this trip.
      TripRouteFile = Diary->ExtractTripRoute(*CurrentTrip, files);
      TripRoute = std::move(files.Route);
      // Taken whatever the extension, unlike in LoadTripRoute; if no map was held, the test below
      // reports it.
      TripMap = std::move(files.HeldMap);
    }
    Progress.SetPosition(0);
  }
  if (TripRoute == nullptr || TripMap == nullptr) {
    ShowMessage(Messages->Text("TrasuNelzeNacist"), 2);
    return false;
  }
  return true;
}

void TFDenik::MExportOnLineClick() {
  // Once PrepareOnlineExport has returned true, the trip, route and map used below are not null.
  // The dialog is tested first, so nothing is loaded when there is none.
  if (FExport == nullptr || !PrepareOnlineExport()) return;
  FExport->Execute(CurrentTrip->Name, TripRoute.get(), TripMap.get(), Catalogue, IconList, &LVStatistika->List(), Names,
                   true, CurrentTrip);
}
