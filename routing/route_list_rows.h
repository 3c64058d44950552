#pragma once
// The rows of the route list dialog: which routes a crossing place keeps, the texts and
// difficulty picture of a row, the sort order, the next free ID and the removal of one row's
// route from the list.

#include <cstdint>

class TListItem;
class TListView;
class TTrasa;
class TUkazateleNaTrasy;
class TUzel;

// The route-list display settings a row needs.
struct TRouteRowSettings {
  bool AutoDifficulty = true;
  double EasyKm = 15;
  double MediumKm = 25;
  double EasyClimb = 300;
  double MediumClimb = 700;
};

// Tolerance 0: the route passes the place itself (by ID). Otherwise a place of the route or
// a shape point of one of its ways lies at most tolerance km from it.
bool RouteCrossesPlace(const TTrasa& route, const TUzel& place, double toleranceKm);

// The picture of the difficulty column: the stored difficulty, else the computed class when
// automatic difficulty is on, else 0 (none).
int32_t RowDifficulty(const TTrasa& route, const TRouteRowSettings& settings);

// Empties rows and adds one per route that the place keeps (every route without a place):
// name; length "12.3 km"; climb "456 m" or "0 m"; an empty difficulty text whose picture is
// the difficulty; note. Row picture 0, data the route. Not sorted.
void FillRouteRows(TListView& rows, TUkazateleNaTrasy& routes, const TUzel* place, double toleranceKm,
                   const TRouteRowSettings& settings);

// By column 0 name, 1 length, 2 climb, 3 difficulty picture, 4 note; -1, 0 or 1, reversed
// when not ascending. Names and notes in Czech collation.
int CompareRouteRows(const TListItem& a, const TListItem& b, int column, bool ascending);

// The highest ID of the list plus one; 0 for an empty list.
int32_t NextRouteId(TUkazateleNaTrasy& routes);

// Removes and frees exactly this route, even when another route of the list has its ID.
void DeleteRoute(TUkazateleNaTrasy& routes, TTrasa* route);
