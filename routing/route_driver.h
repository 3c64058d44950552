#pragma once
// The route driver of the main window: turns the via list's stops into the current route
// with the route search, keeps the via and avoid lists, and holds the route commands that
// build on them (a single way added, a circuit closed, the way back, the route reversed).
// It works on the main window's lists, working map, preferences and current route, which it
// does not own, and reaches the window's widgets only through TRouteWindow; the window's
// methods of the same names forward here.
//
// Rows of both lists carry their place as data; the lists never own their places. While the
// driver selects rows itself it sets the window's ignore-selection flag.

#include <memory>
#include <span>

#include "routing/route_planning_messages.h"
#include "routing/route_way_rules.h"

class TListView;
class TNastaveni;
class TOblast;
class TProfil;
class TProgressBar;
class TRouteWindow;
class TStat;
class TTrasa;
class TUkazateleNaHrany;
class TUkazateleNaUzly;
class TUzel;
class THrana;

class TRouteDriver {
 public:
  // catalogue may be null (then the search box is never narrowed); progress may be null.
  TRouteDriver(TRouteWindow& window, TListView& viaList, TListView& avoidList, std::unique_ptr<TOblast>& workingMap,
               const TStat* catalogue, TNastaveni& settings, std::unique_ptr<TTrasa>& route, bool& ignoreSelection,
               TProgressBar* progress);
  TRouteDriver(const TRouteDriver&) = delete;
  TRouteDriver& operator=(const TRouteDriver&) = delete;

  // The texts of the messages; the language loader replaces them.
  TRoutePlanningMessages Messages;

  // ---- Planning and the route commands.

  // Plans the whole route from the via list, leg by leg, and shows it; a leg without a route
  // becomes a gap. Two equal stops in a row refuse the planning (told with showMessages); a
  // plan of length 0 drops the current route, as there is nothing to show of it.
  void SearchRoute(bool showMessages, bool fit);
  // Adds the way after the selected stop (else after the last): its far end as the next stop
  // when the way may be entered at the stop, else both ends, the nearer one by route first.
  void AddWayToRoute(THrana* way);
  // Appends the first stop again when it differs from the last.
  void CloseCircuit();
  // Appends the stops the route has passed so far in reverse order, and plans.
  void AddWayBack();
  // Reverses the stops; the route becomes its backward walk, or is planned anew when a
  // one-way way forbids that.
  void ReverseRoute();
  // Empties the map's leg cache and drops the current route; with clearLists also empties
  // the via and avoid lists.
  void ClearRoute(bool clearLists);
  // Where the profile marker of the single selected stop goes on the profile's canvas; false
  // without exactly one selected stop, a route or a profile, or when the route misses it.
  bool ProfileMarkerPosition(const TProfil* profile, int& x, int& y) const;

  // ---- The via list (stops) and the avoid list.

  // Inserts a stop at index: refused (false) when place is the stop before or after it;
  // replaced by the nearest place that allowed ways reach (told when place has ways of its
  // own); taken out of the avoid list; selected; planned at once under instant search.
  bool InsertViaPlace(int index, TUzel* place);
  // The same after the selected stop, or at the end when none is selected.
  bool InsertAfterSelectedStop(TUzel* place);
  // Removes the selected stops, then every stop equal to the one before it.
  void RemoveSelectedViaPlaces();
  // Moves the selected row from index from to after to (downward) or before it (upward).
  void MoveViaRow(int from, int to);
  // The selected stop dragged onto row target (-1: no row): moved there, then planned under
  // instant search.
  void DragViaRow(int target);
  // A place dropped onto row target (-1: no row, or an empty list): inserted after it, or first.
  bool DropPlaceOnViaList(TUzel* place, int target);
  // The selected stop exchanged with the one offset rows away (-1 earlier, 1 later); no planning.
  void MoveSelectedStop(int offset);
  // Adds the places not yet avoided: their stops go, a leg cache passing one is emptied, and
  // a route passing one is planned again under instant search.
  void AddAvoidedPlaces(TUkazateleNaUzly& places);
  // The places of the selected stops, each once.
  void AvoidSelectedStops();
  // Removes the selected avoided places; the leg cache is emptied and the route planned
  // again under instant search.
  void RemoveSelectedAvoidedPlaces();
  // Removes the via and avoid rows of places that are leaving the working map, comparing
  // pointers only (a place may already be freed); equal neighbouring stops are merged, and
  // nothing is planned. Whatever removes places from the map calls this first.
  void RemovePlaceRows(std::span<const TUzel* const> places);

 private:
  TRouteWayFilter Filter() const;
  bool NarrowBox() const;
  // A new avoid list of the avoid rows' places, in row order.
  std::unique_ptr<TUkazateleNaUzly> AvoidedPlaces() const;
  // TOblast::FindRoute with the preferences.
  TTrasa* FindLeg(TUzel* from, TUzel* to, TUkazateleNaUzly& avoid, TUkazateleNaHrany& directWays, int share);
  // A leg from along way to to, into the map's leg cache.
  void CacheLeg(TUzel* from, THrana* way, TUzel* to);
  // Deletes a via row; when it leaves one stop under instant search the route is dropped.
  void DeleteViaRow(int index);
  // Deletes every stop equal to the one before it; true when any went.
  bool MergeEqualNeighbours();
  // Both lists empty and no route: the new-route commands go.
  void HideNewRouteCommandsWhenIdle();

  TRouteWindow& window_;
  TListView& via_;
  TListView& avoid_;
  std::unique_ptr<TOblast>& map_;
  const TStat* catalogue_;
  TNastaveni& settings_;
  std::unique_ptr<TTrasa>& route_;
  bool& ignoreSelection_;
  TProgressBar* progress_;
};
