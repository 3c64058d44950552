#pragma once
// The workbench's four lists: how a column header click changes a list's sort, the sort key
// of each column (texts in the user's collation, numbers by value, taken from the row's
// element), and the list of map joins.

#include "platform/text/ansi_string.h"

class TListView;
class TOblast;
class THlavicky;
struct TNazvyKonstant;

enum class TWorkbenchList { Places, Ways, Objects, Joins };

struct TListSort {
  int Column = 0;
  bool Ascending = true;
  // The same column toggles the direction; another one is sorted ascending.
  void Click(int column);
};

// Sorts the rows of a list the workbench filled (each row's data is its element, a join for
// Joins). Rows with equal keys keep no defined order.
void SortWorkbenchList(TListView& list, TWorkbenchList kind, const TListSort& sort);

// One row per join of the region's header, in list order, named from headers.
void FillConnectedMapsList(const TOblast& region, const THlavicky& headers, TListView& list,
                           const TNazvyKonstant& names);
