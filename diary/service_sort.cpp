/*
 * Orders the service list by the records behind its rows rather than by the displayed texts. Dates
 * and numbers are compared directly, while for text columns a collation key per row is prepared
 * first and the keys are compared.
 */
#include "diary/service_sort.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "diary/service_record.h"
#include "platform/ui/list_view.h"

namespace {

int Order(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

int Order(const std::string& a, const std::string& b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Must name the same columns as TextOf, because SortServiceRows dereferences its result without a
// null check.
bool IsTextColumn(int column) { return column == 1 || column == 2 || column == 4; }

const AnsiString* TextOf(const TZaznam& record, int column) {
  switch (column) {
    case 1: return &record.Bike;
    case 2: return &record.Component;
    case 4: return &record.Description;
    default: return nullptr;
  }
}

// Each row's Data must point to a live record, as FillListItem sets it.
const TZaznam& RecordOf(const TListItem& item) { return *static_cast<const TZaznam*>(item.Data); }

}  // namespace

// An unknown column compares as equal, so sorting by it leaves no row before another.
int CompareServiceRecords(const TZaznam& a, const TZaznam& b, int column) {
  switch (column) {
    // Two records of one day are equal whatever their time.
    case 0: return Order(std::floor(a.Date), std::floor(b.Date));
    case 3: return Order(a.Price, b.Price);
    case 5: return Order(a.Distance, b.Distance);
    default: break;
  }
  const AnsiString* x = TextOf(a, column);
  const AnsiString* y = TextOf(b, column);
  if (x == nullptr || y == nullptr) return 0;
  const int order = AnsiCompareStr(*x, *y);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

void SortServiceRows(TListView& list, int column, bool ascending) {
  // Negating the comparison instead of reversing the list keeps equal rows at 0, so they hold
  // their order in both directions.
  const int sign = ascending ? 1 : -1;
  if (!IsTextColumn(column)) {
    list.CustomSort([&](const TListItem& a, const TListItem& b) {
      return sign * CompareServiceRecords(RecordOf(a), RecordOf(b), column);
    });
    return;
  }
  // Each text's collation key once, rather than collating two texts per comparison.
  std::unordered_map<const TListItem*, std::string> keys;
  keys.reserve(static_cast<size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i) {
    const TListItem* item = list.Item(i);
    // Keys are found by the row's address, so the sort must pass the same item objects; at()
    // throws for others.
    keys.emplace(item, AnsiCompareStrKey(*TextOf(RecordOf(*item), column)));
  }
  list.CustomSort([&](const TListItem& a, const TListItem& b) { return sign * Order(keys.at(&a), keys.at(&b)); });
}
