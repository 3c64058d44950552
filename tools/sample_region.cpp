// The sample region: the order of the builder's steps and the helpers they share.

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <utility>

#include "routing/route_way_rules.h"
#include "tools/place_order.h"
#include "tools/region_generator.h"
#include "tools/sample_region_builder.h"
#include "tools/way_geometry.h"

// The cable car is decided first, so codes marked on one don't count against it. The answer
// follows the codes on the way at the time of the call and can change as trails are marked.
bool IsOpenBothWays(const THrana& way) {
  if (way.WayType == CableCarWayType) return true;
  return way.WayType != StairsWayType && !way.CycleCodes->Contains(NoCycleEntryCycleCode) &&
         !way.CycleCodes->Contains(CycleOneWayCycleCode) && !way.HikingCodes->Contains(OneWayHikingCode);
}

namespace {

constexpr double kOriginLongitude = 15.62;
constexpr double kOriginLatitude = 49.56;

}  // namespace

TSampleRegionBuilder::TSampleRegionBuilder(uint64_t seed) : random_(seed) {}

std::unique_ptr<TOblast> TSampleRegionBuilder::Build() {
  map_ = std::make_unique<TOblast>();
  map_->ID = SampleRegionNumber;
  map_->SetFileName(std::to_string(SampleRegionNumber));
  map_->CountryCode = 1;
  map_->Name = Ansi("Podhůří");
  map_->Note = Ansi("Ukázková zimní mapa vymyšlené pahorkatiny s údolím Jedlovky a sítí běžeckých tras. "
                    "Místa, cesty i jména jsou smyšlené.");
  map_->KeywordText = Ansi("ukázka");
  map_->BackupMap = false;
  map_->KeepJournal = false;
  map_->BackupRoutes = false;
  TGeneratorRandom terrainRandom = random_.Fork(1);
  terrain_ = std::make_unique<TTerrain>(kOriginLongitude, kOriginLatitude, 520.0, 1.0, terrainRandom);

  // The order matters. Ski marking reads redTrail_, which the hiking step fills, and avoids ways
  // that hiking and cycle codes have already closed or made one-way. NameWays comes later because
  // it fills only the brief notes still empty.
  MakeTerrain();
  PlacePeaks();
  PlaceVillages();
  PlaceFeatures();
  PlaceSignposts();
  ConnectSites();
  LayRoads();
  TypeWays();
  ShapeWays();
  MarkHikingTrails();
  MarkCycleRoutes();
  MarkSkiTrails();
  NameWays();
  DrawObjects();
  AttachMedia();

  SortPlacesByName(*map_->Places);
  map_->LinkReferences(nullptr, 0);
  SaveRoute();
  // The move is needed because map_ is a member, and it leaves the builder without a map. sites_
  // still points at places in the returned map, so a builder serves for one build.
  return std::move(map_);
}

int32_t TSampleRegionBuilder::AddSite(TPointKm at, int32_t placeType, const AnsiString& name, int32_t importance) {
  auto place = std::make_unique<TUzel>();
  // IDs start at 1 while site indexes start at 0: the first call gives ID 1 and returns 0.
  place->ID = static_cast<int32_t>(sites_.size()) + 1;
  place->Name = name;
  place->PlaceType = placeType;
  place->Importance = importance;
  double longitude = 0, latitude = 0;
  terrain_->ToDegrees(at, longitude, latitude);
  place->Longitude = RoundDegrees(longitude);
  place->Latitude = RoundDegrees(latitude);
  // The height where the place really lies, after rounding its position.
  place->Altitude = RoundHeight(terrain_->HeightAtDegrees(place->Longitude, place->Latitude));
  // Nameless places are not recorded, so there can be many of them. A name already in use is
  // accepted here; callers that need a unique one reserve it first.
  if (!name.empty()) usedNames_.insert(name);
  map_->Places->Add(place.get());
  // The site keeps the exact point, while the place holds the rounded degrees. Its pointer does
  // not own the place, which is left to the map's list.
  sites_.push_back({place.release(), at, -1, {}});
  return static_cast<int32_t>(sites_.size()) - 1;
}

bool TSampleRegionBuilder::Inside(TPointKm at, double margin) const {
  return at.x >= margin && at.y >= margin && at.x <= WidthKm - margin && at.y <= HeightKm - margin;
}

// With no sites yet the result is the largest double, so any spacing is satisfied.
double TSampleRegionBuilder::NearestSiteKm(TPointKm at) const {
  double best = std::numeric_limits<double>::max();
  for (const TSite& site : sites_) best = std::min(best, DistanceBetween(at, site.At));
  return best;
}

bool TSampleRegionBuilder::FreePointNear(TPointKm centre, double low, double high, double spacing, TPointKm& at) {
  // After 60 failed tries the caller's point is left untouched. Each try draws twice from random_,
  // so changing a limit here shifts what is drawn later for the same seed.
  for (int attempt = 0; attempt < 60; ++attempt) {
    const double angle = random_.Between(0, 2 * 3.14159265358979323846);
    const double distance = random_.Between(low, high);
    const TPointKm candidate{centre.x + distance * std::cos(angle), centre.y + distance * std::sin(angle)};
    if (Inside(candidate, 0.3) && NearestSiteKm(candidate) >= spacing && terrain_->DistanceToRiver(candidate) > 0.08) {
      at = candidate;
      return true;
    }
  }
  return false;
}

AnsiString TSampleRegionBuilder::TakeName(TNamePool pool) {
  const std::vector<AnsiString>& names = NamePool(pool);
  const int32_t start = random_.Below(static_cast<int32_t>(names.size()));
  for (size_t i = 0; i < names.size(); ++i) {
    // The search wraps round from a random start: with 5 names and start 3 it tries 3, 4, 0, 1, 2.
    const AnsiString& name = names[(start + i) % names.size()];
    if (TakeExactName(name)) return name;
  }
  return {};
}

// Asking also reserves: the name is inserted, and the result is false if it was there before.
bool TSampleRegionBuilder::TakeExactName(const AnsiString& name) { return usedNames_.insert(name).second; }

std::vector<int32_t> TSampleRegionBuilder::SitesOfType(int32_t placeType) const {
  std::vector<int32_t> found;
  for (size_t i = 0; i < sites_.size(); ++i) {
    if (sites_[i].Place->PlaceType == placeType) found.push_back(static_cast<int32_t>(i));
  }
  return found;
}

int32_t TSampleRegionBuilder::NearestSite(TPointKm at, const std::function<bool(int32_t)>& accept) const {
  int32_t best = -1;
  double least = std::numeric_limits<double>::max();
  for (size_t i = 0; i < sites_.size(); ++i) {
    const double d = DistanceBetween(at, sites_[i].At);
    // Only sites nearer than the best so far are offered to accept, so it must not rely on seeing
    // them all. On equal distance the lower index stays.
    if (d < least && accept(static_cast<int32_t>(i))) {
      least = d;
      best = static_cast<int32_t>(i);
    }
  }
  return best;
}

int32_t TSampleRegionBuilder::AddEdge(int32_t a, int32_t b) {
  TEdge edge;
  edge.A = a;
  edge.B = b;
  edge.StraightKm = DistanceBetween(sites_[a].At, sites_[b].At);
  // Sites refer to edges by index, since pointers would break when the vector grows.
  edges_.push_back(edge);
  const auto index = static_cast<int32_t>(edges_.size()) - 1;
  sites_[a].Edges.push_back(index);
  sites_[b].Edges.push_back(index);
  return index;
}

TWalk TSampleRegionBuilder::Cheapest(int32_t from, int32_t to, const TEdgeCost& cost) const {
  return CheapestToAny({from}, [to](int32_t site) { return site == to; }, cost);
}

// Dijkstra's search from several starts at once, so costs must not be negative. An infinite cost
// closes an edge.
TWalk TSampleRegionBuilder::CheapestToAny(const std::vector<int32_t>& from, const std::function<bool(int32_t)>& isGoal,
                                          const TEdgeCost& cost) const {
  const double infinite = std::numeric_limits<double>::infinity();
  std::vector<double> best(sites_.size(), infinite);
  std::vector<int32_t> via(sites_.size(), -1);
  using TEntry = std::pair<double, int32_t>;
  std::priority_queue<TEntry, std::vector<TEntry>, std::greater<TEntry>> queue;
  for (int32_t site : from) {
    best[site] = 0;
    queue.push({0, site});
  }
  int32_t reachedGoal = -1;
  while (!queue.empty()) {
    const auto [reached, site] = queue.top();
    queue.pop();
    // A site may be queued again when a cheaper way turns up. If it was queued at 5 and then at 3,
    // the 3 is handled first and the 5 is skipped here.
    if (reached > best[site]) continue;
    // The goal is tested on leaving the queue, when its cost is final; testing on entry could
    // settle for a dearer walk.
    if (isGoal(site)) {
      reachedGoal = site;
      break;
    }
    for (int32_t e : sites_[site].Edges) {
      const TEdge& edge = edges_[e];
      if (edge.Dropped) continue;
      const double step = cost(edge);
      // Written as a negation so that a NaN cost is refused as well as an infinite one.
      if (!(step < infinite)) continue;
      const int32_t next = Other(edge, site);
      if (reached + step < best[next]) {
        best[next] = reached + step;
        via[next] = e;
        queue.push({best[next], next});
      }
    }
  }
  TWalk walk;
  if (reachedGoal < 0) return walk;
  int32_t site = reachedGoal;
  // Starts have no via edge, which ends the trace back. A start that is itself a goal gives one
  // site and no edges.
  for (; via[site] >= 0; site = Other(edges_[via[site]], site)) {
    walk.Sites.push_back(site);
    walk.Edges.push_back(via[site]);
  }
  walk.Sites.push_back(site);
  std::reverse(walk.Sites.begin(), walk.Sites.end());
  std::reverse(walk.Edges.begin(), walk.Edges.end());
  return walk;
}

TWalk TSampleRegionBuilder::Through(const std::vector<int32_t>& waypoints, const TEdgeCost& cost) const {
  TWalk walk;
  for (size_t i = 0; i + 1 < waypoints.size(); ++i) {
    TWalk leg = Cheapest(waypoints[i], waypoints[i + 1], cost);
    if (leg.Sites.empty()) continue;
    // After a failed leg, later legs are left out unless they begin where the walk stands. For A,
    // B, C, D with no way from B to C, the result is just A to B.
    if (!walk.Sites.empty() && walk.Sites.back() != leg.Sites.front()) continue;
    if (walk.Sites.empty()) walk.Sites.push_back(leg.Sites.front());
    walk.Sites.insert(walk.Sites.end(), leg.Sites.begin() + 1, leg.Sites.end());
    walk.Edges.insert(walk.Edges.end(), leg.Edges.begin(), leg.Edges.end());
  }
  return walk;
}

TWalk TSampleRegionBuilder::Loop(const std::vector<int32_t>& waypoints, const TEdgeCost& cost) const {
  std::vector<bool> taken(edges_.size(), false);
  TWalk walk;
  for (size_t i = 0; i + 1 < waypoints.size(); ++i) {
    const TWalk leg = Cheapest(waypoints[i], waypoints[i + 1],
                               [&](const TEdge& edge) { return cost(edge) * (taken[&edge - edges_.data()] ? 8 : 1); });
    // One unreachable leg empties the whole loop, unlike Through, which keeps what it can.
    if (leg.Sites.empty()) return TWalk{};
    for (int32_t e : leg.Edges) taken[e] = true;
    if (walk.Sites.empty()) walk.Sites.push_back(leg.Sites.front());
    walk.Sites.insert(walk.Sites.end(), leg.Sites.begin() + 1, leg.Sites.end());
    walk.Edges.insert(walk.Edges.end(), leg.Edges.begin(), leg.Edges.end());
  }
  return walk;
}

// The edges followed work both ways, so reaching every site from site 0 proves every pair
// connected. At least one site must exist.
bool TSampleRegionBuilder::Connected(int32_t withoutEdge) const {
  std::vector<bool> seen(sites_.size(), false);
  std::vector<int32_t> stack{0};
  seen[0] = true;
  size_t count = 1;
  while (!stack.empty()) {
    const int32_t site = stack.back();
    stack.pop_back();
    for (int32_t e : sites_[site].Edges) {
      if (e == withoutEdge || edges_[e].Dropped || (edges_[e].Way != nullptr && !IsOpenBothWays(*edges_[e].Way))) continue;
      const int32_t next = Other(edges_[e], site);
      if (!seen[next]) {
        seen[next] = true;
        ++count;
        stack.push_back(next);
      }
    }
  }
  return count == sites_.size();
}

std::unique_ptr<TOblast> GenerateSampleRegion(uint64_t seed) { return TSampleRegionBuilder(seed).Build(); }
