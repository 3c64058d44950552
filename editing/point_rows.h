#pragma once
// The way editor's point lists as list-view rows: an empty caption, then the two values as
// text (latitude and longitude of a shape point, km and metres of a profile point); each
// row's data is the point built from it. The rows are the working copy, the way's own lists
// are rebuilt from them after every change.

#include "platform/text/ansi_string.h"

class TBody;
class TListItem;
class TListView;

// The value in column 1 or 2 of a row (sub-item 0 or 1), 0 when it does not read.
double RowValue(const TListItem& row, int value);
// A row with the two texts inserted at index (clamped).
TListItem* InsertPointRow(TListView& rows, int index, const AnsiString& first, const AnsiString& second);
// The rows of a shape (latitude first) or a profile, in stored order.
void FillShapeRows(TListView& rows, TBody& shape);
void FillProfileRows(TListView& rows, TBody& profile);
// The way's list rebuilt from the rows, each row's data the new point.
void ShapeFromRows(TListView& rows, TBody& shape);
void ProfileFromRows(TListView& rows, TBody& profile);
// Where a profile point goes: before the first row whose distance is not below it.
int ProfileInsertIndex(const TListView& rows, double distance);
// Exchanges the values, data and selection of two rows.
void SwapPointRows(TListView& rows, int a, int b);
void ReverseShapeRows(TListView& rows);
// The profile seen from the other end: reverse order, distances length - distance rounded to
// 3 decimals.
void ReverseProfileRows(TListView& rows, double length);
// The selected row dropped on row target (-1: none under the mouse): it goes to target + 1
// when it came from above, else to target, and stays selected. False when nothing moved.
bool DropSelectedRow(TListView& rows, int target);
