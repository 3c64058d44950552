/*
 * Collects the places that join the map to its neighbours into one sorted chain per border and
 * draws the chains as lines; it also draws the ruler's line. Building remembers the place list and
 * its stamp, and drawing compares both to learn whether the chain's pointers still stand for
 * places of the map. No chain pointer is followed before that is settled.
 */
#include <memory>
#include <unordered_set>
#include <vector>

#include "mapview/map_view.h"
#include "mapview/segment_visibility.h"
#include "model/seams.h"
#include "regions/region.h"

// The old chains and the remembered list go first, so a view without a region ends up with
// neither.
void TMapa::BuildSeamChains() {
  SeamChains.clear();
  seamPlaceList_ = nullptr;
  if (Region == nullptr) return;
  seamPlaceList_ = Region->Places.get();
  seamPlaceStamp_ = Region->Places->Stamp();
  std::vector<const TSpojOblast*> joins;
  for (const TSpojOblast* join : *Region->Joins) joins.push_back(join);
  if (joins.empty()) return;  // a map of its own: no need to read every place's seams
  std::vector<std::unique_ptr<TUkazateleNaUzly>> chains;
  for (std::size_t j = 0; j < joins.size(); ++j) chains.push_back(std::make_unique<TUkazateleNaUzly>());
  for (TUzel* place : *Region->Places) {
    if (place == nullptr || place->Seams->Count() == 0) continue;
    // A place with seams to two neighbours enters the chains of both.
    for (std::size_t j = 0; j < joins.size(); ++j) {
      for (int32_t k = 0; k < place->Seams->Count(); ++k) {
        if (place->Seams->Item(k)->RegionId != joins[j]->MapId) continue;
        // Along the border: by longitude on the north and south, by latitude on the west and east.
        chains[j]->InsertSortedByCoordinate(place, joins[j]->Side == jsWest || joins[j]->Side == jsEast);
        // One matching seam is enough; going on could insert the place twice into the same chain.
        break;
      }
    }
  }
  // Borders without places are dropped, so a chain's index no longer matches that of its join.
  for (auto& chain : chains) {
    if (chain->Count() > 0) SeamChains.push_back(std::move(chain));
  }
}

void TMapa::DrawSeamChains() {
  if (Canvas == nullptr || Region == nullptr || SeamChains.empty()) return;
  // The chains stay from the attach; a place deleted since then is no longer in the map.
  std::unordered_set<const TUzel*> places;
  for (const auto& chain : SeamChains) places.insert(chain->begin(), chain->end());
  // When both match, the walk over every place of the map is saved.
  const bool unchanged = seamPlaceList_ == Region->Places.get() && seamPlaceStamp_ == Region->Places->Stamp();
  std::unordered_set<const TUzel*> alive;
  if (unchanged) {
    alive = std::move(places);
  } else {
    // Pointers are only compared here, since one from a chain may belong to a deleted place.
    for (const TUzel* place : *Region->Places) {
      if (places.contains(place)) alive.insert(place);
    }
  }
  Canvas->Pen = TPen{PlaceColour, 3, psSolid, pmCopy};
  for (const auto& chain : SeamChains) {
    const TUzel* previous = nullptr;
    for (const TUzel* place : *chain) {
      // A missing place does not break the line: with B gone from A, B, C, the line runs from A to
      // C.
      if (!alive.contains(place)) continue;
      if (previous != nullptr) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        GeoToPixel(previous->Longitude, previous->Latitude, x1, y1);
        GeoToPixel(place->Longitude, place->Latitude, x2, y2);
        if (SegmentMayBeVisible(x1, y1, x2, y2, 0, 0, Right, Bottom)) {
          Canvas->MoveTo(x1, y1);
          Canvas->LineTo(x2, y2);
        }
      }
      // This advances even when the piece was off screen, so the next piece starts at the right
      // place.
      previous = place;
    }
  }
}

void TMapa::DrawRulerLine() {
  if (Canvas == nullptr || RulerPoints->Count() == 0) return;
  // Drawn twice, the inverting pen leaves the picture as it was.
  Canvas->Pen = TPen{clBlack, 5, psSolid, pmNot};
  std::vector<TPoint> points;
  for (int32_t i = 0; i < RulerPoints->Count(); ++i) {
    TPoint p;
    GeoToPixel(RulerPoints->Item(i)->x, RulerPoints->Item(i)->y, p.x, p.y);
    points.push_back(p);
  }
  Canvas->MoveTo(points.front().x, points.front().y);
  if (points.size() > 1) {
    Canvas->Polyline(points);
    Canvas->MoveTo(points.back().x, points.back().y);
  }
  // The pen stays with the canvas, and later strokes would invert the picture if the mode were
  // left.
  Canvas->Pen.Mode = pmCopy;
}
