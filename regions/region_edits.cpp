// Deleting places, ways and map objects with their journal lines, and the bookkeeping of
// media items.

#include <algorithm>
#include <functional>
#include <memory>

#include "model/number_functions.h"
#include "platform/ui/progress_bar.h"
#include "regions/change_note.h"
#include "regions/journal_elements.h"
#include "regions/journal_lines.h"
#include "regions/leaving_places.h"
#include "regions/region.h"
#include "routing/route_list.h"

namespace {

constexpr int kErrorKind = 2;
constexpr int kQuestionKind = 0;
constexpr int kOkButtons = 0;
constexpr int kYesNoButtons = 2;
constexpr int kAnswerNo = 1;

// The saved routes, read from the route list file when the map does not have them yet.
TUkazateleNaTrasy& SavedRoutesOf(TOblast& map, const AnsiString& folder, TProgressBar* progress) {
  if (map.SavedRoutes == nullptr) {
    map.LoadRoutes("", folder, progress, 100);
    if (progress != nullptr) progress->SetPosition(0);
    if (map.SavedRoutes == nullptr) map.SavedRoutes = std::make_unique<TUkazateleNaTrasy>();
  }
  return *map.SavedRoutes;
}

// Before a deletion: refused for an element of the current route; when saved routes use it,
// the user is asked, and a Yes drops the saved-route list from memory. listOf gives a route's
// list of the element's kind.
template <class ListOf>
bool MayDelete(TOblast& map, int32_t id, TTrasa* route, ListOf listOf, const AnsiString& folder,
               TProgressBar* progress, const AnsiString& refusalText, const AnsiString& questionText,
               const TMessageBoxCall& message) {
  if (route != nullptr && listOf(*route).FindById(id) != nullptr) {
    if (message) message(refusalText, kErrorKind, kOkButtons);
    return false;
  }
  AnsiString names;
  TUkazateleNaTrasy& routes = SavedRoutesOf(map, folder, progress);
  for (TTrasa* saved = routes.First(); saved != nullptr; saved = routes.Next()) {
    if (listOf(*saved).FindById(id) != nullptr) names += "\n \x95 " + saved->Name;
  }
  if (names.empty()) return true;
  // Without anyone to ask the answer is No.
  if (!message || message(ReplaceFirst(questionText, "#", names), kQuestionKind, kYesNoButtons) == kAnswerNo) {
    return false;
  }
  map.SavedRoutes->DeleteAll();
  map.SavedRoutes.reset();
  return true;
}

// The end (1 or 2) at which the way touches the place; 0 when it does not.
int EndAt(const THrana& way, const TUzel* place) {
  if (way.Place1 == place) return 1;
  if (way.Place2 == place) return 2;
  return 0;
}

// The two ways of a place can become one unless that one would start and end at the same
// place (two ways between the same two places).
bool CanMergeWaysOf(const TUzel& place) {
  THrana* w1 = place.Way(1);
  THrana* w2 = place.Way(2);
  if (w1 == nullptr || w2 == nullptr || w1 == w2) return false;
  const int e1 = EndAt(*w1, &place);
  const int e2 = EndAt(*w2, &place);
  if (e1 == 0 || e2 == 0) return false;
  const TUzel* far = w2->Place(3 - e2);
  return far != nullptr && far != &place && far != w1->Place(3 - e1);
}

// The points of list in order or reversed, each distance turned by at.
void AppendPoints(TBody& to, const TBody& list, bool reversed, const std::function<double(double)>& at) {
  for (int32_t n = 0; n < list.Count(); ++n) {
    const TBod* point = list.Item(reversed ? list.Count() - 1 - n : n);
    to.Add(at(point->x), point->y);
  }
}

void AppendShape(TBody& to, const TBody& list, bool reversed) {
  AppendPoints(to, list, reversed, [](double x) { return x; });
}

// Deleting a place of two ways leaves one way from the first way's far end through the
// place's position to the second way's far end F, kept in the first way, whose end at the
// place becomes F; the second way goes.
void MergeWaysAt(TOblast& map, TUzel& place) {
  THrana* w1 = place.Way(1);
  THrana* w2 = place.Way(2);
  const int e1 = EndAt(*w1, &place);
  const int e2 = EndAt(*w2, &place);
  TUzel* far = w2->Place(3 - e2);
  const AnsiString old1 = w1->ToText();
  const AnsiString old2 = w2->ToText();
  const double l1 = w1->Length;
  const double l2 = w2->Length;
  auto shape = std::make_unique<TBody>();
  auto profile = std::make_unique<TBody>();
  // The merged way runs from w1's far end to F when w1 ends at the place, else from F.
  const auto middle = [&](double at) {
    shape->Add(place.Longitude, place.Latitude);
    profile->Add(at, place.Altitude);
  };
  if (e1 == 2) {
    AppendShape(*shape, *w1->Shape, false);
    AppendPoints(*profile, *w1->Profile, false, [](double d) { return d; });
    middle(l1);
    AppendShape(*shape, *w2->Shape, e2 == 2);
    AppendPoints(*profile, *w2->Profile, e2 == 2,
                 [&](double d) { return e2 == 1 ? l1 + d : l2 - d + l1; });
  } else {
    AppendShape(*shape, *w2->Shape, e2 == 1);
    AppendPoints(*profile, *w2->Profile, e2 == 1, [&](double d) { return e2 == 1 ? l2 - d : d; });
    middle(l2);
    AppendShape(*shape, *w1->Shape, false);
    AppendPoints(*profile, *w1->Profile, false, [&](double d) { return l2 + d; });
  }
  w1->Shape = std::move(shape);
  w1->Profile = std::move(profile);
  w1->Length = l1 + l2;
  w1->SetPlace(e1, far);
  (e1 == 1 ? w1->Place1Id : w1->Place2Id) = far->ID;
  far->RemoveWay(w2);
  far->AddWay(w1);
  place.ClearWays();
  map.AddJournalEntry(AnsiString(JournalChangePrefix) + old1 + AnsiString(JournalChangeSeparator) + w1->ToText());
  map.AddJournalEntry(AnsiString(JournalDeletePrefix) + old2);
  map.Ways->Delete(w2);
}

}  // namespace

bool TOblast::DeletePlace(TUzel* place, TTrasa* route, const AnsiString& folder, TProgressBar* progress,
                          const AnsiString& refusalText, const AnsiString& questionText,
                          const TMessageBoxCall& message) {
  const TJournalledChangeNote changing(*this);
  if (place == nullptr) return false;
  if (!MayDelete(*this, place->ID, route, [](TTrasa& r) -> TUkazateleNaUzly& { return *r.Places; }, folder, progress,
                 refusalText, questionText, message)) {
    return false;
  }
  ReleaseRoutesThrough(*this, place, nullptr);
  const bool merge = place->WayCount() == 2 && CanMergeWaysOf(*place);
  const bool group = place->WayCount() > 2 || (place->WayCount() == 2 && !merge);
  if (group) AddJournalEntry(AnsiString(JournalGroupStart));
  if (merge) {
    MergeWaysAt(*this, *place);
  } else {
    while (place->WayCount() > 0) {
      THrana* way = place->Way(1);
      if (way == nullptr) {
        place->Ways.erase(place->Ways.begin());
        continue;
      }
      DetachWay(*way);
      AddJournalEntry(AnsiString(JournalDeletePrefix) + way->ToText());
      Ways->Delete(way);
    }
  }
  AddJournalEntry(AnsiString(JournalDeletePrefix) + place->ToText());
  if (group) AddJournalEntry(AnsiString(JournalGroupEnd));
  TLeavingPlaces leaving(*this);
  leaving.Take(place);
  leaving.HandOver();
  return true;
}

bool TOblast::DeleteWay(THrana* way, TTrasa* route, const AnsiString& folder, TProgressBar* progress,
                        const AnsiString& refusalText, const AnsiString& questionText, const TMessageBoxCall& message) {
  const TJournalledChangeNote changing(*this);
  if (way == nullptr) return false;
  if (!MayDelete(*this, way->ID, route, [](TTrasa& r) -> TUkazateleNaHrany& { return *r.Ways; }, folder, progress,
                 refusalText, questionText, message)) {
    return false;
  }
  ReleaseRoutesThrough(*this, nullptr, way);
  AddJournalEntry(AnsiString(JournalDeletePrefix) + way->ToText());
  DetachWay(*way);
  Ways->Delete(way);
  if (progress != nullptr) progress->SetPosition(0);
  return true;
}

bool TOblast::DeleteObject(TEntita* object) {
  const TJournalledChangeNote changing(*this);
  if (object == nullptr) return false;
  AddJournalEntry(AnsiString(JournalDeletePrefix) + object->ToText());
  Objects->Delete(object);
  return true;
}

void TOblast::DetachMediaFromPlaces(const TData* item, bool journal) {
  for (TUzel* place = Places->First(); place != nullptr; place = Places->Next()) {
    bool shows = false;
    for (int32_t i = 0; i < place->Media->Count() && !shows; ++i) shows = place->Media->Item(i) == item;
    if (!shows) continue;
    const AnsiString before = journal ? place->ToText() : AnsiString();
    place->Media->Remove(item);
    if (journal) AddJournalEntry(AnsiString(JournalChangePrefix) + before + AnsiString(JournalChangeSeparator) + place->ToText());
  }
}

void TOblast::ShiftMediaOffsets(const TData* removed) {
  for (int32_t i = 0; i < Media->Count(); ++i) {
    TData* item = Media->Item(i);
    if (item != nullptr && item->Offset > removed->Offset) item->Offset -= removed->Size;
  }
}

int32_t TOblast::NextMediaId() const {
  int32_t highest = 0;
  for (int32_t i = 0; i < Media->Count(); ++i) {
    if (const TData* item = Media->Item(i)) highest = std::max(highest, item->ID);
  }
  return highest + 1;
}
