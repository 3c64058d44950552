/*
 * Works out the margins of the search box and builds one range per axis from them. The margins are
 * declared before the axes, so they have their values when the axes are constructed.
 */
#include "routing/route_search_box.h"

#include <algorithm>

namespace {

constexpr double kLatitudeMargin = 0.05;
constexpr double kNarrowLatitudeMargin = 0.01;
constexpr double kLongitudePerLatitude = 1.5;

// Dividing by 5.0 keeps the fraction: strength 8 gives 2.6, where whole numbers would give 2.
// Preference 0 ignores the strength.
double Widening(int preference, int strength) { return preference == 0 ? 1 : 1 + strength / 5.0; }

}  // namespace

TRouteSearchBox::TAxis::TAxis(double a, double b, double margin)
    : bounded(a != b), low(std::min(a, b) - margin), high(std::max(a, b) + margin) {}

TRouteSearchBox::TRouteSearchBox(const TUzel& start, const TUzel& target, int preference, int strength, bool narrow)
    : hasBoxPass_(preference == 0 || strength <= 8),
      longitudeMargin_(kLongitudePerLatitude * (narrow ? kNarrowLatitudeMargin : kLatitudeMargin) *
                       Widening(preference, strength)),
      latitudeMargin_((narrow ? kNarrowLatitudeMargin : kLatitudeMargin) * Widening(preference, strength)),
      longitude_(start.Longitude, target.Longitude, longitudeMargin_),
      latitude_(start.Latitude, target.Latitude, latitudeMargin_) {}
