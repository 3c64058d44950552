#pragma once
// The workings of the sample region: the builder keeps the invented landscape, the places
// with their positions on the local plane, the network of ways as edges between them and the
// trails laid over it, while its steps (one source file each) fill the map.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "regions/region.h"
#include "tools/generator_random.h"
#include "tools/invented_names.h"
#include "tools/terrain.h"

struct TSite {
  TUzel* Place = nullptr;
  TPointKm At;
  int32_t Village = -1;  // the village the place belongs to (its centre included)
  std::vector<int32_t> Edges;
};

struct TEdge {
  int32_t A = 0;  // sites; the way runs from A (end place 1) to B
  int32_t B = 0;
  double StraightKm = 0;
  bool CrossesRiver = false;
  bool Dropped = false;
  int32_t RoadClass = 0;  // 0 no road, else the way type of the road laid over it
  THrana* Way = nullptr;
};

// A walk over the network: the sites in order and the edges between them.
struct TWalk {
  std::vector<int32_t> Sites;
  std::vector<int32_t> Edges;
};

inline constexpr int32_t StairsWayType = 11;  // "Schody"

// Whether a skier's route may take the way both ways under the default settings: a cable car,
// or a way that is no stairs, not closed to bikes and not one-way.
bool IsOpenBothWays(const THrana& way);

class TSampleRegionBuilder {
 public:
  explicit TSampleRegionBuilder(uint64_t seed);
  std::unique_ptr<TOblast> Build();

  // The region's extent on the local plane, km.
  static constexpr double WidthKm = 17.0;
  static constexpr double HeightKm = 15.0;

 private:
  using TEdgeCost = std::function<double(const TEdge&)>;

  // sample_places.cpp
  void MakeTerrain();
  void PlacePeaks();
  void PlaceVillages();
  void PlaceFeatures();
  void PlaceSignposts();
  // sample_network.cpp
  void ConnectSites();
  void LayRoads();
  void TypeWays();
  void ShapeWays();
  // sample_trails.cpp
  void MarkHikingTrails();
  void MarkCycleRoutes();
  void MarkSkiTrails();
  void LinkSkiNetwork();
  void NameWays();
  // sample_objects.cpp
  void DrawObjects();
  // sample_media.cpp
  void AttachMedia();
  void SaveRoute();

  // Helpers shared by the steps (sample_region.cpp).
  int32_t AddSite(TPointKm at, int32_t placeType, const AnsiString& name, int32_t importance);
  bool Inside(TPointKm at, double margin) const;
  double NearestSiteKm(TPointKm at) const;
  // A random free point at distance between low and high km from centre, at least spacing
  // from every site; false after enough tries.
  bool FreePointNear(TPointKm centre, double low, double high, double spacing, TPointKm& at);
  // The next unused name of the pool, or the empty text when all are used.
  AnsiString TakeName(TNamePool pool);
  AnsiString SignpostName(TPointKm at);
  int32_t AddVillagePlace(int32_t village, int32_t placeType, const AnsiString& name, int32_t importance);
  // A place on the flank of a hill, between the shares low and high of its radius from its
  // peak; -1 when no room was found.
  int32_t AddOnHill(size_t hill, double low, double high, int32_t placeType, const AnsiString& name);
  bool InPond(TPointKm at, double margin) const;
  bool TakeExactName(const AnsiString& name);
  std::vector<int32_t> SitesOfType(int32_t placeType) const;
  int32_t NearestSite(TPointKm at, const std::function<bool(int32_t)>& accept) const;
  int32_t Other(const TEdge& edge, int32_t site) const { return edge.A == site ? edge.B : edge.A; }
  int32_t AddEdge(int32_t a, int32_t b);
  // The cheapest walk from one site to another; empty when none.
  TWalk Cheapest(int32_t from, int32_t to, const TEdgeCost& cost) const;
  // The cheapest walk from any of the sites from to the nearest site that isGoal accepts;
  // empty when none is reached.
  TWalk CheapestToAny(const std::vector<int32_t>& from, const std::function<bool(int32_t)>& isGoal,
                      const TEdgeCost& cost) const;
  // A walk through the waypoints that keeps off the edges it has already taken where it can,
  // so that a walk back to where it began comes back another way.
  TWalk Loop(const std::vector<int32_t>& waypoints, const TEdgeCost& cost) const;
  // Cheapest walks joined through the waypoints in order.
  TWalk Through(const std::vector<int32_t>& waypoints, const TEdgeCost& cost) const;
  // Whether every site is reached from every other without the edge (-1: none) over the
  // edges a skier's route may take both ways (any edge that is no way yet counts).
  bool Connected(int32_t withoutEdge) const;
  int32_t WayType(const TEdge& edge) const { return edge.Way->WayType; }

  TGeneratorRandom random_;
  std::unique_ptr<TOblast> map_;
  std::unique_ptr<TTerrain> terrain_;
  std::vector<TSite> sites_;
  std::vector<TEdge> edges_;
  std::vector<int32_t> villages_;       // centres, biggest first
  std::vector<int32_t> riverVillages_;  // centres along the river, west to east
  std::vector<int32_t> peaks_;          // one per hill, in the terrain's hill order
  std::vector<int32_t> towers_;         // lookout towers beside the highest peaks
  struct TPond {
    TPointKm Centre;
    double Radius;
  };
  std::vector<TPond> ponds_;
  int32_t castle_ = -1;
  int32_t skiArea_ = -1;
  int32_t skiPeak_ = -1;
  int32_t cableCar_ = -1;  // edges
  int32_t tunnel_ = -1;
  std::vector<TPointKm> railway_;
  TWalk redTrail_;
  TWalk educationalTrail_;
  std::unordered_set<std::string> usedNames_;
};
