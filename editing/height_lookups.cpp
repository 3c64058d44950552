/*
 * Fills the review lists with looked-up heights of places and with recomputed lengths and profiles
 * of ways, beside the current values. Both fillers first gather all points into one request list
 * that points at the result slots, then send one query and only then build the rows. The slots
 * must therefore stay where they are until the answers are in. HasProposal later tells from a
 * row's text whether its lookup succeeded.
 */
#include "editing/height_lookups.h"

#include <cmath>
#include <memory>
#include <vector>

#include "gps/elevation_lookup.h"
#include "model/coordinates.h"
#include "model/place.h"
#include "model/point_list.h"
#include "model/way.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"
#include "platform/ui/progress_bar.h"
#include "regions/region.h"

namespace {

// The sub-item that holds the proposal: the looked-up height, the new length.
constexpr int kPlaceProposal = 2;
constexpr int kWayProposal = 3;

// Three decimals, halves away from zero: 1.23456 becomes 1234.56, then 1235, then 1.235.
double Round3(double value) { return static_cast<double>(RoundHalfAway(value * 1000)) / 1000; }

// Without a lookup or without points nothing is asked, and the points stay unanswered. The
// progress bar goes back to 0 either way.
void Query(TVyskySrtm& points, TElevationLookup* lookup, TProgressBar* progress) {
  if (lookup != nullptr && !points.Empty()) lookup->QueryElevations(points, progress);
  if (progress != nullptr) progress->SetPosition(0);
}

}  // namespace

void FillPlaceHeightRows(TOblast& region, TListView& rows, TElevationLookup* lookup, TProgressBar* progress) {
  std::vector<TUzel*> places;
  for (TUzel* place : *region.Places) {
    if (place != nullptr && place->PlaceType != TouristStampPlaceType) places.push_back(place);
  }
  // Sized in full before the addresses of its elements are taken; growing it later would leave the
  // requests pointing at freed memory.
  std::vector<double> heights(places.size(), 0.0);
  TVyskySrtm points;
  for (size_t i = 0; i < places.size(); ++i) points.Add(&places[i]->Longitude, &places[i]->Latitude, &heights[i]);
  Query(points, lookup, progress);
  rows.BeginUpdate();
  rows.Clear();
  for (size_t i = 0; i < places.size(); ++i) {
    TUzel& place = *places[i];
    TListItem& row = *rows.Add();
    row.Caption = place.DisplayName();
    row.ImageIndex = place.PlaceType;
    row.Data = &place;
    row.SubItems.Add(IntToStr(place.ID));
    row.SubItems.Add(FloatToStr(place.Altitude));
    const bool received = points.Item(static_cast<int>(i)).Received;
    row.SubItems.Add(received ? FloatToStr(heights[i]) : AnsiString());
    // A failed lookup leaves this and the proposal empty, which is how HasProposal knows it. An
    // altitude of 250 and an answer of 243 give 7.
    row.SubItems.Add(received ? FloatToStr(std::fabs(place.Altitude - heights[i])) : AnsiString());
  }
  rows.EndUpdate();
}

void FillWayProfileRows(TOblast& region, TListView& rows, double lengthCoefficientPercent, TElevationLookup* lookup,
                        TProgressBar* progress) {
  struct TProposal {
    THrana* Way;
    double Length = 0;
    // Held by pointer, so that when proposals grows, the TBody whose points receive the heights
    // does not move.
    std::unique_ptr<TBody> Profile = std::make_unique<TBody>();
    int FirstPoint = 0;  // of the way's lookups in points
  };
  // A coefficient of 5 gives 1.05, so every leg counts 5 percent longer.
  const double k = 1 + lengthCoefficientPercent / 100;
  std::vector<TProposal> proposals;
  TVyskySrtm points;
  for (THrana* way : *region.Ways) {
    // Both ends are needed for the distance and for the names in the row.
    if (way == nullptr || way->Place1 == nullptr || way->Place2 == nullptr) continue;
    TProposal& proposal = proposals.emplace_back(TProposal{way});
    proposal.FirstPoint = points.Count();
    double lon = way->Place1->Longitude;
    double lat = way->Place1->Latitude;
    double distance = 0;
    for (int32_t i = 0; i < way->Shape->Count(); ++i) {
      const TBod* shape = way->Shape->Item(i);
      distance += DistanceKm(lon, lat, shape->x, shape->y) * k;
      // Only the stored value is rounded; distance runs on unrounded. Three legs of 0.0004 km thus
      // reach 0.0012 and store 0.001, where rounding each leg would have lost them all.
      TBod* point = proposal.Profile->Add(Round3(distance), 0);
      points.Add(&shape->x, &shape->y, &point->y);
      lon = shape->x;
      lat = shape->y;
    }
    // The last leg starts at the last shape point, or at place 1 when the shape is empty.
    distance += DistanceKm(lon, lat, way->Place2->Longitude, way->Place2->Latitude) * k;
    proposal.Length = Round3(distance);
  }
  Query(points, lookup, progress);
  rows.BeginUpdate();
  rows.Clear();
  for (const TProposal& proposal : proposals) {
    const THrana& way = *proposal.Way;
    bool received = true;
    // One unanswered point withdraws the whole proposal. A way without shape points has nothing to
    // fail and still proposes its length.
    for (int32_t i = 0; i < way.Shape->Count(); ++i) received = received && points.Item(proposal.FirstPoint + i).Received;
    TListItem& row = *rows.Add();
    row.Caption = IntToStr(way.ID);
    row.Data = proposal.Way;
    row.SubItems.Add(way.Place1->DisplayName());
    row.SubItems.Add(way.Place2->DisplayName());
    row.SubItems.Add(FloatToStr(way.Length));
    row.SubItems.Add(received ? FloatToStr(proposal.Length) : AnsiString());
    row.SubItems.Add(way.Profile->ToText());
    row.SubItems.Add(received ? proposal.Profile->ToText() : AnsiString());
  }
  rows.EndUpdate();
}

bool HasProposal(const TListView& rows, int row) {
  const TListItem* item = rows.Item(row);
  // Way rows have six sub-items, place rows four.
  const int at = item->SubItems.Count() > 4 ? kWayProposal : kPlaceProposal;
  return at < item->SubItems.Count() && !item->SubItems[at].empty();
}
