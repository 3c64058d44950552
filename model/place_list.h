#pragma once
// The list of places with a cursor (the region's own list owns its places, every other list
// refers to them), with the sorted inserts and nearest-place searches; and the plain vector
// of places that hit tests and selections fill.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/cursor_list.h"
#include "model/place.h"
#include "model/pointer_vector.h"

class TUkazateleNaUzly : public TCursorList<TUzel> {
 public:
  TUkazateleNaUzly();
  ~TUkazateleNaUzly();

  // A new list of the same pointers; this list's cursor ends cleared.
  std::unique_ptr<TUkazateleNaUzly> Clone();

  // The inserts, like the searches, leave the cursor cleared.
  // Ascending display names by the user's locale, case-sensitive; a name equal to ones in the
  // list goes before the last of them. Scans from the end, so a list loaded in name order
  // costs one comparison per place.
  void InsertSortedByName(TUzel* place);
  // A place with the collation key of its display name (NameKey), for inserting many.
  struct TKeyedPlace {
    TUzel* Place;
    std::string Key;
  };
  static std::string NameKey(const TUzel* place);
  // The list InsertSortedByName would leave, given the places one by one in this order, also
  // on a list out of name order, at n log n cost: the names are ordered by their keys.
  void InsertSortedByName(std::vector<TKeyedPlace> places);

  // While one is open, single inserts by name, removals and deletes keep a cache of the
  // entries that can stop an insert's walk, so that a run of many edits (a journal replayed
  // onto a large map) costs a few comparisons an edit instead of a walk each. The list left
  // is the same as without it, provided a place's name changes only through its removal and
  // a new insert (as ResortPlace does) while it is open. The cache goes when the last closes.
  class TNameBatch {
   public:
    explicit TNameBatch(TUkazateleNaUzly& list) : list_(list) { ++list_.nameBatches_; }
    ~TNameBatch();
    TNameBatch(const TNameBatch&) = delete;
    TNameBatch& operator=(const TNameBatch&) = delete;

   private:
    TUkazateleNaUzly& list_;
  };
  // As the base list's, keeping the cache of an open batch.
  void Remove(const TUzel* place);
  void Delete(TUzel* place);

  // Ascending longitude, or latitude with byLatitude; an equal value goes after those there.
  void InsertSortedByCoordinate(TUzel* place, bool byLatitude);

  // The place with the least weighted distance (model/weighted_distance.h), tourist stamps
  // passed over; of equally near places the first. Null when there is none.
  TUzel* Nearest(double longitude, double latitude);
  // As Nearest, caches passed over too: the places a way may end at.
  TUzel* NearestWayEnd(double longitude, double latitude);
  // As Nearest, counting only places with a way that THrana::IsPassable lets through from
  // anywhere, other than the excluded places (either may be null).
  TUzel* NearestPassable(double longitude, double latitude, const TUzel* excludedA, const TUzel* excludedB,
                         std::span<const bool> wayTypeFilter, std::span<const bool> markingFilter, bool onlyMarked);

 private:
  struct TNameChain;

  template <class Counts>
  TUzel* NearestWhere(double longitude, double latitude, Counts counts);
  TNameChain& Chain();
  // The index of the place's last entry; the place must stand in the list.
  size_t LastIndexOf(const TUzel* place) const;
  // Removes every entry of place; true when there was one.
  bool RemoveKeepingChain(const TUzel* place);

  int nameBatches_ = 0;
  std::unique_ptr<TNameChain> chain_;
};

using TVektorUzlu = TPointerVector<TUzel>;
