/*
 * Fills, sorts, marks and applies the rows of two review lists, one for place heights and one for
 * way lengths and profiles. A fill sends all points in one lookup and writes the results as text
 * into rows whose Data points at the element. Sorting and marking work on these rows; applying
 * parses the proposals back out of the text, changes the elements and journals them. An empty
 * proposal sub-item means a failed lookup and keeps the row from being marked or applied here. The
 * elements must outlive the rows.
 */
#include "editing/height_review.h"

#include <cmath>
#include <memory>
#include <vector>

#include "editing/point_values.h"
#include "gps/batch_import_support.h"
#include "gps/elevation_lookup.h"
#include "model/coordinates.h"
#include "model/place.h"
#include "model/point_list.h"
#include "model/way.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"
#include "platform/ui/progress_bar.h"
#include "regions/journal_lines.h"
#include "regions/region.h"

namespace {

// Places of this type get no row in the height review.
constexpr int32_t kStampType = 81;
// Place rows' sub-items.
constexpr int kPlaceId = 0;
constexpr int kPlaceDifference = 3;
// Way rows' sub-items.
constexpr int kPlaceA = 0;
constexpr int kCurrentLength = 2;
constexpr int kCurrentProfile = 4;
constexpr int kProposedProfile = 5;

// Reduces a difference to -1, 0 or 1. Converting it straight to int would make values 0.4 apart
// look equal.
int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }
int TextOrder(const AnsiString& a, const AnsiString& b) { return Sign(AnsiCompareStr(a, b)); }
// Throws on text that is no number; ApplyCheckedRows counts on that to stop at a bad row.
double Number(const AnsiString& text) { return StrToFloat(text); }
// Two rows without a proposal compare equal in its columns.
double SortNumber(const AnsiString& text) { return StrToFloatDef(text, 0); }

// Only adds missing sub-items and never clears existing ones, so texts that a caller does not
// rewrite survive. It must run before sub-items are assigned by index.
void SetSubItems(TListItem& row, int count) {
  while (row.SubItems.Count() < count) row.SubItems.Add("");
}

// A way's new profile and length as the walk along its shape gives them.
struct TWayWalk {
  THrana* Way;
  // One entry per shape point, parallel to Height: the rounded distance from the start of the way.
  std::vector<double> Distance;
  std::vector<double> Height;
  double Length = 0;
  // Index of the way's first point in the coordinate vectors and in the request list alike. Ways
  // with 3, 2 and 4 shape points start at 0, 3 and 5.
  int FirstRecord = 0;
};

int RowOrder(const TListItem& a, const TListItem& b, int column, bool ascending,
             bool (*hasProposal)(const TListItem&), int (*compare)(const TListItem&, const TListItem&, int)) {
  const bool aHas = hasProposal(a);
  const bool bHas = hasProposal(b);
  // Decided before the direction is applied, so rows without a proposal stay at the bottom in
  // ascending and descending order alike.
  if (aHas != bHas) return aHas ? -1 : 1;
  const int order = compare(a, b, column);
  return ascending ? order : -order;
}

// Each checked row with a proposal changes its element; every element that changed is
// journalled in one group, which is closed also when a row's text turns out no number.
template <class Element, class Change>
int ApplyCheckedRows(TOblast& region, TListView& rows, bool (*hasProposal)(const TListItem&), Change change) {
  TJournalGroup group(region);
  int changed = 0;
  try {
    for (int i = 0; i < rows.Count(); ++i) {
      const TListItem& row = *rows.Item(i);
      // The user may check a row whose lookup failed; it has nothing to apply.
      if (!row.Checked() || !hasProposal(row)) continue;
      // The cast is unchecked: the rows passed in must be of the kind that Element names.
      auto& element = *static_cast<Element*>(row.Data);
      const AnsiString before = element.ToText();
      change(element, row);
      const AnsiString after = element.ToText();
      // The records are compared as text, so a proposal that leaves the record as it was is
      // neither journalled nor counted.
      if (after == before) continue;
      group.Add(AnsiString(JournalChangePrefix) + before + AnsiString(JournalChangeSeparator) + after);
      ++changed;
    }
  } catch (...) {
    // Rows before the failing one keep their change and their line in the group; the error then
    // goes on to the caller.
    group.Close();
    throw;
  }
  group.Close();
  return changed;
}

}  // namespace

bool HasPlaceProposal(const TListItem& row) {
  return row.SubItems.Count() > PlaceProposalSubItem && !row.SubItems[PlaceProposalSubItem].empty();
}

bool HasWayProposal(const TListItem& row) {
  return row.SubItems.Count() > WayProposalSubItem && !row.SubItems[WayProposalSubItem].empty();
}

// Writes the whole row, so it serves new rows and old ones. With received false, proposed is
// ignored and the last two sub-items are emptied. An altitude of 312 and a proposal of 305 give
// the texts 312, 305 and 7.
void WritePlaceRow(TListItem& row, TUzel& place, double proposed, bool received) {
  row.Caption = place.DisplayName();
  row.ImageIndex = place.PlaceType;
  row.Data = &place;
  SetSubItems(row, 4);
  row.SubItems[kPlaceId] = IntToStr(place.ID);
  row.SubItems[1] = FloatToStr(place.Altitude);
  row.SubItems[PlaceProposalSubItem] = received ? FloatToStr(proposed) : AnsiString();
  row.SubItems[kPlaceDifference] = received ? FloatToStr(std::fabs(place.Altitude - proposed)) : AnsiString();
  row.Update();
}

// Asks again for a single place and rewrites its row. When the lookup fails or is null, the row
// loses the proposal it had.
void LookUpPlaceRow(TListItem& row, TUzel& place, TElevationLookup* lookup) {
  double height = 0;
  TVyskySrtm points;
  points.Add(&place.Longitude, &place.Latitude, &height);
  if (lookup != nullptr) lookup->QueryElevations(points, nullptr);
  WritePlaceRow(row, place, height, points.Item(0).Received);
}

// Writes only the current values and leaves sub-items 3 and 5, the proposed length and profile, as
// they are. A row can thus be refreshed after its way was edited without a new lookup. A missing
// end place gives an empty name.
void RefreshWayRow(TListItem& row, THrana& way) {
  SetSubItems(row, 6);
  row.Caption = IntToStr(way.ID);
  row.Data = &way;
  row.SubItems[kPlaceA] = way.Place1 != nullptr ? way.Place1->DisplayName() : AnsiString();
  row.SubItems[1] = way.Place2 != nullptr ? way.Place2->DisplayName() : AnsiString();
  row.SubItems[kCurrentLength] = FloatToStr(way.Length);
  row.SubItems[kCurrentProfile] = way.Profile->ToText();
  row.Update();
}

void FillPlaceHeightRows(TListView& rows, TOblast& region, TElevationLookup* lookup, TProgressBar* progress) {
  std::vector<TUzel*> places;
  for (TUzel* place : *region.Places)
    if (place->PlaceType != kStampType) places.push_back(place);
  // Created at full size, because the requests keep the addresses of its elements until the query
  // is done.
  std::vector<double> heights(places.size(), 0);
  TVyskySrtm points;
  for (size_t i = 0; i < places.size(); ++i) points.Add(&places[i]->Longitude, &places[i]->Latitude, &heights[i]);
  if (lookup != nullptr && !points.Empty()) lookup->QueryElevations(points, progress);
  if (progress != nullptr) progress->SetPosition(0);
  rows.BeginUpdate();
  rows.Clear();
  for (size_t i = 0; i < places.size(); ++i)
    WritePlaceRow(*rows.Add(), *places[i], heights[i], points.Item(static_cast<int>(i)).Received);
  rows.EndUpdate();
}

void FillWayProfileRows(TListView& rows, TOblast& region, double lengthCoefficientPercent, TElevationLookup* lookup,
                        TProgressBar* progress) {
  const double k = 1 + lengthCoefficientPercent / 100;
  std::vector<TWayWalk> walks;
  size_t pointCount = 0;
  for (THrana* way : *region.Ways) pointCount += static_cast<size_t>(way->Shape->Count());
  // Filled first and never grown, so that the lookup's references hold.
  std::vector<double> longitudes, latitudes;
  longitudes.reserve(pointCount);
  latitudes.reserve(pointCount);
  for (THrana* way : *region.Ways) {
    TWayWalk walk{way, {}, {}, 0, static_cast<int>(longitudes.size())};
    double previousLon = way->Place1 != nullptr ? way->Place1->Longitude : 0;
    double previousLat = way->Place1 != nullptr ? way->Place1->Latitude : 0;
    double distance = 0;
    for (int32_t i = 0; i < way->Shape->Count(); ++i) {
      const TBod& s = *way->Shape->Item(i);
      distance += DistanceKm(previousLon, previousLat, s.x, s.y) * k;
      // The rounded value goes to the profile while distance keeps its full precision, so rounding
      // errors do not add up along the way.
      walk.Distance.push_back(RoundToDecimals(distance, DistanceDecimals));
      longitudes.push_back(double{s.x});  // values: the packed fields may be unaligned
      latitudes.push_back(double{s.y});
      previousLon = s.x;
      previousLat = s.y;
    }
    // Without place 2 there is no last leg, and the length ends at the last shape point.
    if (way->Place2 != nullptr) distance += DistanceKm(previousLon, previousLat, way->Place2->Longitude, way->Place2->Latitude) * k;
    walk.Length = RoundToDecimals(distance, DistanceDecimals);
    walk.Height.assign(walk.Distance.size(), 0);
    walks.push_back(std::move(walk));
  }
  // The requests are made in a second pass, when walks no longer grows and each Height has its
  // final size, so that the result addresses stay valid.
  TVyskySrtm points;
  for (TWayWalk& walk : walks)
    for (size_t i = 0; i < walk.Height.size(); ++i) {
      const size_t at = static_cast<size_t>(walk.FirstRecord) + i;
      points.Add(&longitudes[at], &latitudes[at], &walk.Height[i]);
    }
  if (lookup != nullptr && !points.Empty()) lookup->QueryElevations(points, progress);
  if (progress != nullptr) progress->SetPosition(0);
  rows.BeginUpdate();
  rows.Clear();
  for (const TWayWalk& walk : walks) {
    TListItem& row = *rows.Add();
    // Must come first: it creates the six sub-items that are assigned by index below.
    RefreshWayRow(row, *walk.Way);
    bool received = true;
    TBody profile;
    for (size_t i = 0; i < walk.Height.size(); ++i) {
      // A single unanswered point drops both proposals of the way. Without shape points received
      // stays true, so the length alone can be proposed.
      received = received && points.Item(walk.FirstRecord + static_cast<int>(i)).Received;
      profile.Add(walk.Distance[i], walk.Height[i]);
    }
    row.SubItems[WayProposalSubItem] = received ? FloatToStr(walk.Length) : AnsiString();
    row.SubItems[kProposedProfile] = received ? profile.ToText() : AnsiString();
  }
  rows.EndUpdate();
}

// Column 0 is the caption, so column n shows sub-item n - 1. ID and altitude are compared as the
// element's numbers, since as text 10 would come before 9. The remaining columns exist only as
// text and are converted, with empty text counting as 0.
int ComparePlaceRows(const TListItem& a, const TListItem& b, int column) {
  const auto* p = static_cast<const TUzel*>(a.Data);
  const auto* q = static_cast<const TUzel*>(b.Data);
  switch (column) {
    case 0:
      return TextOrder(p->DisplayName(), q->DisplayName());
    case 1:
      // Converted before subtracting, because an integer difference of far-apart IDs could
      // overflow.
      return Sign(static_cast<double>(p->ID) - q->ID);
    case 2:
      return Sign(p->Altitude - q->Altitude);
    default:
      return Sign(SortNumber(a.SubItems[column - 1]) - SortNumber(b.SubItems[column - 1]));
  }
}

// The ID and current length come from the way, and column 4, the proposed length, is parsed from
// sub-item 3. The place names and both profiles fall to the default and are ordered as text.
int CompareWayRows(const TListItem& a, const TListItem& b, int column) {
  const auto* p = static_cast<const THrana*>(a.Data);
  const auto* q = static_cast<const THrana*>(b.Data);
  switch (column) {
    case 0:
      return Sign(static_cast<double>(p->ID) - q->ID);
    case 3:
      return Sign(p->Length - q->Length);
    case 4:
      return Sign(SortNumber(a.SubItems[WayProposalSubItem]) - SortNumber(b.SubItems[WayProposalSubItem]));
    default:
      return TextOrder(a.SubItems[column - 1], b.SubItems[column - 1]);
  }
}

int PlaceRowOrder(const TListItem& a, const TListItem& b, int column, bool ascending) {
  return RowOrder(a, b, column, ascending, HasPlaceProposal, ComparePlaceRows);
}

int WayRowOrder(const TListItem& a, const TListItem& b, int column, bool ascending) {
  return RowOrder(a, b, column, ascending, HasWayProposal, CompareWayRows);
}

void SortPlaceRows(TListView& rows, int column, bool ascending) {
  rows.SetSort(column, !ascending);
  rows.CustomSort([&](const TListItem& a, const TListItem& b) { return PlaceRowOrder(a, b, column, ascending); });
}

void SortWayRows(TListView& rows, int column, bool ascending) {
  rows.SetSort(column, !ascending);
  rows.CustomSort([&](const TListItem& a, const TListItem& b) { return WayRowOrder(a, b, column, ascending); });
}

// Sets the mark of every row anew, so earlier marks are lost and rows without a proposal end up
// unmarked.
void MarkAllRows(TListView& rows, bool (*hasProposal)(const TListItem&)) {
  for (int i = 0; i < rows.Count(); ++i) rows.Item(i)->SetChecked(hasProposal(*rows.Item(i)));
}

void MarkByDifference(TListView& rows, double threshold) {
  for (int i = 0; i < rows.Count(); ++i) {
    TListItem& row = *rows.Item(i);
    // The limit is inclusive: a threshold of 5 marks a difference of 5 but not 5.1. The proposal
    // test must stand first, because Number would throw on the empty difference of a failed
    // lookup.
    row.SetChecked(HasPlaceProposal(row) && Number(row.SubItems[kPlaceDifference]) <= threshold);
  }
}

void MarkDiffering(TListView& rows) {
  for (int i = 0; i < rows.Count(); ++i) {
    TListItem& row = *rows.Item(i);
    // The texts are compared as shown, not the numbers behind them. This runs before the proposal
    // test, so every row needs all six sub-items, as RefreshWayRow makes them.
    const bool differs = row.SubItems[kCurrentLength] != row.SubItems[WayProposalSubItem] ||
                         row.SubItems[kCurrentProfile] != row.SubItems[kProposedProfile];
    row.SetChecked(HasWayProposal(row) && differs);
  }
}

int ApplyPlaceHeights(TOblast& region, TListView& rows) {
  return ApplyCheckedRows<TUzel>(region, rows, HasPlaceProposal, [](TUzel& place, const TListItem& row) {
    // Taken from the row's text, so exactly the height shown in the list is applied.
    place.Altitude = Number(row.SubItems[PlaceProposalSubItem]);
  });
}

int ApplyWayProfiles(TOblast& region, TListView& rows) {
  const int changed = ApplyCheckedRows<THrana>(region, rows, HasWayProposal, [](THrana& way, const TListItem& row) {
    // Both values are read before either is written, so a bad text changes nothing.
    const double length = Number(row.SubItems[WayProposalSubItem]);
    // Parsed into a local first. The move then replaces the contents of the way's own TBody, so
    // pointers to that object stay valid.
    TBody profile;
    profile.FromText(row.SubItems[kProposedProfile]);
    *way.Profile = std::move(profile);
    way.Length = length;
  });
  if (changed > 0) region.NoteChange();
  return changed;
}
