#pragma once
// Heights of all places and new lengths and profiles of all ways looked up from the web
// elevation service, as the rows of the review dialogs that apply what the user marks. A
// point the service gave no height for is no proposal: its row shows none.

#include <cstdint>

class TElevationLookup;
class TListView;
class TOblast;
class TProgressBar;

// Every place but the tourist stamps, in list order: caption the display name, image the
// place kind, sub-items ID, current height, looked-up height and the absolute difference (the
// last two empty when the lookup failed); the row's data is the place. lookup may be null
// (every row failed).
void FillPlaceHeightRows(TOblast& region, TListView& rows, TElevationLookup* lookup, TProgressBar* progress);

// Every way, in list order: a profile point per shape point at the distance along the shape
// times 1 + coefficient / 100, the new length likewise to end place 2. Caption the ID;
// sub-items the end places' display names, current length, new length, current profile and
// new profile as point text (the last two empty when any point's lookup failed); the row's
// data is the way.
void FillWayProfileRows(TOblast& region, TListView& rows, double lengthCoefficientPercent, TElevationLookup* lookup,
                        TProgressBar* progress);

// Whether a review row carries a proposal (a failed lookup gives none).
bool HasProposal(const TListView& rows, int row);
