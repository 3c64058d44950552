// The sample region's landscape and places: the river valley and hills, then the peaks,
// villages with what belongs to a village, the sights and springs, and signposts between.

#include <algorithm>
#include <cmath>

#include "tools/sample_region_builder.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Counts places of every type, not only signposts; PlaceSignposts fills up to this number.
constexpr int32_t kTargetPlaces = 410;

// Place types by their names in the default name table.
enum : int32_t {
  // The network and object code writes some of these numbers out, such as 3, 24, 30 and 39, so a
  // value cannot be changed here alone.
  ptSignpost = 1,
  ptViewpoint = 2,
  ptVillage = 3,
  ptRestaurant = 4,
  ptPub = 5,
  ptBuffet = 6,
  ptHotel = 7,
  ptLodging = 8,
  ptCamp = 10,
  ptCastle = 12,
  ptChateau = 13,
  ptRuin = 14,
  ptWater = 15,
  ptParking = 16,
  ptTrainStop = 17,
  ptBusStop = 18,
  ptCrossing = 21,
  ptSpring = 24,
  ptInformation = 27,
  ptCave = 29,
  ptLookoutTower = 30,
  ptGamekeeper = 31,
  ptMill = 32,
  ptMonument = 34,
  ptCross = 35,
  ptChapel = 36,
  ptChurch = 37,
  ptPeak = 39,
  ptRocks = 41,
  ptTree = 42,
  ptTechnical = 47,
  ptMuseum = 48,
  ptHillFort = 53,
  ptShelter = 55,
  ptSaddle = 76,
  ptSkiArea = 91,
};

// A long and a short wave, shifted by the phases a and b, on a line that falls 0.05 km for each
// kilometre east. The waves move the river at most 1.75 km from that line, which at x = 0 means
// between 4.05 and 7.55.
double RiverY(double x, double a, double b) { return 5.8 + 1.3 * std::sin(x / 2.7 + a) + 0.45 * std::sin(x / 1.05 + b) - 0.05 * x; }

}  // namespace

// The river comes first because hills keep their distance from it. Everything placed later reads
// heights from this terrain, so it must be complete before the first site is added.
void TSampleRegionBuilder::MakeTerrain() {
  const double a = random_.Between(0, 2 * kPi);
  const double b = random_.Between(0, 2 * kPi);
  std::vector<TPointKm> course;
  // Starts and ends 0.4 km outside the region, so that the river crosses both edges instead of
  // beginning at them.
  for (double x = -0.4; x <= WidthKm + 0.4; x += 0.2) course.push_back({x, RiverY(x, a, b)});
  // The railway keeps to the north bank, a few hundred metres above the water.
  for (const TPointKm& p : course) railway_.push_back({p.x, p.y + 0.45});
  // The railway has to be derived before this call, since the move gives the course away.
  terrain_->SetRiver(std::move(course), 75, 1.0);

  // Random centres are tried until ten hills stand far enough from the river and from each other.
  // The attempts can run out first, so later code must go by the real number of hills.
  for (int attempt = 0; attempt < 4000 && terrain_->Hills().size() < 10; ++attempt) {
    const TPointKm centre{random_.Between(1.3, WidthKm - 1.3), random_.Between(1.2, HeightKm - 1.2)};
    if (terrain_->DistanceToRiver(centre) < 2.0) continue;
    const bool crowded = std::any_of(terrain_->Hills().begin(), terrain_->Hills().end(),
                                     [&](const THill& hill) { return DistanceBetween(hill.Centre, centre) < 2.8; });
    if (crowded) continue;
    // Braces evaluate their members from left to right, so height and radius are drawn in a fixed
    // order. The same holds for the points built from two random numbers.
    terrain_->AddHill({centre, random_.Between(90, 230), random_.Between(1.2, 2.3)});
  }
  // A bump that rises on the flank of a bigger one has no summit of its own: it goes.
  for (size_t h = 1; h < terrain_->Hills().size();) {
    const TPointKm top = terrain_->ClimbFrom(terrain_->Hills()[h].Centre);
    bool shared = false;
    // Climbing from both centres shows whether they end on the same summit, taken as less than 0.8
    // km apart. The hill that comes earlier in the list stays.
    for (size_t k = 0; k < h; ++k) shared = shared || DistanceBetween(top, terrain_->ClimbFrom(terrain_->Hills()[k].Centre)) < 0.8;
    if (shared) {
      terrain_->RemoveHill(h);
      // Removing a hill changes the ground, and with it the summits already compared, so the check
      // starts again. Every restart has one hill fewer, so the loop ends.
      h = 1;
    } else {
      ++h;
    }
  }
}

// Adds exactly one peak per hill, in order, so peaks_[h] is the summit of hill h. AddOnHill,
// PlaceFeatures and DrawObjects rely on this pairing.
void TSampleRegionBuilder::PlacePeaks() {
  const std::vector<TPeakName>& names = PeakNames();
  const int32_t first = random_.Below(static_cast<int32_t>(names.size()));
  for (size_t h = 0; h < terrain_->Hills().size(); ++h) {
    // The summit the background has shifted the bump's top to.
    const TPointKm at = terrain_->ClimbFrom(terrain_->Hills()[h].Centre);
    // Names are taken in turn from a random start and wrap at the end of the table: with 12 names
    // and first = 8, hill 5 gets entry 13 % 12 = 1.
    const TPeakName& name = names[(first + h) % names.size()];
    const int32_t peak = AddSite(at, ptPeak, name.Name, 3);
    sites_[peak].Place->ShowHeight = true;
    peaks_.push_back(peak);
  }

  // Sorts indices, not peaks_ itself, which would break its pairing with the hills.
  std::vector<size_t> byHeight(peaks_.size());
  for (size_t i = 0; i < byHeight.size(); ++i) byHeight[i] = i;
  std::stable_sort(byHeight.begin(), byHeight.end(), [&](size_t a, size_t b) {
    return sites_[peaks_[a]].Place->Altitude > sites_[peaks_[b]].Place->Altitude;
  });
  const size_t towerCount = std::min<size_t>(3, byHeight.size());
  for (size_t i = 0; i < towerCount; ++i) {
    const size_t h = byHeight[i];
    TPointKm at;
    // A summit with no free spot 60 to 90 m away gets no tower, but it still counts among the
    // three and is not considered for the ski area below.
    if (!FreePointNear(sites_[peaks_[h]].At, 0.06, 0.09, 0.05, at)) continue;
    const int32_t tower = AddSite(at, ptLookoutTower, Ansi("Rozhledna ") + names[(first + h) % names.size()].Short, 3);
    sites_[tower].Place->Description =
        Ansi("Ocelová rozhledna s vyhlídkovým ochozem ve výšce 24 m, za dobré viditelnosti výhled na celé Podhůří.");
    towers_.push_back(tower);
  }

  // The ski area lies on the widest hill that carries no tower, at the foot of its slope.
  size_t skiHill = byHeight.size() > towerCount ? byHeight[towerCount] : 0;
  // Searches the hills after the tower candidates for the largest radius. With three hills or
  // fewer there is nothing to search and hill 0 is used.
  for (size_t i = towerCount; i < byHeight.size(); ++i) {
    if (terrain_->Hills()[byHeight[i]].Radius > terrain_->Hills()[skiHill].Radius) skiHill = byHeight[i];
  }
  // Without hills there is no peak to index; the loops above have then done nothing.
  if (peaks_.empty()) return;
  skiPeak_ = peaks_[skiHill];
  const double radius = terrain_->Hills()[skiHill].Radius;
  TPointKm foot;
  // If no foot is found, skiPeak_ is set but no ski area is added. That is why TypeWays and
  // DrawObjects test both before they use either.
  if (FreePointNear(sites_[skiPeak_].At, 0.8 * radius, 1.0 * radius, 0.3, foot)) {
    const AnsiString shortName = names[(first + skiHill) % names.size()].Short;
    skiArea_ = AddSite(foot, ptSkiArea, Ansi("Skiareál ") + shortName, 3);
    TPointKm at;
    if (FreePointNear(foot, 0.07, 0.12, 0.05, at)) AddSite(at, ptBuffet, Ansi("Občerstvení U Vleku"), 4);
    if (FreePointNear(foot, 0.1, 0.18, 0.05, at)) AddSite(at, ptParking, Ansi("Parkoviště Skiareál ") + shortName, 4);
  }
}

// Adds a place 100 to 350 m from the village centre. An empty name or a lack of room adds nothing
// and returns -1, so callers can try optional places without checking first.
int32_t TSampleRegionBuilder::AddVillagePlace(int32_t village, int32_t placeType, const AnsiString& name,
                                              int32_t importance) {
  TPointKm at;
  if (name.empty() || !FreePointNear(sites_[village].At, 0.1, 0.35, 0.07, at)) return -1;
  const int32_t site = AddSite(at, placeType, name, importance);
  // TypeWays compares these numbers to recognise ways inside one village, so the village must have
  // its own number before its places are added.
  sites_[site].Village = sites_[village].Village;
  return site;
}

// Places the villages, ranks them by size and then gives each its pubs, stops and other places by
// rank and size. Peaks must be there already, as villages keep clear of them.
void TSampleRegionBuilder::PlaceVillages() {
  const double a = random_.Between(0, 1);
  // Along the river first: south-bank villages close to the water, north-bank ones above the
  // railway.
  for (int k = 0; k < 6; ++k) {
    const double x = 1.2 + k * (WidthKm - 2.4) / 5 + random_.Between(-0.5, 0.5);
    // The villages alternate between the banks, and the draw of a decides whether the first one
    // lies north or south.
    const bool north = (k % 2 == 0) == (a < 0.5);
    double y = 0;
    double least = 1e9;
    for (const TPointKm& p : terrain_->River()) {
      // Takes the river's y at the course point closest in x. The points are 0.2 km apart, so it
      // is at most about 0.1 km off.
      if (std::abs(p.x - x) < least) {
        least = std::abs(p.x - x);
        y = p.y;
      }
    }
    // The railway runs 0.45 km above the river, so a north-bank village starts 0.3 to 0.5 km above
    // the tracks.
    const TPointKm at{x, north ? y + random_.Between(0.75, 0.95) : y - random_.Between(0.35, 0.6)};
    // A crowded spot is given up without another try, so there can be fewer than six river
    // villages.
    if (NearestSiteKm(at) < 1.0) continue;
    const int32_t village = AddSite(at, ptVillage, TakeName(TNamePool::Village), 2);
    villages_.push_back(village);
    riverVillages_.push_back(village);
  }
  // The 16 include the river villages. The remaining ones keep off the river, the hills and each
  // other, and the attempt limit ends the search if no room is left.
  for (int attempt = 0; attempt < 4000 && villages_.size() < 16; ++attempt) {
    const TPointKm at{random_.Between(0.8, WidthKm - 0.8), random_.Between(0.8, HeightKm - 0.8)};
    if (terrain_->DistanceToRiver(at) < 1.2 || NearestSiteKm(at) < 1.2) continue;
    const bool onHill = std::any_of(terrain_->Hills().begin(), terrain_->Hills().end(), [&](const THill& hill) {
      return DistanceBetween(hill.Centre, at) < 0.9 * hill.Radius;
    });
    const bool nearVillage = std::any_of(villages_.begin(), villages_.end(),
                                         [&](int32_t v) { return DistanceBetween(sites_[v].At, at) < 2.3; });
    if (onHill || nearVillage) continue;
    villages_.push_back(AddSite(at, ptVillage, TakeName(TNamePool::Village), 2));
  }

  // Bigger villages first; the two biggest are the region's centres.
  std::vector<int32_t> sizes(sites_.size(), 0);
  // Indexed by site, not by position in villages_, so the sizes still fit after the sort below.
  // Values run from 1 to 5.
  for (int32_t v : villages_) sizes[v] = 1 + random_.Below(5);
  std::stable_sort(villages_.begin(), villages_.end(), [&](int32_t x, int32_t y) { return sizes[x] > sizes[y]; });
  for (size_t i = 0; i < villages_.size(); ++i) {
    const int32_t v = villages_[i];
    // The village number is its rank by size, from 0 for the biggest.
    sites_[v].Village = static_cast<int32_t>(i);
    if (i < 2) sites_[v].Place->Importance = 1;
  }

  for (size_t i = 0; i < villages_.size(); ++i) {
    const int32_t v = villages_[i];
    // Refers to the string held by the place, not to anything inside sites_, so it stays valid
    // when AddVillagePlace makes sites_ grow.
    const AnsiString& name = sites_[v].Place->Name;
    const int32_t size = sizes[v];
    AddVillagePlace(v, ptBusStop, name + Ansi(", náves"), 4);
    // A village of size 2 or more gets its pub without a random draw. Changing such a threshold
    // therefore shifts the random sequence for everything that follows.
    if (size >= 2 || random_.Chance(0.5)) AddVillagePlace(v, ptPub, TakeName(TNamePool::Pub), 4);
    if (random_.Chance(0.6)) {
      AddVillagePlace(v, ptChapel, TakeName(TNamePool::Chapel), 4);
    } else if (size >= 3) {
      // Reached only when the chapel was not chosen, so a village gets a chapel or a church, not
      // both.
      AddVillagePlace(v, ptChurch, TakeName(TNamePool::Church), 3);
    }
    if (size >= 3 || random_.Chance(0.3)) AddVillagePlace(v, ptParking, name + Ansi(", parkoviště"), 5);
    if (random_.Chance(0.35)) AddVillagePlace(v, ptLodging, TakeName(TNamePool::Lodging), 4);
    if (size >= 4) AddVillagePlace(v, ptRestaurant, TakeName(TNamePool::Restaurant), 4);
    if (random_.Chance(0.4)) AddVillagePlace(v, ptCross, TakeName(TNamePool::Cross), 5);
    if (i == 0) {
      AddVillagePlace(v, ptInformation, Ansi("Informační centrum ") + name, 3);
      AddVillagePlace(v, ptMuseum, Ansi("Muzeum Podhůří"), 3);
      AddVillagePlace(v, ptHotel, Ansi("Hotel ") + name, 4);
    }
    if (i == 1) AddVillagePlace(v, ptChateau, Ansi("Zámek ") + name, 2);
    if (i == 2) AddVillagePlace(v, ptMonument, Ansi("Pomník padlým"), 4);
  }
}

// The distance from the summit is given as a share of the hill's radius: 0.6 to 1.0 on a hill of
// 1.5 km means 0.9 to 1.5 km. Like AddVillagePlace, it returns -1 when the name is empty or no
// free point is found.
int32_t TSampleRegionBuilder::AddOnHill(size_t hill, double low, double high, int32_t placeType,
                                        const AnsiString& name) {
  const double radius = terrain_->Hills()[hill].Radius;
  TPointKm at;
  if (name.empty() || !FreePointNear(sites_[peaks_[hill]].At, low * radius, high * radius, 0.3, at)) return -1;
  return AddSite(at, placeType, name, 4);
}

// The margin widens the pond, in kilometres, so that places also keep off the bank. Ponds count as
// circles here, although they are drawn with an uneven outline.
bool TSampleRegionBuilder::InPond(TPointKm at, double margin) const {
  return std::any_of(ponds_.begin(), ponds_.end(),
                     [&](const TPond& pond) { return DistanceBetween(pond.Centre, at) < pond.Radius + margin; });
}

// Runs after the peaks and villages, since it measures from both. The order inside matters too:
// each place added takes room from the later ones.
void TSampleRegionBuilder::PlaceFeatures() {
  const size_t hills = terrain_->Hills().size();
  // The hills are used in turn with % hills below, which would divide by zero without this return.
  if (hills == 0) return;
  // The castle stands on a spur above the river: the highest of some points near the valley.
  TPointKm castleAt{};
  double highest = -1e9;
  // All 80 attempts are made, and the highest point that fits wins. Points near the region's edge
  // or another site are left out.
  for (int attempt = 0; attempt < 80; ++attempt) {
    const TPointKm& p = terrain_->River()[random_.Below(static_cast<int32_t>(terrain_->River().size()))];
    const TPointKm at{p.x, p.y + (random_.Chance(0.5) ? 1 : -1) * random_.Between(0.6, 1.0)};
    if (!Inside(at, 1.0) || NearestSiteKm(at) < 0.8) continue;
    if (terrain_->HeightAt(at) > highest) {
      highest = terrain_->HeightAt(at);
      castleAt = at;
    }
  }
  // Still at its starting value when no point fitted. Then there is no castle, and AttachMedia and
  // LayRoads skip it by its negative index.
  if (highest > -1e9) {
    castle_ = AddSite(castleAt, ptCastle, Ansi("Hrad Skalec"), 2);
    sites_[castle_].Place->Description =
        Ansi("Gotický hrad nad údolím Jedlovky, založený podle pověsti rytířem Bohutou ze Skalce. "
             "Přístupný od dubna do října.");
    TPointKm at;
    if (FreePointNear(castleAt, 0.2, 0.3, 0.12, at)) AddSite(at, ptRestaurant, TakeName(TNamePool::Restaurant), 4);
    if (FreePointNear(castleAt, 0.3, 0.45, 0.12, at)) AddSite(at, ptParking, Ansi("Parkoviště Pod Hradem"), 5);
  }

  // Mills and the camp by the water, train stops on the railway by the north-bank villages.
  for (int k = 0; k < 4; ++k) {
    const int32_t kind = k < 3 ? ptMill : ptCamp;
    for (int attempt = 0; attempt < 30; ++attempt) {
      const TPointKm& p = terrain_->River()[random_.Below(static_cast<int32_t>(terrain_->River().size()))];
      // Lower y is south, so mills and the camp lie on the bank opposite the railway.
      const TPointKm at{p.x, p.y - random_.Between(0.1, 0.16)};
      if (!Inside(at, 0.5) || NearestSiteKm(at) < 0.6) continue;
      // The mill's name is taken only once a spot has been found, so failed attempts use up none.
      AddSite(at, kind, kind == ptMill ? TakeName(TNamePool::Mill) : Ansi("Tábořiště U Brodu"), 4);
      break;
    }
  }
  for (int32_t v : riverVillages_) {
    const TPointKm* nearest = nullptr;
    for (const TPointKm& p : railway_) {
      if (nearest == nullptr || DistanceBetween(p, sites_[v].At) < DistanceBetween(*nearest, sites_[v].At)) nearest = &p;
    }
    // Only the villages on the railway's side of the river get a stop.
    if (nearest != nullptr && sites_[v].At.y < nearest->y - 0.45) continue;
    // A stop must be within 0.7 km of its village and clear of other sites. The river is checked
    // as well, because in a steep bend it comes closer to the railway than their vertical gap of
    // 0.45 km.
    if (nearest != nullptr && DistanceBetween(*nearest, sites_[v].At) < 0.7 && Inside(*nearest, 0.3) &&
        NearestSiteKm(*nearest) > 0.1 && terrain_->DistanceToRiver(*nearest) > 0.2) {
      const int32_t stop = AddSite(*nearest, ptTrainStop, sites_[v].Place->Name + Ansi(" zastávka"), 4);
      sites_[stop].Village = sites_[v].Village;
    }
  }

  // Two fishponds in the open lowland, each with its place on the dam.
  const AnsiString pondNames[] = {Ansi("Rybník Hluboký"), Ansi("Horní rybník")};
  for (int attempt = 0; attempt < 400 && ponds_.size() < 2; ++attempt) {
    const TPointKm centre{random_.Between(1, WidthKm - 1), random_.Between(1, HeightKm - 1)};
    const double radius = random_.Between(0.15, 0.25);
    const double fromRiver = terrain_->DistanceToRiver(centre);
    // The pond must lie 0.9 to 2.5 km from the river, with at least 0.4 km between its rim and the
    // nearest site.
    if (fromRiver < 0.9 || fromRiver > 2.5 || NearestSiteKm(centre) < radius + 0.4) continue;
    ponds_.push_back({centre, radius});
    // The dam place stands 20 m beyond the southern rim. The pond is already in the list, so size
    // minus one is its own index: 0 for the first.
    const int32_t dam = AddSite({centre.x, centre.y - radius - 0.02}, ptWater, pondNames[ponds_.size() - 1], 4);
    if (ponds_.size() == 1) {
      TPointKm at;
      // Only the first pond gets an inn. The point is measured from the dam and could fall in the
      // water, hence the pond test.
      if (FreePointNear(sites_[dam].At, 0.12, 0.2, 0.08, at) && !InPond(at, 0.03)) {
        AddSite(at, ptRestaurant, TakeName(TNamePool::Restaurant), 4);
      }
    }
  }

  // Mountain huts on the flanks of the highest summits, where the ski trails call in.
  std::vector<size_t> byHeight(hills);
  for (size_t h = 0; h < hills; ++h) byHeight[h] = h;
  std::stable_sort(byHeight.begin(), byHeight.end(), [&](size_t a, size_t b) {
    return sites_[peaks_[a]].Place->Altitude > sites_[peaks_[b]].Place->Altitude;
  });
  for (size_t k = 0; k < std::min<size_t>(3, hills); ++k) {
    const size_t h = byHeight[k];
    for (const TPeakName& name : PeakNames()) {
      // The peak's full name leads back to its table entry, which holds the short form needed
      // here.
      if (name.Name == sites_[peaks_[h]].Place->Name) AddOnHill(h, 0.25, 0.5, ptLodging, Ansi("Horská chata ") + name.Short);
    }
  }

  // What the hills carry, round the hills in turn.
  for (int k = 0; k < 8; ++k) AddOnHill(static_cast<size_t>(k + 1) % hills, 0.6, 1.0, ptSpring, TakeName(TNamePool::Spring));
  for (int k = 0; k < 8; ++k) AddOnHill(static_cast<size_t>(k + 3) % hills, 0.3, 0.7, ptViewpoint, TakeName(TNamePool::Viewpoint));
  for (int k = 0; k < 4; ++k) {
    const int32_t rocks = AddOnHill(static_cast<size_t>(2 * k + 1) % hills, 0.4, 0.8, ptRocks, TakeName(TNamePool::Rocks));
    TPointKm at;
    // The cave belongs to the first rocks only, and is left out when those could not be placed.
    if (k == 0 && rocks >= 0 && FreePointNear(sites_[rocks].At, 0.12, 0.2, 0.1, at)) {
      AddSite(at, ptCave, Ansi("Loupežnická jeskyně"), 4);
    }
  }
  for (int k = 0; k < 2; ++k) AddOnHill(static_cast<size_t>(k + 5) % hills, 0.35, 0.6, ptRuin, TakeName(TNamePool::Ruin));
  AddOnHill(hills / 2, 0.4, 0.7, ptHillFort, Ansi("Hradiště Na Valech"));
  AddOnHill((hills / 2 + 1) % hills, 0.5, 0.9, ptTechnical, Ansi("Stará vápenka"));
  for (int k = 0; k < 3; ++k) AddOnHill(static_cast<size_t>(3 * k + 2) % hills, 0.5, 1.2, ptGamekeeper, TakeName(TNamePool::Gamekeeper));

  // Saddles between neighbouring peaks: the lowest point of the line between them, when it
  // lies well below both.
  for (size_t i = 0; i < peaks_.size(); ++i) {
    for (size_t j = i + 1; j < peaks_.size(); ++j) {
      const TPointKm p = sites_[peaks_[i]].At, q = sites_[peaks_[j]].At;
      // Peaks more than 5.5 km apart are not neighbours, and four saddles are enough for the
      // region.
      if (DistanceBetween(p, q) > 5.5 || SitesOfType(ptSaddle).size() >= 4) continue;
      TPointKm lowest = p;
      // Samples the 39 inner points that divide the line into 40 parts; the lowest is used as the
      // saddle without searching beside the line.
      for (int s = 1; s < 40; ++s) {
        const TPointKm at{p.x + (q.x - p.x) * s / 40, p.y + (q.y - p.y) * s / 40};
        if (terrain_->HeightAt(at) < terrain_->HeightAt(lowest)) lowest = at;
      }
      const double low = terrain_->HeightAt(lowest);
      // The dip must be at least 25 m below the lower peak: between 520 and 480 m a saddle may lie
      // at 455 m or less.
      if (low > std::min(sites_[peaks_[i]].Place->Altitude, sites_[peaks_[j]].Place->Altitude) - 25) continue;
      if (NearestSiteKm(lowest) < 0.4) continue;
      const int32_t saddle = AddSite(lowest, ptSaddle, TakeName(TNamePool::Saddle), 4);
      sites_[saddle].Place->ShowHeight = true;
    }
  }

  // Scattered along the ways: shelters, wayside crosses, old trees.
  const struct {
    int32_t Type;
    TNamePool Pool;
    int Count;
  } scattered[] = {{ptShelter, TNamePool::Shelter, 5}, {ptCross, TNamePool::Cross, 3}, {ptTree, TNamePool::Tree, 4}};
  for (const auto& kind : scattered) {
    for (int k = 0; k < kind.Count; ++k) {
      for (int attempt = 0; attempt < 100; ++attempt) {
        const TPointKm at{random_.Between(0.5, WidthKm - 0.5), random_.Between(0.5, HeightKm - 0.5)};
        if (NearestSiteKm(at) < 0.6 || terrain_->DistanceToRiver(at) < 0.2 || InPond(at, 0.1)) continue;
        const AnsiString name = TakeName(kind.Pool);
        if (!name.empty()) AddSite(at, kind.Type, name, 4);
        // The first free spot ends the search even when the pool has no name left, so nothing is
        // added and no more spots are tried.
        break;
      }
    }
  }
}

// Tries three sources of names, starting at a random one and going round: a choice of 2 tries
// village, pool, then peak. The result is empty when none has a name to give.
AnsiString TSampleRegionBuilder::SignpostName(TPointKm at) {
  const int choice = random_.Below(3);
  for (int k = 0; k < 3; ++k) {
    switch ((choice + k) % 3) {
      case 0: {
        const AnsiString name = TakeName(TNamePool::Signpost);
        if (!name.empty()) return name;
        break;
      }
      case 1: {
        const int32_t peak = NearestSite(at, [&](int32_t s) { return sites_[s].Place->PlaceType == ptPeak; });
        // Leaves only the switch, so the loop goes on to the next source of names.
        if (peak < 0 || DistanceBetween(at, sites_[peak].At) > 1.6) break;
        for (const TPeakName& name : PeakNames()) {
          // The name is returned only if TakeExactName grants it; otherwise the next source has
          // its turn.
          if (name.Name == sites_[peak].Place->Name && TakeExactName(name.Below)) return name.Below;
        }
        break;
      }
      default: {
        const int32_t village = NearestSite(at, [&](int32_t s) { return sites_[s].Place->PlaceType == ptVillage; });
        if (village < 0 || DistanceBetween(at, sites_[village].At) > 1.4) break;
        // Tried in this order, so several signposts round one village get different endings.
        for (const char* suffix : {" - rozc.", " - horní rozc.", " - dolní rozc.", " - u lesa"}) {
          const AnsiString name = sites_[village].Place->Name + Ansi(suffix);
          if (TakeExactName(name)) return name;
        }
        break;
      }
    }
  }
  return {};
}

// Comes after the other places because it fills the gaps they leave, until the total is reached.
// Its spacing of 0.5 km may use up the attempts before that.
void TSampleRegionBuilder::PlaceSignposts() {
  for (int attempt = 0; attempt < 30000 && static_cast<int32_t>(sites_.size()) < kTargetPlaces; ++attempt) {
    const TPointKm at{random_.Between(0.3, WidthKm - 0.3), random_.Between(0.3, HeightKm - 0.3)};
    if (NearestSiteKm(at) < 0.5 || terrain_->DistanceToRiver(at) < 0.12 || InPond(at, 0.08)) continue;
    const double kind = random_.Fraction();
    AnsiString name = kind < 0.75 ? SignpostName(at) : AnsiString();
    // One draw decides both questions. At 0.5 a name is sought, and if none is found the place
    // becomes a crossing; 0.8 is a crossing without a search, and 0.95 gives type 0.
    const int32_t type = !name.empty() ? ptSignpost : (kind < 0.93 ? ptCrossing : 0);
    AddSite(at, type, name, name.empty() ? 5 : 4);
  }
}
