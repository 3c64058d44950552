#include "routing/route_list.h"

TTrasa* TUkazateleNaTrasy::FindById(int32_t id) { return WalkToId(id); }

void TUkazateleNaTrasy::DeleteSameId(const TTrasa* route) {
  if (route == nullptr) return;
  const int32_t id = route->ID;
  for (TTrasa* candidate : entries_) {
    if (candidate != nullptr && candidate->ID == id) {
      Delete(candidate);  // every entry of it, so that none is left pointing at freed memory
      return;
    }
  }
}
