#pragma once
// What the last drawing of a map view put on screen, in canvas pixels: the records the hit
// tests search. Each drawing empties a list before refilling it; the elements the records
// point at belong to the map, the catalogue or the GPS lists.

#include <cstdint>
#include <vector>

class THlavickaOblasti;
class THrana;
class TEntita;
class TTrack;
class TUzel;
struct TWpt;

struct TUzelMapy {
  int32_t y = 0;
  int32_t x = 0;
  TUzel* place = nullptr;
};

struct TWptMapy {
  int32_t y = 0;
  int32_t x = 0;
  TWpt* waypoint = nullptr;
};

// One straight piece of a way, unrounded; the pieces of a way stand together in the list in
// the way's stored direction.
struct THranaMapy {
  double y1 = 0;
  double y2 = 0;
  double x1 = 0;
  double x2 = 0;
  THrana* way = nullptr;
};

struct TObrysEntityMapy {
  int32_t y1 = 0;
  int32_t y2 = 0;
  int32_t x1 = 0;
  int32_t x2 = 0;
  bool inside = false;  // both ends strictly inside the map area
};

using TObrysyEntityMapy = std::vector<TObrysEntityMapy>;

struct TEntitaMapy {
  int32_t top = 0;
  int32_t bottom = 0;
  int32_t left = 0;
  int32_t right = 0;
  TObrysyEntityMapy outline;
  TEntita* object = nullptr;
};

struct TTrackMapy {
  int32_t y1 = 0;
  int32_t y2 = 0;
  int32_t x1 = 0;
  int32_t x2 = 0;
  TTrack* track = nullptr;
};

struct TOblastMapy {
  int32_t top = 0;
  int32_t bottom = 0;
  int32_t left = 0;
  int32_t right = 0;
  THlavickaOblasti* header = nullptr;
};

using TUzlyMapy = std::vector<TUzelMapy>;
using TWptsMapy = std::vector<TWptMapy>;
using THranyMapy = std::vector<THranaMapy>;
using TEntityMapy = std::vector<TEntitaMapy>;
using TTracksMapy = std::vector<TTrackMapy>;
using TOblastiMapy = std::vector<TOblastMapy>;
