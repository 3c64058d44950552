/*
 * Changes a whole region in place, header, places, ways, objects and media alike; the media export
 * only reads it. Cropping has a strict order: way ends are remembered as pointers, media are cut,
 * links dropped, the three lists cropped and renumbered, and only then are the ways' end IDs
 * rewritten and everything linked again. The slope calculation needs ways already linked to their
 * places.
 */
#include "editing/map_maintenance.h"

#include <cmath>
#include <set>
#include <unordered_map>

#include "model/map_object.h"
#include "model/media_item.h"
#include "model/place.h"
#include "model/point_list.h"
#include "model/way.h"
#include "platform/files/file_system.h"
#include "platform/text/numbers.h"
#include "platform/ui/progress_bar.h"
#include "regions/change_note.h"
#include "regions/region.h"

namespace {

constexpr int32_t kRenumberedFrom = 100000;
constexpr int32_t kSlopeWaysUpTo = 400;

double RoundTo(double value, double scale) { return static_cast<double>(RoundHalfAway(value * scale)) / scale; }

// The next number from 0 that no kept element has.
class TFreeNumbers {
 public:
  explicit TFreeNumbers(std::set<int32_t> taken) : taken_(std::move(taken)) {}
  // The search only moves forward and marks each answer as taken, so no number comes twice: with
  // 0, 1 and 3 taken, the calls give 2, then 4.
  int32_t Next() {
    while (taken_.contains(next_)) ++next_;
    taken_.insert(next_);
    return next_++;
  }

 private:
  std::set<int32_t> taken_;
  int32_t next_ = 0;
};

template <class List, class Keep>
std::set<int32_t> KeptSmallIds(List& list, Keep keep) {
  std::set<int32_t> ids;
  for (auto* element : list) {
    if (element != nullptr && keep(*element) && element->ID < kRenumberedFrom) ids.insert(element->ID);
  }
  return ids;
}

// Deletes the elements keep refuses and renumbers the kept large IDs.
template <class List, class Keep>
void CropList(List& list, Keep keep) {
  // keep is asked here and again in the loop below, where earlier elements may already have new
  // IDs, so its answer must not depend on IDs.
  TFreeNumbers numbers(KeptSmallIds(list, keep));
  std::vector<decltype(list.First())> gone;
  for (auto* element : list) {
    if (element == nullptr) continue;
    if (!keep(*element)) {
      gone.push_back(element);
    } else if (element->ID >= kRenumberedFrom) {
      element->ID = numbers.Next();
    }
  }
  for (auto* element : gone) list.Delete(element);
}

// A place exactly on the line is not west, nor is a missing one, so an unknown end alone does not
// remove a way.
bool IsWest(const TUzel* place, double longitude) { return place != nullptr && place->Longitude < longitude; }

void CutMediaOf(TOblast& region, TUzel& place) {
  // The pointers are copied first because detaching takes items off the list being read.
  std::vector<TData*> items;
  for (int32_t i = 0; i < place.Media->Count(); ++i) items.push_back(place.Media->Item(i));
  for (TData* item : items) {
    if (item == nullptr) continue;
    if (item->CutFromStream(region.MediaStream)) region.ShiftMediaOffsets(item);
    region.DetachMediaFromPlaces(item, false);
    region.Media->Remove(item);
    delete item;
  }
}

// Both results come from the old pair, hence the copies: y is overwritten before x is computed.
// The point x 20, y 50 becomes x 20.000420, y 50.001767.
void ShiftPoint(double& x, double& y) {
  const double oldX = x;
  const double oldY = y;
  y = RoundTo(oldY + (0.000255031769 * oldX + 0.001029460609 * oldY - 0.054806460428), 1e6);
  x = RoundTo(oldX - 0.000716824132 * oldX - 0.000313106215 * oldY + 0.03041201053, 1e6);
}

void ShiftPoints(TBody& points) {
  for (int32_t i = 0; i < points.Count(); ++i) {
    TBod* point = points.Item(i);
    double x = point->x, y = point->y;
    ShiftPoint(x, y);
    point->x = x;
    point->y = y;
  }
}

bool IsPlainFileName(const AnsiString& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == AnsiString::npos &&
         name.find('\\') == AnsiString::npos;
}

}  // namespace

void RemoveAllObjectsAndMedia(TOblast& region) {
  const TChangeNote changing(region);
  region.Objects->DeleteAll();
  // The places' links go first: they would point at freed items.
  for (TUzel* place : *region.Places) {
    if (place != nullptr) place->Media->Clear();
  }
  region.Media->DeleteAll();
}

void MakeUserMap(TOblast& region) {
  region.Name = "(u\x9Eivatelsk\xE1)";
  region.KeywordText = "(u\x9Eivatelsk\xE1)";
  region.FileStem = "000";
  region.AdminEmail.clear();
  region.CountryCode = 0;
  region.ID = 0;
  region.AdminName = "u\x9Eivatel programu";
  // The literal is split after \xF8 because the next letter, e, is a hex digit and would be read
  // as part of the escape.
  region.Note = "Umo\x9E\xF2uje vytv\xE1\xF8" "et vlastn\xED mapu";
}

void SetMapMakerContact(TOblast& region) {
  region.AdminName = MapMakerName;
  region.AdminEmail = MapMakerEmail;
}

void CropAtLongitude(TOblast& region, double longitude, TProgressBar* progress) {
  const TChangeNote changing(region);
  // Each way's end places by their IDs as they stand now, before any is renumbered.
  std::unordered_map<int32_t, TUzel*> placesById;
  for (TUzel* place : *region.Places) {
    if (place != nullptr) placesById.emplace(place->ID, place);
  }
  const auto placeOf = [&placesById](int32_t id) -> TUzel* {
    const auto found = placesById.find(id);
    return found != placesById.end() ? found->second : nullptr;
  };
  // Keyed by the way itself, because the end IDs stored in the ways go stale once places are
  // renumbered.
  std::unordered_map<const THrana*, std::pair<TUzel*, TUzel*>> ends;
  for (THrana* way : *region.Ways) {
    if (way != nullptr) ends.emplace(way, std::pair{placeOf(way->Place1Id), placeOf(way->Place2Id)});
  }
  // The media go while the places still list them.
  for (TUzel* place : *region.Places) {
    if (place != nullptr && IsWest(place, longitude)) CutMediaOf(region, *place);
  }
  region.UnlinkReferences();

  CropList(*region.Objects, [longitude](const TEntita& object) {
    for (int32_t i = 0; i < object.Vertices->Count(); ++i) {
      // Strictly east: an object that only touches the line goes, as does one without vertices,
      // while a place on the line stays.
      if (object.Vertices->Item(i)->x > longitude) return true;
    }
    return false;
  });
  // Ways are cropped before places because the test reads the longitudes of end places, which the
  // next crop may free.
  CropList(*region.Ways, [&](const THrana& way) {
    const auto& [first, second] = ends.at(&way);
    return !IsWest(first, longitude) && !IsWest(second, longitude);
  });
  CropList(*region.Places, [longitude](const TUzel& place) { return !IsWest(&place, longitude); });
  // A kept way ends at kept places, whatever numbers they have now.
  for (THrana* way : *region.Ways) {
    const auto& [first, second] = ends.at(way);
    if (first != nullptr) way->Place1Id = first->ID;
    if (second != nullptr) way->Place2Id = second->ID;
  }
  region.LinkReferences(progress, 100);
  if (progress != nullptr) progress->SetPosition(0);
}

// With mask "tr.#", the note "Les tr.12, 34 end" becomes "Les end" and the numbers "7" become "7
// 12 34". Only the first occurrence in a note is handled, and the mask is removed even when no
// number follows it.
void RouteNumbersFromNotes(TOblast& region, const AnsiString& maskText) {
  AnsiString mask = maskText;
  if (const size_t hash = mask.find('#'); hash != AnsiString::npos) mask.erase(hash, 1);
  // An empty mask would be found at the start of every note and pull in its leading digits.
  if (mask.empty()) return;
  for (THrana* way : *region.Ways) {
    if (way == nullptr) continue;
    const size_t at = way->Note.find(mask);
    if (at == AnsiString::npos) continue;
    AnsiString numbers = way->TrailNumbers;
    AnsiString note = way->Note;
    if (!numbers.empty()) numbers += ' ';
    note.erase(at, mask.size());
    while (at < note.size()) {
      const char c = note[at];
      if (c >= '0' && c <= '9') {
        numbers += c;
      } else if (c == ' ' || c == ',' || c == ';') {
        if (!numbers.empty() && numbers.back() != ' ') numbers += ' ';
      } else {
        break;
      }
      note.erase(at, 1);
    }
    way->Note = note;
    if (!numbers.empty() && numbers.back() == ' ') numbers.pop_back();
    way->TrailNumbers = numbers;
  }
}

void ShiftCoordinates(TOblast& region) {
  const TChangeNote changing(region);
  for (TUzel* place : *region.Places) {
    if (place != nullptr) ShiftPoint(place->Longitude, place->Latitude);
  }
  for (THrana* way : *region.Ways) {
    if (way != nullptr) ShiftPoints(*way->Shape);
  }
  for (TEntita* object : *region.Objects) {
    if (object != nullptr) ShiftPoints(*object->Vertices);
  }
}

// Heights are divided by 1000 to match the unit of the distances. From a start at 300, a point at
// distance 4 and height 3300 moves to 5; with length 8 and an end at 300, the length becomes 10.
// Results overwrite their inputs, so a second run would count the slopes again.
void SlopeLengths(TOblast& region) {
  const TChangeNote changing(region);
  for (THrana* way : *region.Ways) {
    if (way == nullptr || way->ID > kSlopeWaysUpTo || way->Place1 == nullptr || way->Place2 == nullptr) continue;
    double b = way->Place1->Altitude / 1000;
    double c = 0;
    double sum = 0;
    for (int32_t i = 0; i < way->Profile->Count(); ++i) {
      TBod& point = *way->Profile->Item(i);
      sum += std::sqrt(std::pow(point.y / 1000 - b, 2) + std::pow(point.x - c, 2));
      // The next leg needs this point's distance before the slope was added.
      const double oldX = point.x;
      // Only the stored value is rounded; sum keeps its full precision, so rounding errors do not
      // add up along the way.
      point.x = RoundTo(sum, 1000);
      b = point.y / 1000;
      c = oldX;
    }
    // The last leg runs from the last profile point to the second place; with an empty profile it
    // is the whole way.
    way->Length =
        RoundTo(sum + std::sqrt(std::pow(way->Length - c, 2) + std::pow(way->Place2->Altitude / 1000 - b, 2)), 1000);
  }
}

std::vector<AnsiString> WriteMediaFiles(const TOblast& region, const AnsiString& folder) {
  std::vector<AnsiString> failed;
  // Without a usable folder the walk still goes on, so that every item's name is reported as
  // failed.
  const bool folderReady = !folder.empty() && ForceDirectories(folder, 0700);
  for (const TUzel* place : *region.Places) {
    if (place == nullptr) continue;
    for (int32_t i = 0; i < place->Media->Count(); ++i) {
      const TData* item = place->Media->Item(i);
      if (item == nullptr) continue;
      // Names come from map data: only a plain name inside the folder is written.
      if (!folderReady || !IsPlainFileName(item->FileName) ||
          !item->SaveToFile(folder + item->FileName, region.MediaStream.get())) {
        failed.push_back(item->FileName);
      }
    }
  }
  return failed;
}
