/*
 * Compares trips by a column, as text or as a number, and sorts the list's rows by the same rules.
 * Numbers are read from the trips at each comparison, while texts are first turned into collation
 * keys that live for one sort.
 */
#include "diary/trip_list_order.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "diary/trip.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/list_view.h"

namespace {

template <class T>
int Sign(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

bool IsTextColumn(int column) { return column == 1 || column == 2; }

const AnsiString& TextOf(const TVylet& trip, int column) { return column == 1 ? trip.Name : trip.Note; }

double NumberOf(const TVylet& trip, int column) {
  switch (column) {
    // The fraction is the time of day: 46000.25 and 46000.75 both give 46000, so trips of one day
    // tie.
    case 0: return std::floor(trip.Date);
    case 3: return trip.Distance;
    case 4: return trip.Weather;
    case 5: return trip.Wind;
    case 6: return trip.StartTime;
    case 7: return trip.EndTime;
    // A column not known here gives the same value for all trips, so they tie.
    default: return 0;
  }
}

const TVylet& TripOf(const TListItem& item) { return *static_cast<const TVylet*>(item.Data); }

}  // namespace

int CompareTrips(const TVylet& a, const TVylet& b, int column) {
  if (IsTextColumn(column)) {
    const int c = AnsiCompareStr(TextOf(a, column), TextOf(b, column));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  return Sign(NumberOf(a, column), NumberOf(b, column));
}

void SortTripList(TListView& list, int column, bool ascending) {
  const int direction = ascending ? 1 : -1;
  if (!IsTextColumn(column)) {
    list.CustomSort([column, direction](const TListItem& a, const TListItem& b) {
      // Descending order turns the sign instead of reversing the rows, so a tie stays 0.
      return direction * Sign(NumberOf(TripOf(a), column), NumberOf(TripOf(b), column));
    });
    return;
  }
  // Each text converted once: collating the pair at every comparison costs far more.
  std::unordered_map<const TListItem*, std::string> keys;
  keys.reserve(static_cast<size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i) {
    const TListItem* item = list.Item(i);
    keys.emplace(item, AnsiCompareStrKey(TextOf(TripOf(*item), column)));
  }
  list.CustomSort([&keys, direction](const TListItem& a, const TListItem& b) {
    // Keys are found by the row's address, so the sort must hand over the same items as the loop
    // above; at() throws for an unknown one.
    return direction * Sign(keys.at(&a), keys.at(&b));
  });
}
