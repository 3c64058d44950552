#pragma once
// The numbers of splitting a way at a dividing place: where along the way the place lies, the
// times of the first part, and the checks of the distance the user typed.

#include <cstdint>
#include <string_view>

class THrana;
class TUzel;

// What a split gives the way: the dividing place's distance from end place 1 (km) and the
// first part's times there and back (minutes).
struct TWaySplitValues {
  double Distance = 0;
  int32_t TimeThere = 0;
  int32_t TimeBack = 0;
};

// The distance of place from end place 1 measured along the way's line (end place 1, the
// shape points, end place 2), scaled to the way's length and at most that length. Without a
// place, or without a line to measure along, half the way's length.
double ProposedSplitDistance(const THrana& way, const TUzel* place);

// The share of wholeTime that a part partLength km long of a way wayLength km long takes,
// in whole minutes (fractions dropped); 0 for a way without length.
int32_t PartTime(int32_t wholeTime, double partLength, double wayLength);

// The proposal for place rounded to metres, with its times.
TWaySplitValues ProposedSplit(const THrana& way, const TUzel* place);

// The field a failed check puts the focus on.
enum class TWaySplitField { Distance, TimeThere, TimeBack };

// The first failed check's message key (section "FRozdeleni") and field; an empty key when
// every check passed.
struct TWaySplitCheck {
  std::string_view MessageKey;
  TWaySplitField Focus = TWaySplitField::Distance;
};

// Checks the typed distance, measured from end place 1 or, with fromSecondEnd, from end
// place 2: it must be a number from 0 up to below the way's length (an empty field, or text
// that is no such number, is "NezadanaDelka"). The times follow the distance in proportion.
// On success values holds the split measured from end place 1.
TWaySplitCheck CheckWaySplit(const THrana& way, std::string_view distanceText, bool fromSecondEnd,
                             TWaySplitValues& values);
