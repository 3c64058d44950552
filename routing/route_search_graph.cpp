/*
 * Flattens a map's places and ways into arrays that a search can scan without following pointers.
 * Places are numbered along a curve that keeps neighbours close in memory, the arcs arriving at a
 * place lie side by side, and a parallel array holds their prices for one filter and cost mode.
 * Landmarks are derived from those prices, on a large graph by a thread of their own, so repricing
 * has to stop that thread first. A graph belongs to one state of its map and is rebuilt or dropped
 * when the map has moved on.
 */
#include "routing/route_search_graph.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

#include "model/geo_box.h"
#include "platform/thread/parallel_parts.h"
#include "regions/region.h"
#include "routing/route_search_landmarks.h"

namespace {

constexpr int32_t kSkiCodeBits = 12;  // ski-trail codes 0 to 11 open a way
constexpr size_t kMinPlacesPerRun = 8192;

// The place's key on a Z-order curve through the map's box: 16 bits of each coordinate,
// interleaved.
uint32_t CurveKey(double longitude, double latitude, double west, double south, double width, double height) {
  const auto quantised = [](double value, double low, double span) -> uint32_t {
    // Written as a negation so that a NaN span is caught too; a map whose places share one
    // coordinate gets 0 on that axis instead of a division by zero.
    if (!(span > 0) || !std::isfinite(value)) return 0;
    // Clamped before the cast, since converting a double outside the target's range is undefined.
    return static_cast<uint32_t>(std::clamp((value - low) / span, 0.0, 1.0) * 65535);
  };
  // Moves the 16 bits apart so that a free bit follows each one: 3 (binary 11) becomes 5 (binary
  // 101). Longitude then takes the even bits and latitude, shifted by one, the odd ones.
  const auto spread = [](uint32_t v) {
    v = (v | (v << 8)) & 0x00FF00FFu;
    v = (v | (v << 4)) & 0x0F0F0F0Fu;
    v = (v | (v << 2)) & 0x33333333u;
    return (v | (v << 1)) & 0x55555555u;
  };
  return spread(quantised(longitude, west, width)) | (spread(quantised(latitude, south, height)) << 1);
}

}  // namespace

// The arcs of a run of places, made on a thread of their own: reading the ways of a large map
// waits on memory for almost every way, so the runs are made side by side.
struct TRouteSearchGraph::TArcRun {
  std::vector<int32_t> FirstArcs;  // of each place of the run, within the run
  // Arcs, Ways and Places run in step: entry n of each belongs to the same arc.
  std::vector<TArc> Arcs;
  std::vector<THrana*> Ways;
  std::vector<int32_t> Places;
  bool NegativeLengths = false;
  bool NegativeWayTypes = false;
};

// Reads the finished numbering and writes only to its own run, which is what lets several runs be
// made at once. NumberPlaces must therefore be complete before the first call.
TRouteSearchGraph::TArcRun TRouteSearchGraph::MakeArcs(size_t first, size_t last) const {
  TArcRun run;
  for (size_t i = first; i < last; ++i) {
    TUzel& place = *placePointers_[i];
    run.FirstArcs.push_back(static_cast<int32_t>(run.Arcs.size()));
    for (THrana* way : place.Ways) {
      if (way == nullptr) continue;
      const int32_t neighbour = IndexOf(OtherEnd(*way, &place));
      if (neighbour < 0) continue;  // never expanded, and not the start of a search
      // The arc is stored with the place it arrives at and names the place it comes from, because
      // the search works backward from the target.
      run.Arcs.push_back(ArcOf(*way, place, neighbour));
      run.Ways.push_back(way);
      run.Places.push_back(static_cast<int32_t>(i));
      run.NegativeLengths = run.NegativeLengths || way->Length < 0;
      run.NegativeWayTypes = run.NegativeWayTypes || way->WayType < 0;
    }
  }
  return run;
}

TRouteSearchGraph::TRouteSearchGraph(TOblast& map) : state_(TMapState::Of(map)) {
  NumberPlaces(*map.Places);
  std::vector<TArcRun> runs = MakeInParts(placePointers_.size(), kMinPlacesPerRun,
                                          [this](size_t first, size_t last) { return MakeArcs(first, last); });
  size_t first = 0;
  for (const TArcRun& run : runs) {
    // Each run counted its arcs from 0, so they are shifted by what the earlier runs added: after
    // 30 arcs, a place starting at 4 in its run starts at 34. The runs have to be joined in place
    // order for this to hold.
    const auto offset = static_cast<int32_t>(arcs_.size());
    for (size_t k = 0; k < run.FirstArcs.size(); ++k) places_[first + k].FirstArc = offset + run.FirstArcs[k];
    first += run.FirstArcs.size();
    arcs_.insert(arcs_.end(), run.Arcs.begin(), run.Arcs.end());
    arcWays_.insert(arcWays_.end(), run.Ways.begin(), run.Ways.end());
    arcPlaces_.insert(arcPlaces_.end(), run.Places.begin(), run.Places.end());
    negativeLengths_ = negativeLengths_ || run.NegativeLengths;
    negativeWayTypes_ = negativeWayTypes_ || run.NegativeWayTypes;
  }
  // A closing entry behind the last place: ArcsTo reads the next place's FirstArc as its end, and
  // the last place needs one too.
  places_.push_back({static_cast<int32_t>(arcs_.size()), -1, {}});
}

// Numbers the places in three steps: drop repeats, read the coordinates and their common box, then
// sort by curve key. The list position is kept beside the new number, since the two orders differ.
void TRouteSearchGraph::NumberPlaces(const TUkazateleNaUzly& list) {
  struct TListed {
    TUzel* Place;
    int32_t Position;
    uint32_t Key;
    TPosition At;
  };
  std::vector<TListed> listed;
  int32_t position = 0;
  index_.Reserve(static_cast<size_t>(list.Count()));
  for (TUzel* place : list) {
    if (index_.Insert(place, 0)) listed.push_back({place, position, 0, {}});  // listed twice: the first position counts
    ++position;
  }
  // Reading the places themselves is what waits on memory: done in parts, with each part's box.
  const std::vector<TGeoBox> boxes = MakeInParts(listed.size(), kMinPlacesPerRun, [&listed](size_t first, size_t last) {
    TGeoBox box;
    for (size_t i = first; i < last; ++i) {
      TListed& entry = listed[i];
      entry.At = {entry.Place->Longitude, entry.Place->Latitude};
      // A coordinate that is not finite would spoil the box for the other places, so such a place
      // stays out of it and still gets a number.
      if (std::isfinite(entry.At.Longitude) && std::isfinite(entry.At.Latitude)) {
        box.Include(entry.At.Longitude, entry.At.Latitude);
      }
    }
    return box;
  });
  TGeoBox box;
  for (const TGeoBox& part : boxes) box.Include(part);
  for (TListed& entry : listed) {
    entry.Key = CurveKey(entry.At.Longitude, entry.At.Latitude, box.West, box.South, box.East - box.West,
                         box.North - box.South);
  }
  // Equal keys fall back on the list position, which makes the numbering the same on each run
  // although std::sort is not stable.
  std::sort(listed.begin(), listed.end(), [](const TListed& a, const TListed& b) {
    return a.Key != b.Key ? a.Key < b.Key : a.Position < b.Position;
  });
  for (const TListed& entry : listed) {
    // Replaces the 0 put in as a placeholder. The number is the place's slot in placePointers_,
    // places_ and positions_, which grow together here.
    index_.Set(entry.Place, static_cast<int32_t>(placePointers_.size()));
    placePointers_.push_back(entry.Place);
    places_.push_back({0, entry.Position, {0, -1, 0}});
    positions_.push_back(entry.At);
  }
}

int32_t TRouteSearchGraph::IndexOf(const TUzel* place) const {
  return index_.Find(place);
}

// Needs a valid place number, not the -1 that stands for an unlisted neighbour. A place without
// arcs gives an empty span, as its start equals the next one's.
std::span<const TRouteSearchGraph::TArc> TRouteSearchGraph::ArcsTo(int32_t i) const {
  const auto first = static_cast<size_t>(places_[static_cast<size_t>(i)].FirstArc);
  const auto last = static_cast<size_t>(places_[static_cast<size_t>(i) + 1].FirstArc);
  return {arcs_.data() + first, last - first};
}

// A new number makes the marks of earlier passes stale without clearing them. Before the number
// reaches 2^31 the stamps are wiped and counting restarts at 1, so an old mark can't match a new
// pass and 0 stays free for "not marked".
uint32_t TRouteSearchGraph::BeginPass() {
  if (++pass_ >= uint32_t{1} << 31) {
    for (TPlace& place : places_) place.Mark.Stamp = 0;
    pass_ = 1;
  }
  return pass_;
}

// Answers from flags gathered while the arcs were made, without scanning prices. Searches that
// settle places in order of cost rely on costs not falling below zero, and TSearchGraphMaking
// starts no landmarks when this is true.
bool TRouteSearchGraph::MayCostLessThanNothing(int preference, int strength) const {
  return negativeLengths_ || strength < 0 || strength > 9 || (preference == 4 && negativeWayTypes_);
}

TRouteSearchGraph::TArc TRouteSearchGraph::ArcOf(const THrana& way, const TUzel& toward, int32_t neighbour) {
  // The climb is taken in the direction of travel, toward the given place, so the two arcs of one
  // way can differ in cost.
  TArc arc{way.Length, way.AscentToward(&toward), neighbour, way.WayType, 0, 0};
  for (int32_t code : *way.SkiCodes) {
    // Code 3 sets bit 3, the value 8; codes outside the range are dropped because they open no
    // way.
    if (code >= 0 && code < kSkiCodeBits) arc.SkiCodes = static_cast<uint16_t>(arc.SkiCodes | (1u << code));
  }
  const TWayCostInputs inputs = CostInputsOf(way);
  const auto flag = [&](bool set, uint8_t bit) {
    if (set) arc.Flags = static_cast<uint8_t>(arc.Flags | bit);
  };
  // Set when travel begins at Place2, that is, against the way's stored direction. ArcAllowed
  // needs it to close one-way ways from that end.
  flag(OtherEnd(way, &toward) == way.Place2, kEnteredAtPlace2);
  flag(way.HikingCodes->Contains(OneWayHikingCode), kOneWay);
  flag(way.CycleCodes->Contains(NoCycleEntryCycleCode), kClosedToBikes);
  flag(way.CycleCodes->Contains(CycleOneWayCycleCode), kCycleOneWay);
  flag(inputs.CyclePath, kCyclePath);
  flag(inputs.OtherCycleMarking, kOtherCycleMarking);
  flag(inputs.OtherHikingMarking, kOtherHikingMarking);
  return arc;
}

// Prices are kept until a different filter, preference or strength is asked for. The span shows
// the graph's own array, so a later call with another pricing changes what an earlier caller sees.
std::span<const TRouteSearchGraph::TPricedArc> TRouteSearchGraph::PricedArcs(const TArcFilter& filter, int preference,
                                                                            int strength) {
  const TPricing pricing{filter, preference, strength};
  if (pricing_ != pricing) {
    // The landmark thread reads priced_, so it must have ended before the array is written.
    StopMakingLandmarks();
    priced_.resize(arcs_.size());
    for (size_t n = 0; n < arcs_.size(); ++n) {
      const TArc& arc = arcs_[n];
      // A forbidden arc keeps its slot at infinite cost, so entry n still matches arcs_[n] and a
      // search needs no filter test.
      priced_[n] = {ArcAllowed(arc, filter) ? ArcCost(arc, preference, strength) : INFINITY, arc.Neighbour};
    }
    pricing_ = pricing;
    // The old landmarks were measured with the old prices.
    landmarks_.reset();
  }
  return priced_;
}

// Needs PricedArcs first, as it works on the current prices. A small graph gets its landmarks at
// once; a large one starts a thread and returns null until a later call finds it finished, so
// callers must manage without them.
const TRouteSearchLandmarks* TRouteSearchGraph::Landmarks() {
  if (landmarks_ != nullptr) return landmarks_.get();
  if (PlaceCount() < kPlacesForLandmarksAside) {
    landmarks_ = std::make_shared<const TRouteSearchLandmarks>(*this, priced_, nullptr);
    return landmarks_.get();
  }
  if (!making_.valid()) {
    stopMaking_ = false;
    making_ = std::async(std::launch::async, [this] {
      return std::make_shared<const TRouteSearchLandmarks>(*this, priced_, &stopMaking_);
    });
  }
  // Waiting for zero seconds only asks whether the thread is done.
  if (making_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
  landmarks_ = making_.get();
  return landmarks_.get();
}

const TRouteSearchLandmarks& TRouteSearchGraph::WaitForLandmarks() {
  if (const TRouteSearchLandmarks* landmarks = Landmarks()) return *landmarks;
  // Landmarks returned null, so the future is valid and get blocks until the result is there.
  landmarks_ = making_.get();
  return *landmarks_;
}

void TRouteSearchGraph::StopMakingLandmarks() {
  if (!making_.valid()) return;
  stopMaking_ = true;
  // Waits for the thread and discards its result; get also empties the future, so the next call of
  // Landmarks starts afresh.
  making_.get();
}

// The thread works on this object's arrays and must end before they are destroyed.
TRouteSearchGraph::~TRouteSearchGraph() { StopMakingLandmarks(); }

uint32_t TRouteSearchGraph::BeginGoalPass() {
  // The marks are allocated by the first goal pass, so a graph that never runs one doesn't carry
  // them.
  if (goalMarks_.size() != places_.size()) goalMarks_.assign(places_.size(), {0, -1, 0});
  if (++goalPass_ >= uint32_t{1} << 29) {
    for (TMark& mark : goalMarks_) mark.Stamp = 0;
    goalPass_ = 1;
  }
  return goalPass_;
}

// The reference holds until the map's graph is next replaced; whoever needs it longer has to share
// the pointer.
TRouteSearchGraph& SearchGraphOf(TOblast& map) {
  if (map.SearchGraph == nullptr || !map.SearchGraph->IsCurrentFor(map)) {
    map.SearchGraph = std::make_shared<TRouteSearchGraph>(map);
  }
  return *map.SearchGraph;
}

// Packs the switches into bit masks so that an arc is tested with one AND: way types {true, false,
// true} become 5. Entries past 32 way types or 12 markings are ignored.
TArcFilter::TArcFilter(const TRouteWayFilter& filter) : OnlyMarked(filter.OnlyMarked), NoCycleEntry(filter.NoCycleEntry) {
  for (size_t i = 0; i < filter.WayTypes.size() && i < 32; ++i) {
    if (filter.WayTypes[i]) WayTypes |= 1u << i;
  }
  for (size_t i = 0; i < filter.Markings.size() && i < kSkiCodeBits; ++i) {
    if (filter.Markings[i]) Markings |= 1u << i;
  }
}

bool ArcAllowed(const TRouteSearchGraph::TArc& arc, const TArcFilter& filter) {
  const bool atPlace2 = (arc.Flags & TRouteSearchGraph::kEnteredAtPlace2) != 0;
  if (atPlace2 && (arc.Flags & TRouteSearchGraph::kOneWay) != 0) return false;
  // The range is tested first because shifting a 32-bit value by 32 or more, or by a negative
  // count, is undefined.
  const bool typeAllowed = arc.WayType >= 0 && arc.WayType < 32 && ((filter.WayTypes >> arc.WayType) & 1u) != 0;
  // Two ways to be let in: an allowed type, which under OnlyMarked counts for cable cars alone, or
  // a ski code that is among the chosen markings.
  if (!(typeAllowed && (!filter.OnlyMarked || arc.WayType == CableCarWayType)) && (arc.SkiCodes & filter.Markings) == 0) {
    return false;
  }
  if (!filter.NoCycleEntry) return true;
  if ((arc.Flags & TRouteSearchGraph::kClosedToBikes) != 0) return false;
  return !(atPlace2 && (arc.Flags & TRouteSearchGraph::kCycleOneWay) != 0);
}

// Rebuilds the inputs of WayCost from the arc, so that pricing never goes back to the way itself.
double ArcCost(const TRouteSearchGraph::TArc& arc, int preference, int strength) {
  TWayCostInputs inputs;
  inputs.Length = arc.Length;
  inputs.WayType = arc.WayType;
  inputs.CyclePath = (arc.Flags & TRouteSearchGraph::kCyclePath) != 0;
  inputs.OtherCycleMarking = (arc.Flags & TRouteSearchGraph::kOtherCycleMarking) != 0;
  inputs.OtherHikingMarking = (arc.Flags & TRouteSearchGraph::kOtherHikingMarking) != 0;
  return WayCost(inputs, arc.Climb, preference, strength);
}

TSearchGraphMaking::TSearchGraphMaking(TOblast& map, const TRouteWayFilter& filter, int preference, int strength) {
  // The filter is packed in the capture, on the calling thread, so the new thread doesn't depend
  // on the caller's spans. The map is held by reference and must outlive the making.
  making_ = std::async(std::launch::async, [&map, arcFilter = TArcFilter(filter), preference, strength] {
    auto graph = std::make_shared<TRouteSearchGraph>(map);
    graph->PricedArcs(arcFilter, preference, strength);
    // Landmarks read only the graph: on a large map they go on being made after the hand-over.
    if (!graph->MayCostLessThanNothing(preference, strength)) graph->Landmarks();
    return graph;
  });
}

TSearchGraphMaking::~TSearchGraphMaking() {
  if (making_.valid()) making_.wait();
}

// Blocks until the graph is built; a second call finds the future empty and does nothing. If the
// map changed meanwhile, the graph is dropped and the map keeps what it had.
void TSearchGraphMaking::HandOver(TOblast& map) {
  if (!making_.valid()) return;
  std::shared_ptr<TRouteSearchGraph> graph = making_.get();
  if (!graph->IsCurrentFor(map)) return;
  map.SearchGraph = graph;
}
