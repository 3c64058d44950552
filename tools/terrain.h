#pragma once
// An invented landscape for the generated regions: a smooth height function over a local
// plane in kilometres (hills as bumps, a rolling background, an optional river valley), and
// the conversion between that plane and degrees.

#include <cstddef>
#include <vector>

#include "tools/generator_random.h"

struct TPointKm {
  double x = 0;  // east of the origin
  double y = 0;  // north of the origin
};

double DistanceBetween(TPointKm a, TPointKm b);

struct THill {
  TPointKm Centre;
  double Height = 0;  // above the background, metres
  double Radius = 0;  // km at which the bump has fallen to 1/e
};

class TTerrain {
 public:
  // The origin is the south-west corner of the region; random gives the background its
  // phases. baseLevel is the mean height of the background in metres, relief scales its
  // rise and fall (1: about 70 m either way).
  TTerrain(double originLongitude, double originLatitude, double baseLevel, double relief, TGeneratorRandom& random);

  TPointKm ToKm(double longitude, double latitude) const;
  void ToDegrees(TPointKm point, double& longitude, double& latitude) const;

  void AddHill(const THill& hill) { hills_.push_back(hill); }
  void RemoveHill(size_t index) { hills_.erase(hills_.begin() + static_cast<std::ptrdiff_t>(index)); }
  // The river runs along course (km points); the valley around it is depth metres deep at
  // the river and width km wide to 1/e.
  void SetRiver(std::vector<TPointKm> course, double depth, double width);

  double HeightAt(TPointKm point) const;
  double HeightAtDegrees(double longitude, double latitude) const { return HeightAt(ToKm(longitude, latitude)); }
  // The top reached by always stepping 40 m toward higher ground.
  TPointKm ClimbFrom(TPointKm start) const;
  // Distance to the river's course; a large value without a river.
  double DistanceToRiver(TPointKm point) const;

  const std::vector<THill>& Hills() const { return hills_; }
  const std::vector<TPointKm>& River() const { return river_; }

 private:
  double Background(TPointKm point) const;

  double originLongitude_;
  double originLatitude_;
  double kmPerLongitudeDegree_;
  double baseLevel_;
  double relief_;
  double phases_[6];
  std::vector<THill> hills_;
  std::vector<TPointKm> river_;
  double riverDepth_ = 0;
  double riverWidth_ = 1;
};

// Kilometres per degree of latitude on the sphere the program measures distances on.
inline constexpr double KmPerLatitudeDegree = 6378.0 * 3.14159265358979323846 / 180.0;
