/*
 * Implements a way between two places: its names and marking codes, climb and descent in either
 * direction, whether filters let it be used, and where a new shape point fits best. Direction is
 * given by the place being approached, and the stored lists run from Place1 to Place2. Clone and
 * CopyTo both rest on Copy, which duplicates the lists but shares the two places.
 */
#include "model/way.h"

#include "model/display_names.h"
#include "model/place.h"
#include "model/weighted_distance.h"

namespace {

// An index outside the filter counts as not allowed, so an empty filter allows nothing.
bool FilterAllows(std::span<const bool> filter, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < filter.size() && filter[static_cast<size_t>(index)];
}

double AltitudeOf(const TUzel* place) { return place == nullptr ? 0.0 : place->Altitude; }

}  // namespace

THrana::THrana() = default;

THrana::~THrana() = default;

TUzel* THrana::Place(int n) const {
  if (n == 1) return Place1;
  if (n == 2) return Place2;
  return nullptr;
}

void THrana::SetPlace(int n, TUzel* place) {
  if (n == 1) Place1 = place;
  if (n == 2) Place2 = place;
}

// An unknown kind reads as 0 here and is ignored by SetMarkingCode.
int32_t THrana::MarkingCode(int kind) const {
  switch (kind) {
    case mkCycle: return CycleCode;
    case mkHiking: return HikingCode;
    case mkSki: return SkiCode;
    default: return 0;
  }
}

void THrana::SetMarkingCode(int kind, int32_t code) {
  switch (kind) {
    case mkCycle: CycleCode = code; break;
    case mkHiking: HikingCode = code; break;
    case mkSki: SkiCode = code; break;
    default: break;
  }
}

AnsiString THrana::ShortNote() const { return WithFirstUpper(BriefNote); }

AnsiString THrana::DisplayName() const {
  if (!Name.empty()) return Name;
  // A missing end gives an empty text, so the arrow still shows which side is known.
  const auto nameOf = [](const TUzel* place) { return place == nullptr ? AnsiString() : place->DisplayName(); };
  return nameOf(Place1) + " -> " + nameOf(Place2);
}

TBod* THrana::PointToward(int32_t i, const TBody& list, const TUzel* place) const {
  // Here i counts from 1 in walking direction. With three points, i = 1 gives Item(0) toward
  // Place2 and Item(2) otherwise; any place other than Place2 is taken as the Place1 direction.
  return place == Place2 ? list.Item(i - 1) : list.Item(list.Count() - i);
}

double THrana::AscentToward(const TUzel* place) const {
  // Starts at the altitude of the opposite end, since the profile holds only the points between.
  // With Place1 at 100, profile 150 and 120, and Place2 at 200, the climb toward Place2 is 50 + 80
  // = 130.
  double previous = AltitudeOf(place == Place2 ? Place1 : Place2);
  double climb = 0;
  for (int32_t i = 1; i <= Profile->Count(); ++i) {
    const double h = PointToward(i, *Profile, place)->y;
    if (h > previous) climb += h - previous;
    previous = h;
  }
  if (AltitudeOf(place) > previous) climb += AltitudeOf(place) - previous;
  return climb;
}

// Mirrors AscentToward: in its example the descent toward Place2 is 30, the same as the climb
// toward Place1.
double THrana::DescentToward(const TUzel* place) const {
  double previous = AltitudeOf(place == Place2 ? Place1 : Place2);
  double descent = 0;
  for (int32_t i = 1; i <= Profile->Count(); ++i) {
    const double h = PointToward(i, *Profile, place)->y;
    if (h < previous) descent += previous - h;
    previous = h;
  }
  if (previous > AltitudeOf(place)) descent += previous - AltitudeOf(place);
  return descent;
}

bool THrana::IsPassable(const TUzel* entryPlace, std::span<const bool> wayTypeFilter,
                        std::span<const bool> markingFilter, bool onlyMarked) const {
  // Comes before the filters because no filter may open a one-way trail from its far end. A null
  // entryPlace skips this check.
  if (entryPlace != nullptr && entryPlace == Place2 && HikingCodes->Contains(OneWayHikingCode)) return false;
  // With onlyMarked set, the way type alone is enough only for a cable car; other ways need a ski
  // code that passes below.
  if (FilterAllows(wayTypeFilter, WayType) && (!onlyMarked || WayType == CableCarWayType)) return true;
  for (int32_t code : *SkiCodes) {
    // Codes above 11 never make a way passable, even where the filter has an entry for them.
    if (code <= 11 && FilterAllows(markingFilter, code)) return true;
  }
  return false;
}

// The result counts from 1: 1 means before the first shape point, count + 1 after the last.
int32_t THrana::BestInsertIndex(double longitude, double latitude) const {
  const int32_t count = Shape->Count();
  if (count == 0 || Place1 == nullptr || Place2 == nullptr) return 1;
  double prevX = Place1->Longitude;
  double prevY = Place1->Latitude;
  int32_t best = 1;
  double least = FarthestDegreeDistance;
  for (int32_t i = 1; i <= count + 1; ++i) {
    const TBod* point = i <= count ? Shape->Item(i - 1) : nullptr;
    const double curX = point != nullptr ? double{point->x} : Place2->Longitude;
    const double curY = point != nullptr ? double{point->y} : Place2->Latitude;
    // The detour of going through the new point instead of straight on. On a plain line with ends
    // 0 and 4, a shape point at 2 and a new point at 3, the detours are 3 + 1 - 2 = 2 and 1 + 1 -
    // 2 = 0, so the answer is 2.
    const double added = WeightedDegreeDistance(prevX, prevY, longitude, latitude) +
                         WeightedDegreeDistance(curX, curY, longitude, latitude) - WeightedDegreeDistance(prevX, prevY, curX, curY);
    // The strict comparison keeps the earliest position on a tie.
    if (added < least) {
      least = added;
      best = i;
    }
    prevX = curX;
    prevY = curY;
  }
  return best;
}

std::unique_ptr<THrana> THrana::Clone() const {
  auto copy = std::make_unique<THrana>();
  Copy(*this, *copy);
  return copy;
}

void THrana::CopyTo(THrana& other, bool reverse) {
  if (reverse) {
    // In reverse this way is the target and is overwritten from other.
    Copy(other, *this);
  } else {
    Copy(*this, other);
  }
}

// A field not listed here is lost by both Clone and CopyTo, so a new member needs its line.
void THrana::Copy(const THrana& s, THrana& t) {
  if (&s == &t) return;
  t.CycleCode = s.CycleCode;
  t.HikingCode = s.HikingCode;
  t.SkiCode = s.SkiCode;
  t.Profile = s.Profile->Clone();
  t.Shape = s.Shape->Clone();
  t.Place1 = s.Place1;
  t.Place2 = s.Place2;
  t.Place1Id = s.Place1Id;
  t.Place2Id = s.Place2Id;
  t.Length = s.Length;
  t.WayType = s.WayType;
  t.Note = s.Note;
  t.BriefNote = s.BriefNote;
  t.SpareText1 = s.SpareText1;
  t.SpareText2 = s.SpareText2;
  t.SpareText3 = s.SpareText3;
  t.TrailNumbers = s.TrailNumbers;
  t.ID = s.ID;
  t.Special = s.Special;
  t.HikingCodes = s.HikingCodes->Clone();
  t.CycleCodes = s.CycleCodes->Clone();
  t.SkiCodes = s.SkiCodes->Clone();
  t.Name = s.Name;
  t.TimeThere = s.TimeThere;
  t.TimeBack = s.TimeBack;
}
