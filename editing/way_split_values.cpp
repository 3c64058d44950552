/*
 * Works out where a dividing place cuts a way and how the walking times are shared between the
 * parts. ProposedSplit gives the dialog its starting values, and CheckWaySplit turns the typed
 * text into the final ones. Both get their times from PartTime, so the same distance gives the
 * same minutes.
 */
#include "editing/way_split_values.h"

#include <cmath>

#include "model/coordinates.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/text/ansi_string.h"
#include "platform/text/numbers.h"

namespace {

// For example, 1.2346 km is 1234.6 m, which becomes 1235 m and so 1.235 km.
double RoundToMetres(double km) { return static_cast<double>(RoundHalfAway(km * 1000)) / 1000; }

}  // namespace

double ProposedSplitDistance(const THrana& way, const TUzel* place) {
  const double half = way.Length / 2;
  if (place == nullptr || way.Place1 == nullptr || way.Place2 == nullptr) return half;
  const int32_t k = way.BestInsertIndex(place->Longitude, place->Latitude);
  const int32_t n = way.Shape->Count();
  double prevX = way.Place1->Longitude;
  double prevY = way.Place1->Latitude;
  double total = 0;
  double toPlace = 0;
  // Leg i ends at shape point i, and leg n + 1 at end place 2. With k = 1 the place lies on the
  // leg leaving end place 1.
  for (int32_t i = 1; i <= n + 1; ++i) {
    const TBod* point = i <= n ? way.Shape->Item(i - 1) : nullptr;
    const double x = point != nullptr ? double{point->x} : way.Place2->Longitude;
    const double y = point != nullptr ? double{point->y} : way.Place2->Latitude;
    // The line up to the start of leg k, then straight to the place; the rest of that leg does not
    // count.
    if (i == k) toPlace = total + DistanceKm(prevX, prevY, place->Longitude, place->Latitude);
    total += DistanceKm(prevX, prevY, x, y);
    prevX = x;
    prevY = y;
  }
  // Both ends at one spot and no shape: nothing to measure along.
  if (!(total > 0)) return half;
  // The stored length may differ from the drawn line: 2 km along a line of 8 km, on a way 10 km
  // long, gives 2.5 km.
  const double proposal = toPlace * way.Length / total;
  // A place far off the line can come out too long: 9 km against a line of 8 km would give 11.25
  // km of 10.
  return proposal > way.Length ? way.Length : proposal;
}

int32_t PartTime(int32_t wholeTime, double partLength, double wayLength) {
  if (!(wayLength > 0)) return 0;
  // 50 minutes for 4 km give 18.75 for 1.5 km, so 18.
  return static_cast<int32_t>(Trunc(wholeTime * partLength / wayLength));
}

TWaySplitValues ProposedSplit(const THrana& way, const TUzel* place) {
  TWaySplitValues values;
  // The times are those of the distance as the dialog shows it, so that OK on the proposal
  // gives them again.
  values.Distance = RoundToMetres(ProposedSplitDistance(way, place));
  values.TimeThere = PartTime(way.TimeThere, values.Distance, way.Length);
  values.TimeBack = PartTime(way.TimeBack, values.Distance, way.Length);
  return values;
}

TWaySplitCheck CheckWaySplit(const THrana& way, std::string_view distanceText, bool fromSecondEnd,
                             TWaySplitValues& values) {
  AnsiString text(distanceText);
  // A decimal comma is taken as a point, so "2,5" reads as 2.5.
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  double d = 0;
  // Written as a negation so that a value that is not a number fails too.
  if (text.empty() || !TryStrToFloat(text, d) || !(d >= 0)) return {"NezadanaDelka", TWaySplitField::Distance};
  if (d >= way.Length) return {"DelkaCesty", TWaySplitField::Distance};
  // The times of the stretch from the chosen end to the place, whatever distance was typed.
  const int32_t t1 = PartTime(way.TimeThere, d, way.Length);
  // With d below the length, the share of a time of 0 or more cannot exceed it, so this catches a
  // negative stored time: -10 at half way gives -5.
  if (t1 > way.TimeThere) return {"CasTam", TWaySplitField::TimeThere};
  const int32_t t2 = PartTime(way.TimeBack, d, way.Length);
  if (t2 > way.TimeBack) return {"CasZpet", TWaySplitField::TimeBack};
  if (fromSecondEnd) {
    // Measured from end place 2, the first part is what remains, so the two parts add up to the
    // whole: 4 km of 10 km and 60 minutes give 24, leaving 6 km and 36 minutes.
    values = {RoundToMetres(way.Length - d), way.TimeThere - t1, way.TimeBack - t2};
  } else {
    values = {d, t1, t2};
  }
  return {};
}
