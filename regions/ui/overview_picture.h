#pragma once
// The two country overviews drawn in code: a stylised outline of the Czech Republic or of
// Slovakia whose edges touch the picture's edges, as the country boxes have them.

#include <QPixmap>

// Country 1 or 2; any other code gives an empty picture.
QPixmap CountryOverview(int countryCode, int width, int height);
