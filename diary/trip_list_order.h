#pragma once
// The order of the diary's trip list: by the trip's date (its day only), its texts in the
// user's collation, case-sensitive, or its figures and weather and wind indexes as numbers.

class TListView;
class TVylet;

// The list's columns: date, name, description, distance, weather, wind, start, end.
inline constexpr int TripListColumnCount = 8;

// -1, 0 or 1 as a comes before, with or after b by the column.
int CompareTrips(const TVylet& a, const TVylet& b, int column);
// Sorts the rows (whose Data are trips) by the column; equal keys keep their order.
void SortTripList(TListView& list, int column, bool ascending);
