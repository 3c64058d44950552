#include "routing/route_list.h"

TTrasa* TUkazateleNaTrasy::FindById(int32_t id) {
  for (cursor_ = entries_.begin(); cursor_ != entries_.end(); ++cursor_) {
    if (*cursor_ != nullptr && (*cursor_)->ID == id) return *cursor_;
  }
  return nullptr;
}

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
