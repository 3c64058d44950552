/*
 * Builds one way at a time: Begin opens it, AddPoint or the separate length, shape and profile
 * calls fill it, and End closes and lists it. The adding calls use the open way without a check,
 * so Begin must come first. Length, last position and last profile state belong to the open way
 * and start afresh at Begin.
 */
#include "gps/way_builder.h"

#include <cmath>

#include "gps/reader_support.h"
#include "model/coordinates.h"
#include "model/way_list.h"

TWayBuilder::TWayBuilder(TUkazateleNaHrany& ways, double lengthCoefficient, int firstId, bool interiorProfile,
                         bool appendAtBegin)
    : ways_(ways),
      coefficient_(lengthCoefficient),
      nextId_(firstId),
      interior_(interiorProfile),
      appendAtBegin_(appendAtBegin) {}

TWayBuilder::~TWayBuilder() = default;

void TWayBuilder::Begin() {
  // Must come before the resets below: End still needs the old way's length and profile state.
  End();
  unlisted_ = std::make_unique<THrana>();
  way_ = unlisted_.get();
  way_->ID = nextId_++;
  if (appendAtBegin_) ways_.Add(unlisted_.release());
  hasPrevious_ = false;
  previousLongitude_ = previousLatitude_ = previousAltitude_ = 0;
  previousAltitudeKnown_ = false;
  length_ = 0;
  lastGaveProfile_ = false;
}

void TWayBuilder::End() {
  if (way_ == nullptr) return;
  way_->Length = RoundKm(length_);
  // PointToTrim needs way_, so the trim comes before way_ is cleared.
  if (PointToTrim() != nullptr) way_->Profile->DeleteLast();
  if (unlisted_) ways_.Add(unlisted_.release());
  way_ = nullptr;
}

const TBod* TWayBuilder::PointToTrim() const {
  if (way_ == nullptr || !interior_ || !lastGaveProfile_) return nullptr;
  return way_->Profile->Item(way_->Profile->Count() - 1);
}

TBod* TWayBuilder::AddPoint(double longitude, double latitude, double altitude, bool altitudeKnown,
                            bool zeroIsHeight) {
  if (hasPrevious_) {
    const double d = DistanceKm(previousLongitude_, previousLatitude_, longitude, latitude);
    // An unknown height is no height: counting it as 0 m would add a climb that is not there.
    const double v = altitudeKnown && previousAltitudeKnown_ ? (previousAltitude_ - altitude) / 1000 : 0;
    // Altitudes are metres, hence the division by 1000: 0.3 km along and 400 m up give 0.5 km,
    // before the coefficient.
    length_ += std::sqrt(d * d + v * v) * coefficient_;
  }
  // Taken before the shape point is added; afterwards the count is never 0.
  const bool first = way_->Shape->Count() == 0;
  AddShapePoint(longitude, latitude);
  hasPrevious_ = true;
  previousLongitude_ = longitude;
  previousLatitude_ = latitude;
  previousAltitude_ = altitude;
  previousAltitudeKnown_ = altitudeKnown;
  if ((altitude == 0 && !zeroIsHeight) || (interior_ && first)) {
    lastGaveProfile_ = false;
    return nullptr;
  }
  return AddProfilePoint(altitude);
}

void TWayBuilder::AddLength(double km) { length_ = RoundKm(length_ + km * coefficient_); }

void TWayBuilder::AddShapePoint(double longitude, double latitude) {
  way_->Shape->Add(RoundCoordinate(longitude), RoundCoordinate(latitude));
}

TBod* TWayBuilder::AddProfilePoint(double altitude) {
  lastGaveProfile_ = true;
  return way_->Profile->Add(RoundKm(length_), RoundMetres(altitude));
}
