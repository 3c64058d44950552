#pragma once
// Splitting a way at a place as one user action of the edit journal.

#include <functional>
#include <memory>

#include "editing/way_split_values.h"
#include "model/place.h"

class THrana;
class TOblast;

// Cuts way at place with values and journals the way's change and the new way, in that order;
// the group markers are the caller's. The new way.
THrana* SplitWayJournalled(TOblast& region, THrana& way, TUzel& place, const TWaySplitValues& values);

struct TWaySplit {
  TUzel* Place = nullptr;
  THrana* NewWay = nullptr;
};

// The workbench's split: a new place (made, or the one given), in the place list while
// editPlace (the place editor in mode 0, writing its journal line) is open, becomes the
// dividing place, inserted by name. One journal group: the place, the way's change, the new
// way. On cancel the map and the journal are as they were, the place is freed and both
// pointers are null.
TWaySplit SplitWayAtNewPlace(TOblast& region, THrana& way, const TWaySplitValues& values,
                             const std::function<bool(TUzel& place)>& editPlace,
                             std::unique_ptr<TUzel> made = nullptr);
