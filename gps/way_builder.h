#pragma once
// The ways of one track file as the way readers build them: IDs in the order the ways begin,
// shapes rounded to 6 decimals, the running length, and the elevation profile.

#include <memory>

#include "model/way.h"

class TUkazateleNaHrany;

class TWayBuilder {
 public:
  // appendAtBegin: a way goes to the list when it begins (the text export) rather than when
  // it ends. A way begun and not ended when the builder goes is freed, unless it is listed.
  TWayBuilder(TUkazateleNaHrany& ways, double lengthCoefficient, int firstId, bool interiorProfile,
              bool appendAtBegin = false);
  ~TWayBuilder();
  TWayBuilder(const TWayBuilder&) = delete;
  TWayBuilder& operator=(const TWayBuilder&) = delete;

  // Ends the current way, if any, and begins the next.
  void Begin();
  // Length rounded, the interior profile trimmed, the way listed; nothing when none is open.
  void End();
  THrana* Current() const { return way_; }

  // A track point: the step from the previous point (flat when either altitude is unknown),
  // the shape point and, unless the altitude is 0 (and zero is not a height here) or the
  // interior profile leaves out the first point, the profile point, which is returned.
  TBod* AddPoint(double longitude, double latitude, double altitude, bool altitudeKnown, bool zeroIsHeight);

  // The text export's pieces: its own lengths, its own profile rule.
  void AddLength(double km);
  double Length() const { return length_; }
  bool InteriorProfile() const { return interior_; }
  void AddShapePoint(double longitude, double latitude);
  TBod* AddProfilePoint(double altitude);
  void NoProfilePoint() { lastGaveProfile_ = false; }
  // The profile point End will remove, or null.
  const TBod* PointToTrim() const;

 private:
  TUkazateleNaHrany& ways_;
  double coefficient_;
  int nextId_;
  bool interior_;
  bool appendAtBegin_;
  std::unique_ptr<THrana> unlisted_;  // the open way until it is listed
  THrana* way_ = nullptr;
  bool hasPrevious_ = false;
  double previousLongitude_ = 0;
  double previousLatitude_ = 0;
  double previousAltitude_ = 0;
  bool previousAltitudeKnown_ = false;
  double length_ = 0;
  bool lastGaveProfile_ = false;
};
