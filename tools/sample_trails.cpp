// The trails over the sample region's network: hiking trails of the four colours with local
// and educational trails, cycle routes, cross-country ski trails; way names and notes.

#include <algorithm>
#include <cmath>
#include <limits>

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
    case CableCarWayType: case 11: return kInfinite;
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

  // A loop walks out on the cheapest way and back on another where there is one.
  const auto loop = [&](const std::vector<int32_t>& waypoints) {
    std::vector<bool> taken(edges_.size(), false);
    TWalk walk;
    for (size_t i = 0; i + 1 < waypoints.size(); ++i) {
      const TWalk leg = Cheapest(waypoints[i], waypoints[i + 1],
                                 [&](const TEdge& edge) { return HikingCost(edge) * (taken[&edge - edges_.data()] ? 8 : 1); });
      if (leg.Sites.empty()) return TWalk{};
      for (int32_t e : leg.Edges) taken[e] = true;
      if (walk.Sites.empty()) walk.Sites.push_back(leg.Sites.front());
      walk.Sites.insert(walk.Sites.end(), leg.Sites.begin() + 1, leg.Sites.end());
      walk.Edges.insert(walk.Edges.end(), leg.Edges.begin(), leg.Edges.end());
    }
    return walk;
  };

  // Local trails about the two biggest villages.
  for (size_t k = 0; k < 2 && k < villages_.size(); ++k) {
    const int32_t village = villages_[k];
    const int32_t goal = NearestSite(sites_[village].At, [&](int32_t s) {
      const int32_t type = sites_[s].Place->PlaceType;
      return (type == 55 || type == 35 || type == 42 || IsSight(type)) && DistanceBetween(sites_[s].At, sites_[village].At) > 0.8;
    });
    if (goal >= 0) mark(k == 0 ? loop({village, goal, village}) : Cheapest(village, goal, HikingCost), k == 0 ? 6 : 8, "");
  }

  // The educational trail round the castle, with its one-way stretch.
  const int32_t start = castle_ >= 0 ? castle_ : villages_.front();
  const int32_t first = NearestSite(sites_[start].At, [&](int32_t s) {
    return s != start && IsSight(sites_[s].Place->PlaceType) && DistanceBetween(sites_[s].At, sites_[start].At) > 0.8;
  });
  const int32_t second = first < 0 ? -1 : NearestSite(sites_[first].At, [&](int32_t s) {
    return s != start && s != first && (IsSight(sites_[s].Place->PlaceType) || sites_[s].Place->PlaceType == 32);
  });
  if (second >= 0) {
    educationalTrail_ = loop({start, first, second, start});
    mark(educationalTrail_, 9, "");
    for (size_t i = 0; i < educationalTrail_.Edges.size(); ++i) {
      const int32_t e = educationalTrail_.Edges[i];
      const TEdge& edge = edges_[e];
      const bool forward = educationalTrail_.Sites[i] == edge.A;
      const auto walked = std::count(educationalTrail_.Edges.begin(), educationalTrail_.Edges.end(), e);
      if (forward && walked == 1 && edge.Way->Special == 0 && edge.Way->WayType <= 3 && Connected(e)) {
        MarkWay(*edge.Way, mkHiking, OneWayHikingCode, "");
        edge.Way->BriefNote = Ansi("naučná stezka jen jedním směrem");
        break;
      }
    }
  }

  // The exposed stretch at the rocks.
  for (int32_t rocks : SitesOfType(41)) {
    for (int32_t e : sites_[rocks].Edges) {
      THrana* way = edges_[e].Way;
      if (way == nullptr || way->HikingCodes->IsEmpty()) continue;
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
      if (edge.Way->WayType == CableCarWayType || edge.Way->WayType == 11) return kInfinite;
      return edge.Way->Length * (edge.Way->WayType == 1 ? 0.5 : 2);
    });
    mark(track, 10, "");
    // Ridden downhill only.
    for (size_t i = 0; i < track.Edges.size(); ++i) {
      if (track.Sites[i] == edges_[track.Edges[i]].A) {
        MarkWay(*edges_[track.Edges[i]].Way, mkCycle, 11, "");
        break;
      }
    }
  }
  // No bikes on the stairs.
  for (const TEdge& edge : edges_) {
    if (edge.Way != nullptr && edge.Way->WayType == 11) MarkWay(*edge.Way, mkCycle, 8, "");
  }
}

void TSampleRegionBuilder::MarkSkiTrails() {
  if (skiPeak_ < 0 || skiArea_ < 0) return;
  std::vector<double> heights;
  for (const TSite& site : sites_) heights.push_back(site.Place->Altitude);
  std::sort(heights.begin(), heights.end());
  const double high = heights[heights.size() * 55 / 100];
  const auto skiCost = [&](const TEdge& edge) {
    const int32_t type = edge.Way->WayType;
    if (type == CableCarWayType || type == 11) return kInfinite;
    double cost = edge.Way->Length * (type >= 4 && type <= 6 ? 5 : 1);
    if ((sites_[edge.A].Place->Altitude + sites_[edge.B].Place->Altitude) / 2 < high) cost *= 4;
    return cost;
  };
  const auto mark = [&](const TWalk& walk, int32_t code) {
    for (int32_t e : walk.Edges) MarkWay(*edges_[e].Way, mkSki, code, "");
  };

  // The groomed loop round the ski hill, and the blue trail from it to the highest village.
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
  mark(Through(loop, skiCost), 6);
  int32_t highestVillage = -1;
  for (int32_t v : villages_) {
    if (highestVillage < 0 || sites_[v].Place->Altitude > sites_[highestVillage].Place->Altitude) highestVillage = v;
  }
  if (loop.size() > 2 && highestVillage >= 0) mark(Cheapest(loop[2], highestVillage, skiCost), 2);

  // The ski-touring ascent beside the cable car.
  mark(Cheapest(skiArea_, skiPeak_, [&](const TEdge& edge) {
         const int32_t type = edge.Way->WayType;
         return type == CableCarWayType || type >= 4 ? kInfinite : edge.Way->Length;
       }),
       9);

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

  // Junctions where ski trails meet get the cross-country signpost.
  int converted = 0;
  for (TSite& site : sites_) {
    if (converted == 3 || !IsJunction(site.Place->PlaceType) || site.Edges.size() < 3) continue;
    const auto skiWays = std::count_if(site.Edges.begin(), site.Edges.end(), [&](int32_t e) {
      return edges_[e].Way != nullptr && !edges_[e].Way->SkiCodes->IsEmpty();
    });
    if (skiWays < 2) continue;
    site.Place->PlaceType = 82;
    ++converted;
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
