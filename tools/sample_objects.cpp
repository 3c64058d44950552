// The sample region's map objects: forests, fields, villages, ponds, ski slopes and rocks as
// areas; the river with its brooks, the railway, a ski lift and borders as lines; and labels.

#include <algorithm>
#include <cmath>

#include "model/map_object.h"
#include "tools/sample_region_builder.h"
#include "tools/way_geometry.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Areas and lines are numbered separately, and both numbers go into Type. The same value means
// different things by Kind: 3 is water as an area and the nature park border as a line.
enum : int32_t { atForest = 0, atField = 1, atBuiltUp = 2, atWater = 3, atMarsh = 6, atBlueSlope = 12, atRedSlope = 13,
                 atPark = 15, atRock = 17 };
enum : int32_t { ltNatureParkBorder = 3, ltRailway = 4, ltBrook = 5, ltRiver = 6, ltProtectedArea = 7, ltSkiLift = 8,
                 ltFence = 9 };

}  // namespace

// Draws from the finished landscape, so hills, ponds, railway and sites must exist first. The
// helper lambdas build point lists and pass them to add, which alone creates objects and gives out
// IDs.
void TSampleRegionBuilder::DrawObjects() {
  int32_t nextId = 1;
  const auto add = [&](int32_t kind, int32_t type, const AnsiString& name, const std::vector<TPointKm>& points) {
    // A label can stand on one point, while areas and lines need two. Shorter lists are ignored
    // before an ID is used, so the IDs stay consecutive and callers may pass an empty course.
    if (points.size() < (kind == okLabel ? 1u : 2u)) return;
    auto object = std::make_unique<TEntita>();
    object->ID = nextId++;
    object->Kind = kind;
    object->Type = type;
    object->Name = name;
    object->NameDisplayMode = object->DefaultNameDisplayMode();
    for (const TPointKm& p : points) {
      double longitude = 0, latitude = 0;
      // Points outside the region are pulled to its edge, so a ring that overhangs the border is
      // flattened along it.
      terrain_->ToDegrees({std::clamp(p.x, 0.0, WidthKm), std::clamp(p.y, 0.0, HeightKm)}, longitude, latitude);
      object->Vertices->Add(RoundDegrees(longitude), RoundDegrees(latitude));
    }
    map_->Objects->Add(object.release());
  };
  // An irregular ring round a centre.
  const auto ring = [&](TPointKm centre, double radius, int count, bool closed) {
    // The two random phases turn a three-lobed and a five-lobed wave against each other, so the
    // rings differ in shape. With the small noise the radius stays within 0.68 to 1.32 times the
    // given one.
    const double a = random_.Between(0, 2 * kPi), b = random_.Between(0, 2 * kPi);
    std::vector<TPointKm> points;
    for (int k = 0; k < count; ++k) {
      const double angle = 2 * kPi * k / count;
      const double r = radius * (1 + 0.18 * std::sin(3 * angle + a) + 0.1 * std::sin(5 * angle + b) + random_.Between(-0.04, 0.04));
      points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    // Lines need the first point repeated to come full circle; the area rings are passed without
    // it.
    if (closed) points.push_back(points.front());
    return points;
  };
  const auto shortName = [&](int32_t peak) {
    for (const TPeakName& name : PeakNames()) {
      if (name.Name == sites_[peak].Place->Name) return name.Short;
    }
    return AnsiString();
  };

  // Forests cover the hills; a few woods lie in the open land; fields round the villages.
  const AnsiString forestNames[] = {Ansi("Hraběcí les"), Ansi("Černý les"), Ansi("Obecní les")};
  for (size_t h = 0; h < terrain_->Hills().size(); ++h) {
    const THill& hill = terrain_->Hills()[h];
    // Reaches beyond the hill's radius, close to the 1.3 radii within which TypeWays treats a way
    // as lying in forest.
    add(okArea, atForest, h < 3 ? forestNames[h] : AnsiString(), ring(hill.Centre, 1.25 * hill.Radius, 22, false));
  }
  // Tries random spots until six woods fit, and gives up after 200 attempts, so there may be
  // fewer. A spot too close to a village or the river is passed over without being counted.
  for (int k = 0, attempt = 0; k < 6 && attempt < 200; ++attempt) {
    const TPointKm at{random_.Between(1, WidthKm - 1), random_.Between(1, HeightKm - 1)};
    const int32_t village = NearestSite(at, [&](int32_t s) { return sites_[s].Place->PlaceType == 3; });
    if (village >= 0 && DistanceBetween(sites_[village].At, at) < 1.2) continue;
    if (terrain_->DistanceToRiver(at) < 0.8) continue;
    add(okArea, atForest, AnsiString(), ring(at, random_.Between(0.4, 0.8), 14, false));
    ++k;
  }
  for (size_t i = 0; i < villages_.size(); ++i) {
    const TSite& village = sites_[villages_[i]];
    if (i % 3 == 0) {
      add(okArea, atField, AnsiString(), ring({village.At.x + 0.6, village.At.y - 0.4}, 0.45, 12, false));
    }
    // PlaceVillages has sorted the villages by size, so the first two are the biggest and get the
    // larger built-up area.
    add(okArea, atBuiltUp, AnsiString(), ring(village.At, i < 2 ? 0.45 : 0.3, 12, false));
  }

  // Water: the ponds, a marsh above the first, the river and the brooks from the springs.
  const AnsiString pondNames[] = {Ansi("Rybník Hluboký"), Ansi("Horní rybník")};
  // PlaceFeatures makes at most two ponds, which keeps the index inside the two names. The names
  // must match those of the places on the dams.
  for (size_t i = 0; i < ponds_.size(); ++i) add(okArea, atWater, pondNames[i], ring(ponds_[i].Centre, ponds_[i].Radius, 16, false));
  if (!ponds_.empty()) {
    const TPond& pond = ponds_.front();
    // North of the pond, on the side opposite the dam.
    add(okArea, atMarsh, AnsiString(), ring({pond.Centre.x, pond.Centre.y + pond.Radius + 0.15}, 0.12, 10, false));
  }
  std::vector<TPointKm> river;
  for (const TPointKm& p : terrain_->River()) {
    // The course runs past both edges of the region. The outer points are left out, because add
    // would clamp them into short stubs along the border.
    if (p.x >= 0 && p.x <= WidthKm) river.push_back(p);
  }
  add(okLine, ltRiver, Ansi("Jedlovka"), river);
  const AnsiString brookNames[] = {Ansi("Zlatý potok"), Ansi("Jelení potok"), Ansi("Studený potok"), Ansi("Bukový potok")};
  size_t brooks = 0;
  for (int32_t spring : SitesOfType(24)) {
    std::vector<TPointKm> course{sites_[spring].At};
    // Walks downhill in steps of 60 m, taking the lowest of 16 directions. It ends within 50 m of
    // the river, in a hollow, at the region's edge or after 150 steps (9 km). Each step is
    // strictly lower, so the course cannot circle.
    for (int step = 0; step < 150 && terrain_->DistanceToRiver(course.back()) > 0.05; ++step) {
      TPointKm best = course.back();
      for (int k = 0; k < 16; ++k) {
        const TPointKm next{course.back().x + 0.06 * std::cos(k * kPi / 8), course.back().y + 0.06 * std::sin(k * kPi / 8)};
        if (terrain_->HeightAt(next) < terrain_->HeightAt(best)) best = next;
      }
      if (best.x == course.back().x && best.y == course.back().y) break;
      course.push_back(best);
      // A brook that leaves the region ends at its edge.
      if (!Inside(best, 0)) break;
    }
    // A course this short is not drawn and uses up no brook name.
    if (course.size() < 5) continue;
    // Every third step is enough for the drawing.
    std::vector<TPointKm> drawn;
    for (size_t i = 0; i < course.size(); i += 3) drawn.push_back(course[i]);
    // The end is added separately so that thinning does not cut it off: of 8 points the indices 0,
    // 3, 6 and then 7 are kept.
    drawn.push_back(course.back());
    add(okLine, ltBrook, brooks < 4 ? brookNames[brooks] : AnsiString(), drawn);
    ++brooks;
  }
  std::vector<TPointKm> railway;
  for (size_t i = 0; i < railway_.size(); i += 2) {
    if (railway_[i].x >= 0 && railway_[i].x <= WidthKm) railway.push_back(railway_[i]);
  }
  add(okLine, ltRailway, AnsiString(), railway);

  // The ski hill: two slopes beside the lift.
  if (skiArea_ >= 0 && skiPeak_ >= 0) {
    const TPointKm top = sites_[skiPeak_].At, bottom = sites_[skiArea_].At;
    const double length = DistanceBetween(top, bottom);
    // A unit vector across the line from summit to foot. The slopes and the lift are offset along
    // it to either side of that line, where the cable car runs.
    const TPointKm side{-(bottom.y - top.y) / length, (bottom.x - top.x) / length};
    const auto strip = [&](double offset, double halfWidth) {
      std::vector<TPointKm> points;
      for (double s : {offset - halfWidth, offset + halfWidth}) points.push_back({top.x + side.x * s, top.y + side.y * s});
      // The offsets run backwards at the foot so that the outline does not cross itself. For
      // strip(0.18, 0.06) they are 0.12 and 0.24 at the top, then 0.24 and 0.12 at the bottom.
      for (double s : {offset + halfWidth, offset - halfWidth}) points.push_back({bottom.x + side.x * s, bottom.y + side.y * s});
      return points;
    };
    add(okArea, atBlueSlope, AnsiString(), strip(0.18, 0.06));
    add(okArea, atRedSlope, AnsiString(), strip(-0.18, 0.05));
    add(okLine, ltSkiLift, Ansi("Vlek"), {{top.x + side.x * 0.06, top.y + side.y * 0.06}, {bottom.x + side.x * 0.06, bottom.y + side.y * 0.06}});
  }
  for (int32_t chateau : SitesOfType(13)) add(okArea, atPark, Ansi("Zámecký park"), ring(sites_[chateau].At, 0.15, 12, false));
  const std::vector<int32_t> rocks = SitesOfType(41);
  if (!rocks.empty()) {
    add(okArea, atRock, AnsiString(), ring(sites_[rocks.front()].At, 0.08, 8, false));
    add(okLine, ltProtectedArea, Ansi("PR ") + sites_[rocks.front()].Place->Name, ring(sites_[rocks.front()].At, 0.5, 18, true));
  }

  // The nature park's border follows the hills north of the river: the outline of their
  // widened discs.
  std::vector<const THill*> north;
  for (const THill& hill : terrain_->Hills()) {
    // The river's course stays below y = 7.6 for any seed, so a centre above 8 is north of it.
    if (hill.Centre.y > 8) north.push_back(&hill);
  }
  if (!north.empty()) {
    TPointKm centroid{0, 0};
    for (const THill* hill : north) {
      centroid.x += hill->Centre.x / static_cast<double>(north.size());
      centroid.y += hill->Centre.y / static_cast<double>(north.size());
    }
    std::vector<TPointKm> border;
    for (int k = 0; k < 36; ++k) {
      const double angle = 2 * kPi * k / 36;
      double reach = 0;
      for (const THill* hill : north) {
        // The farthest extent of the widened discs in this direction, seen from their centroid.
        // Two hills 4 km apart with radius 1.5 give 2 + 2.1 = 4.1 km along their line and 2.1 km
        // across it.
        reach = std::max(reach, (hill->Centre.x - centroid.x) * std::cos(angle) + (hill->Centre.y - centroid.y) * std::sin(angle) +
                                    1.4 * hill->Radius);
      }
      border.push_back({centroid.x + reach * std::cos(angle), centroid.y + reach * std::sin(angle)});
    }
    border.push_back(border.front());
    add(okLine, ltNatureParkBorder, Ansi("Přírodní park Podhůří"), border);
  }
  if (!peaks_.empty()) {
    // The last hill and the last peak belong together, because PlacePeaks adds one peak per hill
    // in the hills' order.
    const THill& hill = terrain_->Hills().back();
    add(okLine, ltFence, Ansi("Obora ") + shortName(peaks_.back()), ring(hill.Centre, 0.9 * hill.Radius, 20, true));
  }

  // Labels: the valley, the northern ridge and the region.
  if (river.size() > 20) add(okLabel, 0, Ansi("Údolí Jedlovky"), {river[river.size() / 2 - 6], river[river.size() / 2 + 6]});
  if (north.size() >= 2) add(okLabel, 0, Ansi("Jedlovský hřbet"), {north[0]->Centre, north[1]->Centre});
  add(okLabel, 0, Ansi("Podhůří"), {{WidthKm / 2 - 1.5, HeightKm - 1.0}, {WidthKm / 2 + 1.5, HeightKm - 1.0}});
}
