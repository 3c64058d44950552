/*
 * Turns the totals gathered over a route into the rows of a list view: a caption, an icon, a
 * formatted value and, for some rows, a place. FillRouteStatistics guards against unusable routes
 * and fixes the row order, while a short-lived row builder formats the shares, heights, slopes and
 * steepest segments. The totals must come from the same route, because the length and the extreme
 * heights are read from the route but the matching points, times and kilometres from the totals.
 * The columns are set up by a separate call.
 */
#include "routing/route_statistics.h"

#include "model/name_tables.h"
#include "platform/ui/list_view.h"
#include "platform/ui/screen_dpi.h"
#include "routing/itinerary_texts.h"
#include "routing/route.h"

namespace {

// The captions' places in TNazvyKonstant::RouteStatisticsCaptions.
enum TStatisticsCaption : size_t {
  scLength = 0,
  scWayType = 1,
  scUphill = 2,
  scDownhill = 3,
  scHighest = 4,
  scLowest = 5,
  scHeightDifference = 6,
  scTotalClimb = 7,
  scTotalDescent = 8,
  scSteepestClimb = 9,
  scSteepestDescent = 10,
  scTotalTime = 11,
};

// Icons of the rows in the shared icon list; a way-type row shows its way type's icon.
constexpr int LengthIcon = 0;
constexpr int FirstSectionIcon = 12;  // uphill, then the following rows in caption order
constexpr int TotalTimeIcon = 21;

AnsiString Quoted(const AnsiString& text) { return "\"" + text + "\""; }

// Keeps references to the view, totals and names, so it must not outlive them; the route's length
// is copied once, at construction.
class TStatisticsRows {
 public:
  TStatisticsRows(TListView& view, const TTrasa& route, const TItineraryTotals& totals, const TNazvyKonstant& names,
                  bool withTimes)
      : view_(view), totals_(totals), names_(names), withTimes_(withTimes), length_(route.Length) {}

  void Add(const AnsiString& caption, int icon, const AnsiString& value, TUzel* place = nullptr) {
    TListItem* item = view_.Add();
    item->Caption = caption;
    item->ImageIndex = icon;
    item->SubItems.Add(value);
    // Null for rows without a place, so whoever reads Data has to test it.
    item->Data = place;
  }
  void Add(TStatisticsCaption caption, const AnsiString& value, TUzel* place = nullptr) {
    // The offset holds from scUphill on: scTotalClimb is 12 + (7 - 2) = 17. scWayType falls
    // outside it, so way-type rows call the other overload with an icon of their own.
    const int icon = caption == scLength ? LengthIcon
                     : caption == scTotalTime ? TotalTimeIcon
                                              : FirstSectionIcon + static_cast<int>(caption - scUphill);
    Add(names_.RouteStatisticsCaptions[caption], icon, value, place);
  }

  // "x km (p %)", with the time after it when times are shown and the time is one.
  AnsiString KmShare(double km, double minutes) const {
    // A route of length 0 gives 0 % instead of a division by zero; 5 km of 20 km give 25 %.
    const double percent = length_ > 0 ? km * 100 / length_ : 0;
    AnsiString text = RoundedNumber(km, 2) + " km (" + RoundedNumber(percent, 0) + " %)";
    const AnsiString time = withTimes_ ? TravelTimeText(minutes) : AnsiString();
    if (!time.empty()) text += ", " + time;
    return text;
  }

  void AddWayTypes() {
    // Type 0 gets no row, so if it has kilometres the shares listed add up to less than 100 %.
    for (size_t type = 1; type < WayTypeCount; ++type) {
      // Types the route does not use are left out; written this way, the test drops a NaN as well.
      if (!(totals_.KmByType[type] > 0)) continue;
      Add(names_.RouteStatisticsCaptions[scWayType] + " " + Quoted(names_.WayTypeNames[type]), static_cast<int>(type),
          KmShare(totals_.KmByType[type], totals_.MinutesByType[type]));
    }
  }

  void AddHeight(TStatisticsCaption caption, double height, const TRoutePointNote& point) {
    Add(caption, RoundedNumber(height, 0) + " m n.m. (" + Quoted(point.Text) + ")", point.Place);
  }

  void AddTotal(TStatisticsCaption caption, double metres, double km) {
    if (!(metres > 0)) {
      Add(caption, "0 m");
      return;
    }
    // Metres / (km * 1000) * 100 shortens to this: 300 m over 5 km is 6 %. The km are those of the
    // uphill or downhill stretches alone, so this is their mean grade, not the whole route's.
    const double slope = km > 0 ? metres / (10 * km) : 0;
    Add(caption, RoundedNumber(metres, 0) + " m (sklon " + RoundedNumber(slope, 1) + " %)");
  }

  // metres is the total climb or descent and decides whether there is a steepest segment to
  // describe. Without one the row reads 0 % but still passes on the segment's place.
  void AddSteepest(TStatisticsCaption caption, const TSteepestSegment& segment, double metres) {
    if (!(metres > 0)) {
      Add(caption, "0 %", segment.Where.Place);
      return;
    }
    // The length is shown in whole metres: km to three decimals.
    Add(caption,
        RoundedNumber(segment.Slope, 1) + " % (" + ItineraryTexts().InSection + RoundedNumber(segment.Km * 1000, 0) +
            " m, " + segment.Where.Text + ")",
        segment.Where.Place);
  }

 private:
  TListView& view_;
  const TItineraryTotals& totals_;
  const TNazvyKonstant& names_;
  bool withTimes_;
  double length_;
};

}  // namespace

void FillRouteStatistics(TListView& view, const TTrasa& route, const TItineraryTotals& totals,
                         const TNazvyKonstant& names, bool withTimes, bool withSteepest) {
  view.BeginUpdate();
  view.Clear();
  TStatisticsRows rows(view, route, totals, names, withTimes);
  // Tested before the heights are asked for, so MaxHeight and MinHeight run only on a complete
  // route with places.
  if (!route.Complete || route.Places->Count() == 0) {
    TListItem* item = view.Add();
    item->Caption = ItineraryTexts().NoStatistics;
    item->ImageIndex = -1;
    // The early exit needs its own EndUpdate to close the BeginUpdate above.
    view.EndUpdate();
    return;
  }
  const double highest = route.MaxHeight();
  const double lowest = route.MinHeight();
  rows.Add(scLength, RoundedNumber(route.Length, 2) + " km");
  if (withTimes) rows.Add(scTotalTime, TravelTimeText(totals.Minutes));
  rows.AddWayTypes();
  rows.Add(scUphill, rows.KmShare(totals.UphillKm, totals.UphillMinutes));
  rows.Add(scDownhill, rows.KmShare(totals.DownhillKm, totals.DownhillMinutes));
  rows.AddHeight(scHighest, highest, totals.Highest);
  rows.AddHeight(scLowest, lowest, totals.Lowest);
  rows.Add(scHeightDifference, RoundedNumber(highest - lowest, 0) + " m");
  rows.AddTotal(scTotalClimb, totals.Climb, totals.UphillKm);
  rows.AddTotal(scTotalDescent, totals.Descent, totals.DownhillKm);
  if (withSteepest) {
    rows.AddSteepest(scSteepestClimb, totals.SteepestClimb, totals.Climb);
    rows.AddSteepest(scSteepestDescent, totals.SteepestDescent, totals.Descent);
  }
  view.EndUpdate();
}

void AddStatisticsColumns(TListView& view, int ppi) {
  // Zero or a negative ppi counts as 96, the design resolution.
  const int p = ppi > 0 ? ppi : 96;
  // E1 is the byte for the accented a; z is no hex digit, so the escape ends before it.
  view.AddColumn("N\xE1zev", ScaleFrom96(280, p));
  view.AddColumn("Hodnota", ScaleFrom96(400, p));
}
