#pragma once
// Stops of a tour on a synthetic map, the same for the same seed: a short one from a starting
// point, each stop the place nearest to a point 2 to 6 km on from the one before in a random
// direction; or one across the whole map.

#include <cstdint>
#include <vector>

class TOblast;
class TUzel;

// The map's place nearest to a point, by the weighted degree distance; places without ways
// pass only when passWithoutWays.
TUzel* NearestPlace(TOblast& map, double longitude, double latitude, bool passWithoutWays = true);

std::vector<TUzel*> TourStops(TOblast& map, double longitude, double latitude, int count, uint32_t seed);

// Stops of a tour across the whole map: each the place with ways nearest to a point on the
// diagonal from the south-west corner to the north-east one, shifted at random by up to a
// twentieth of the map's width and height.
std::vector<TUzel*> TourAcrossMap(TOblast& map, int count, uint32_t seed);
