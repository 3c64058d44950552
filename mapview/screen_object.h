#pragma once
// Whether a map object stands on screen, and where: the box its name is placed in and the
// on-screen edges that the hit tests and the names along an object use. The map view
// projects the vertices; this works on the pixels.

#include <cstdint>
#include <optional>
#include <span>

#include "mapview/screen_lists.h"
#include "platform/graphics/rect.h"

class TEntita;

// The screen element of an object whose vertices project to pixels, in the map area
// 0..right x 0..bottom. None when the object is off screen (an area or a line whose box lies
// wholly beyond one edge, a label whose box is not wholly inside) or has no vertices. The
// box is that of the vertices strictly inside the area when there are any, else of all.
// Lines, labels and objects named along their shape get their on-screen edges, first vertex
// to last; an area's closing edge is not one of them.
std::optional<TEntitaMapy> ScreenObjectOf(TEntita& object, std::span<const TPoint> pixels, int32_t right,
                                          int32_t bottom);
