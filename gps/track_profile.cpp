/*
 * Supplies the numbers behind the track graph: its setup from the preferences, its scale after a
 * wheel turn, and the marker's distance and value. Nothing is remembered here; the caller owns the
 * profile and the scale, and results go back through references.
 */
#include "gps/track_profile.h"

#include <cstdlib>
#include <iterator>

#include "gps/gps_data.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/files/path_names.h"
#include "preferences/preference_values.h"
#include "routing/route.h"
#include "routing/route_profile_setup.h"

namespace {

constexpr int kWheelUnit = 120;

}  // namespace

void SetUpTrackProfile(TProfil& profile, const TNastaveni& p, const TFont* labelFont, bool speedGraph,
                       TCanvas* canvas, double dpiFactor, TProgressBar* progressBar) {
  profile.SetLayers(p.ProfilCykloZnaceni, p.ProfilPesiZnaceni, p.ProfilNazev, false, false, false, true, false,
                    labelFont, false, false, false, true);
  // With its transition flag off, a fill gets its first colour twice and so stays even.
  profile.SetColours(p.ProfilNebe, p.ProfilBarvaNebe1, p.ProfilBarevnyPrechodNebe ? p.ProfilBarvaNebe2 : p.ProfilBarvaNebe1,
                     p.ProfilZeme, p.ProfilBarvaZeme1, p.ProfilBarevnyPrechodZeme ? p.ProfilBarvaZeme2 : p.ProfilBarvaZeme1,
                     p.ProfilBarvaPodkladu, p.ProfilBarvaMrizek, p.ProfilBarvaOs, p.ProfilBarvaKrivky,
                     p.ProfilBarvaPodkladuNazvu);
  profile.SetCanvas(canvas, nullptr, p.ProfilAutoX, speedGraph || p.ProfilAutoY, !speedGraph && p.ProfilMinY,
                    !speedGraph && p.ProfilMaxY, p.ProfilMrizkaX, p.ProfilMrizkaY, nullptr, dpiFactor, dpiFactor,
                    progressBar);
}

bool ZoomTrackProfile(double& kmPerPixel, int wheelDelta) {
  // Rounds up, so a part turn counts as a whole step: 30 and 120 give 1, 240 gives 2, 0 gives
  // none.
  const int steps = (std::abs(wheelDelta) + kWheelUnit - 1) / kWheelUnit;
  bool taken = false;
  for (int i = 0; i < steps; ++i) {
    const double next = wheelDelta > 0 ? kmPerPixel / ProfileZoomStep : kmPerPixel * ProfileZoomStep;
    // A step that would cross the limit is dropped, not clamped; steps already taken in this turn
    // stay.
    if (wheelDelta > 0 ? next < FinestKmPerPixel : next > CoarsestKmPerPixel) break;
    kmPerPixel = next;
    taken = true;
  }
  return taken;
}

bool TrackMarkerValues(const TTrasa& route, int k, double& km, double& value) {
  // On false, km and value keep what the caller had in them.
  if (k < 0 || k >= route.Places->Count()) return false;
  km = 0;
  int i = 0;
  // Ways of 1.2, 0.8 and 2.0 km put place 2 at 2.0 km. A null way adds no length but still uses up
  // its index.
  for (auto way = route.Ways->begin(); way != route.Ways->end() && i < k; ++way, ++i)
    if (*way != nullptr) km += (*way)->Length;
  const TUzel* place = *std::next(route.Places->begin(), k);
  value = place != nullptr ? place->Altitude : 0;
  return true;
}

AnsiString TrackTitle(const TTrack& track) {
  if (!track.Name.empty()) return track.Name;
  const AnsiString file = ExtractFileName(track.Description);
  return file.substr(0, file.size() - ExtractFileExt(file).size());
}
