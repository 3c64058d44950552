// The GPS records window's hand-over to the track window.

#include "gps/ui/gps_window.h"
#include "gps/ui/track_window.h"
#include "mapview/map_view.h"
#include "preferences/preference_values.h"

// Both flags are cleared before the null check, so without a track window the caller still reads
// false for each; Map and Settings may be null too.
void TFGps::OpenTrackWindow(TTrack& track, bool& trackChanged, bool& mapChanged) {
  trackChanged = false;
  mapChanged = false;
  if (FStopa == nullptr) return;
  FStopa->Execute(&track, Region, Catalogue, Icons, Names, Map != nullptr && Map->EditMode,
                  Settings != nullptr ? &Settings->Rychlost : nullptr, trackChanged, mapChanged);
}
