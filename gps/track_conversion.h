#pragma once
// A track turned into places and ways of the map being edited: the selected points, the
// first and the last become places (or join a place of the map within 50 m), the points
// between two of them the shape of a new way. Every new element gets its journal line.

#include <vector>

class TOblast;
class TTrack;

struct TTrackConversion {
  int PlacesCreated = 0;
  int WaysCreated = 0;
};

// nodes[i] marks point i as a place (missing entries count as not marked).
TTrackConversion ConvertTrackToMap(const TTrack& track, const std::vector<bool>& nodes, TOblast& region);
