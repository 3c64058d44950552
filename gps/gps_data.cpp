/*
 * Copies GPS records field by field and manages the lists of a navigation file. Each copy is
 * independent, with points allocated anew for the track that receives them.
 */
#include "gps/gps_data.h"

#include "model/coordinates.h"

void TPlt::CopyTo(TPlt* target) const {
  target->Longitude = Longitude;
  target->Latitude = Latitude;
  target->Altitude = Altitude;
  target->AltitudeUnknown = AltitudeUnknown;
  target->Name = Name;
  target->Comment = Comment;
  target->Date = Date;
  target->Time = Time;
}

AnsiString TPlt::CoordinateText(int which, int notation) const {
  return which == 0 ? ::CoordinateText(Longitude, false, notation) : ::CoordinateText(Latitude, true, notation);
}

// Not virtual: called through a TPlt pointer, only the point's part is copied.
void TWpt::CopyTo(TWpt* target) const {
  TPlt::CopyTo(target);
  target->Description = Description;
  target->Link = Link;
  target->CacheKind = CacheKind;
  target->Type = Type;
}

// The target must be another track, since Count() is read on each pass and would grow along with
// the copying.
void TTrack::CopyTo(TTrack* target) const {
  for (int i = 0; i < Count(); ++i) {
    auto* copy = new TPlt;
    Point(i)->CopyTo(copy);
    target->Add(copy);
  }
  target->Name = Name;
  target->Description = Description;
  target->LocalTimes = LocalTimes;
}

TGpx::~TGpx() {
  // Routes, tracks, waypoints: the order the lists are released in.
  Routes.reset();
  Tracks.reset();
  Waypoints.reset();
}

// FileName and TooLarge keep their values.
void TGpx::ResetLists() {
  Damaged = false;
  Tracks = std::make_unique<TTracks>();
  Routes = std::make_unique<TTracks>();
  Waypoints = std::make_unique<TWpts>();
}
