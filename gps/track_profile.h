#pragma once
// The track window's graph: the elevation or speed profile of the track's route set up from
// the profile preferences, its zoom by the mouse wheel, the blinking marker's place, and the
// title the window gives its exports and prints.

#include "platform/text/ansi_string.h"
#include "routing/profile.h"

class TNastaveni;
class TTrack;
class TTrasa;
struct TFont;

// The screen profile: the preference layers and fills, the speed graph always fitted to its
// height without fixed limits. labelFont is kept alive by the caller.
void SetUpTrackProfile(TProfil& profile, const TNastaveni& settings, const TFont* labelFont, bool speedGraph,
                       TCanvas* canvas, double dpiFactor, TProgressBar* progressBar);

// The wheel's steps on the stored scale (km per pixel): each started 120 units up divide it
// by the zoom step, down multiply it, a step taken only while the scale stays in its limits.
// True when a step was taken.
bool ZoomTrackProfile(double& kmPerPixel, int wheelDelta);

// Where the marker of point k stands: the length of the route's first k ways and the height
// (the speed on a speed route) of its place k. False when the route has no place k.
bool TrackMarkerValues(const TTrasa& route, int k, double& km, double& value);

// The track's name; when it has none, its description without folder and extension.
AnsiString TrackTitle(const TTrack& track);
