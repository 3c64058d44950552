/*
 * Lays out a way between two places and derives its length, height profile and times in both
 * directions. Course builds a list of vertices with running distances, ends included, and the
 * later steps read from that one list. The inner vertices become the shape, the last running
 * distance gives the length, and PointAt turns evenly spaced distances back into positions whose
 * terrain heights form the profile. Climb and descent summed along the profile then feed the
 * times.
 */
#include "tools/way_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/coordinates.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct TVertex {
  double Longitude;
  double Latitude;
  // Stays 0 until the last loop of Course fills it, and never decreases along the list, which
  // PointAt relies on.
  double FromStartKm;
};

double RoundTo(double value, double step) { return std::round(value / step) * step; }

// The course from end to end: the straight line bent sideways by three half-waves that
// vanish at both ends, so the way leaves and reaches its places smoothly.
std::vector<TVertex> Course(const TUzel& from, const TUzel& to, const TTerrain& terrain, TGeneratorRandom& random,
                            const TWayGeometryOptions& options) {
  const TPointKm a = terrain.ToKm(from.Longitude, from.Latitude);
  const TPointKm b = terrain.ToKm(to.Longitude, to.Latitude);
  const double straight = DistanceBetween(a, b);
  // Drawn even when the terrain is not followed, so either kind of way advances the generator by
  // the same three draws.
  const double bend[3] = {random.Between(-1, 1), random.Between(-0.5, 0.5), random.Between(-0.3, 0.3)};
  int32_t count = static_cast<int32_t>(std::lround(straight / options.ShapeSpacingKm));
  // Needs MinShapePoints <= MaxShapePoints. With the defaults 1.2 km gives 10 points, while 6 km
  // would give 50 and is held to 24.
  count = std::clamp(count, options.MinShapePoints, options.MaxShapePoints);
  if (!options.FollowTerrain) count = options.MinShapePoints;
  // Unit normal to the straight line, pointing left of travel; zero when both ends coincide, which
  // avoids dividing by zero.
  const double nx = straight > 0 ? -(b.y - a.y) / straight : 0;
  const double ny = straight > 0 ? (b.x - a.x) / straight : 0;

  std::vector<TVertex> course;
  course.push_back({from.Longitude, from.Latitude, 0});
  for (int32_t i = 1; i <= count; ++i) {
    const double t = static_cast<double>(i) / (count + 1);
    double side = 0;
    if (options.FollowTerrain) {
      for (int k = 0; k < 3; ++k) side += bend[k] * std::sin((k + 1) * kPi * t);
      side *= options.Wiggle * straight;
    }
    double longitude = 0, latitude = 0;
    terrain.ToDegrees({a.x + (b.x - a.x) * t + nx * side, a.y + (b.y - a.y) * t + ny * side}, longitude, latitude);
    course.push_back({RoundDegrees(longitude), RoundDegrees(latitude), 0});
  }
  course.push_back({to.Longitude, to.Latitude, 0});
  // Measured between the rounded points, so the length agrees with the coordinates stored in the
  // shape.
  for (size_t i = 1; i < course.size(); ++i) {
    const TVertex& p = course[i - 1];
    course[i].FromStartKm = p.FromStartKm + DistanceKm(p.Longitude, p.Latitude, course[i].Longitude, course[i].Latitude);
  }
  return course;
}

// The position at distance s along the course.
void PointAt(const std::vector<TVertex>& course, double s, double& longitude, double& latitude) {
  // Needs at least two vertices. The search stops at the last segment, so a distance past the end
  // yields the end point.
  size_t i = 1;
  while (i + 1 < course.size() && course[i].FromStartKm < s) ++i;
  const TVertex& p = course[i - 1];
  const TVertex& q = course[i];
  const double span = q.FromStartKm - p.FromStartKm;
  const double t = span > 0 ? std::clamp((s - p.FromStartKm) / span, 0.0, 1.0) : 0;
  longitude = p.Longitude + (q.Longitude - p.Longitude) * t;
  latitude = p.Latitude + (q.Latitude - p.Latitude) * t;
}

// For 3 km at 4.5 km/h with 200 m up and 60 m down: 40 + 20 + 2 = 62 minutes.
int32_t Minutes(double km, double climb, double descent, double speedKmh) {
  return static_cast<int32_t>(std::lround(km / speedKmh * 60 + climb / 10 + descent / 30));
}

}  // namespace

double RoundDegrees(double value) { return RoundTo(value, 1e-6); }
double RoundHeight(double value) { return std::round(value); }

void ShapeWay(THrana& way, const TUzel& from, const TUzel& to, const TTerrain& terrain, TGeneratorRandom& random,
              const TWayGeometryOptions& options) {
  const std::vector<TVertex> course = Course(from, to, terrain, random, options);
  way.Shape->DeleteAll();
  for (size_t i = 1; i + 1 < course.size(); ++i) way.Shape->Add(course[i].Longitude, course[i].Latitude);
  const double total = course.back().FromStartKm;
  way.Length = std::max(0.001, RoundTo(total, 0.001));

  way.Profile->DeleteAll();
  double spacing = options.ProfileSpacingKm;
  // Counts the points the loop below would add: 1 km at 0.1 gives 9. For 6 km it is 59, above 40,
  // so spacing becomes 6/41 km and 40 points result.
  const int32_t wanted = static_cast<int32_t>(total / spacing - 0.5);
  if (wanted > options.MaxProfilePoints) spacing = total / (options.MaxProfilePoints + 1);
  double climb = 0, descent = 0, previous = from.Altitude;
  const auto rise = [&](double height) {
    if (height > previous) climb += height - previous;
    if (height < previous) descent += previous - height;
    previous = height;
  };
  // Stopping half a spacing short keeps the last sample from crowding the end place; very short
  // ways get no profile points.
  for (double s = spacing; s < total - spacing / 2; s += spacing) {
    double height = 0;
    if (options.FollowTerrain) {
      double longitude = 0, latitude = 0;
      PointAt(course, s, longitude, latitude);
      height = RoundHeight(terrain.HeightAtDegrees(longitude, latitude));
    } else {
      height = RoundHeight(from.Altitude + (to.Altitude - from.Altitude) * s / total);
    }
    way.Profile->Add(RoundTo(s, 0.001), height);
    rise(height);
  }
  // The profile omits the end place, so its final rise or fall is added here.
  rise(to.Altitude);

  if (options.FollowTerrain) {
    way.TimeThere = Minutes(way.Length, climb, descent, options.SpeedKmh);
    // Going back, climbs and descents change roles.
    way.TimeBack = Minutes(way.Length, descent, climb, options.SpeedKmh);
  } else {
    way.TimeThere = way.TimeBack = static_cast<int32_t>(std::lround(way.Length / options.SpeedKmh * 60)) + 2;
  }
}
