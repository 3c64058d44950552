// The GPS records window's hand-over to the track window.

#include "gps/ui/gps_window.h"

void TFGps::OpenTrackWindow(TTrack& track, bool& trackChanged, bool& mapChanged) {
  // Until the track window is part of the program, a track opens nothing and changes nothing.
  static_cast<void>(track);
  trackChanged = false;
  mapChanged = false;
}
