#pragma once
// The order of the service rows: by the records behind them, the date by day, bike,
// component and description with the Czech collation (letter case counts), price and
// distance as numbers. Equal rows keep their order.

class TListView;
class TZaznam;

// The columns of the service list: date, bike, component, price, description, distance.
inline constexpr int ServiceColumnCount = 6;

// -1, 0 or 1 as a comes before b in the column's ascending order.
int CompareServiceRecords(const TZaznam& a, const TZaznam& b, int column);
// Sorts the rows (each row's Data a record) by the column, reversed when not ascending.
void SortServiceRows(TListView& list, int column, bool ascending);
