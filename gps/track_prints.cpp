/*
 * Puts the selected track's map, or its route's profile, on a printer page as one job. Both
 * functions set up a local drawing object, size it in shares of the page and fit its content
 * before they open the job, so a refused BeginDoc leaves nothing drawn. The result they return is
 * the one EndDoc gives.
 */
#include "gps/track_prints.h"

#include <cmath>

#include "mapview/map_view.h"
#include "model/drawing.h"
#include "output/export_map.h"
#include "platform/printer/printer.h"
#include "platform/ui/progress_bar.h"
#include "preferences/preference_values.h"
#include "routing/profile.h"
#include "routing/route_profile_setup.h"

namespace {

// Rounds to the nearest whole unit: 2.5 % of 4961 is 124.025, which gives 124.
int Percent(int size, double percent) { return static_cast<int>(std::lround(size * percent / 100)); }

// Only the selected track, without the route.
constexpr int32_t kSelectedTrackOnly = 3;

}  // namespace

bool PrintTrackMap(TPrinter& printer, const AnsiString& heading, TOblast* region, TStat* catalogue, TTrack* track,
                   const TNastaveni& settings, TImageList* icons, TProgressBar* progress) {
  TMapa map;
  const TFont labelFont = CanvasFontOf(settings.MapaFont);
  SetUpPrintedMap(map, settings, &labelFont, true);
  printer.SetTitle(PrintJobTitle(heading));
  const int w = printer.PageWidth();
  const int h = printer.PageHeight();
  TCanvas& canvas = printer.Canvas();
  map.PrinterCanvas = &canvas;
  map.Attach(region, catalogue, &canvas, icons, Percent(w, 2.5), Percent(h, 5), Percent(w, 95), Percent(h, 90),
             Percent(w, 5), PrintedMapDpiFactor(w), nullptr, nullptr, nullptr, nullptr, nullptr, progress);
  map.ZoomToTrack(track);
  if (!printer.BeginDoc()) return false;
  // Draw's mode 3 names no track itself, so the selection has to be set before it.
  map.SelectedTrack = track;
  map.Draw(nullptr, nullptr, true, kSelectedTrackOnly);
  CoverPrintedMapMargins(canvas, w, h);
  const bool delivered = printer.EndDoc();
  if (progress != nullptr) progress->SetPosition(0);
  return delivered;
}

bool PrintTrackProfile(TPrinter& printer, const AnsiString& heading, const TTrasa* route, const TNastaveni& settings,
                       const TImageList* icons, TProgressBar* progress) {
  TProfil profile;
  SetUpPrintedProfile(profile, settings, &printer.Canvas(), 1.0, progress);
  printer.SetTitle(PrintJobTitle(heading));
  const bool landscape = printer.Orientation() == poLandscape;
  const int width = Percent(printer.PageWidth(), 90);
  // A landscape page 3400 units high gives 1360, a portrait one 4900 high gives 980.
  const int height = Percent(printer.PageHeight(), landscape ? 40 : 20);
  profile.Compute(route, width, height, settings.ProfilHodnotaMinY, settings.ProfilHodnotaMaxY);
  if (!printer.BeginDoc()) return false;
  // Takes the same width and height as Compute, so the drawing fits what was computed.
  profile.DrawForPrint(icons, width, height, settings.ProfilPoznMist, settings.ProfilPoznCest, 100);
  const bool delivered = printer.EndDoc();
  // The bar is cleared whether or not the job was delivered.
  if (progress != nullptr) progress->SetPosition(0);
  return delivered;
}
