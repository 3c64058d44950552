/*
 * Gives a height for any point on a flat plane measured in kilometres, with conversions to and
 * from degrees around a fixed origin. The height is a sum of rolling waves and bell-shaped hills,
 * less a valley cut along the river's course. Random values are drawn only in the constructor, as
 * wave phases, so afterwards the same point gives the same height until the hills or the river
 * change.
 */
#include "tools/terrain.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr double kPi = 3.14159265358979323846;

double DistanceToSegment(TPointKm p, TPointKm a, TPointKm b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double span = dx * dx + dy * dy;
  // A segment of zero length has no direction, so t stays 0 and the distance is taken to a.
  double t = span > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / span : 0;
  t = std::clamp(t, 0.0, 1.0);
  return DistanceBetween(p, {a.x + t * dx, a.y + t * dy});
}

}  // namespace

double DistanceBetween(TPointKm a, TPointKm b) { return std::hypot(a.x - b.x, a.y - b.y); }

TTerrain::TTerrain(double originLongitude, double originLatitude, double baseLevel, double relief,
                   TGeneratorRandom& random)
    : originLongitude_(originLongitude),
      originLatitude_(originLatitude),
      kmPerLongitudeDegree_(KmPerLatitudeDegree * std::cos(originLatitude * kPi / 180.0)),
      baseLevel_(baseLevel),
      relief_(relief) {
  for (double& phase : phases_) phase = random.Between(0, 2 * kPi);
}

TPointKm TTerrain::ToKm(double longitude, double latitude) const {
  return {(longitude - originLongitude_) * kmPerLongitudeDegree_, (latitude - originLatitude_) * KmPerLatitudeDegree};
}

void TTerrain::ToDegrees(TPointKm point, double& longitude, double& latitude) const {
  longitude = originLongitude_ + point.x / kmPerLongitudeDegree_;
  latitude = originLatitude_ + point.y / KmPerLatitudeDegree;
}

void TTerrain::SetRiver(std::vector<TPointKm> course, double depth, double width) {
  river_ = std::move(course);
  riverDepth_ = depth;
  riverWidth_ = width;
}

double TTerrain::Background(TPointKm p) const {
  // Three wavelengths, each turned by its own angle, so the rolling land has no grain.
  const double a = std::sin(p.x / 6.3 + phases_[0]) * std::cos(p.y / 5.1 + phases_[1]);
  const double b = std::sin((p.x + p.y) / 2.9 + phases_[2]) * std::sin((p.x - p.y) / 3.7 + phases_[3]);
  const double c = std::sin(p.x / 1.13 + phases_[4]) * std::cos(p.y / 0.97 + phases_[5]);
  return baseLevel_ + relief_ * (45 * a + 18 * b + 5 * c);
}

double TTerrain::HeightAt(TPointKm p) const {
  double height = Background(p);
  for (const THill& hill : hills_) {
    const double d = DistanceBetween(p, hill.Centre) / hill.Radius;
    // At four radii the bell is down to exp(-16), about a ten-millionth of the hill, so stopping
    // there leaves no noticeable step.
    if (d < 4) height += hill.Height * std::exp(-d * d);
  }
  if (!river_.empty()) {
    const double d = DistanceToRiver(p) / riverWidth_;
    height -= riverDepth_ * std::exp(-d * d);
  }
  return height;
}

// Steepest ascent in 40 m steps over eight directions, at most 300 steps or 12 km. Only a strictly
// higher neighbour counts, so it stops on a local top or level ground.
TPointKm TTerrain::ClimbFrom(TPointKm start) const {
  TPointKm at = start;
  for (int step = 0; step < 300; ++step) {
    TPointKm best = at;
    for (int k = 0; k < 8; ++k) {
      const TPointKm next{at.x + 0.04 * std::cos(k * kPi / 4), at.y + 0.04 * std::sin(k * kPi / 4)};
      if (HeightAt(next) > HeightAt(best)) best = next;
    }
    if (best.x == at.x && best.y == at.y) break;
    at = best;
  }
  return at;
}

// A course of fewer than two points has no segment and yields the largest double, which makes the
// valley term in HeightAt zero.
double TTerrain::DistanceToRiver(TPointKm p) const {
  double best = std::numeric_limits<double>::max();
  for (size_t i = 1; i < river_.size(); ++i) best = std::min(best, DistanceToSegment(p, river_[i - 1], river_[i]));
  return best;
}
