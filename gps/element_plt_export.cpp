/*
 * Builds the rows of a PLT file in memory and counts them on the way, because the header that
 * stands before them needs the total. The third argument of each row is 1 for the first point of a
 * way or object and 0 after it, which starts the new segment. The text is written in one step at
 * the end, so a list with nothing to export gives a header with a count of 0.
 */
#include "gps/element_plt_export.h"

#include <string>

#include "gps/ozi_fields.h"
#include "gps/plt_track_text.h"
#include "model/place.h"
#include "platform/files/atomic_file.h"

namespace {

// The label test comes first because 37 is also above 15 and would otherwise pass for area type
// 22. Selector 20 gives area type 5.
bool Chosen(const TEntita& object, int selector) {
  if (selector == LabelObjectSelector) return object.Kind == okLabel;
  if (selector >= FirstAreaObjectSelector) return object.Kind == okArea && object.Type == selector - FirstAreaObjectSelector;
  return object.Kind == okLine && object.Type == selector;
}

}  // namespace

bool ExportWaysToPlt(const TUkazateleNaHrany& ways, const AnsiString& fileName) {
  std::string rows;
  int count = 0;
  for (const THrana* way : ways) {
    if (way == nullptr || way->Place1 == nullptr || way->Place2 == nullptr) continue;
    const TUzel& start = *way->Place1;
    const TUzel& end = *way->Place2;
    rows += PltPointRow(start.Latitude, start.Longitude, 1, OziAltitudeText(start.Altitude));
    for (int32_t i = 0; i < way->Shape->Count(); ++i) {
      const TBod* p = way->Shape->Item(i);
      rows += PltPointRow(p->y, p->x, 0, PltNoAltitude);
    }
    rows += PltPointRow(end.Latitude, end.Longitude, 0, OziAltitudeText(end.Altitude));
    // The 2 are the end places: a way with 3 shape points adds 5 rows.
    count += way->Shape->Count() + 2;
  }
  return WriteFileAtomic(RouteFileName(fileName, ".plt"), PltHeader(count) + rows);
}

bool ExportObjectsToPlt(const TUkazateleNaEntity& objects, const AnsiString& fileName, int selector) {
  std::string rows;
  int count = 0;
  for (const TEntita* object : objects) {
    if (object == nullptr || !Chosen(*object, selector)) continue;
    for (int32_t i = 0; i < object->Vertices->Count(); ++i) {
      const TBod* p = object->Vertices->Item(i);
      rows += PltPointRow(p->y, p->x, i == 0 ? 1 : 0, PltNoAltitude);
    }
    count += object->Vertices->Count();
  }
  return WriteFileAtomic(RouteFileName(fileName, ".plt"), PltHeader(count) + rows);
}
