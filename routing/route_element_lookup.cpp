/*
 * Both lookups share one template that walks its list into a hash map and then answers from that.
 */
#include "routing/route_element_lookup.h"

#include "routing/list_entries.h"
#include "routing/route.h"

namespace {

template <class T>
T* Find(TCursorList<T>& list, std::unordered_map<int32_t, T*>& index, bool& indexed, int32_t id) {
  if (id == MissingElementId) return nullptr;
  // A flag rather than an empty index, or a list without elements would be walked again at every
  // lookup.
  if (!indexed) {
    for (T* element : EntriesOf(list)) {
      if (element != nullptr) index.emplace(element->ID, element);  // keeps the first of an ID
    }
    indexed = true;
  }
  const auto found = index.find(id);
  return found == index.end() ? nullptr : found->second;
}

}  // namespace

TUzel* TRouteElementLookup::Place(int32_t id) { return Find<TUzel>(places_, placeIndex_, placesIndexed_, id); }

THrana* TRouteElementLookup::Way(int32_t id) { return Find<THrana>(ways_, wayIndex_, waysIndexed_, id); }
