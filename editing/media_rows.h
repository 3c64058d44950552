#pragma once
// The order of the media window's lists. Both lists sort by the same keys per column:
// 0 file name (Czech collation, case-sensitive), 1 ID, 2 offset, 3 size, 4 kind (its number
// compared as decimal text), 5 description (Czech collation, case ignored). A descending list
// reverses each comparison, so rows that compare equal keep their order either way.

#include "platform/text/ansi_string.h"

class TData;
class TListView;

inline constexpr int MediaColumnCount = 6;

// -1, 0 or 1 as a sorts before b in the column ascending.
int CompareMediaItems(const TData& a, const TData& b, int column);

// Sorts rows whose Data are media items; the texts are collated once per row, not per
// comparison.
void SortMediaRows(TListView& rows, int column, bool ascending);
