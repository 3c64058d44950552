/*
 * Owns the service records and derives the filtered rows and price totals from them. Both views
 * test records through the same prepared filter, so for one filter they cover the same records.
 * The list rows hold raw pointers to the records, so rows must be refilled or dropped once a
 * record is removed.
 */
#include "diary/service_book.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "diary/figure_rounding.h"
#include "platform/ui/list_view.h"

// The returned pointer stays valid as the book grows, since the vector moves the owning pointers
// and not the records.
TZaznam* TServis::Add(std::unique_ptr<TZaznam> record) {
  records_.push_back(std::move(record));
  return records_.back().get();
}

// Compares addresses, so a record that is not in the book removes nothing. The caller's pointer
// dangles afterwards.
void TServis::Remove(TZaznam* record) {
  std::erase_if(records_, [record](const std::unique_ptr<TZaznam>& r) { return r.get() == record; });
}

namespace {

// The filter with its texts lower-cased once, not per record.
class TLoweredFilter {
 public:
  // Flooring drops the time of day: a From of 45000.6 becomes 45000, so a record dated 45000.2
  // still passes.
  explicit TLoweredFilter(const TServiceFilter& filter)
      : from_(std::floor(filter.From)),
        to_(std::floor(filter.To)),
        bike_(AnsiLowerCase(filter.Bike)),
        component_(AnsiLowerCase(filter.Component)) {}

  bool Passes(const TZaznam& record) const {
    const double day = std::floor(record.Date);
    if (day < from_ || day > to_) return false;
    if (!bike_.empty() && AnsiLowerCase(record.Bike) != bike_) return false;
    return component_.empty() || AnsiLowerCase(record.Component) == component_;
  }

 private:
  double from_;
  double to_;
  AnsiString bike_;
  AnsiString component_;
};

}  // namespace

// Lowers the filter's texts on each call; a loop over many records should build one TLoweredFilter
// instead, as the methods below do.
bool Matches(const TZaznam& record, const TServiceFilter& filter) { return TLoweredFilter(filter).Passes(record); }

void TServis::FillList(const TServiceFilter& filter, TListView& listView) {
  const TLoweredFilter matches(filter);
  listView.BeginUpdate();
  listView.Clear();
  for (const std::unique_ptr<TZaznam>& record : records_)
    if (matches.Passes(*record)) record->FillListItem(*listView.Add());
  listView.EndUpdate();
}

AnsiString TServis::PriceTotals(const TServiceFilter& filter) const {
  // Slot 0 holds the records without a currency. Every currency gets a slot of its own, so
  // no priced record is left out of the total however many currencies the book holds.
  const TLoweredFilter matches(filter);
  std::vector<std::pair<AnsiString, double>> slots{{AnsiString(), 0.0}};
  for (const std::unique_ptr<TZaznam>& record : records_) {
    if (!matches.Passes(*record)) continue;
    auto slot = record->Currency.empty()
                    ? slots.begin()
                    : std::find_if(slots.begin() + 1, slots.end(),
                                   [&](const auto& s) { return s.first == record->Currency; });
    if (slot == slots.end()) {
      slots.emplace_back(record->Currency, 0.0);
      // Adding a slot may move the vector's storage, so the iterator is taken afresh.
      slot = slots.end() - 1;
    }
    slot->second += record->Price;
  }
  AnsiString text;
  for (const auto& [currency, sum] : slots) {
    // Sums that cancel out, such as 50 and -50 EUR, leave no term.
    if (sum == 0) continue;
    if (!text.empty()) text += " + ";
    // Without a currency PriceText ends in a space, which is why two spaces stand before the plus
    // in "30  + 120 EUR".
    text += PriceText(sum, currency);
  }
  return text.empty() ? AnsiString("0") : text;
}
