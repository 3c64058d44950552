/*
 * Moves points between a way's lists and the rows of a list view, and edits those rows. Filling
 * and rebuilding share one pair of helpers, where a flag says whether y or x stands in the first
 * column. Inserting and reversing can leave rows without a matching point in Data, so the list
 * must be rebuilt from the rows afterwards.
 */
#include "editing/point_rows.h"

#include <utility>

#include "editing/point_values.h"
#include "model/point_list.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"

double RowValue(const TListItem& row, int value) {
  // A row with too few sub-items reads as 0 instead of being indexed past its end.
  return value < row.SubItems.Count() ? ValueOfText(row.SubItems[value]) : 0;
}

TListItem* InsertPointRow(TListView& rows, int index, const AnsiString& first, const AnsiString& second) {
  TListItem* row = rows.Insert(index);
  row->SubItems.Add(first);
  row->SubItems.Add(second);
  row->Update();
  return row;
}

namespace {

void FillRows(TListView& rows, TBody& points, bool latitudeFirst) {
  rows.BeginUpdate();
  rows.Clear();
  for (int32_t i = 0; i < points.Count(); ++i) {
    TBod* point = points.Item(i);
    TListItem* row = rows.Add();
    const double x = point->x, y = point->y;
    // Shapes hold longitude in x and latitude in y, so showing latitude first means y first.
    // Profiles hold distance in x and height in y and keep that order.
    row->SubItems.Add(FloatToStr(latitudeFirst ? y : x));
    row->SubItems.Add(FloatToStr(latitudeFirst ? x : y));
    row->Data = point;
  }
  rows.EndUpdate();
}

void PointsFromRows(TListView& rows, TBody& points, bool latitudeFirst) {
  // From here until the last loop the rows' Data may still refer to the deleted points; the values
  // are therefore read from the texts alone.
  points.DeleteAll();
  for (int i = 0; i < rows.Count(); ++i) {
    TListItem* row = rows.Item(i);
    const double first = RowValue(*row, 0);
    const double second = RowValue(*row, 1);
    points.Add(latitudeFirst ? second : first, latitudeFirst ? first : second);
  }
  // The points stay where they are once the list is complete.
  for (int i = 0; i < rows.Count(); ++i) rows.Item(i)->Data = points.Item(i);
}

}  // namespace

void FillShapeRows(TListView& rows, TBody& shape) { FillRows(rows, shape, true); }
void FillProfileRows(TListView& rows, TBody& profile) { FillRows(rows, profile, false); }
void ShapeFromRows(TListView& rows, TBody& shape) { PointsFromRows(rows, shape, true); }
void ProfileFromRows(TListView& rows, TBody& profile) { PointsFromRows(rows, profile, false); }

int ProfileInsertIndex(const TListView& rows, double distance) {
  for (int i = 0; i < rows.Count(); ++i) {
    // Relies on rows sorted by rising distance. For rows at 1, 2.5 and 4, a distance of 2.5 gives
    // index 1 and a distance of 5 gives 3, the end.
    if (RowValue(*rows.Item(i), 0) >= distance) return i;
  }
  return rows.Count();
}

void SwapPointRows(TListView& rows, int a, int b) {
  TListItem* first = rows.Item(a);
  TListItem* second = rows.Item(b);
  // The contents change places while both row objects stay at their index.
  std::swap(first->SubItems, second->SubItems);
  std::swap(first->Data, second->Data);
  const bool selected = first->Selected();
  first->SetSelected(second->Selected());
  second->SetSelected(selected);
  first->Update();
  second->Update();
}

void ReverseShapeRows(TListView& rows) {
  const int n = rows.Count();
  // Stops before the middle: five rows swap 0 with 4 and 1 with 3, and row 2 stays.
  for (int i = 0; i < n - 1 - i; ++i) SwapPointRows(rows, i, n - 1 - i);
}

void ReverseProfileRows(TListView& rows, double length) {
  ReverseShapeRows(rows);
  const int n = rows.Count();
  for (int i = 0; i < n; ++i) {
    // Each round appends the converted copy of the top row and then deletes that row, so n rounds
    // convert every row once and keep the reversed order. With length 10, distances 0, 4, 10
    // become 10, 4, 0 and then 0, 6, 10.
    const TListItem* first = rows.Item(0);
    const AnsiString distance = RoundedValueText(length - RowValue(*first, 0), DistanceDecimals);
    const AnsiString height = first->SubItems.Count() > 1 ? first->SubItems[1] : AnsiString("0");
    InsertPointRow(rows, rows.Count(), distance, height);
    rows.Delete(0);
  }
}

bool DropSelectedRow(TListView& rows, int target) {
  const int source = rows.ItemIndex();
  if (target < 0 || target >= rows.Count() || source < 0) return false;
  // The copy goes in while the old row still exists. Moving B onto D in A B C D E inserts at 4
  // and, once the old B is gone, leaves A C D B E, with B at the target index.
  const int position = source < target ? target + 1 : target;
  const TListItem* moved = rows.Item(source);
  TListItem* copy = InsertPointRow(rows, position, moved->SubItems.Count() > 0 ? moved->SubItems[0] : AnsiString(),
                                   moved->SubItems.Count() > 1 ? moved->SubItems[1] : AnsiString());
  copy->ImageIndex = moved->ImageIndex;
  copy->Data = moved->Data;
  // Inserting above the source shifts it down by one, so its index is looked up again.
  rows.Delete(rows.IndexOf(moved));
  rows.SetItemIndex(rows.IndexOf(copy));
  return true;
}
