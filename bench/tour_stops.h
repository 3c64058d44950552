#pragma once
// Stops of a tour on a synthetic map: from a starting point, each stop the place nearest to a
// point 2 to 6 km on from the one before, in a random direction; the same for the same seed.

#include <cstdint>
#include <vector>

class TOblast;
class TUzel;

// The map's place nearest to a point, by the weighted degree distance; places without ways
// pass only when passWithoutWays.
TUzel* NearestPlace(TOblast& map, double longitude, double latitude, bool passWithoutWays = true);

std::vector<TUzel*> TourStops(TOblast& map, double longitude, double latitude, int count, uint32_t seed);
