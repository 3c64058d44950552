#pragma once
// The height reviews' rows: the looked-up heights of the map's places and the looked-up
// lengths and profiles of its ways, one row per element, marked, sorted and applied from the
// rows' own texts. A row whose lookup failed shows no proposal: it is never marked nor
// applied and sorts after every row with one.
//
// Place rows: caption the display name, image the place type, sub-items ID, current height,
// proposed height, difference. Way rows: caption the ID, sub-items the end places' names,
// current length, proposed length, current profile, proposed profile (TBody::ToText).

#include "platform/text/ansi_string.h"

class TElevationLookup;
class TListItem;
class TListView;
class TOblast;
class TProgressBar;
class TUzel;
class THrana;

// The sub-item that is empty in a row without a proposal.
inline constexpr int PlaceProposalSubItem = 2;
inline constexpr int WayProposalSubItem = 3;

// Every place but the tourist stamps, in the map's order.
void FillPlaceHeightRows(TListView& rows, TOblast& region, TElevationLookup* lookup, TProgressBar* progress);
// Each way's new profile has a point per shape point at the distance walked along the shape
// times 1 + coefficient / 100, rounded to metres; the new length is the whole walk.
void FillWayProfileRows(TListView& rows, TOblast& region, double lengthCoefficientPercent, TElevationLookup* lookup,
                        TProgressBar* progress);

// The place's name, ID and height, and the proposal (none when received is false).
void WritePlaceRow(TListItem& row, TUzel& place, double proposed, bool received);
// A proposal for the place's current position, asked anew.
void LookUpPlaceRow(TListItem& row, TUzel& place, TElevationLookup* lookup);
// The way's end-place names, length and profile anew; the proposal stays.
void RefreshWayRow(TListItem& row, THrana& way);

bool HasPlaceProposal(const TListItem& row);
bool HasWayProposal(const TListItem& row);

// -1, 0 or 1 in ascending order of the column, without regard to proposals.
int ComparePlaceRows(const TListItem& a, const TListItem& b, int column);
int CompareWayRows(const TListItem& a, const TListItem& b, int column);
// The order by the column in the direction, the rows without a proposal last either way.
int PlaceRowOrder(const TListItem& a, const TListItem& b, int column, bool ascending);
int WayRowOrder(const TListItem& a, const TListItem& b, int column, bool ascending);
// Sorts in that order.
void SortPlaceRows(TListView& rows, int column, bool ascending);
void SortWayRows(TListView& rows, int column, bool ascending);

// Checks every row with a proposal.
void MarkAllRows(TListView& rows, bool (*hasProposal)(const TListItem&));
// Checks the rows whose difference is at most threshold, unchecks the others.
void MarkByDifference(TListView& rows, double threshold);
// Checks the rows whose proposed length or, the lengths being equal, profile text differs.
void MarkDiffering(TListView& rows);

// The checked rows' proposals into their elements, each changed element journalled as one
// change line in one group; the number of elements changed.
int ApplyPlaceHeights(TOblast& region, TListView& rows);
int ApplyWayProfiles(TOblast& region, TListView& rows);
