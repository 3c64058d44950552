// The sample region's network: every place joined to its natural neighbours, roads laid
// between the villages, the river crossed only by bridges, and each way given its type,
// shape and profile.

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "tools/sample_region_builder.h"
#include "tools/way_geometry.h"

namespace {

// Caps the candidate pairs at ten per site. ConnectSites tests each pair against every other site,
// so the cap keeps that work near 10·n² instead of n³.
constexpr int32_t kNeighbours = 10;

// Two segments cross when the ends of each lie on opposite sides of the other; side() gives the
// side as the sign of a cross product. For (0,0)-(2,2) and (0,2)-(2,0) the values are -4, 4, 4 and
// -4, so both pairs differ and they cross. Segments on one common line give four zeros and count
// as not crossing.
bool SegmentsCross(TPointKm a, TPointKm b, TPointKm c, TPointKm d) {
  const auto side = [](TPointKm p, TPointKm q, TPointKm r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

bool CrossesLine(TPointKm a, TPointKm b, const std::vector<TPointKm>& line) {
  for (size_t i = 1; i < line.size(); ++i) {
    if (SegmentsCross(a, b, line[i - 1], line[i])) return true;
  }
  return false;
}

// Places a road keeps away from: summits, sights and springs are reached on foot.
bool IsOffRoad(int32_t placeType) {
  switch (placeType) {
    case 2: case 14: case 24: case 29: case 30: case 39: case 41: case 42: case 53: case 76: return true;
    default: return false;
  }
}

}  // namespace

// Needs the river and all the sites in place, since an edge is kept or refused by where the other
// sites lie. LayRoads and TypeWays then work on the edges made here.
void TSampleRegionBuilder::ConnectSites() {
  const auto n = static_cast<int32_t>(sites_.size());
  std::set<std::pair<int32_t, int32_t>> candidates;
  for (int32_t i = 0; i < n; ++i) {
    std::vector<std::pair<double, int32_t>> near;
    for (int32_t j = 0; j < n; ++j) {
      if (j != i) near.push_back({DistanceBetween(sites_[i].At, sites_[j].At), j});
    }
    const auto count = std::min<size_t>(kNeighbours, near.size());
    std::partial_sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(count), near.end());
    // The lower index goes first, so a pair found from both of its ends is tested once. The set
    // also fixes the order of the pairs, on which the random draws below depend.
    for (size_t k = 0; k < count; ++k) candidates.insert({std::min(i, near[k].second), std::max(i, near[k].second)});
  }
  // The relative neighbourhood graph: connected, plane and sparse like a real network of
  // ways; some more edges of the Gabriel graph close loops.
  for (const auto& [i, j] : candidates) {
    const double d = DistanceBetween(sites_[i].At, sites_[j].At);
    bool relative = true, gabriel = true;
    // Stopping as soon as gabriel fails is enough, because relative has then failed too: two
    // squares that sum to less than d² belong to distances shorter than d. With d = 1 and a third
    // site 0.8 from both ends, only relative fails; at 0.6 from both, both fail.
    for (int32_t r = 0; r < n && gabriel; ++r) {
      if (r == i || r == j) continue;
      const double di = DistanceBetween(sites_[i].At, sites_[r].At);
      const double dj = DistanceBetween(sites_[j].At, sites_[r].At);
      if (std::max(di, dj) < d) relative = false;
      if (di * di + dj * dj < d * d) gabriel = false;
    }
    // The random number is drawn only for a short Gabriel edge that is not already accepted.
    // Reordering these conditions would shift the random sequence and change the rest of the
    // region for a given seed.
    if (relative || (gabriel && d < 1.5 && random_.Chance(0.35))) {
      const int32_t e = AddEdge(i, j);
      edges_[e].CrossesRiver = CrossesLine(sites_[i].At, sites_[j].At, terrain_->River());
    }
  }
  // A lookout tower is also reached round its summit, not only up the stairs from the top.
  for (int32_t tower : towers_) {
    // TypeWays makes stairs only between a tower (30) and a peak (39), so a link to a site of
    // another type cannot turn into stairs itself. The river is avoided so that this link needs no
    // bridge.
    if (sites_[tower].Edges.size() >= 2) continue;
    const int32_t next = NearestSite(sites_[tower].At, [&](int32_t s) {
      return s != tower && sites_[s].Place->PlaceType != 39 && !CrossesLine(sites_[tower].At, sites_[s].At, terrain_->River());
    });
    if (next >= 0) AddEdge(tower, next);
  }
}

// Roads are not new edges: they are cheapest walks over the edges of ConnectSites, marked with a
// class. This must run before TypeWays, which reads RoadClass and Dropped.
void TSampleRegionBuilder::LayRoads() {
  const auto roadCost = [&](const TEdge& edge) {
    const TUzel& a = *sites_[edge.A].Place;
    const TUzel& b = *sites_[edge.B].Place;
    const double slope = std::abs(a.Altitude - b.Altitude) / (edge.StraightKm * 1000);
    // A level kilometre costs 1. With a climb of 50 m it costs 1.5, and 3.75 if it also crosses
    // the river. Off-road places are made dear, not forbidden, so a road can still pass one where
    // there is no better way.
    double cost = edge.StraightKm * (1 + 10 * slope);
    if (edge.CrossesRiver) cost *= 2.5;
    if (IsOffRoad(a.PlaceType) || IsOffRoad(b.PlaceType)) cost *= 5;
    return cost;
  };
  const auto lay = [&](int32_t from, int32_t to, int32_t roadClass) {
    const TWalk walk = Cheapest(from, to, roadCost);
    // Taking the maximum keeps the higher class where roads share an edge, so a village link of
    // class 4 laid later does not lower a valley road of class 5 or 6.
    for (int32_t e : walk.Edges) edges_[e].RoadClass = std::max(edges_[e].RoadClass, roadClass);
    return walk;
  };

  // The valley road from village to village, the busiest stretch a main road.
  std::vector<int32_t> valley = riverVillages_;
  // West to east, so that consecutive entries are neighbours along the valley. The copy leaves
  // riverVillages_ in its own order.
  std::stable_sort(valley.begin(), valley.end(), [&](int32_t a, int32_t b) { return sites_[a].At.x < sites_[b].At.x; });
  TWalk longest;
  for (size_t i = 1; i < valley.size(); ++i) {
    TWalk walk = lay(valley[i - 1], valley[i], 5);
    // Length is counted in edges here, not in kilometres.
    if (walk.Edges.size() > longest.Edges.size()) longest = std::move(walk);
  }
  for (int32_t e : longest.Edges) edges_[e].RoadClass = 6;

  // The other villages by a minimum spanning tree and a few more links.
  std::vector<bool> joined(sites_.size(), false);
  if (!villages_.empty()) joined[villages_.front()] = true;
  // Prim's algorithm: each round joins the unjoined village nearest to one already joined.
  // Straight distance chooses the pair, while the road itself follows the cheapest walk between
  // the two.
  for (size_t round = 1; round < villages_.size(); ++round) {
    int32_t bestFrom = -1, bestTo = -1;
    double least = 1e18;
    for (int32_t a : villages_) {
      for (int32_t b : villages_) {
        const double d = DistanceBetween(sites_[a].At, sites_[b].At);
        if (joined[a] && !joined[b] && d < least) {
          least = d;
          bestFrom = a;
          bestTo = b;
        }
      }
    }
    if (bestTo < 0) break;
    joined[bestTo] = true;
    lay(bestFrom, bestTo, 4);
  }
  int extra = 0;
  for (size_t i = 0; i < villages_.size() && extra < 4; ++i) {
    const int32_t a = villages_[i];
    // The lower bound of 2 km passes over the closest neighbours, so the extra links close wider
    // loops. A village whose next choice is 4.5 km away or more gets none.
    const int32_t b = NearestSite(sites_[a].At, [&](int32_t s) {
      return s != a && sites_[s].Place->PlaceType == 3 && DistanceBetween(sites_[s].At, sites_[a].At) > 2.0;
    });
    if (b >= 0 && DistanceBetween(sites_[a].At, sites_[b].At) < 4.5) {
      lay(a, b, 4);
      ++extra;
    }
  }
  // Access roads to the castle and the ski area.
  for (int32_t target : {castle_, skiArea_}) {
    if (target < 0) continue;
    const int32_t village = NearestSite(sites_[target].At, [&](int32_t s) { return sites_[s].Place->PlaceType == 3; });
    if (village >= 0) lay(village, target, 4);
  }

  // The river is crossed by the roads' bridges and a few footbridges only.
  std::vector<int32_t> crossings;
  // Only edges that carry no road are collected, so this has to wait until the last road is laid.
  for (size_t e = 0; e < edges_.size(); ++e) {
    if (edges_[e].CrossesRiver && edges_[e].RoadClass == 0) crossings.push_back(static_cast<int32_t>(e));
  }
  std::stable_sort(crossings.begin(), crossings.end(),
                   [&](int32_t a, int32_t b) { return edges_[a].StraightKm < edges_[b].StraightKm; });
  // The three shortest crossings stay. The others are dropped together, then brought back one at a
  // time, shortest first, until the network is connected again. Of five crossings the fourth is
  // restored and tested before the fifth.
  for (size_t i = 3; i < crossings.size(); ++i) edges_[crossings[i]].Dropped = true;
  for (size_t i = 3; i < crossings.size() && !Connected(-1); ++i) edges_[crossings[i]].Dropped = false;
}

void TSampleRegionBuilder::TypeWays() {
  // Added only now, after the roads are laid, so that no road can be routed along the cable car.
  if (skiArea_ >= 0 && skiPeak_ >= 0) cableCar_ = AddEdge(skiArea_, skiPeak_);
  // One road runs through a tunnel under the spur it would otherwise climb over.
  double deepest = 5;
  for (size_t e = 0; e < edges_.size(); ++e) {
    const TEdge& edge = edges_[e];
    if (edge.RoadClass == 0 || edge.CrossesRiver || edge.Dropped) continue;
    const TPointKm mid{(sites_[edge.A].At.x + sites_[edge.B].At.x) / 2, (sites_[edge.A].At.y + sites_[edge.B].At.y) / 2};
    // How far the ground at the midpoint stands above the higher end. With ends at 400 and 420 m
    // and a midpoint at 432 m it is 12. The deepest value above 5 wins; if there is none, no
    // tunnel is chosen.
    const double depth = terrain_->HeightAt(mid) - std::max(sites_[edge.A].Place->Altitude, sites_[edge.B].Place->Altitude);
    if (depth > deepest) {
      deepest = depth;
      tunnel_ = static_cast<int32_t>(e);
    }
  }

  int32_t nextId = 1;
  for (size_t e = 0; e < edges_.size(); ++e) {
    TEdge& edge = edges_[e];
    if (edge.Dropped) continue;
    const TSite& a = sites_[edge.A];
    const TSite& b = sites_[edge.B];
    auto way = std::make_unique<THrana>();
    // Dropped edges are skipped before this, so the way IDs run without gaps.
    way->ID = nextId++;
    way->Place1Id = a.Place->ID;
    way->Place2Id = b.Place->ID;
    const int32_t typeA = a.Place->PlaceType, typeB = b.Place->PlaceType;
    const double slope = std::abs(a.Place->Altitude - b.Place->Altitude) / (edge.StraightKm * 1000);
    const TPointKm mid{(a.At.x + b.At.x) / 2, (a.At.y + b.At.y) / 2};
    const bool forest = std::any_of(terrain_->Hills().begin(), terrain_->Hills().end(), [&](const THill& hill) {
      return DistanceBetween(hill.Centre, mid) < 1.3 * hill.Radius;
    });
    // The first case that fits decides, and the random draws happen only in the cases that are
    // reached. The cable car and stairs come first so that the rules for roads, villages and
    // slopes cannot claim them.
    int32_t type = 0;
    if (static_cast<int32_t>(e) == cableCar_) {
      type = CableCarWayType;
    } else if (((typeA == 30 && typeB == 39) || (typeA == 39 && typeB == 30)) && Connected(static_cast<int32_t>(e))) {
      // Stairs up the tower, where a skier can get round them.
      type = StairsWayType;
    } else if (edge.RoadClass > 0) {
      type = edge.RoadClass;
    } else if (a.Village >= 0 && a.Village == b.Village) {
      // Inside a village, edges that touch the village's own place get the road type and the rest
      // get type 3.
      type = (typeA == 3 || typeB == 3) ? 4 : 3;
    } else if (random_.Chance(0.03)) {
      type = 0;
    } else if (slope > 0.12 || ((IsOffRoad(typeA) || IsOffRoad(typeB)) && random_.Chance(0.7))) {
      // A climb of 70 m over 0.5 km is a slope of 0.14, enough for this type without a random
      // draw.
      type = 1;
    } else if (forest) {
      type = random_.Chance(0.65) ? 2 : 1;
    } else {
      type = random_.Chance(0.55) ? 3 : 2;
    }
    way->WayType = type;
    if (edge.CrossesRiver) way->Special = 1;
    if (static_cast<int32_t>(e) == tunnel_) way->Special = 2;
    // The pointer is taken before release() empties the unique_ptr. ShapeWays and SaveRoute reach
    // the way through it, and it stays null for dropped edges.
    edge.Way = way.get();
    map_->Ways->Add(way.release());
  }
}

// Runs after TypeWays, because the bends, point spacing and speed depend on the way's type and
// Special value.
void TSampleRegionBuilder::ShapeWays() {
  for (const TEdge& edge : edges_) {
    if (edge.Way == nullptr) continue;
    TWayGeometryOptions options;
    switch (edge.Way->WayType) {
      case 4: case 5: case 6:
        options.Wiggle = 0.05;
        options.ShapeSpacingKm = 0.15;
        break;
      case 1:
        options.Wiggle = 0.12;
        options.ShapeSpacingKm = 0.08;
        break;
      case StairsWayType:
        options.Wiggle = 0.02;
        options.ShapeSpacingKm = 0.03;
        options.SpeedKmh = 2;
        break;
      case CableCarWayType:
        options.FollowTerrain = false;
        options.SpeedKmh = 12;
        break;
      default:
        break;
    }
    // A tunnel keeps its own profile, as the cable car does, instead of climbing over the ground
    // above it.
    if (edge.Way->Special == 2) options.FollowTerrain = false;
    // Near the river a bend could carry the way across the water.
    const TPointKm mid{(sites_[edge.A].At.x + sites_[edge.B].At.x) / 2, (sites_[edge.A].At.y + sites_[edge.B].At.y) / 2};
    // Only the midpoint is measured, so half the length is added to reach the ends: a 1 km way
    // counts as near within 1 km of the river. A road's wiggle then falls from 0.05 to 0.015. This
    // must follow the switch, which sets the value being scaled.
    if (terrain_->DistanceToRiver(mid) < 0.5 + edge.StraightKm / 2) options.Wiggle *= 0.3;
    ShapeWay(*edge.Way, *sites_[edge.A].Place, *sites_[edge.B].Place, *terrain_, random_, options);
  }
}
