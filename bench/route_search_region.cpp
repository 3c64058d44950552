/*
 * Lays places out on a grid, adds them to the map in shuffled order, then joins grid neighbours
 * with ways of random length, type, profile and codes. One generator, seeded from the count,
 * supplies every random value in sequence. Adding, dropping or moving a draw therefore changes
 * everything drawn after it.
 */
#include "bench/route_search_region.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr double kLongitudeStep = 0.003;  // about 220 m at 49° N, as is kLatitudeStep
constexpr double kLatitudeStep = 0.002;

// Way types 0 to 11, mostly paths, tracks and minor roads.
constexpr int kTypeWeights[12] = {3, 15, 25, 20, 15, 8, 4, 3, 1, 1, 2, 3};

class TRegionBuilder {
 public:
  TRegionBuilder(TOblast& map, int32_t count) : map_(map), random_(20240611u + static_cast<uint32_t>(count)) {}

  void Build(int32_t count) {
    // Rounded up so that the grid is roughly square and the last row may be short: 10 places give
    // 4 columns and rows of 4, 4 and 2.
    const auto columns = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(count))));
    std::vector<TUzel*> grid;
    grid.reserve(static_cast<size_t>(count));
    for (int32_t n = 0; n < count; ++n) {
      auto place = std::make_unique<TUzel>();
      place->ID = n + 1;
      // A shift of at most 0.3 either way leaves neighbours in a row at least 0.4 of a step apart,
      // so they never swap order.
      const double x = (n % columns) + Uniform(-0.3, 0.3);
      const double y = (n / columns) + Uniform(-0.3, 0.3);
      place->Longitude = 16.0 + x * kLongitudeStep;
      place->Latitude = 49.0 + y * kLatitudeStep;
      place->Altitude = std::round(350 + 150 * std::sin(x / 17) * std::cos(y / 23) + Uniform(0, 40));
      grid.push_back(place.release());
    }
    // Only the copy is shuffled; the ways below find neighbours by their index in grid.
    std::vector<TUzel*> listOrder = grid;
    std::shuffle(listOrder.begin(), listOrder.end(), random_);
    for (TUzel* place : listOrder) map_.Places->Add(place);

    for (int32_t n = 0; n < count; ++n) {
      const bool lastColumn = n % columns == columns - 1;
      if (!lastColumn && n + 1 < count) AddWay(grid[n], grid[n + 1]);
      if (n + columns < count) AddWay(grid[n], grid[n + columns]);
      // With 10 places in 4 columns, place 3 ends its row and index 8 would start a row further
      // on, hence the last column check.
      if (!lastColumn && n + columns + 1 < count && Chance(0.2)) AddWay(grid[n], grid[n + columns + 1]);
    }
  }

 private:
  double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  bool Chance(double p) { return Uniform(0, 1) < p; }
  int32_t Below(int32_t n) { return static_cast<int32_t>(random_() % static_cast<uint32_t>(n)); }

  void AddWay(TUzel* a, TUzel* b) {
    // Stored either way round, so that one-way codes point both ways across the map.
    if (Chance(0.5)) std::swap(a, b);
    auto way = std::make_unique<THrana>();
    way->ID = map_.Ways->Count() + 1;
    way->Place1 = a;
    way->Place2 = b;
    way->Place1Id = a->ID;
    way->Place2Id = b->ID;
    const double km = std::hypot((b->Longitude - a->Longitude) * 73.0, (b->Latitude - a->Latitude) * 111.0);
    // A way of 0.219 km with a factor of 1.2 gives 5.256 twentieths, rounded to 5, so 0.25 km; the
    // floor keeps very short ways from becoming zero.
    way->Length = std::max(0.05, std::round(km * Uniform(1.0, 1.4) * 20) / 20);
    way->WayType = static_cast<int32_t>(std::discrete_distribution<int>(std::begin(kTypeWeights),
                                                                        std::end(kTypeWeights))(random_));
    // Zero, one or two profile points, sorted so that they are added by rising distance.
    std::vector<double> along(static_cast<size_t>(Below(3)));
    for (double& x : along) x = way->Length * Uniform(0.1, 0.9);
    std::sort(along.begin(), along.end());
    for (double x : along) way->Profile->Add(x, std::round((a->Altitude + b->Altitude) / 2 + Uniform(-30, 30)));
    if (Chance(0.3)) way->HikingCodes->Add(1 + Below(4));
    if (Chance(0.02)) way->HikingCodes->Add(11);
    if (Chance(0.02)) way->HikingCodes->Add(OneWayHikingCode);
    if (Chance(0.15)) way->CycleCodes->Add(Chance(0.5) ? 5 : 7);
    if (Chance(0.1)) way->CycleCodes->Add(1 + Below(4));
    if (Chance(0.02)) way->CycleCodes->Add(8);
    if (Chance(0.02)) way->CycleCodes->Add(11);
    if (Chance(0.05)) way->SkiCodes->Add(1 + Below(10));
    a->AddWay(way.get());
    b->AddWay(way.get());
    // Released last, since both ends take their pointer from way.get() first.
    map_.Ways->Add(way.release());
  }

  TOblast& map_;
  std::mt19937 random_;
};

}  // namespace

std::unique_ptr<TOblast> BuildRouteSearchRegion(int32_t places) {
  auto map = std::make_unique<TOblast>();
  // A count of zero leaves the map empty, as no loop runs and nothing is divided by the zero
  // columns.
  TRegionBuilder(*map, places).Build(places);
  return map;
}
