// The itinerary and the route statistics of a route, filled in one pass over its profile.

#include <cmath>
#include <limits>
#include <vector>

#include "model/name_tables.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/ui/list_view.h"
#include "platform/ui/progress_bar.h"
#include "preferences/speed_model.h"
#include "routing/itinerary_rows.h"
#include "routing/itinerary_texts.h"
#include "routing/list_entries.h"
#include "routing/route.h"
#include "routing/route_statistics.h"

namespace {

// Icons of the shared icon list of the itinerary.
constexpr int PhotoIcon = 145;
constexpr int TextIcon = 146;
// This and the two below are bases to which a code of 1 or more is added: way type 2 shows icon
// 135. Codes of 0 or less show no icon.
constexpr int FirstWayTypeIcon = 133;
constexpr int FirstHikingIcon = 110;
constexpr int FirstSkiIcon = 123;

// The columns a row's place fills after the caption: distance, time (with a speed model),
// height, latitude, longitude, photo, text, and then the place note.
constexpr int PlaceColumnsBeforeNote = 7;

// Both helpers give an empty text for a missing place. They share a signature so that CountSegment
// can be handed either one.
AnsiString DescriptiveNameOf(const TUzel* place) { return place == nullptr ? AnsiString() : place->DescriptiveName(true); }
AnsiString DisplayNameOf(const TUzel* place) { return place == nullptr ? AnsiString() : place->DisplayName(); }

// The climb and descent between two rows.
struct TStretch {
  // Climb and Descent are both positive metres; the distances are kilometres. Level segments count
  // in none of the four.
  double Climb = 0;
  double Descent = 0;
  double UphillKm = 0;
  double DownhillKm = 0;
};

// Walks the profile once, keeping the current place and way in step with the points. Rows are
// built only with a view, while the totals are counted either way. A row is put together in three
// calls, AddPlaceRow, AddLegColumns and AddStretchColumns, and their order is the order of the
// columns.
class TItineraryPass {
 public:
  TItineraryPass(TTrasa& route, TListView* view, const TNazvyKonstant& names, const TSpeedModel* speedModel,
                 bool showUnnamed, bool autoName, int notation)
      : route_(route),
        view_(view),
        names_(names),
        speedModel_(speedModel),
        showUnnamed_(showUnnamed),
        autoName_(autoName),
        notation_(notation),
        places_(EntriesOf(*route.Places)),
        ways_(EntriesOf(*route.Ways)),
        highest_(route.MaxHeight()),
        lowest_(route.MinHeight()) {}

  void Run(TProgressShare& progress);
  const TItineraryTotals& Totals() const { return totals_; }

 private:
  // 1-based; null past the end, as a list's cursor gives.
  TUzel* PlaceAt(size_t n) const { return n >= 1 && n <= places_.size() ? places_[n - 1] : nullptr; }
  THrana* WayAt(size_t n) const { return n >= 1 && n <= ways_.size() ? ways_[n - 1] : nullptr; }
  bool StartsRow(const TUzel* place, size_t placeNumber) const {
    return ItineraryShowsPlace(place, placeNumber, places_.size(), showUnnamed_);
  }

  void NoteExtremes(const TBod& point, TUzel* place, const THrana* way);
  void AddPlaceRow(const TBod& point, TUzel* place, size_t placeNumber, const THrana* previousWay, const THrana* way);
  void AddLegColumns(const THrana* way, bool wayExists);
  void AddStretchColumns();
  void CountSegment(const TBod& from, const TBod& to, const THrana* way, const TUzel* placeBefore);
  double SegmentMinutes(double km, double rise, double slope) const;

  // Needs at least one row; the leg and stretch columns go to the row added last.
  TListItem& CurrentRow() const { return *view_->Item(view_->Count() - 1); }
  // Text and icon are appended together so that both lists keep the same index; -1 means no icon.
  static void AddCell(TListItem& row, const AnsiString& text, int icon = -1) {
    row.SubItems.Add(text);
    row.SubItemImages.push_back(icon);
  }

  TTrasa& route_;
  TListView* view_;
  const TNazvyKonstant& names_;
  const TSpeedModel* speedModel_;
  bool showUnnamed_;
  bool autoName_;
  int notation_;
  std::vector<TUzel*> places_;
  std::vector<THrana*> ways_;
  double highest_;
  double lowest_;
  TItineraryTotals totals_;
  TStretch stretch_;
};

// A point with flag 1 is a place, the others are heights along a way. For flags 1, 0, 1 the first
// step adds the row of place 1 and counts half of way 1; the second counts the other half,
// completes that row and moves to place 2 and way 2; the third adds the row of place 2. The last
// row gets no leg or stretch columns, since no segment follows it.
void TItineraryPass::Run(TProgressShare& progress) {
  const int32_t count = route_.ProfilePoints->Count();
  size_t placeNumber = 1;
  TUzel* place = PlaceAt(placeNumber);
  size_t wayNumber = 1;
  THrana* way = WayAt(wayNumber);
  // On the first row the previous way and the next one are the same.
  const THrana* previousWay = way;
  for (int32_t l = 1; l <= count; ++l) {
    const TBod& point = *route_.ProfilePoints->Item(l - 1);
    if (route_.Complete) NoteExtremes(point, place, way);
    if (view_ != nullptr && point.flag == 1 && StartsRow(place, placeNumber)) {
      AddPlaceRow(point, place, placeNumber, previousWay, way);
    }
    if (l < count) {
      const TBod& next = *route_.ProfilePoints->Item(l);
      const TUzel* placeBefore = place;
      const bool reachesPlace = next.flag == 1;
      // The place moves on before the segment is counted, to learn whether a row ends there; the
      // way must not, as the segment still belongs to it.
      if (reachesPlace) place = PlaceAt(++placeNumber);
      // With unnamed junctions hidden a row may span several ways, so the way columns
      // then stay empty.
      const bool rowDue = view_ != nullptr && reachesPlace && StartsRow(place, placeNumber);
      // Called before way moves on, so the row describes the way just walked.
      if (rowDue) AddLegColumns(way, wayNumber <= ways_.size());
      CountSegment(point, next, way, placeBefore);
      if (reachesPlace && wayNumber <= ways_.size()) {
        if (route_.Complete && way != nullptr && way->WayType >= 0 &&
            static_cast<size_t>(way->WayType) < WayTypeCount) {
          // A way's own length is added once, at its end, not segment by segment. Types outside
          // the table are left out here and in the minutes.
          totals_.KmByType[static_cast<size_t>(way->WayType)] += way->Length;
        }
        previousWay = way;
        way = WayAt(++wayNumber);
      }
      // Only after CountSegment, or the last segment before the place would slip into the next
      // row's stretch.
      if (rowDue) AddStretchColumns();
    }
    progress.Step(l, count);
  }
}

void TItineraryPass::NoteExtremes(const TBod& point, TUzel* place, const THrana* way) {
  // Compared exactly, so a point counts only if it has the very value MaxHeight or MinHeight
  // returned.
  const bool highest = point.y == highest_;
  const bool lowest = point.y == lowest_;
  if (!highest && !lowest) return;
  TRoutePointNote note;
  if (point.flag == 1) {
    note = {DescriptiveNameOf(place), place};
  } else if (way != nullptr) {
    // A point between places is named by its way's ends in stored order, Place1 first, whichever
    // way the route walks it.
    note = {ItineraryTexts().InSection + DescriptiveNameOf(way->Place1) + " -> " + DescriptiveNameOf(way->Place2),
            way->Place1};
  }
  // The last point at the height in walking order names it.
  if (highest) totals_.Highest = note;
  if (lowest) totals_.Lowest = note;
}

void TItineraryPass::AddPlaceRow(const TBod& point, TUzel* place, size_t placeNumber, const THrana* previousWay,
                                 const THrana* way) {
  TListItem& row = *view_->Add();
  row.Data = place;
  if (place == nullptr) {
    row.Caption = ItineraryTexts().MissingPlace;
    row.ImageIndex = -1;
    // Keeps the columns aligned with a normal row: 7 empty cells with a speed model, 6 without its
    // time column, and then the note cell.
    for (int i = speedModel_ != nullptr ? 0 : 1; i < PlaceColumnsBeforeNote; ++i) AddCell(row, "");
    AddCell(row, ItineraryTexts().MissingPlace);
    return;
  }
  row.Caption = autoName_ ? place->ItineraryName(previousWay, way, names_) : place->DisplayName();
  row.ImageIndex = place->IsSuppressedType() ? -1 : place->PlaceType;
  AddCell(row, RoundedNumber(point.x, 2) + " km");
  // The minutes so far cover the segments before this point, so this is the time of arrival here.
  if (speedModel_ != nullptr) AddCell(row, TravelTimeText(totals_.Minutes));
  // The first row takes the height stored with the place, later ones that of the profile point.
  AddCell(row, RoundedNumber(placeNumber == 1 ? place->Altitude : double{point.y}, 0) + " m n.m.");
  AddCell(row, place->CoordinateText(true, notation_));
  AddCell(row, place->CoordinateText(false, notation_));
  AddCell(row, "", place->Media->PhotoCount() > 0 ? PhotoIcon : -1);
  AddCell(row, "", place->Media->TextCount() > 0 ? TextIcon : -1);
  AddCell(row, place->ShortNote());
}

// Every branch adds exactly six cells; one fewer would shift the stretch columns that follow.
void TItineraryPass::AddLegColumns(const THrana* way, bool wayExists) {
  TListItem& row = CurrentRow();
  if (!showUnnamed_ || !wayExists) {
    for (int i = 0; i < 6; ++i) AddCell(row, "");
    return;
  }
  // The route has an entry for this leg but no way in it, so the note column says so.
  if (way == nullptr) {
    for (int i = 0; i < 5; ++i) AddCell(row, "");
    AddCell(row, ItineraryTexts().MissingWay);
    return;
  }
  auto icon = [](int first, int32_t code) { return code > 0 ? first + code : -1; };
  AddCell(row, RoundedNumber(way->Length, 2) + " km");
  AddCell(row, way->Name, icon(FirstWayTypeIcon, way->WayType));
  AddCell(row, "", icon(FirstHikingIcon, way->MarkingCode(mkHiking)));
  AddCell(row, "", icon(FirstSkiIcon, way->MarkingCode(mkSki)));
  AddCell(row, way->MarkingNames());
  AddCell(row, way->ShortNote());
}

// Adds eight cells: four for the stretch since the previous row, then four running totals from the
// start of the route.
void TItineraryPass::AddStretchColumns() {
  TListItem& row = CurrentRow();
  const bool up = stretch_.UphillKm > 0;
  const bool down = stretch_.DownhillKm > 0;
  AddCell(row, up ? RoundedNumber(stretch_.Climb, 0) + " m" : AnsiString());
  AddCell(row, down ? RoundedNumber(stretch_.Descent, 0) + " m" : AnsiString());
  // Metres over ten times kilometres give percent: 50 m in 1 km is 50 / 10 = 5 %. The up test also
  // keeps the divisor from being 0.
  AddCell(row, up ? RoundedNumber(stretch_.Climb / (10 * stretch_.UphillKm), 1) + " %" : AnsiString());
  AddCell(row, down ? RoundedNumber(stretch_.Descent / (10 * stretch_.DownhillKm), 1) + " %" : AnsiString());
  AddCell(row, RoundedNumber(totals_.Climb, 0) + " m");
  AddCell(row, RoundedNumber(totals_.Descent, 0) + " m");
  AddCell(row, RoundedNumber(totals_.UphillKm, 2) + " km");
  AddCell(row, RoundedNumber(totals_.DownhillKm, 2) + " km");
  // Starts the next row from zero. Places without a row do not come here, so their segments add up
  // in the row before them.
  stretch_ = {};
}

// Adds one segment between neighbouring points to the stretch and to the totals, then its walking
// time.
void TItineraryPass::CountSegment(const TBod& from, const TBod& to, const THrana* way, const TUzel* placeBefore) {
  const double km = to.x - from.x;
  const double rise = to.y - from.y;
  // In percent; points at the same distance give 0, so a step in height without length is never
  // the steepest.
  const double slope = km > 0 ? std::fabs(rise) / (10 * km) : 0;
  // The steepest segment is named from the end where its way was entered.
  auto noteSteepest = [&](TSteepestSegment& steepest, AnsiString (*nameOf)(const TUzel*)) {
    // Strictly greater, so of equally steep segments the first one walked is kept.
    if (!(slope > steepest.Slope)) return;
    steepest.Slope = slope;
    steepest.Km = km;
    if (way == nullptr || placeBefore == nullptr) return;
    // Entered from Place2 the name runs from Place2 to Place1; in any other case it runs from
    // Place1.
    TUzel* entered = way->Place2 == placeBefore ? way->Place2 : way->Place1;
    TUzel* other = entered == way->Place1 ? way->Place2 : way->Place1;
    steepest.Where = {nameOf(entered) + " -> " + nameOf(other), entered};
  };
  if (rise > 0) {
    stretch_.Climb += rise;
    stretch_.UphillKm += km;
    totals_.Climb += rise;
    totals_.UphillKm += km;
    noteSteepest(totals_.SteepestClimb, DescriptiveNameOf);
  } else if (rise < 0) {
    // rise is negative here, so subtracting it makes Descent grow: -30 adds 30.
    stretch_.Descent -= rise;
    stretch_.DownhillKm += km;
    totals_.Descent -= rise;
    totals_.DownhillKm += km;
    noteSteepest(totals_.SteepestDescent, DisplayNameOf);
  }
  // The time needs both a way and a speed model; the heights above are counted without either.
  if (way == nullptr || speedModel_ == nullptr) return;
  const double minutes = SegmentMinutes(km, rise, slope);
  totals_.Minutes += minutes;
  if (way->WayType >= 0 && static_cast<size_t>(way->WayType) < WayTypeCount) {
    totals_.MinutesByType[static_cast<size_t>(way->WayType)] += minutes;
  }
  if (rise > 0) totals_.UphillMinutes += minutes;
  if (rise < 0) totals_.DownhillMinutes += minutes;
}

// Needs speedModel_, which CountSegment has tested. It reads totals_.Climb, so the climb has to be
// added before the call.
double TItineraryPass::SegmentMinutes(double km, double rise, double slope) const {
  // A segment without length takes no time; it must not reach the division of distance by speed.
  if (!(km > 0)) return 0;
  const TSpeedModel& model = *speedModel_;
  // The climb so far already holds this segment's.
  const double speed = rise > 0   ? UphillSpeed(model, slope, totals_.Climb)
                       : rise < 0 ? DownhillSpeed(model, slope)
                                  : model.PoRovine;
  // A speed of 0 (or less) never gets there: the time becomes one no text shows.
  return TravelMinutes(km, speed).value_or(std::numeric_limits<double>::infinity());
}

}  // namespace

// With a null itineraryView just the statistics are filled. A null speedModel leaves out the time
// column and the minutes.
void TTrasa::FillItinerary(TListView* itineraryView, const TNazvyKonstant& names, const TSpeedModel* speedModel,
                           TListView& statisticsView, bool showUnnamed, bool autoName, int notation,
                           TProgressBar* progressBar, int progressShare) {
  TProgressShare progress(progressBar, progressShare);
  TItineraryPass pass(*this, itineraryView, names, speedModel, showUnnamed, autoName, notation);
  if (itineraryView != nullptr) {
    // Drawing is held back while the rows are added, until EndUpdate after the pass.
    itineraryView->BeginUpdate();
    itineraryView->Clear();
  }
  pass.Run(progress);
  if (itineraryView != nullptr) itineraryView->EndUpdate();
  // Has to follow Run, which gathers the totals read here.
  FillRouteStatistics(statisticsView, *this, pass.Totals(), names, speedModel != nullptr, itineraryView != nullptr);
}
