/*
 * Walks the ways, places, media and saved routes of a region and passes each problem to the
 * caller's sink as soon as it is found. The four entry points do not use each other's results, and
 * each moves its own share of the progress bar. Ways go one at a time through a short-lived
 * checker object. Places are first compared for closeness all together, on a grid that avoids
 * testing every pair, and then judged one by one.
 */
#include "editing/region_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>
#include <unordered_set>

#include "model/coordinates.h"
#include "model/media_item.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/text/numbers.h"
#include "platform/ui/progress_bar.h"
#include "regions/region.h"
#include "routing/route_list.h"

namespace {

// Place types the checks treat apart.
constexpr int32_t kStampType = 81;
constexpr int32_t kCrossingType = 21;
constexpr int32_t kWayPlaceTypes[] = {1, 3, 33, 59, 82};
// The slope of a step without length.
constexpr double kVerticalSlope = 999;
constexpr int kMostImportant = 1;
// This many places may have the top importance without a finding; the next one brings it.
constexpr int kMostImportantAllowed = 40;

// A way may lack an end place; its name is then empty and its height counts as 0.
AnsiString EndName(const TUzel* place) { return place != nullptr ? place->DisplayName() : AnsiString(); }
double EndHeight(const TUzel* place) { return place != nullptr ? place->Altitude : 0; }

struct TSlopePoint {
  double Distance;
  double Height;  // whole metres, cut toward zero
};

double Slope(const TSlopePoint& from, const TSlopePoint& to) {
  // Points at the same distance would divide by zero, so they get the fixed value instead.
  if (to.Distance == from.Distance) return kVerticalSlope;
  // Heights are in metres and distances in kilometres, so the factor 10 gives percent: 50 m over
  // 0.5 km is 50 / 5 = 10. The absolute value treats climbs and descents alike.
  return std::fabs((to.Height - from.Height) / ((to.Distance - from.Distance) * 10));
}

AnsiString SlopeDetail(double slope) {
  // Rounds to one decimal: 12.34 becomes 123.4, then 123, and is shown as 12.3.
  return "Sklon = " + FloatToStr(static_cast<double>(RoundHalfAway(slope * 10)) / 10) + "%";
}

// Checks one way. It holds references to the way, limits and sink, so all three must outlive it;
// CheckWays uses it as a temporary within one statement.
class TWayChecker {
 public:
  TWayChecker(THrana& way, const TCheckThresholds& limits, const TFindingSink& sink)
      : way_(way), limits_(limits), sink_(sink) {}

  // The checks do not exclude each other, so one way can bring several findings.
  void Run() {
    if (way_.Length <= 0) Add("Nulov\xE1 d\xE9lka", "D\xE9lka = " + FloatToStr(way_.Length));
    if (way_.Length > limits_.MaxLength) Add("P\xF8\xEDli\x9A dlouh\xE1", "D\xE9lka = " + FloatToStr(way_.Length));
    if (way_.WayType == 0) Add("Nen\xED vybr\xE1n druh cesty", "Druh = (Nezn\xE1m\xE1)");
    CheckProfileRange();
    CheckSlopes();
    CheckDuplicate();
  }

 private:
  void Add(const AnsiString& finding, const AnsiString& detail) {
    // The image index is the way type counted from the first way image. The place text joins both
    // end names, and a missing end leaves its side of the bar empty.
    sink_({&way_, WayTypeFirstImage + way_.WayType, WayFindingLabel + IntToStr(way_.ID),
           EndName(way_.Place1) + " | " + EndName(way_.Place2), finding, detail});
  }

  // Reports at most one finding for a way, from the first point outside the limits. For that point
  // the distance is tested before the height, and values equal to a limit pass.
  void CheckProfileRange() {
    if (way_.Profile == nullptr) return;
    for (int32_t i = 0; i < way_.Profile->Count(); ++i) {
      const TBod& p = *way_.Profile->Item(i);
      if (p.x > way_.Length) {
        Add("P\xF8\xEDli\x9A dlouh\xFD profil", "Vzd\xE1lenost = " + FloatToStr(p.x) +
                                                 ", p\xF8itom d\xE9lka cesty = " + FloatToStr(way_.Length));
        return;
      }
      if (p.y < limits_.MinHeight) {
        Add("P\xF8\xEDli\x9A n\xEDzk\xFD profil", "V\xFD\x9Aka = " + FloatToStr(p.y));
        return;
      }
      if (p.y > limits_.MaxHeight) {
        Add("P\xF8\xEDli\x9A vysok\xFD profil", "V\xFD\x9Aka = " + FloatToStr(p.y));
        return;
      }
    }
  }

  // A steep step on the profile ends the walk over it; the last step to end place 2 is taken
  // from the last point that passed, in every case.
  void CheckSlopes() {
    // The walk starts at distance 0 with the height of place 1. Heights are cut to whole metres,
    // so 299.9 counts as 299.
    TSlopePoint previous{0, std::trunc(EndHeight(way_.Place1))};
    // Without a profile the loop is skipped, and the slope runs straight from place 1 to place 2.
    const int32_t count = way_.Profile != nullptr ? way_.Profile->Count() : 0;
    for (int32_t i = 0; i < count; ++i) {
      const TBod& p = *way_.Profile->Item(i);
      const TSlopePoint next{p.x, std::trunc(p.y)};
      const double slope = Slope(previous, next);
      if (slope > limits_.MaxSlope) {
        AddSteep(slope);
        // Leaving before previous is updated keeps the last point that passed as the start of the
        // final step. A way can therefore bring two steep findings, one from the walk and one from
        // that step.
        break;
      }
      previous = next;
    }
    const double last = Slope(previous, {way_.Length, std::trunc(EndHeight(way_.Place2))});
    if (last > limits_.MaxSlope) AddSteep(last);
  }

  void AddSteep(double slope) { Add("P\xF8\xEDli\x9A \x9Aikm\xFD profil", SlopeDetail(slope)); }

  void CheckDuplicate() {
    TUzel* start = way_.Place1;
    if (start == nullptr) return;
    // The ways of a place are numbered from 1, so the count itself is a valid index.
    for (int32_t i = 1; i <= start->WayCount(); ++i) {
      const THrana* other = start->Way(i);
      // The start place also lists the checked way itself, which must not count as its own
      // duplicate.
      if (other == nullptr || other == &way_ || other->WayType != way_.WayType) continue;
      // The other way may be stored in the opposite direction, so its far end is whichever end is
      // not the start. A way from B to A thus duplicates one from A to B.
      const TUzel* farEnd = other->Place1 == start ? other->Place2 : other->Place1;
      if (farEnd == way_.Place2) {
        Add("Duplicitn\xED cesta", "Mezi m\xEDsty A a B vedou dv\xEC cesty stejn\xE9ho typu");
        return;
      }
    }
  }

  THrana& way_;
  const TCheckThresholds& limits_;
  const TFindingSink& sink_;
};

bool NeedsWays(int32_t type) {
  return std::find(std::begin(kWayPlaceTypes), std::end(kWayPlaceTypes), type) != std::end(kWayPlaceTypes);
}

// Cells at least minKm wide in both directions over every latitude of the places, so that
// two places closer than that lie in the same or neighbouring cells.
struct TCellGrid {
  double LatitudeStep = 0;
  double LongitudeStep = 0;
  double MinLatitude = 0;
  double MinLongitude = 0;

  int64_t Key(const TUzel& place) const {
    // Counting from the smallest coordinates makes the cell numbers of the places start at 0.
    // ClosePlaces repeats this formula to find neighbours, so the two must stay the same.
    const auto x = static_cast<int64_t>(std::floor((place.Longitude - MinLongitude) / LongitudeStep));
    const auto y = static_cast<int64_t>(std::floor((place.Latitude - MinLatitude) / LatitudeStep));
    return Key(x, y);
  }
  // Packs x into the upper 32 bits and y into the lower: cell (2, 3) becomes 2 * 2^32 + 3. The
  // mask matters for y = -1, a neighbour below the first row, whose sign bits would otherwise
  // spill into x.
  static int64_t Key(int64_t x, int64_t y) { return (x << 32) ^ (y & 0xFFFFFFFF); }
};

constexpr double kEarthRadiusKm = 6378;
// The circumference of a circle with the radius above, divided into 360 degrees: about 111.3 km.
constexpr double kKmPerLatitudeDegree = 40074.1558891914 / 360;
// Cells a little larger than needed, so that rounding cannot split a close pair.
constexpr double kCellMargin = 1.01;
// Past these many cells along an axis the grid's keys would not fit.
constexpr double kMaxCellsPerAxis = 1e9;

// Fits the cell size and origin to the places, which must not be empty. False means that no usable
// grid exists and the caller has to compare all pairs.
bool MakeGrid(const std::vector<const TUzel*>& places, double minKm, TCellGrid& grid) {
  double maxAbsLatitude = 0;
  double minLat = places.front()->Latitude, maxLat = minLat;
  double minLon = places.front()->Longitude, maxLon = minLon;
  for (const TUzel* p : places) {
    // Infinite or NaN coordinates have no cell number.
    if (!std::isfinite(p->Latitude) || !std::isfinite(p->Longitude)) return false;
    minLat = std::min(minLat, p->Latitude);
    maxLat = std::max(maxLat, p->Latitude);
    minLon = std::min(minLon, p->Longitude);
    maxLon = std::max(maxLon, p->Longitude);
    maxAbsLatitude = std::max(maxAbsLatitude, std::fabs(p->Latitude));
  }
  // The mean latitude of a pair lies between its two, so the smallest cosine bounds them all.
  const double cosine = std::cos(maxAbsLatitude * std::numbers::pi / 180);
  // Near a pole a degree of longitude shrinks to almost nothing and the step would grow without
  // bound. The negated test also catches NaN.
  if (!(cosine > 1e-6)) return false;
  // For 100 m the step is 0.1 / 111.3 * 1.01, about 0.0009 degrees.
  grid.LatitudeStep = minKm / kKmPerLatitudeDegree * kCellMargin;
  // The smallest cosine gives the widest step in degrees. At latitude 60 the cosine is 0.5, so the
  // cells span twice as many degrees of longitude as at the equator.
  grid.LongitudeStep = minKm / (kEarthRadiusKm * cosine * std::numbers::pi / 180) * kCellMargin;
  grid.MinLatitude = minLat;
  grid.MinLongitude = minLon;
  return (maxLat - minLat) / grid.LatitudeStep < kMaxCellsPerAxis &&
         (maxLon - minLon) / grid.LongitudeStep < kMaxCellsPerAxis;
}

bool IsClose(const TUzel& a, const TUzel& b, double minMetres) {
  // Places exactly at the minimum distance are not close.
  return DistanceKm(a.Longitude, a.Latitude, b.Longitude, b.Latitude) * 1000 < minMetres;
}

std::vector<std::vector<int>> AllPairs(const std::vector<const TUzel*>& places, double minMetres) {
  std::vector<std::vector<int>> close(places.size());
  // Time grows with the square of the number of places, so this is only the way out when no grid
  // fits. The inner loop runs upward, which leaves each list sorted.
  for (size_t i = 0; i < places.size(); ++i)
    for (size_t j = 0; j < places.size(); ++j)
      if (i != j && IsClose(*places[i], *places[j], minMetres)) close[i].push_back(static_cast<int>(j));
  return close;
}

}  // namespace

// Returns one list for each place, in the order of the input, holding the indexes of the places
// closer than minMetres.
std::vector<std::vector<int>> ClosePlaces(const std::vector<const TUzel*>& places, double minMetres) {
  // A limit of 0, a negative one or NaN finds nothing, but the result still has a list for each
  // place, so callers can index it.
  if (places.empty() || !(minMetres > 0)) return std::vector<std::vector<int>>(places.size());
  TCellGrid grid;
  if (!MakeGrid(places, minMetres / 1000, grid)) return AllPairs(places, minMetres);
  std::unordered_map<int64_t, std::vector<int>> cells;
  cells.reserve(places.size());
  // Each cell keeps indexes rather than pointers, because the result is made of indexes.
  for (size_t i = 0; i < places.size(); ++i) cells[grid.Key(*places[i])].push_back(static_cast<int>(i));
  std::vector<std::vector<int>> close(places.size());
  for (size_t i = 0; i < places.size(); ++i) {
    const TUzel& p = *places[i];
    // The separate cell numbers are needed here, since the packed key cannot be stepped to a
    // neighbour.
    const auto x = static_cast<int64_t>(std::floor((p.Longitude - grid.MinLongitude) / grid.LongitudeStep));
    const auto y = static_cast<int64_t>(std::floor((p.Latitude - grid.MinLatitude) / grid.LatitudeStep));
    std::vector<int>& found = close[i];
    // Looks at the place's own cell and the eight around it; the cell size guarantees that a close
    // place lies in one of these nine.
    for (int64_t dx = -1; dx <= 1; ++dx)
      for (int64_t dy = -1; dy <= 1; ++dy) {
        // find leaves the map unchanged, whereas the index operator would add an empty cell for
        // each miss.
        const auto cell = cells.find(TCellGrid::Key(x + dx, y + dy));
        if (cell == cells.end()) continue;
        for (int j : cell->second)
          if (static_cast<size_t>(j) != i && IsClose(p, *places[static_cast<size_t>(j)], minMetres)) found.push_back(j);
      }
    // The matches arrive cell by cell; sorting gives the same rising order as AllPairs.
    std::sort(found.begin(), found.end());
  }
  return close;
}

void CheckWays(TOblast& region, const TCheckThresholds& limits, TProgressBar* progress, int share,
               const TFindingSink& sink) {
  TProgressShare bar(progress, share);
  const int32_t total = region.Ways->Count();
  int32_t done = 0;
  for (THrana* way : *region.Ways) {
    TWayChecker(*way, limits, sink).Run();
    // Counted after the way is checked, so the last step reaches the total.
    bar.Step(++done, total);
  }
}

void CheckPlaces(TOblast& region, const TCheckThresholds& limits, TProgressBar* progress, int share,
                 const TFindingSink& sink) {
  TProgressShare bar(progress, share);
  const std::vector<const TUzel*> places(region.Places->begin(), region.Places->end());
  // Computed once before the loop; close[i] belongs to places[i], so neither list may be
  // reordered.
  const std::vector<std::vector<int>> close = ClosePlaces(places, limits.MinDistance);
  const auto total = static_cast<int64_t>(places.size());
  int mostImportant = 0;
  for (size_t i = 0; i < places.size(); ++i) {
    // The vector holds const pointers because ClosePlaces asks for them, while a finding carries a
    // pointer that is not const.
    auto* place = const_cast<TUzel*>(places[i]);
    const auto add = [&](const AnsiString& finding, const AnsiString& detail) {
      sink({place, place->PlaceType, PlaceFindingLabel + IntToStr(place->ID), place->DisplayName(), finding, detail});
    };
    if (place->Importance == kMostImportant) ++mostImportant;
    // Stamps are exempt from both height limits, but not from the checks below.
    if (place->PlaceType != kStampType && place->Altitude < limits.MinHeight)
      add("M\xEDsto p\xF8\xEDli\x9A n\xEDzko", "V\xFD\x9Aka = " + FloatToStr(place->Altitude));
    if (place->PlaceType != kStampType && place->Altitude > limits.MaxHeight)
      add("M\xEDsto p\xF8\xEDli\x9A vysoko", "V\xFD\x9Aka = " + FloatToStr(place->Altitude));
    if (place->PlaceType == 0) add("Nezad\xE1n druh m\xEDsta", "Druh = (Nezn\xE1m\xFD)");
    // The message is split after the hex escape because the letter e that follows is itself a hex
    // digit and would be read as part of the escape. Other messages are split for the same reason.
    if (NeedsWays(place->PlaceType) && place->WayCount() == 0)
      add("Z m\xEDsta nevedou cesty", "Po\xE8" "et cest = 0");
    // The crossing type is not in the list tested above, so a crossing without ways gets this
    // finding alone.
    if (place->PlaceType == kCrossingType && place->WayCount() < 3)
      add("Z k\xF8i\x9Eovatky nevedou cesty", "Po\xE8" "et cest < 3");
    // One finding for each close place, naming its ID.
    for (int j : close[i])
      add("Podobn\xE1 poloha druh\xE9ho m\xEDsta",
          "ID druh\xE9ho m\xEDsta = " + IntToStr(places[static_cast<size_t>(j)]->ID));
    bar.Step(static_cast<int64_t>(i) + 1, total);
  }
  // A finding about the region as a whole, so it has no element and no image. It is sent once,
  // after all places have been counted.
  if (mostImportant > kMostImportantAllowed)
    sink({nullptr, -1, RegionFindingLabel, "", "P\xF8\xEDli\x9A mnoho d\xF9le\x9Eitosti 1",
          "D\xF9le\x9Eitost=1 u " + IntToStr(mostImportant) + " m\xEDst"});
}

void CheckMedia(TOblast& region, TProgressBar* progress, int share, const TFindingSink& sink) {
  TProgressShare bar(progress, share);
  // First gathers every item that some place refers to, then looks up each item of the region.
  // Items are matched by address, so two items with the same file name are judged separately.
  std::unordered_set<const TData*> used;
  for (const TUzel* place : *region.Places)
    if (place->Media != nullptr)
      for (int32_t i = 0; i < place->Media->Count(); ++i) used.insert(place->Media->Item(i));
  const int32_t total = region.Media->Count();
  for (int32_t i = 0; i < total; ++i) {
    TData* item = region.Media->Item(i);
    if (used.count(item) == 0)
      sink({item, -1, MediaFindingLabel + IntToStr(item->ID), item->FileName, "M\xE9" "dium nen\xED p\xF8i\xF8" "azeno", ""});
    bar.Step(i, total);
  }
}

void CheckRoutes(TOblast& region, const AnsiString& mapsFolder, TProgressBar* progress, int share,
                 const TFindingSink& sink) {
  TProgressShare bar(progress, share);
  // Routes already in memory are checked as they are; otherwise they are loaded first, with the
  // same bar and share.
  if (region.SavedRoutes == nullptr) region.LoadRoutes("", mapsFolder, progress, share);
  // Still no list after loading means there is nothing to check, which is not reported.
  if (region.SavedRoutes == nullptr) return;
  const int32_t total = region.SavedRoutes->Count();
  int32_t done = 0;
  for (TTrasa* route : *region.SavedRoutes) {
    // Relies on the flag the route already carries; its places and ways are not searched again
    // here.
    if (!route->Complete)
      sink({route, -1, RouteFindingLabel + IntToStr(route->ID), route->Name,
            "Odkaz na neexistuj\xED" "c\xED m\xEDsto/cestu", "Trasu otev\xF8" "ete, zvolte Hledat a ulo\x9Ete"});
    bar.Step(++done, total);
  }
}
