#pragma once
// A compact copy of a map's graph for the route search: the places, each with its position in
// the place list and the ways that meet there, in stored order, as arcs carrying all the
// search reads of a way walked toward that place, and those arcs priced for the preferences of
// the latest search. Searching these arrays rather than the places and ways themselves keeps a
// search over a large map fast; the places are numbered along a curve through the map, so
// that places near each other lie near each other in memory. The copy belongs to the map
// (TOblast::SearchGraph) and is made again once the map's place or way list, its edit journal
// or its change stamp has changed (IsCurrentFor).

#include <cstddef>
#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "model/place.h"
#include "model/way.h"
#include "regions/map_state.h"
#include "routing/pointer_index.h"
#include "routing/route_way_rules.h"

class TOblast;
class TRouteSearchLandmarks;

// A TRouteWayFilter as bit sets, in the form arcs are checked against.
struct TArcFilter {
  explicit TArcFilter(const TRouteWayFilter& filter);
  bool operator==(const TArcFilter&) const = default;

  uint32_t WayTypes = 0;  // bit t: way type t allowed
  uint32_t Markings = 0;  // bit c: ski-trail code c allowed
  bool OnlyMarked;
  bool NoCycleEntry;
};

class TRouteSearchGraph {
 public:
  // A way as seen from the place it leads to.
  struct TArc {
    double Length;
    double Climb;       // metres climbed walking from the neighbour to this place
    int32_t Neighbour;  // the way's other end, by number
    int32_t WayType;
    uint16_t SkiCodes;  // bit c for each ski-trail code c from 0 to 11
    uint8_t Flags;
  };
  enum : uint8_t {
    kEnteredAtPlace2 = 1,  // the neighbour is the way's end place 2
    kOneWay = 2,           // hiking code 12
    kClosedToBikes = 4,    // cycle code 8
    kCycleOneWay = 8,      // cycle code 11
    kCyclePath = 16,
    kOtherCycleMarking = 32,
    kOtherHikingMarking = 64,
  };
  // An arc priced for one set of preferences.
  struct TPricedArc {
    double Cost;  // of its way walked toward its place; infinite when the leg may not walk it
    int32_t Neighbour;
  };
  // The search's working state of a place, valid only while Stamp holds the current pass
  // number (in all but its lowest bit, which is the done flag).
  struct TMark {
    double Cost;
    int32_t NextArc;  // the arc, at the next place toward the target, that the leg walks; -1: none
    uint32_t Stamp;
  };

  explicit TRouteSearchGraph(TOblast& map);
  // Stops making landmarks, if it is.
  ~TRouteSearchGraph();
  TRouteSearchGraph(const TRouteSearchGraph&) = delete;
  TRouteSearchGraph& operator=(const TRouteSearchGraph&) = delete;

  // Maps of fewer places make their landmarks at once, larger ones on a thread of their own.
  static constexpr int32_t kPlacesForLandmarksAside = 20000;

  bool IsCurrentFor(const TOblast& map) const { return state_ == TMapState::Of(map); }

  int32_t PlaceCount() const { return static_cast<int32_t>(places_.size()) - 1; }
  // The number of place in the graph; -1 when the map's place list does not hold it.
  int32_t IndexOf(const TUzel* place) const;
  TUzel* Place(int32_t i) const { return placePointers_[static_cast<size_t>(i)]; }
  // Where place i first stands in the map's place list.
  int32_t ListPosition(int32_t i) const { return places_[static_cast<size_t>(i)].ListPosition; }
  double Longitude(int32_t i) const { return positions_[static_cast<size_t>(i)].Longitude; }
  double Latitude(int32_t i) const { return positions_[static_cast<size_t>(i)].Latitude; }
  // The ways of place i, numbered from FirstArc(i) to FirstArc(i + 1) among all arcs.
  std::span<const TArc> ArcsTo(int32_t i) const;
  int32_t FirstArc(int32_t i) const { return places_[static_cast<size_t>(i)].FirstArc; }
  THrana* ArcWay(int32_t n) const { return arcWays_[static_cast<size_t>(n)]; }
  // The place that arc n leads to.
  int32_t ArcPlace(int32_t n) const { return arcPlaces_[static_cast<size_t>(n)]; }

  // Every arc priced for these preferences (by arc number), priced anew only when they differ
  // from the last ones asked for.
  std::span<const TPricedArc> PricedArcs(const TArcFilter& filter, int preference, int strength);
  // The landmarks' costs over the arcs as PricedArcs priced them last; null while they are
  // being made. The first call after each new pricing makes them, or on a large map starts
  // making them aside. Only for pricings in which no arc costs less than nothing.
  const TRouteSearchLandmarks* Landmarks();
  // Landmarks, waiting for them while they are made aside.
  const TRouteSearchLandmarks& WaitForLandmarks();
  // Asks for the priced arcs of place i ahead of their use.
  void PrefetchPricedArcs(int32_t i) const { __builtin_prefetch(priced_.data() + FirstArc(i)); }

  // Asks for place i's arcs' whereabouts, and its position when a box is to be checked.
  void PrefetchPlace(int32_t i, bool position) const {
    __builtin_prefetch(&places_[static_cast<size_t>(i)]);
    if (position) __builtin_prefetch(&positions_[static_cast<size_t>(i)]);
  }

  // A pass number, below 2^31, that no mark carries yet.
  uint32_t BeginPass();
  TMark& Mark(int32_t i) { return places_[static_cast<size_t>(i)].Mark; }
  // Marks of a second kind of search, with passes of their own below 2^29 (their stamps keep
  // three bits besides the pass number).
  uint32_t BeginGoalPass();
  TMark& GoalMark(int32_t i) { return goalMarks_[static_cast<size_t>(i)]; }

  // Whether a way can cost less than nothing in this mode and strength: a negative length, a
  // negative way type in mode 4, or a strength outside 0 to 9.
  bool MayCostLessThanNothing(int preference, int strength) const;

 private:
  // What the search reads and writes of a place, together in 24 bytes.
  struct TPlace {
    int32_t FirstArc;
    int32_t ListPosition;
    TMark Mark;
  };
  struct TPosition {
    double Longitude;
    double Latitude;
  };

  struct TPricing {
    TArcFilter Filter;
    int Preference;
    int Strength;
    bool operator==(const TPricing&) const = default;
  };
  static TArc ArcOf(const THrana& way, const TUzel& toward, int32_t neighbour);
  struct TArcRun;
  // The arcs of the places numbered first to last - 1.
  TArcRun MakeArcs(size_t first, size_t last) const;
  // The places of the list, each once, numbered along the curve. The list's cursor is not
  // used: the graph may be made on another thread while the list is walked.
  void NumberPlaces(const TUkazateleNaUzly& list);

  TMapState state_;
  std::vector<TPlace> places_;  // one past the last: the end of the last place's arcs
  std::vector<TPosition> positions_;
  std::vector<TUzel*> placePointers_;
  std::vector<TArc> arcs_;
  std::vector<THrana*> arcWays_;
  std::vector<int32_t> arcPlaces_;
  TPointerIndex<TUzel> index_;
  std::vector<TPricedArc> priced_;
  std::optional<TPricing> pricing_;  // what priced_ holds
  // Stops and forgets a making of landmarks aside; it reads priced_ until it ends.
  void StopMakingLandmarks();

  std::shared_ptr<const TRouteSearchLandmarks> landmarks_;  // for priced_, once made
  std::future<std::shared_ptr<const TRouteSearchLandmarks>> making_;
  std::atomic<bool> stopMaking_ = false;
  std::vector<TMark> goalMarks_;
  uint32_t goalPass_ = 0;
  uint32_t pass_ = 0;
  bool negativeLengths_ = false;
  bool negativeWayTypes_ = false;
};

// The map's search graph (TOblast::SearchGraph), made anew when the map has changed since it was
// made.
TRouteSearchGraph& SearchGraphOf(TOblast& map);

// The map's search graph made on a thread of its own while the map opens, and priced for the
// preferences the first leg will most likely ask for, so that the first search does not make
// it. The making only reads the map: nothing may change the map's places, ways or lists, nor
// free the map, until HandOver has returned or the making is destroyed.
class TSearchGraphMaking {
 public:
  TSearchGraphMaking(TOblast& map, const TRouteWayFilter& filter, int preference, int strength);
  // Waits for the making.
  ~TSearchGraphMaking();
  TSearchGraphMaking(const TSearchGraphMaking&) = delete;
  TSearchGraphMaking& operator=(const TSearchGraphMaking&) = delete;

  // Waits for the graph and gives it to the map, which must be the one it was made of, unless
  // the map has changed meanwhile. On a large map its landmarks may still be being made aside.
  void HandOver(TOblast& map);

 private:
  std::future<std::shared_ptr<TRouteSearchGraph>> making_;
};

// TRouteWayFilter::Allows for the arc's way entered at the neighbour.
bool ArcAllowed(const TRouteSearchGraph::TArc& arc, const TArcFilter& filter);
// RouteWayCost of the arc's way toward the place it leads to.
double ArcCost(const TRouteSearchGraph::TArc& arc, int preference, int strength);
