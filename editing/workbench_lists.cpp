/*
 * Sorts the workbench's lists by a clicked column and fills the list of joins. Click only changes
 * the TListSort; SortWorkbenchList then has to be called to move the rows. It makes a key per row,
 * a number from the row's element where the column has one and otherwise a collation key of the
 * shown text, sorts row indexes by these keys and hands the new order to the list.
 */
#include "editing/workbench_lists.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/map_object.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/ui/list_view.h"
#include "regions/region.h"
#include "regions/region_joins.h"

namespace {

// Only one of the two members is filled for a row; the number stays 0 when the text is used.
struct TSortKey {
  std::string Text;  // collation key; used when the column is a text one
  double Number = 0;
};

enum class TKeyKind { Text, Number };

const AnsiString& RowText(const TListItem& row, int column) {
  // Lets the function return a reference even for a row that has no such cell.
  static const AnsiString none;
  if (column == 0) return row.Caption;
  // Column 0 is the caption, so column 3 is SubItems[2].
  return column - 1 < row.SubItems.Count() ? row.SubItems[column - 1] : none;
}

// Columns whose key is a number, with that number; the other columns sort by their text.
bool PlaceNumber(const TUzel& place, int column, double& number) {
  switch (column) {
    case 1: number = place.ID; return true;
    case 3: number = place.Importance; return true;
    case 4: number = place.Altitude; return true;
    case 5: number = place.Latitude; return true;
    case 6: number = place.Longitude; return true;
    case 8: number = place.Media->PhotoCount(); return true;
    case 9: number = place.Media->TextCount(); return true;
    default: return false;
  }
}

// The ways' list has its ID in column 0, while places and objects have it in column 1. The numbers
// here must follow the order in which the rows are filled.
bool WayNumber(const THrana& way, int column, double& number) {
  switch (column) {
    case 0: number = way.ID; return true;
    case 3: number = way.Length; return true;
    case 4: number = way.WayType; return true;
    case 5: number = way.HikingCode; return true;
    case 6: number = way.SkiCode; return true;
    case 10: number = way.Profile->Count(); return true;
    case 11: number = way.Shape->Count(); return true;
    default: return false;
  }
}

bool ObjectNumber(const TEntita& object, int column, double& number) {
  switch (column) {
    case 1: number = object.ID; return true;
    case 2: number = object.Kind; return true;
    case 4: number = object.Vertices->Count(); return true;
    default: return false;
  }
}

// The row's data is an untyped pointer cast by kind, so kind must match what the list was filled
// with. A row without data falls back to its text.
bool NumberOf(const TListItem& row, TWorkbenchList kind, int column, double& number) {
  if (row.Data == nullptr) return false;
  switch (kind) {
    case TWorkbenchList::Places: return PlaceNumber(*static_cast<const TUzel*>(row.Data), column, number);
    case TWorkbenchList::Ways: return WayNumber(*static_cast<const THrana*>(row.Data), column, number);
    case TWorkbenchList::Objects: return ObjectNumber(*static_cast<const TEntita*>(row.Data), column, number);
    case TWorkbenchList::Joins: return false;
  }
  return false;
}

}  // namespace

void TListSort::Click(int column) {
  if (column == Column) {
    Ascending = !Ascending;
  } else {
    Column = column;
    Ascending = true;
  }
}

void SortWorkbenchList(TListView& list, TWorkbenchList kind, const TListSort& sort) {
  // Each key is made once, into one array: collation keys compare bytewise, which a list of
  // a hundred thousand rows needs.
  const int count = list.Count();
  std::vector<TSortKey> keys(static_cast<size_t>(count));
  TKeyKind keyKind = TKeyKind::Text;
  for (int i = 0; i < count; ++i) {
    const TListItem* row = list.Item(i);
    TSortKey& key = keys[static_cast<size_t>(i)];
    if (NumberOf(*row, kind, sort.Column, key.Number)) {
      // One row with a number makes the whole list sort by number; a row without data then counts
      // as 0.
      keyKind = TKeyKind::Number;
    } else {
      key.Text = AnsiCompareStrKey(RowText(*row, sort.Column));
    }
  }
  const bool ascending = sort.Ascending;
  const auto before = [&](int a, int b) {
    const TSortKey& ka = keys[static_cast<size_t>(a)];
    const TSortKey& kb = keys[static_cast<size_t>(b)];
    // Descending swaps the operands instead of negating the result: equal rows must compare false
    // both ways, or the sort's strict ordering would be broken.
    if (keyKind == TKeyKind::Number) return ascending ? ka.Number < kb.Number : kb.Number < ka.Number;
    return ascending ? ka.Text < kb.Text : kb.Text < ka.Text;
  };
  // Holds row indexes, not rows: the captions c, a, b sorted ascending give 1, 2, 0.
  std::vector<int> order(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
  // A list refilled in the map's order is often in order already: its rows stay.
  if (!std::is_sorted(order.begin(), order.end(), before)) {
    // Rows with equal keys stay in the order they had before this sort.
    std::stable_sort(order.begin(), order.end(), before);
    list.Reorder(order);
  }
  // The list takes a descending flag, hence the negation. It is set even when no row moved, since
  // the column or direction may have changed.
  list.SetSort(sort.Column, !sort.Ascending);
}

void FillConnectedMapsList(const TOblast& region, const THlavicky& headers, TListView& list,
                           const TNazvyKonstant& names) {
  // Keeps the clearing and refilling together as one update of the control.
  list.BeginUpdate();
  list.Clear();
  for (TSpojOblast* join : *region.Joins) join->FillListItem(*list.Add(), names, headers);
  list.EndUpdate();
}
