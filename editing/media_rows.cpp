/*
 * Compares media items by column and sorts list rows with the result, negated for a descending
 * list. File names take a separate path through prepared collation keys, whose order has to agree
 * with the direct comparison.
 */
#include "editing/media_rows.h"

#include <string>
#include <unordered_map>

#include "model/media_item.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"

namespace {

template <class T>
int Order(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// The cast is unchecked, so every row sorted here must carry a media item.
const TData& ItemOf(const TListItem& row) { return *static_cast<const TData*>(row.Data); }

}  // namespace

int CompareMediaItems(const TData& a, const TData& b, int column) {
  switch (column) {
    case 0:
      return AnsiCompareStr(a.FileName, b.FileName);
    case 1:
      return Order(a.ID, b.ID);
    case 2:
      return Order(a.Offset, b.Offset);
    case 3:
      return Order(a.Size, b.Size);
    case 4:
      // As text, kind 10 sorts before kind 2.
      return Order(IntToStr(a.Kind), IntToStr(b.Kind));
    case 5:
      return AnsiCompareText(a.Description, b.Description);
    default:
      return 0;
  }
}

void SortMediaRows(TListView& rows, int column, bool ascending) {
  const int direction = ascending ? 1 : -1;
  if (column != 0) {
    rows.CustomSort([column, direction](const TListItem& a, const TListItem& b) {
      return direction * CompareMediaItems(ItemOf(a), ItemOf(b), column);
    });
    return;
  }
  // Keys are found by row address, so the sort must hand over the list's own row objects; at
  // throws for a copy.
  std::unordered_map<const TListItem*, std::string> keys;
  keys.reserve(static_cast<size_t>(rows.Count()));
  for (int i = 0; i < rows.Count(); ++i) keys.emplace(rows.Item(i), AnsiCompareStrKey(ItemOf(*rows.Item(i)).FileName));
  rows.CustomSort([&keys, direction](const TListItem& a, const TListItem& b) {
    return direction * Order(keys.at(&a), keys.at(&b));
  });
}
