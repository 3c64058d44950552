#include "routing/marked_routes.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/place.h"
#include "model/way.h"
#include "model/way_list.h"
#include "routing/route.h"
#include "routing/route_list.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where a walk along a designation ended, and the last way it took.
struct TWalkEnd {
  TUzel* End = nullptr;
  THrana* Last = nullptr;
};

// One designation's ways as a compact graph: for each place they meet, the ways carrying the
// designation in the place's own order, each with the place at its other end and the slot of
// the same way at that end. A walk then reads only these arrays. Ways are told apart by ID
// when the walk asks whether it took one already, as a route's way list is searched.
struct TDesignationGraph {
  struct TArc {
    THrana* Way;
    int32_t Other;    // place index at the way's other end
    int32_t Reverse;  // the slot of the way at that end; -1 for a way from a place to itself
    int32_t Id;       // the way's ID index
    bool Loop;
  };
  std::vector<TUzel*> Places;
  std::vector<int32_t> First;  // the place's arcs are First[p] .. First[p + 1] - 1
  std::vector<TArc> Arcs;
  std::unordered_map<const TUzel*, int32_t> PlaceIndex;
  std::unordered_map<int32_t, int32_t> IdIndex;
  // Walks mark the IDs they took with their own number.
  std::vector<uint32_t> Taken;
  uint32_t Walk = 0;
  // The end of the walk that arrives through a slot, where no choice can change it.
  std::vector<TWalkEnd> Ends;

  // The slot at place p of way, -1 when it has none there.
  int32_t Slot(int32_t p, const THrana* way) const {
    for (int32_t a = First[static_cast<size_t>(p)]; a < First[static_cast<size_t>(p) + 1]; ++a) {
      if (Arcs[static_cast<size_t>(a)].Way == way) return a;
    }
    return -1;
  }
  void Take(int32_t id) {
    const auto found = IdIndex.find(id);
    if (found != IdIndex.end()) Taken[static_cast<size_t>(found->second)] = Walk;
  }
};

void BuildGraph(TDesignationGraph& graph, const std::vector<THrana*>& carriers) {
  auto placeIndex = [&graph](TUzel* place) {
    const auto [found, added] = graph.PlaceIndex.emplace(place, static_cast<int32_t>(graph.Places.size()));
    if (added) graph.Places.push_back(place);
    return found->second;
  };
  std::unordered_set<const THrana*> carrying(carriers.begin(), carriers.end());
  for (THrana* way : carriers) {
    if (way->Place1 != nullptr) placeIndex(way->Place1);
    if (way->Place2 != nullptr) placeIndex(way->Place2);
    graph.IdIndex.emplace(way->ID, static_cast<int32_t>(graph.IdIndex.size()));
  }
  graph.First.push_back(0);
  for (TUzel* place : graph.Places) {
    for (int32_t i = 1; i <= place->WayCount(); ++i) {
      THrana* way = place->Way(i);
      if (way == nullptr || carrying.count(way) == 0) continue;
      TUzel* other = way->Place1 == place ? way->Place2 : way->Place1;
      const bool loop = way->Place1 == way->Place2;
      const auto found = other != nullptr ? graph.PlaceIndex.find(other) : graph.PlaceIndex.end();
      if (found == graph.PlaceIndex.end()) continue;
      graph.Arcs.push_back({way, found->second, -1, graph.IdIndex.at(way->ID), loop});
    }
    graph.First.push_back(static_cast<int32_t>(graph.Arcs.size()));
  }
  for (TDesignationGraph::TArc& arc : graph.Arcs) {
    if (!arc.Loop) arc.Reverse = graph.Slot(arc.Other, arc.Way);
  }
  graph.Taken.assign(graph.IdIndex.size(), 0);
  graph.Ends.assign(graph.Arcs.size(), TWalkEnd{});
}

// What the derivation asks again and again, answered from indexes built once: the ways
// carrying a designation (whole designations only: " 1 " is not inside " 12 ") as a graph,
// and the routes derived so far by their lowered names and end places. Lowering goes through
// ICU, so each distinct text is lowered once.
class TMarkedRouteIndex {
 public:
  TMarkedRouteIndex(TUkazateleNaHrany& ways, TUkazateleNaTrasy& routes) {
    for (THrana* way : ways) {
      if (way == nullptr || way->MarkingNames().empty()) continue;
      const AnsiString& padded = Padded(way->MarkingNames());
      padded_[way] = &padded;
      size_t from = 1;
      while (from < padded.size()) {
        const size_t blank = padded.find(' ', from);
        if (blank > from) byWord_[padded.substr(from, blank - from)].push_back(way);
        from = blank + 1;
      }
    }
    for (TTrasa* route : routes) Known(*route);
  }

  const AnsiString& Lowered(const AnsiString& text) {
    auto found = lowered_.find(text);
    if (found == lowered_.end()) found = lowered_.emplace(text, AnsiLowerCase(text)).first;
    return found->second;
  }

  TDesignationGraph& Graph(const AnsiString& lowered) {
    auto found = graphs_.find(lowered);
    if (found != graphs_.end()) return found->second;
    TDesignationGraph& graph = graphs_[lowered];
    std::vector<THrana*> carriers;
    const auto candidates = byWord_.find(lowered.substr(0, lowered.find(' ')));
    if (candidates != byWord_.end()) {
      const AnsiString wanted = " " + lowered + " ";
      for (THrana* way : candidates->second) {
        if (padded_.at(way)->find(wanted) != AnsiString::npos) carriers.push_back(way);
      }
    }
    BuildGraph(graph, carriers);
    return graph;
  }

  // A route of this lowered name has an end here, or the probe came round (probeFirst).
  bool Derived(const AnsiString& lowered, const TUzel* probeFirst, const TUzel* end) const {
    const auto found = ends_.find(lowered);
    return found != ends_.end() && (probeFirst == end || found->second.count(end) > 0);
  }

  void Known(TTrasa& route) {
    std::unordered_set<const TUzel*>& ends = ends_[Lowered(route.Name)];
    if (route.Places->Count() == 0) return;
    ends.insert(*route.Places->begin());
    const TUzel* last = nullptr;
    for (const TUzel* place : *route.Places) last = place;
    ends.insert(last);
  }

 private:
  const AnsiString& Padded(const AnsiString& text) {
    auto found = paddedByText_.find(text);
    if (found == paddedByText_.end()) found = paddedByText_.emplace(text, " " + Lowered(text) + " ").first;
    return found->second;
  }

  std::unordered_map<AnsiString, AnsiString> lowered_;
  std::unordered_map<AnsiString, AnsiString> paddedByText_;
  std::unordered_map<const THrana*, const AnsiString*> padded_;
  std::unordered_map<AnsiString, std::vector<THrana*>> byWord_;
  std::unordered_map<AnsiString, TDesignationGraph> graphs_;
  std::unordered_map<AnsiString, std::unordered_set<const TUzel*>> ends_;
};

// Walks on from place, having come along last (whose ID counts as taken), while a way whose
// ID was not taken carries the designation: at each place the first such way in the place's
// order. Each way taken is appended to route when there is one. A probe (no route) reuses and
// records the ends of stretches that end where the designation does and pass only places
// where it meets at most one way besides the one it came along: there the walk cannot go
// otherwise.
TWalkEnd Follow(TDesignationGraph& graph, TUzel* start, THrana* last, TTrasa* route) {
  const auto at = graph.PlaceIndex.find(start);
  if (at == graph.PlaceIndex.end()) return {start, last};
  ++graph.Walk;
  graph.Take(last->ID);
  struct TState {
    int32_t Slot;
    bool Forced;
  };
  std::vector<TState> states;
  int32_t p = at->second;
  int32_t slot = graph.Slot(p, last);
  TWalkEnd end;
  bool endsWithDesignation = false;
  for (;;) {
    if (route == nullptr && slot >= 0 && graph.Ends[static_cast<size_t>(slot)].End != nullptr) {
      end = graph.Ends[static_cast<size_t>(slot)];
      endsWithDesignation = true;
      break;
    }
    const TDesignationGraph::TArc* next = nullptr;
    int carriers = 0;
    bool loop = false;
    bool other = false;
    for (int32_t a = graph.First[static_cast<size_t>(p)]; a < graph.First[static_cast<size_t>(p) + 1]; ++a) {
      const TDesignationGraph::TArc& arc = graph.Arcs[static_cast<size_t>(a)];
      ++carriers;
      loop = loop || arc.Loop;
      if (arc.Way == last) continue;
      other = true;
      if (next == nullptr && graph.Taken[static_cast<size_t>(arc.Id)] != graph.Walk) next = &arc;
    }
    if (route == nullptr) states.push_back({slot, carriers <= 2 && !loop});
    if (next == nullptr) {
      end = {graph.Places[static_cast<size_t>(p)], last};
      endsWithDesignation = !other;
      break;
    }
    p = next->Other;
    slot = next->Reverse;
    last = next->Way;
    graph.Taken[static_cast<size_t>(next->Id)] = graph.Walk;
    if (route != nullptr) route->AppendLeg(last, graph.Places[static_cast<size_t>(p)]);
  }
  if (endsWithDesignation) {
    for (size_t i = states.size(); i-- > 0 && states[i].Forced && states[i].Slot >= 0;)
      graph.Ends[static_cast<size_t>(states[i].Slot)] = end;
  }
  return end;
}

void HandleDesignation(const AnsiString& designation, THrana& way, TUkazateleNaTrasy& routes,
                       TMarkedRouteIndex& index) {
  const AnsiString lowered = index.Lowered(designation);
  TDesignationGraph& graph = index.Graph(lowered);
  // The probe: the way itself, then on along the designation.
  const TWalkEnd probe = Follow(graph, way.Place2, &way, nullptr);
  if (index.Derived(lowered, way.Place1, probe.End)) return;
  auto route = std::make_unique<TTrasa>();
  route->Name = designation;
  route->Note = probe.End->DisplayName() + " -> ";
  route->Start(probe.End);
  THrana* last = probe.Last;
  TUzel* place = last->Place1 == probe.End ? last->Place2 : last->Place1;
  route->AppendLeg(last, place);
  place = Follow(graph, place, last, route.get()).End;
  route->Note += place->DisplayName();
  index.Known(*route);
  routes.Add(route.release());
}

}  // namespace

std::vector<AnsiString> SplitDesignations(std::string_view text) {
  std::vector<AnsiString> designations;
  AnsiString designation;
  bool hasDigit = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool lastChar = i + 1 == text.size();
    const bool nextDigit = !lastChar && IsDigit(text[i + 1]);
    if (c != ' ') {
      designation += c;
      if (IsDigit(c)) hasDigit = true;
    } else if (!lastChar && designation.size() > 1 && !hasDigit && !nextDigit) {
      designation += c;
    }
    if (designation.empty()) continue;
    const bool complete = lastChar || (c == ' ' && hasDigit) ||
                          (c == ' ' && !hasDigit && (designation.size() == 1 || nextDigit));
    if (complete) {
      designations.push_back(designation);
      designation.clear();
      hasDigit = false;
    }
  }
  return designations;
}

void DeriveMarkedRoutes(TUkazateleNaHrany& ways, TUkazateleNaTrasy& routes) {
  TMarkedRouteIndex index(ways, routes);
  for (THrana* way : ways) {
    if (way == nullptr || way->Place1 == nullptr || way->Place2 == nullptr || way->MarkingNames().empty()) continue;
    for (const AnsiString& designation : SplitDesignations(way->MarkingNames()))
      HandleDesignation(designation, *way, routes, index);
  }
}
