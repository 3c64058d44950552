// Synthetic regions of any size: places on a jittered grid with kinds and invented names,
// ways to their neighbours with shapes, profiles and markings along whole rows and columns,
// map objects, media items and one saved route.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/map_object.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/jpeg.h"
#include "routing/route_list.h"
#include "tools/generated_elements.h"
#include "tools/invented_names.h"
#include "tools/place_order.h"
#include "tools/region_generator.h"
#include "tools/terrain.h"
#include "tools/way_geometry.h"

namespace {

constexpr double kOriginLongitude = 12.4;
constexpr double kOriginLatitude = 48.6;
constexpr double kStepLongitude = 0.0045;  // about 330 m
constexpr double kStepLatitude = 0.003;
constexpr int32_t kPlacesPerObject = 40;
constexpr int32_t kPlacesPerMedia = 500;

// Weights count relative to their own table's total, so they need not add up to a round figure:
// way type 1 has 250 of 985, about a quarter.
struct TWeighted {
  int32_t Code;
  int32_t Weight;
};

// Kinds as common as on a real trail map, and way types likewise.
constexpr TWeighted kPlaceKinds[] = {
    {1, 300}, {21, 140}, {0, 60}, {3, 50}, {18, 50}, {5, 40}, {39, 40}, {36, 30}, {2, 30}, {24, 30}, {16, 30},
    {35, 30}, {8, 20}, {55, 20}, {4, 20}, {42, 15}, {14, 10}, {30, 10}, {41, 10}, {32, 10}, {77, 10}, {17, 10},
    {82, 10}, {12, 5}, {37, 10}, {6, 5}, {19, 5}};
constexpr TWeighted kWayTypes[] = {{1, 250}, {2, 250}, {3, 200}, {4, 150}, {5, 60}, {6, 20}, {0, 30}, {11, 10},
                                   {10, 5},  {7, 5},   {8, 3},   {9, 2}};

// The roll walks down the table and loses each weight it passes. In kWayTypes a roll of 520
// becomes 270, then 20, which is below 200, so type 3 comes out. Moving rows therefore changes
// what a given seed produces.
template <size_t N>
int32_t Pick(const TWeighted (&table)[N], TGeneratorRandom& random) {
  int32_t total = 0;
  for (const TWeighted& entry : table) total += entry.Weight;
  int32_t roll = random.Below(total);
  for (const TWeighted& entry : table) {
    if (roll < entry.Weight) return entry.Code;
    roll -= entry.Weight;
  }
  return table[0].Code;
}

// Pads to four digits and wraps at 10000, so base 400 with n = 2 gives "0402".
AnsiString TrailNumber(int32_t base, int32_t n) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", (base + n) % 10000);
  return text;
}

std::string TinyPhoto() {
  TBitmap photo(16, 12);
  for (int x = 0; x < 16; ++x) {
    for (int y = 0; y < 12; ++y) photo.Canvas().SetPixel(x, y, y < 6 ? RGB(120, 160, 220) : RGB(230, 235, 240));
  }
  return EncodeJpeg(photo, 80);
}

// One builder makes one region. Build gives the map away while places_, nameIndex_ and wayCount_
// keep what they gathered, so a further region needs a new builder.
class TSyntheticBuilder {
 public:
  // The grid is wider than tall: 100 places give ceil(sqrt(150)) = 13 columns and 8 rows, the last
  // holding 9. Raising the count to at least 1 keeps columns_ above zero for the divisions in Row
  // and Column.
  TSyntheticBuilder(int32_t placeCount, uint64_t seed)
      : count_(std::max(1, placeCount)),
        columns_(static_cast<int32_t>(std::ceil(std::sqrt(count_ * 1.5)))),
        random_(seed),
        terrainRandom_(random_.Fork(1)),
        terrain_(kOriginLongitude, kOriginLatitude, 480, 3.0, terrainRandom_) {}

  // Ways, objects and media items read finished places, so places come first. AddWay stores only
  // place IDs, whereas AddRoute follows the Ways, Place1 and Place2 pointers, so the linking has
  // to happen between them. The steps that draw from random_ share one stream, so swapping them
  // also changes the region a seed gives.
  std::unique_ptr<TOblast> Build(const AnsiString& stem) {
    map_ = std::make_unique<TOblast>();
    map_->SetFileName(stem);
    map_->ID = std::atoi(stem.c_str());
    map_->CountryCode = 1;
    map_->Name = Ansi("Syntetická oblast ") + stem;
    map_->BackupMap = false;
    map_->KeepJournal = false;
    map_->BackupRoutes = false;
    AddPlaces();
    AddWays();
    AddObjects();
    AddMediaItems();
    OrderPlaces();
    map_->LinkReferences(nullptr, 0);
    AddRoute();
    return std::move(map_);
  }

 private:
  int32_t Row(int32_t n) const { return n / columns_; }
  int32_t Column(int32_t n) const { return n % columns_; }

  void AddPlaces() {
    const std::vector<AnsiString>& toponyms = SyntheticToponyms();
    places_.reserve(static_cast<size_t>(count_));
    nameIndex_.reserve(static_cast<size_t>(count_));
    for (int32_t n = 0; n < count_; ++n) {
      auto place = std::make_unique<TUzel>();
      place->ID = n + 1;
      place->PlaceType = Pick(kPlaceKinds, random_);
      const auto name = static_cast<size_t>(random_.Below(static_cast<int32_t>(toponyms.size())));
      place->Name = toponyms[name];
      nameIndex_.push_back(name);
      // The jitter stays under half a step, so neighbours in a row or column keep about 0.4 of a
      // step between them and never swap order.
      place->Longitude = RoundDegrees(kOriginLongitude + (Column(n) + random_.Between(-0.3, 0.3)) * kStepLongitude);
      place->Latitude = RoundDegrees(kOriginLatitude + (Row(n) + random_.Between(-0.3, 0.3)) * kStepLatitude);
      place->Altitude = RoundHeight(terrain_.HeightAtDegrees(place->Longitude, place->Latitude));
      place->Importance = place->PlaceType == 3 ? 2 : (place->PlaceType == 1 ? 5 : 4);
      place->ShowHeight = place->PlaceType == 39 || place->PlaceType == 77;
      // Notes cycle through ten entries: n = 7 takes entry 1 and n = 70 entry 0 again. The pool
      // must hold at least ten.
      if (n % 7 == 0) place->Note = NamePool(TNamePool::PlaceNote)[static_cast<size_t>(n / 7) % 10];
      places_.push_back(place.release());
      map_->Places->Add(places_.back());
    }
  }

  // Both ends are zero-based grid indexes, one less than the place IDs. Only ways along a row pass
  // horizontal as true; column ways and diagonals pass false.
  void AddWay(int32_t from, int32_t to, bool horizontal) {
    auto way = std::make_unique<THrana>();
    way->ID = ++wayCount_;
    way->Place1Id = from + 1;
    way->Place2Id = to + 1;
    way->WayType = Pick(kWayTypes, random_);
    TWayGeometryOptions options;
    options.Wiggle = 0.1;
    options.ShapeSpacingKm = 0.08;
    options.MinShapePoints = 2;
    options.MaxShapePoints = 6;
    options.ProfileSpacingKm = 0.1;
    options.MaxProfilePoints = 5;
    options.FollowTerrain = way->WayType != CableCarWayType;
    ShapeWay(*way, *places_[from], *places_[to], terrain_, random_, options);

    // Trails run along whole rows and columns, so they continue from way to way.
    const int32_t row = Row(from), column = Column(from);
    // With base level 480, relief 3 and no hills or river added, heights lie within 204 of 480, so
    // the ski limits of 560 and 620 below pick out only the higher ground.
    const double height = (places_[from]->Altitude + places_[to]->Altitude) / 2;
    if (horizontal && row % 6 == 0) MarkWay(*way, mkHiking, 1, TrailNumber(400, row / 6));
    if (!horizontal && column % 8 == 0) MarkWay(*way, mkHiking, 2, TrailNumber(1900, column / 8));
    // Only alternate blocks of ten columns are marked, so this trail comes in separate stretches:
    // columns 0 to 9, then 20 to 29.
    if (horizontal && row % 6 == 3 && (column / 10) % 2 == 0) MarkWay(*way, mkHiking, 3, TrailNumber(3800, row / 6));
    if (!horizontal && column % 8 == 4 && (row / 10) % 2 == 1) MarkWay(*way, mkHiking, 4, TrailNumber(7300, column / 8));
    if (horizontal && row % 10 == 5) MarkWay(*way, mkCycle, 6, TrailNumber(4100, row / 10));
    if (way->WayType >= 4 && way->WayType <= 5 && random_.Chance(0.05)) MarkWay(*way, mkCycle, 7, "");
    if (!horizontal && column % 5 == 2 && height > 560) MarkWay(*way, mkSki, 6, "");
    if (horizontal && row % 6 == 0 && height > 620) {
      MarkWay(*way, mkSki, PoleMarkingSkiCode, "");
      way->Special = PoleMarkedSpecial;
    }
    if (way->HikingCodes->IsEmpty() && random_.Chance(0.002)) MarkWay(*way, mkHiking, OneWayHikingCode, "");
    if (way->WayType == 11) MarkWay(*way, mkCycle, 8, "");
    if (random_.Chance(0.03)) {
      const std::vector<AnsiString>& names = NamePool(TNamePool::WayName);
      way->Name = names[static_cast<size_t>(random_.Below(static_cast<int32_t>(names.size())))];
    }
    if (way->Special == 0 && random_.Chance(0.01)) way->Special = 1;
    map_->Ways->Add(way.release());
  }

  // A place looks only to the next column, the next row and the diagonal between them, so no pair
  // is joined twice. The column tests stop a way from wrapping round to the start of a later row,
  // and the count tests cover a partly filled last row.
  void AddWays() {
    for (int32_t n = 0; n < count_; ++n) {
      const int32_t row = Row(n), column = Column(n);
      // Trail rows and columns keep every way, so their trails run unbroken.
      if (column + 1 < columns_ && n + 1 < count_ && (row % 6 == 0 || random_.Chance(0.85))) AddWay(n, n + 1, true);
      if (n + columns_ < count_ && (column % 8 == 0 || random_.Chance(0.7))) AddWay(n, n + columns_, false);
      if (column + 1 < columns_ && n + columns_ + 1 < count_ && random_.Chance(0.08)) AddWay(n, n + columns_ + 1, false);
    }
  }

  // Places 0, 40, 80 and so on each anchor one object, and the kinds repeat every six: three
  // areas, two lines, one label.
  void AddObjects() {
    const std::vector<AnsiString>& toponyms = SyntheticToponyms();
    for (int32_t k = 0; k * kPlacesPerObject < count_; ++k) {
      const TUzel& at = *places_[static_cast<size_t>(k * kPlacesPerObject)];
      auto object = std::make_unique<TEntita>();
      object->ID = k + 1;
      const int32_t variant = k % 6;
      object->Kind = variant < 3 ? okArea : variant < 5 ? okLine : okLabel;
      const int32_t areaTypes[] = {0, 3, 1};
      const int32_t lineTypes[] = {5, 4};
      object->Type = variant < 3 ? areaTypes[variant] : variant < 5 ? lineTypes[variant - 3] : 0;
      if (variant != 2) object->Name = toponyms[static_cast<size_t>(random_.Below(static_cast<int32_t>(toponyms.size())))];
      object->NameDisplayMode = object->DefaultNameDisplayMode();
      const int vertices = object->Kind == okLabel ? 2 : 8;
      // Only areas use the radius, but it is drawn for each object; drawing it for areas alone
      // would shift the later random values.
      const double radius = random_.Between(1.0, 3.0);
      // An area is a ring of eight corners 45 degrees apart, with the first not repeated at the
      // end. A line's eight points run 5.6 columns east in a wave, and a label has two points on
      // one latitude.
      for (int i = 0; i < vertices; ++i) {
        const double angle = 6.283185307179586 * i / vertices;
        const double lon = object->Kind == okArea ? at.Longitude + radius * kStepLongitude * std::cos(angle)
                                                  : at.Longitude + i * kStepLongitude * 0.8;
        const double lat = object->Kind == okArea ? at.Latitude + radius * kStepLatitude * std::sin(angle)
                                                  : at.Latitude + (object->Kind == okLine ? std::sin(i) * kStepLatitude : 0);
        object->Vertices->Add(RoundDegrees(lon), RoundDegrees(lat));
      }
      map_->Objects->Add(object.release());
    }
  }

  // Odd ids are photos and even ids texts: place 0 gets photo 1, place 500 text 2. The place
  // records the id only if an item came back, so it does not refer to one that was not added.
  void AddMediaItems() {
    const std::string photo = TinyPhoto();
    int32_t id = 0;
    for (int32_t n = 0; n < count_; n += kPlacesPerMedia) {
      TUzel& place = *places_[static_cast<size_t>(n)];
      ++id;
      const TData* item =
          id % 2 == 1 ? AddMediaItem(*map_, id, "foto" + std::to_string(id) + ".jpg", mkWinterPhoto, photo)
                      : AddMediaItem(*map_, id, "popis" + std::to_string(id) + ".txt", mkPlainText,
                                     Ansi("Popis místa ") + place.Name + "\r\n");
      if (item != nullptr) place.MediaIds.push_back(id);
    }
  }

  // The name order of the loader: ranks of the distinct names, then generation order.
  void OrderPlaces() {
    // A bucket sort that collates a toponym once, however many places share it. If toponyms 7, 2,
    // 7 were drawn, slot maps 7 to 0 and 2 to 1; should toponym 2 sort first, the ranks are 1, 0
    // and the places come out in the order 1, 0, 2.
    const std::vector<AnsiString>& toponyms = SyntheticToponyms();
    std::vector<size_t> used(toponyms.size(), 0);
    std::vector<AnsiString> names;
    std::vector<size_t> slot(toponyms.size(), 0);
    for (size_t name : nameIndex_) {
      if (used[name]++ == 0) {
        slot[name] = names.size();
        names.push_back(toponyms[name]);
      }
    }
    const std::vector<int32_t> ranks = CollationRanks(names);
    std::vector<std::vector<TUzel*>> buckets(names.size());
    for (size_t n = 0; n < places_.size(); ++n) buckets[static_cast<size_t>(ranks[slot[nameIndex_[n]]])].push_back(places_[n]);
    while (map_->Places->Count() > 0) map_->Places->RemoveLast();
    // The same objects go back in, so emptying the list must not free them. places_ itself stays
    // in grid order, which AddRoute needs.
    for (const auto& bucket : buckets) {
      for (TUzel* place : bucket) map_->Places->Add(place);
    }
  }

  // Along the first row, which always carries the red trail.
  void AddRoute() {
    // With 100 places the first row has 13, which gives 12 legs; the cap of 40 places allows at
    // most 39. A single place leaves no leg and so no route.
    const int32_t last = std::min({columns_, count_, 40}) - 1;
    if (last < 1) return;
    auto route = std::make_unique<TTrasa>();
    route->ID = 1;
    route->Name = Ansi("Po červené");
    route->Start(places_[0]);
    for (int32_t n = 0; n < last; ++n) {
      THrana* leg = nullptr;
      // The list also holds ways to other neighbours, hence the test of both ends. A leg is there
      // to be found because AddWays keeps every way of row 0.
      for (THrana* way : places_[static_cast<size_t>(n)]->Ways) {
        if (way->Place2 == places_[static_cast<size_t>(n) + 1] && way->Place1 == places_[static_cast<size_t>(n)]) leg = way;
      }
      route->AppendLeg(leg, places_[static_cast<size_t>(n) + 1]);
    }
    map_->SavedRoutes = std::make_unique<TUkazateleNaTrasy>();
    map_->SavedRoutes->Add(route.release());
  }

  int32_t count_;
  int32_t columns_;
  // Members are initialised in the order declared here: random_ is seeded, terrainRandom_ is
  // forked from it, and terrain_ then draws from the fork. Keep these three in this order.
  TGeneratorRandom random_;
  TGeneratorRandom terrainRandom_;
  TTerrain terrain_;
  std::unique_ptr<TOblast> map_;
  std::vector<TUzel*> places_;  // in grid order; the map's list owns them
  std::vector<size_t> nameIndex_;
  int32_t wayCount_ = 0;
};

}  // namespace

std::unique_ptr<TOblast> GenerateSyntheticRegion(int32_t placeCount, uint64_t seed, const AnsiString& stem) {
  return TSyntheticBuilder(placeCount, seed).Build(stem);
}
