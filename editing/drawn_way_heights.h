#pragma once
// The heights of a way drawn on the map: each clicked shape point has a profile point and a
// height request on copies of its coordinates; once asked, the points whose lookup failed are
// left out.

class TBody;
class TElevationLookup;
class TVyskySrtm;

// Asks lookup (none: every lookup fails) for the requests, the i-th for the i-th profile point,
// gives each answered point its height and removes every point whose request got no answer; a
// height of 0 m that was answered stays, a point past the requests stays as it is.
void FillDrawnWayHeights(TBody& profile, TVyskySrtm& requests, TElevationLookup* lookup);

// The height of one point in whole metres, or 0 when the lookup fails or there is none.
double PointHeight(double longitude, double latitude, TElevationLookup* lookup);
