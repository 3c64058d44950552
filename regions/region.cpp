#include "regions/region.h"

#include "routing/route.h"
#include "routing/route_list.h"

TOblast::TOblast()
    : Places(std::make_unique<TUkazateleNaUzly>()),
      Ways(std::make_unique<TUkazateleNaHrany>()),
      Media(std::make_unique<TUkazateleNaData>()),
      Objects(std::make_unique<TUkazateleNaEntity>()),
      LegCache(std::make_unique<TUkazateleNaTrasy>()) {}

void TOblast::NoteChange() { changeStamp_ = CursorListStamps.fetch_add(1, std::memory_order_relaxed) + 1; }

TOblast::~TOblast() {
  MediaStream.reset();
  Places->DeleteAll();
  Ways->DeleteAll();
  Objects->DeleteAll();
  Media->DeleteAll();
  LegCache->DeleteAll();
  if (SavedRoutes) SavedRoutes->DeleteAll();
}
