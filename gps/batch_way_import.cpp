// The batch way import: tracks as new ways of the region, joined to its nearest places.

#include <memory>

#include "gps/batch_import_support.h"
#include "gps/gps_shape.h"
#include "gps/nearest_place_index.h"
#include "gps/reader_support.h"
#include "gps/way_import.h"
#include "model/coordinates.h"
#include "model/way_list.h"
#include "platform/ui/list_view.h"

namespace {

// A ".gps" file's one way: its shape as read, measured flat along all its points.
void ReadGpsWay(TUkazateleNaHrany& ways, const AnsiString& path, double coefficient, int firstId) {
  auto way = std::make_unique<THrana>();
  way->ID = firstId;
  ImportShapeFromGps(*way->Shape, path, true);
  double length = 0;
  for (int32_t i = 1; i < way->Shape->Count(); ++i) {
    const TBod* a = way->Shape->Item(i - 1);
    const TBod* b = way->Shape->Item(i);
    length += DistanceKm(a->x, a->y, b->x, b->y);
  }
  way->Length = RoundKm(length * coefficient);
  ways.Add(way.release());
}

void ReadWays(TUkazateleNaHrany& ways, const AnsiString& path, double coefficient, int firstId,
              TElevationLookup* lookup) {
  const AnsiString ext = ImportExtension(path);
  if (ext == ".txt") ImportWaysFromTxt(ways, path, coefficient, firstId, true);
  if (ext == ".plt") ImportWaysFromPlt(ways, path, coefficient, firstId, true);
  if (ext == ".gpx") ImportWaysFromGpx(ways, path, coefficient, firstId, true, lookup);
  if (ext == ".kml") ImportWaysFromKml(ways, path, coefficient, firstId, true);
  if (ext == ".kmz") ImportWaysFromKmz(ways, path, coefficient, firstId, true);
  if (ext == ".gps") ReadGpsWay(ways, path, coefficient, firstId);
}

// The place nearest to the shape's first or last point, which then leaves the shape.
TUzel* SnapEnd(const TNearestPlaceIndex& places, THrana& way, bool last) {
  if (way.Shape->Count() == 0) return nullptr;
  const TBod* end = way.Shape->Item(last ? way.Shape->Count() - 1 : 0);
  TUzel* place = places.Nearest(end->x, end->y);
  if (last) {
    way.Shape->DeleteLast();
  } else {
    way.Shape->First();
    way.Shape->DeleteCurrent();
  }
  return place;
}

void AddCodes(THrana& way, int kind, TZnaceni& list, const std::vector<int32_t>& codes) {
  for (int32_t code : codes) {
    list.Add(code);
    if (way.MarkingCode(kind) == 0) way.SetMarkingCode(kind, code);
  }
}

// Joins the way to its places and gives it the run's attributes; false, and the way
// untouched, when an end finds no place.
bool AddWay(TOblast& region, const TNearestPlaceIndex& places, THrana& way, const TWayImportChoices& choices) {
  if (!choices.ImportProfiles) way.Profile->DeleteAll();
  TUzel* start = SnapEnd(places, way, false);
  TUzel* end = SnapEnd(places, way, true);
  // The places learn of the way only once both ends are found, so a dropped way leaves no
  // trace in them.
  if (start == nullptr || end == nullptr) return false;
  region.Ways->Add(&way);
  for (auto [n, place] : {std::pair{1, start}, std::pair{2, end}}) {
    place->AddWay(&way);
    way.SetPlace(n, place);
  }
  way.Place1Id = start->ID;
  way.Place2Id = end->ID;
  way.WayType = choices.WayType;
  way.Name = choices.Name;
  way.Special = choices.Special;
  way.BriefNote = choices.BriefNote;
  way.TrailNumbers = choices.TrailNumbers;
  AddCodes(way, mkSki, *way.SkiCodes, choices.SkiCodes);
  AddCodes(way, mkHiking, *way.HikingCodes, choices.HikingCodes);
  return true;
}

}  // namespace

bool ImportWayFiles(TOblast& region, const TStringList& files, const TWayImportChoices& choices, TListView* wayList,
                    std::optional<TImportFault>& fault, TElevationLookup* lookup) {
  fault.reset();
  TJournalGroup group(region);
  const TNearestPlaceIndex places(*region.Places);  // the run adds no places
  const double coefficient = choices.CoefficientPercent / 100.0 + 1;
  bool goOn = true;
  for (int i = 0; i < files.Count() && goOn; ++i) {
    TUkazateleNaHrany ways;
    const int firstId = region.Ways->MaxId() + 1;
    goOn = ReadImportFile(files[i], fault, [&] { ReadWays(ways, files[i], coefficient, firstId, lookup); });
    for (THrana* way : ways) {
      if (!AddWay(region, places, *way, choices)) {
        delete way;
        continue;
      }
      group.Add(AnsiString(JournalCreatePrefix) + way->ToText());
      if (wayList != nullptr) way->FillListItem(*wayList->Add());
    }
  }
  const bool imported = group.Made();
  group.Close();
  return imported;
}
