#pragma once
// A way's profile and length from its shape and the heights of the web elevation service.

class TElevationLookup;
class THrana;

// The profile gets one point per shape point, at its distance from end place 1 along the
// shape (times factor, rounded to 3 decimals), with the height the lookup gave it; the length
// becomes the distance on to end place 2. Points the lookup gave no height are left out, a
// height of 0 m counts. Without a lookup the profile ends up empty. Needs both end places.
void FillHeightsFromService(THrana& way, double factor, TElevationLookup* lookup);
