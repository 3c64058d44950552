// The trails over the sample region's network: hiking trails of the four colours with local
// and educational trails, cycle routes, cross-country ski trails that reach every named place;
// way names and notes.

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "tools/generated_elements.h"
#include "tools/sample_region_builder.h"

namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();

bool IsSight(int32_t placeType) {
  switch (placeType) {
    case 2: case 14: case 24: case 29: case 41: case 53: return true;
    default: return false;
  }
}

bool IsJunction(int32_t placeType) { return placeType == 0 || placeType == 1 || placeType == 21; }

// A way a ski trail may be marked on: one the route search takes both ways, no cable car.
bool IsSkiTrailWay(const THrana& way) { return way.WayType != CableCarWayType && IsOpenBothWays(way); }

double HikingCost(const TEdge& edge) {
  switch (edge.Way->WayType) {
    case CableCarWayType: return kInfinite;
    case 4: case 5: case 6: return edge.Way->Length * 3;
    case 3: return edge.Way->Length * 1.4;
    default: return edge.Way->Length;
  }
}

double CycleCost(const TEdge& edge) {
  switch (edge.Way->WayType) {
    case CableCarWayType: case StairsWayType: return kInfinite;
    case 1: return edge.Way->Length * 4;
    case 0: return edge.Way->Length * 2;
    case 6: return edge.Way->Length * 1.5;
    default: return edge.Way->Length;
  }
}

}  // namespace

void TSampleRegionBuilder::MarkHikingTrails() {
  const auto mark = [&](const TWalk& walk, int32_t code, const char* number) {
    for (int32_t e : walk.Edges) MarkWay(*edges_[e].Way, mkHiking, code, number);
  };
  const auto byX = [&](std::vector<int32_t> sites) {
    std::stable_sort(sites.begin(), sites.end(), [&](int32_t a, int32_t b) { return sites_[a].At.x < sites_[b].At.x; });
    return sites;
  };
  const std::vector<int32_t> villagesByX = byX(villages_);
  if (villagesByX.size() < 2) return;

  // Red: the ridge trail from the westernmost to the easternmost village over the highest peaks.
  std::vector<int32_t> summits = peaks_;
  std::stable_sort(summits.begin(), summits.end(),
                   [&](int32_t a, int32_t b) { return sites_[a].Place->Altitude > sites_[b].Place->Altitude; });
  summits.resize(std::min<size_t>(5, summits.size()));
  std::vector<int32_t> ridge{villagesByX.front()};
  for (int32_t peak : byX(summits)) ridge.push_back(peak);
  ridge.push_back(villagesByX.back());
  redTrail_ = Through(ridge, HikingCost);
  mark(redTrail_, 1, "0401");

  // Blue: down the valley past the mills.
  std::vector<int32_t> valley = riverVillages_;
  for (int32_t mill : SitesOfType(32)) valley.push_back(mill);
  const auto nearRiver = [&](const TEdge& edge) {
    const TPointKm mid{(sites_[edge.A].At.x + sites_[edge.B].At.x) / 2, (sites_[edge.A].At.y + sites_[edge.B].At.y) / 2};
    return HikingCost(edge) * (1 + terrain_->DistanceToRiver(mid) / 0.5);
  };
  mark(Through(byX(valley), nearRiver), 2, "1907");

  // Green: from a village past a sight to the village nearest to it.
  std::vector<bool> used(sites_.size(), false);
  const char* greenNumbers[] = {"3810", "3811", "3812"};
  for (size_t k = 0; k < 3 && 3 + 2 * k < villages_.size(); ++k) {
    const int32_t from = villages_[3 + 2 * k];
    const int32_t sight = NearestSite(sites_[from].At, [&](int32_t s) {
      return !used[s] && IsSight(sites_[s].Place->PlaceType) && DistanceBetween(sites_[s].At, sites_[from].At) > 1.0;
    });
    if (sight < 0) continue;
    used[sight] = true;
    const int32_t to = NearestSite(sites_[sight].At, [&](int32_t s) {
      return s != from && sites_[s].Place->PlaceType == 3 && DistanceBetween(sites_[s].At, sites_[from].At) > 2.0;
    });
    if (to >= 0) mark(Through({from, sight, to}, HikingCost), 3, greenNumbers[k]);
  }

  // Yellow: short links, from villages up to the nearest peak and from the red trail to sights.
  const char* yellowNumbers[] = {"7302", "7303", "7304", "7305", "7306", "7307"};
  for (size_t k = 0; k < 3 && k < villages_.size(); ++k) {
    const int32_t from = villages_[villages_.size() - 1 - k];
    const int32_t peak = NearestSite(sites_[from].At, [&](int32_t s) { return sites_[s].Place->PlaceType == 39; });
    if (peak >= 0) mark(Cheapest(from, peak, HikingCost), 4, yellowNumbers[k]);
  }
  size_t spurs = 0;
  for (size_t i = 0; i < redTrail_.Sites.size() && spurs < 3; i += 7) {
    const int32_t from = redTrail_.Sites[i];
    const int32_t sight = NearestSite(sites_[from].At, [&](int32_t s) {
      return !used[s] && IsSight(sites_[s].Place->PlaceType) && DistanceBetween(sites_[s].At, sites_[from].At) < 3.0;
    });
    if (sight < 0) continue;
    used[sight] = true;
    mark(Cheapest(from, sight, HikingCost), 4, yellowNumbers[3 + spurs++]);
  }

  // Local trails about the two biggest villages.
  for (size_t k = 0; k < 2 && k < villages_.size(); ++k) {
    const int32_t village = villages_[k];
    const int32_t goal = NearestSite(sites_[village].At, [&](int32_t s) {
      const int32_t type = sites_[s].Place->PlaceType;
      return (type == 55 || type == 35 || type == 42 || IsSight(type)) && DistanceBetween(sites_[s].At, sites_[village].At) > 0.8;
    });
    if (goal >= 0) mark(k == 0 ? Loop({village, goal, village}, HikingCost) : Cheapest(village, goal, HikingCost), k == 0 ? 6 : 8, "");
  }

  // The educational trail round the castle, with its one-way stretch.
  const int32_t start = castle_ >= 0 ? castle_ : villages_.front();
  const int32_t first = NearestSite(sites_[start].At, [&](int32_t s) {
    return s != start && IsSight(sites_[s].Place->PlaceType) && DistanceBetween(sites_[s].At, sites_[start].At) > 0.8;
  });
  const int32_t second = first < 0 ? -1 : NearestSite(sites_[first].At, [&](int32_t s) {
    return s != start && s != first && (IsSight(sites_[s].Place->PlaceType) || sites_[s].Place->PlaceType == 32);
  });
  // The one-way stretch: a way the trail walks once, from its end place 1, that the network
  // can do without.
  const auto oneWayStretch = [&](const TWalk& trail) {
    for (size_t i = 0; i < trail.Edges.size(); ++i) {
      const int32_t e = trail.Edges[i];
      const TEdge& edge = edges_[e];
      const bool forward = trail.Sites[i] == edge.A;
      const auto walked = std::count(trail.Edges.begin(), trail.Edges.end(), e);
      if (forward && walked == 1 && edge.Way->Special == 0 && edge.Way->WayType <= 3 && Connected(e)) return e;
    }
    return -1;
  };
  if (second >= 0) {
    educationalTrail_ = Loop({start, first, second, start}, HikingCost);
    if (oneWayStretch(educationalTrail_) < 0) {
      TWalk reversed = Loop({start, second, first, start}, HikingCost);
      if (oneWayStretch(reversed) >= 0) educationalTrail_ = std::move(reversed);
    }
    mark(educationalTrail_, 9, "");
    const int32_t e = oneWayStretch(educationalTrail_);
    if (e >= 0) {
      MarkWay(*edges_[e].Way, mkHiking, OneWayHikingCode, "");
      edges_[e].Way->BriefNote = Ansi("naučná stezka jen jedním směrem");
    }
  }

  // The exposed stretch at the rocks.
  for (int32_t rocks : SitesOfType(41)) {
    for (int32_t e : sites_[rocks].Edges) {
      THrana* way = edges_[e].Way;
      if (way == nullptr || way->HikingCodes->IsEmpty() || !Connected(e)) continue;
      MarkWay(*way, mkHiking, 11, "");
      MarkWay(*way, mkCycle, 8, "");
      way->BriefNote = NamePool(TNamePool::WayNote)[3];
      return;
    }
  }
}

void TSampleRegionBuilder::MarkCycleRoutes() {
  const auto mark = [&](const TWalk& walk, int32_t code, const char* number) {
    for (int32_t e : walk.Edges) MarkWay(*edges_[e].Way, mkCycle, code, number);
  };
  if (villages_.size() < 4) return;
  const TPointKm centre{WidthKm / 2, HeightKm / 2};

  // 4127: a loop through the villages round the middle of the region.
  std::vector<int32_t> ring;
  for (int k = 0; k < 4; ++k) {
    const double angle = k * 3.14159265358979323846 / 2 + 0.4;
    const TPointKm at{centre.x + 5 * std::cos(angle), centre.y + 5 * std::sin(angle)};
    const int32_t village = NearestSite(at, [&](int32_t s) {
      return sites_[s].Place->PlaceType == 3 && std::find(ring.begin(), ring.end(), s) == ring.end();
    });
    if (village >= 0) ring.push_back(village);
  }
  ring.push_back(ring.front());
  mark(Through(ring, CycleCost), 6, "4127");

  // 4128: across from west to east through the village nearest the middle.
  const auto isVillage = [&](int32_t s) { return sites_[s].Place->PlaceType == 3; };
  const int32_t west = NearestSite({0, centre.y}, isVillage);
  const int32_t middle = NearestSite(centre, isVillage);
  const int32_t east = NearestSite({WidthKm, centre.y}, isVillage);
  mark(Through({west, middle, east}, CycleCost), 6, "4128");

  // The cycle path along the river between the two westernmost valley villages.
  std::vector<int32_t> valley = riverVillages_;
  std::stable_sort(valley.begin(), valley.end(), [&](int32_t a, int32_t b) { return sites_[a].At.x < sites_[b].At.x; });
  if (valley.size() >= 2) {
    mark(Cheapest(valley[0], valley[1], [&](const TEdge& edge) {
           const int32_t type = edge.Way->WayType;
           return CycleCost(edge) * (type == 2 || type == 3 ? 0.6 : 1);
         }),
         7, "");
  }

  // The forest-track route from the ski area, and a singletrack down the nearest hill.
  const int32_t from = skiArea_ >= 0 ? skiArea_ : villages_.front();
  const int32_t far = NearestSite(sites_[from].At, [&](int32_t s) {
    return isVillage(s) && DistanceBetween(sites_[s].At, sites_[from].At) > 4.0;
  });
  if (far >= 0) {
    mark(Cheapest(from, far, [&](const TEdge& edge) { return CycleCost(edge) * (edge.Way->WayType == 2 ? 0.6 : 1); }), 3,
         "4131");
  }
  const int32_t peak = peaks_.empty() ? -1 : peaks_.back();
  const int32_t foot = peak < 0 ? -1 : NearestSite(sites_[peak].At, [&](int32_t s) {
    const double d = DistanceBetween(sites_[s].At, sites_[peak].At);
    return IsJunction(sites_[s].Place->PlaceType) && d > 1.2 && d < 2.5;
  });
  if (foot >= 0) {
    const TWalk track = Cheapest(peak, foot, [&](const TEdge& edge) {
      if (edge.Way->WayType == CableCarWayType || edge.Way->WayType == StairsWayType) return kInfinite;
      return edge.Way->Length * (edge.Way->WayType == 1 ? 0.5 : 2);
    });
    mark(track, 10, "");
    // Ridden downhill only.
    for (size_t i = 0; i < track.Edges.size(); ++i) {
      if (track.Sites[i] == edges_[track.Edges[i]].A && Connected(track.Edges[i])) {
        MarkWay(*edges_[track.Edges[i]].Way, mkCycle, 11, "");
        break;
      }
    }
  }
  // No bikes on the stairs.
  for (const TEdge& edge : edges_) {
    if (edge.Way != nullptr && edge.Way->WayType == StairsWayType) MarkWay(*edge.Way, mkCycle, 8, "");
  }
}

void TSampleRegionBuilder::MarkSkiTrails() {
  if (villages_.empty()) return;
  std::vector<double> heights;
  for (const TSite& site : sites_) heights.push_back(site.Place->Altitude);
  std::sort(heights.begin(), heights.end());
  const double high = heights[heights.size() * 55 / 100];
  // Trails keep to forest tracks and the snowier high ground, off the ploughed roads.
  const auto skiCost = [&](const TEdge& edge) {
    if (!IsSkiTrailWay(*edge.Way)) return kInfinite;
    const int32_t type = edge.Way->WayType;
    double cost = edge.Way->Length * (type == 5 || type == 6 ? 6 : type == 4 ? 2.5 : 1);
    if ((sites_[edge.A].Place->Altitude + sites_[edge.B].Place->Altitude) / 2 < high) cost *= 1.6;
    return cost;
  };
  const auto mark = [&](const TWalk& walk, int32_t code, const char* number) {
    for (int32_t e : walk.Edges) MarkWay(*edges_[e].Way, mkSki, code, number);
  };
  // The red ski highway: a loop through the villages off the valley, round the middle of the
  // region.
  const TPointKm centre{WidthKm / 2, HeightKm / 2};
  std::vector<int32_t> ring;
  for (int32_t v : villages_) {
    if (std::find(riverVillages_.begin(), riverVillages_.end(), v) == riverVillages_.end()) ring.push_back(v);
  }
  const auto bearing = [&](int32_t s) { return std::atan2(sites_[s].At.y - centre.y, sites_[s].At.x - centre.x); };
  std::stable_sort(ring.begin(), ring.end(), [&](int32_t a, int32_t b) { return bearing(a) < bearing(b); });
  if (ring.size() >= 3) {
    ring.push_back(ring.front());
    mark(Loop(ring, skiCost), 1, "B1");
  }

  // The blue valley trail from village to village along the river.
  std::vector<int32_t> valley = riverVillages_;
  std::stable_sort(valley.begin(), valley.end(), [&](int32_t a, int32_t b) { return sites_[a].At.x < sites_[b].At.x; });
  mark(Through(valley, skiCost), 2, "B2");

  // Green loops from the villages out to their nearest viewpoint or peak and back another way.
  const char* greenNumbers[] = {"B31", "B32", "B33", "B34", "B35", "B36"};
  size_t greens = 0;
  std::vector<bool> visited(sites_.size(), false);
  for (size_t i = 0; i < villages_.size() && greens < std::size(greenNumbers); i += 2) {
    const int32_t village = villages_[i];
    const int32_t goal = NearestSite(sites_[village].At, [&](int32_t s) {
      const int32_t type = sites_[s].Place->PlaceType;
      const double d = DistanceBetween(sites_[s].At, sites_[village].At);
      return !visited[s] && (type == 2 || type == 39) && d > 1.0 && d < 3.5;
    });
    if (goal < 0) continue;
    visited[goal] = true;
    mark(Loop({village, goal, village}, skiCost), 3, greenNumbers[greens++]);
  }

  if (skiPeak_ >= 0 && skiArea_ >= 0) {
    // The groomed loop round the ski hill.
    std::vector<int32_t> loop{skiArea_};
    for (int k = 0; k < 3; ++k) {
      const double angle = k * 2 * 3.14159265358979323846 / 3;
      const TPointKm at{sites_[skiPeak_].At.x + 2 * std::cos(angle), sites_[skiPeak_].At.y + 2 * std::sin(angle)};
      const int32_t waypoint = NearestSite(at, [&](int32_t s) {
        return IsJunction(sites_[s].Place->PlaceType) && std::find(loop.begin(), loop.end(), s) == loop.end();
      });
      if (waypoint >= 0) loop.push_back(waypoint);
    }
    loop.push_back(skiArea_);
    mark(Loop(loop, skiCost), 6, "");
    // The ski-touring ascent beside the cable car.
    mark(Cheapest(skiArea_, skiPeak_, [&](const TEdge& edge) {
           return IsSkiTrailWay(*edge.Way) && edge.Way->WayType < 4 ? edge.Way->Length : kInfinite;
         }),
         9, "");
  }

  // Poles over the highest stretch of the ridge trail.
  std::vector<int32_t> ridge = redTrail_.Edges;
  std::stable_sort(ridge.begin(), ridge.end(), [&](int32_t a, int32_t b) {
    const auto top = [&](int32_t e) { return sites_[edges_[e].A].Place->Altitude + sites_[edges_[e].B].Place->Altitude; };
    return top(a) > top(b);
  });
  ridge.resize(std::min<size_t>(4, ridge.size()));
  for (int32_t e : ridge) {
    MarkWay(*edges_[e].Way, mkSki, PoleMarkingSkiCode, "");
    if (edges_[e].Way->Special == 0) edges_[e].Way->Special = PoleMarkedSpecial;
  }

  LinkSkiNetwork();

  // Junctions where ski trails meet get the cross-country signpost.
  int converted = 0;
  for (TSite& site : sites_) {
    if (converted == 6 || !IsJunction(site.Place->PlaceType) || site.Edges.size() < 3) continue;
    const auto skiWays = std::count_if(site.Edges.begin(), site.Edges.end(), [&](int32_t e) {
      return edges_[e].Way != nullptr && !edges_[e].Way->SkiCodes->IsEmpty();
    });
    if (skiWays < 3) continue;
    site.Place->PlaceType = 82;
    ++converted;
  }
}

void TSampleRegionBuilder::LinkSkiNetwork() {
  // On a ski-marked way the route search of a fresh installation may take both ways.
  const auto onTrail = [&](const TEdge& edge) {
    return edge.Way != nullptr && !edge.Dropped && IsSkiTrailWay(*edge.Way) && !edge.Way->SkiCodes->IsEmpty();
  };
  const auto onNetwork = [&](int32_t site) {
    return std::any_of(sites_[site].Edges.begin(), sites_[site].Edges.end(), [&](int32_t e) { return onTrail(edges_[e]); });
  };
  const auto linkCost = [&](const TEdge& edge) {
    if (edge.Way == nullptr || !IsSkiTrailWay(*edge.Way)) return kInfinite;
    const int32_t type = edge.Way->WayType;
    return edge.Way->Length * (type == 5 || type == 6 ? 6 : type == 4 ? 2 : 1);
  };
  // Every named place is reached by a touring trail from the nearest point of the network.
  for (size_t s = 0; s < sites_.size(); ++s) {
    const auto site = static_cast<int32_t>(s);
    if (sites_[s].Place->Name.empty() || onNetwork(site)) continue;
    for (int32_t e : CheapestToAny({site}, onNetwork, linkCost).Edges) MarkWay(*edges_[e].Way, mkSki, 7, "");
  }
  // Pieces of the network apart from the main one are joined to it the cheapest way.
  for (int round = 0; round < 100; ++round) {
    std::vector<int32_t> piece(sites_.size(), -1);
    int32_t pieces = 0;
    for (size_t s = 0; s < sites_.size(); ++s) {
      if (piece[s] >= 0 || !onNetwork(static_cast<int32_t>(s))) continue;
      std::vector<int32_t> stack{static_cast<int32_t>(s)};
      piece[s] = pieces;
      while (!stack.empty()) {
        const int32_t site = stack.back();
        stack.pop_back();
        for (int32_t e : sites_[site].Edges) {
          const int32_t next = Other(edges_[e], site);
          const bool joined = onTrail(edges_[e]) || (edges_[e].Way != nullptr && edges_[e].Way->WayType == CableCarWayType);
          if (joined && piece[next] < 0) {
            piece[next] = pieces;
            stack.push_back(next);
          }
        }
      }
      ++pieces;
    }
    if (pieces <= 1) return;
    const int32_t main = piece[villages_.front()];
    const int32_t apart = main == 0 ? 1 : 0;
    std::vector<int32_t> from;
    for (size_t s = 0; s < sites_.size(); ++s) {
      if (piece[s] == apart) from.push_back(static_cast<int32_t>(s));
    }
    const TWalk link = CheapestToAny(from, [&](int32_t site) { return piece[site] >= 0 && piece[site] != apart; }, linkCost);
    if (link.Edges.empty()) return;
    for (int32_t e : link.Edges) MarkWay(*edges_[e].Way, mkSki, 7, "");
  }
}

void TSampleRegionBuilder::NameWays() {
  std::vector<THrana*> tracks;
  for (const TEdge& edge : edges_) {
    if (edge.Way != nullptr && edge.Way->WayType == 2 && edge.Way->Length > 0.6) tracks.push_back(edge.Way);
  }
  const std::vector<AnsiString>& wayNames = NamePool(TNamePool::WayName);
  for (size_t i = 0; i < wayNames.size() && !tracks.empty(); ++i) {
    const size_t at = static_cast<size_t>(random_.Below(static_cast<int32_t>(tracks.size())));
    tracks[at]->Name = wayNames[i];
    tracks.erase(tracks.begin() + static_cast<std::ptrdiff_t>(at));
  }
  const std::vector<AnsiString>& wayNotes = NamePool(TNamePool::WayNote);
  for (int k = 0; k < 10; ++k) {
    THrana* way = edges_[static_cast<size_t>(random_.Below(static_cast<int32_t>(edges_.size())))].Way;
    if (way != nullptr && way->BriefNote.empty()) way->BriefNote = wayNotes[static_cast<size_t>(k) % wayNotes.size()];
  }
  const std::vector<AnsiString>& placeNotes = NamePool(TNamePool::PlaceNote);
  for (int k = 0; k < 14; ++k) {
    TUzel& place = *sites_[static_cast<size_t>(random_.Below(static_cast<int32_t>(sites_.size())))].Place;
    if (!place.Note.empty() || !place.BriefNote.empty()) continue;
    if (k % 2 == 0) {
      place.Note = placeNotes[static_cast<size_t>(k / 2) % placeNotes.size()];
    } else {
      place.BriefNote = placeNotes[static_cast<size_t>(k / 2 + 5) % placeNotes.size()];
    }
  }
}
