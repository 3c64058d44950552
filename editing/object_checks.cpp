/*
 * Picks a name display mode from an object's kind and type, proposes IDs and finds the first
 * reason to refuse an edited object. The functions keep no state and leave the object and its ID
 * unchanged, so the caller must store what they return.
 */
#include "editing/object_checks.h"

#include <vector>

#include "model/map_object.h"
#include "model/map_object_list.h"

namespace {

constexpr int32_t kAreaTypes = 22;
constexpr int32_t kLineTypes = 15;

bool NamedInTheMiddle(int32_t areaType) {
  return areaType == 3 || areaType == 4 || areaType == 16 || areaType == 20 || areaType == 21;
}

}  // namespace

int32_t NameDisplayModeFor(int32_t kind, int32_t type, int32_t current) {
  // A type outside its table falls through to the last return, so -1 leaves the mode alone.
  if (kind == okArea && type >= 0 && type < kAreaTypes) return NamedInTheMiddle(type) ? ndmMiddle : ndmHidden;
  if (kind == okLine && type >= 0 && type < kLineTypes) return ndmAlong;
  return current;
}

int32_t LowestFreeObjectId(const TUkazateleNaEntity& objects) {
  const int32_t count = objects.Count();
  // Without this floor, an empty list would ask the vector for a negative size turned huge.
  const int32_t below = count > 1 ? count - 1 : 0;
  std::vector<bool> taken(static_cast<size_t>(below), false);
  for (const TEntita* object : objects) {
    // IDs outside the examined range are skipped. With IDs 0, 1, 3 and 7, below is 3, only 0 and 1
    // are marked, and 2 is returned.
    if (object != nullptr && object->ID >= 0 && object->ID < below) taken[static_cast<size_t>(object->ID)] = true;
  }
  for (int32_t id = 0; id < below; ++id) {
    if (!taken[static_cast<size_t>(id)]) return id;
  }
  return count - 1;
}

int32_t NextObjectId(TUkazateleNaEntity& objects, const TEntita* edited) { return objects.MaxId(edited) + 1; }

std::string_view FirstFailedObjectCheck(const AnsiString& idText, const TEntita& object,
                                        const TUkazateleNaEntity& objects) {
  if (idText.empty()) return "IDNevyplneno";
  for (const TEntita* other : objects) {
    // The number compared is object.ID, not the text, so the entered ID must already be in the
    // object. The address test keeps the object from clashing with itself.
    if (other != nullptr && other != &object && other->ID == object.ID) return "IDExistuje";
  }
  return {};
}
