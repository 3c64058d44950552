/*
 * Builds a route leg by leg and takes legs back, keeping the place and way lists, the totals and
 * the elevation profile in step. Start must come before AppendLeg, which walks on from the last
 * place in the list. Each place leaves a profile point flagged 1 and the shape of a way leaves
 * points flagged 0; RemoveLastLeg relies on these flags to find where the leg began. The height
 * limits are read from the same points, the difficulty from the totals.
 */
#include "routing/route.h"

#include <algorithm>
#include <cfloat>

#include "routing/list_entries.h"
#include "routing/route_leg.h"

namespace {

double AltitudeOf(const TUzel* place) { return place == nullptr ? 0.0 : place->Altitude; }

}  // namespace

TTrasa::TTrasa()
    : Places(std::make_unique<TUkazateleNaUzly>()),
      Ways(std::make_unique<TUkazateleNaHrany>()),
      ProfilePoints(std::make_unique<TBody>()) {}

TTrasa::~TTrasa() = default;

void TTrasa::Clear() {
  Places = std::make_unique<TUkazateleNaUzly>();
  Ways = std::make_unique<TUkazateleNaHrany>();
  ProfilePoints = std::make_unique<TBody>();
  Complete = true;
}

void TTrasa::Start(TUzel* place) {
  if (Places->Count() > 0) Clear();
  Places->Add(place);
  // Clear leaves the totals as they are, so a new walk has to zero them here.
  Length = 0;
  Climb = 0;
  Descent = 0;
  ProfilePoints->Add(0, AltitudeOf(place), 1);
  if (place == nullptr) Complete = false;
}

void TTrasa::AppendLeg(THrana* way, TUzel* place) {
  const TUzel* from = Places->Last();
  Ways->Add(way);
  Places->Add(place);
  if (way != nullptr) {
    const TUzel* target = LegTarget(*way, from, place);
    const bool alongStoredDirection = target == way->Place2;
    for (int32_t i = 1; i <= way->Profile->Count(); ++i) {
      const TBod* point = way->PointToward(i, *way->Profile, target);
      // Stored distances run from the way's first place, so walking the other way mirrors them: on
      // a way of 5 km the point at 2 km comes after 3 km.
      const double along = alongStoredDirection ? point->x : way->Length - point->x;
      ProfilePoints->Add(Length + along, point->y, 0);
    }
  }
  // Length must still be the distance at the leg's start here, which is why it is raised only
  // afterwards.
  ProfilePoints->Add(Length + (way != nullptr ? way->Length : 0), AltitudeOf(place), 1);
  if (way != nullptr) {
    Length += way->Length;
    if (place != nullptr) {
      Climb += way->AscentToward(place);
      Descent += way->DescentToward(place);
    }
  }
  if (way == nullptr || place == nullptr) Complete = false;
}

void TTrasa::RemoveLastLeg() {
  if (Ways->Count() == 0 || Places->Count() < 2) return;
  THrana* way = Ways->Last();
  TUzel* place = Places->Last();
  if (way != nullptr) {
    Length -= way->Length;
    if (place != nullptr) {
      Climb -= way->AscentToward(place);
      Descent -= way->DescentToward(place);
    }
  }
  // The place's point, then the way's points back to the previous place's point. Counting by
  // the flags rather than by the way's points stays right when the way's profile has been
  // edited since the leg was appended.
  ProfilePoints->DeleteLast();
  while (ProfilePoints->Count() > 0 && ProfilePoints->Item(ProfilePoints->Count() - 1)->flag == 0) {
    ProfilePoints->DeleteLast();
  }
  Places->RemoveLast();
  Ways->RemoveLast();
  // The leg removed may have held the only gap or missing place, so completeness is worked out
  // again from what remains.
  const auto places = EntriesOf(*Places);
  const auto ways = EntriesOf(*Ways);
  Complete = std::find(places.begin(), places.end(), nullptr) == places.end() &&
             std::find(ways.begin(), ways.end(), nullptr) == ways.end();
}

double TTrasa::MaxHeight() const {
  double highest = -FLT_MAX;
  for (int32_t i = 0; i < ProfilePoints->Count(); ++i) {
    const double height = ProfilePoints->Item(i)->y;  // a packed field: its value, never a reference to it
    highest = std::max(highest, height);
  }
  return highest;
}

double TTrasa::MinHeight() const {
  double lowest = FLT_MAX;
  for (int32_t i = 0; i < ProfilePoints->Count(); ++i) {
    const double height = ProfilePoints->Item(i)->y;
    lowest = std::min(lowest, height);
  }
  return lowest;
}

int32_t TTrasa::DifficultyClass(double easyKm, double mediumKm, double easyClimb, double mediumClimb) const {
  // Both limits must hold, and each includes its own value: with easy limits of 10 km and 200, a
  // route of 8 km climbing 300 is not easy.
  if (Length <= easyKm && Climb <= easyClimb) return 1;
  if (Length <= mediumKm && Climb <= mediumClimb) return 2;
  return 3;
}
