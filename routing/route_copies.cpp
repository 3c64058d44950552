// Routes made from routes: copies, the backward walk and joined walks.

#include "routing/list_entries.h"
#include "routing/route.h"
#include "routing/route_leg.h"

namespace {

// The way at index i - 1 leads to the place at index i, so place 0 has none; testing for 0 first
// keeps the unsigned subtraction from wrapping.
THrana* WayBefore(const std::vector<THrana*>& ways, size_t placeIndex) {
  return placeIndex >= 1 && placeIndex - 1 < ways.size() ? ways[placeIndex - 1] : nullptr;
}

}  // namespace

std::unique_ptr<TTrasa> TTrasa::Clone(bool withLists) {
  auto copy = std::make_unique<TTrasa>();
  copy->Difficulty = Difficulty;
  copy->RouteType = RouteType;
  copy->Length = Length;
  copy->Climb = Climb;
  copy->Descent = Descent;
  copy->Name = Name;
  copy->Note = Note;
  copy->ID = ID;
  copy->MediaIds = MediaIds;
  copy->Complete = Complete;
  if (withLists) {
    copy->ProfilePoints = ProfilePoints->Clone();
    copy->Places = Places->Clone();
    copy->Ways = Ways->Clone();
  }
  return copy;
}

// Joins only where the other route starts at this one's last place; otherwise nothing is added and
// the caller is not told. The shared place is not repeated: A-B joined by B-C-D gains C and D.
void TTrasa::AppendRoute(TTrasa& other) {
  const auto places = EntriesOf(*other.Places);
  const auto ways = EntriesOf(*other.Ways);
  if (places.empty()) return;
  if (Places->Count() > 0 && Places->Last() != places.front()) return;
  if (Places->Count() == 0) Start(places.front());
  for (size_t i = 1; i < places.size(); ++i) AppendLeg(WayBefore(ways, i), places[i]);
}

std::unique_ptr<TTrasa> TTrasa::Reversed() {
  auto reversed = Clone(false);
  const auto places = EntriesOf(*Places);
  const auto ways = EntriesOf(*Ways);
  if (places.empty()) return reversed;
  reversed->Start(places.back());
  for (size_t i = places.size() - 1; i >= 1; --i) {
    THrana* way = WayBefore(ways, i);
    TUzel* to = places[i - 1];
    // The backward step arrives at places[i - 1]. If that is Place1 of a way with the one-way
    // code, the step would walk it from Place2 to Place1, and the whole reversal is given up.
    if (way != nullptr && way->HikingCodes->Contains(OneWayHikingCode) && LegTarget(*way, places[i], to) == way->Place1) {
      return nullptr;
    }
    reversed->AppendLeg(way, to);
  }
  return reversed;
}
