#pragma once
// The box around the two ends of a leg that the route search's first pass keeps to.

#include "model/place.h"

class TRouteSearchBox {
 public:
  // Margins of 0.05° of latitude and 0.075° of longitude beyond the two places (a fifth of
  // that with narrow, for the small maps 171 to 199), widened by 1 + strength / 5 in every
  // cost mode but 0; at strength 9 or more such a mode has no box pass.
  TRouteSearchBox(const TUzel& start, const TUzel& target, int preference, int strength, bool narrow);

  // False: the search goes over the whole map at once.
  bool HasBoxPass() const { return hasBoxPass_; }
  double LongitudeMargin() const { return longitudeMargin_; }
  double LatitudeMargin() const { return latitudeMargin_; }
  // Strictly beyond a margin in an axis in which the two places differ; an axis in which they
  // are equal bounds nothing.
  bool IsOutside(double longitude, double latitude) const {
    return longitude_.IsOutside(longitude) || latitude_.IsOutside(latitude);
  }
  bool IsOutside(const TUzel& place) const { return IsOutside(place.Longitude, place.Latitude); }

 private:
  struct TAxis {
    TAxis(double a, double b, double margin);
    bool IsOutside(double value) const { return bounded && (value < low || value > high); }
    bool bounded;
    double low;
    double high;
  };

  bool hasBoxPass_;
  double longitudeMargin_;
  double latitudeMargin_;
  TAxis longitude_;
  TAxis latitude_;
};
