#pragma once
// What the hover bubble shows once the mouse has rested: the search under the pixel of the
// map or the profile, the route distances some bubbles carry, and the choice among the
// finds. Headless; the main window's timer places and shows the chosen bubble.

#include "platform/text/ansi_string.h"

class TMapa;
class TTrasa;
class TProfil;
class TUzel;
class THrana;
class TEntita;
class THlavickaOblasti;
struct TWpt;
class TTrack;

// Pixels around the cursor in which the hover finds an element.
inline constexpr int HoverRadius = 10;

enum class THoverBubble { None, Place, Waypoint, Track, Way, Object, Region };

struct THoverChoice {
  THoverBubble Bubble = THoverBubble::None;
  TUzel* Place = nullptr;
  TWpt* Waypoint = nullptr;
  TTrack* Track = nullptr;
  THrana* Way = nullptr;
  const TUzel* Toward = nullptr;  // of the way; null: end place 2
  TEntita* Object = nullptr;
  THlavickaOblasti* Region = nullptr;
  AnsiString Distances;
};

struct THoverContext {
  const TTrasa* Route = nullptr;
  // The selected via place, else the last one; null without via places.
  const TUzel* ReferencePlace = nullptr;
  bool EditMenuEnabled = false;
};

// What the main window requires before it looks at all.
struct THoverGate {
  bool MainWindowActive = false;  // the active form and the application active
  bool ContextMenuOpen = false;
  bool BubbleVisible = false;
  bool OverMapOrProfile = false;
  bool OverToolWindow = false;  // the GPS, geocaching or ruler window under the cursor
};
bool HoverMayShow(const THoverGate& gate);

THoverChoice DecideMapHover(const TMapa& map, const THoverContext& context, int x, int y);
THoverChoice DecideProfileHover(const TProfil& profile, const THoverContext& context, int x);

// The end place a traveller on the way heads for: after the way on the route, else away from
// the reference place; null when neither tells.
const TUzel* TowardPlace(const THrana& way, const TTrasa* route, const TUzel* referencePlace);
// The route positions of the point (lon, lat) on the way, one per passage, in km to 0.1.
AnsiString WayRouteDistances(const TTrasa& route, const THrana& way, double lon, double lat);
// The route positions of the place after the start, in km to 0.01.
AnsiString PlaceRouteDistances(const TTrasa& route, const TUzel& place);
// On the profile: the passage of the place nearest to km, to 0.01; empty at the start.
AnsiString ProfilePlaceDistance(const TTrasa& route, const TUzel& place, double km);
// The route position of a profile column.
double ProfileKm(int column, double kmPerPixel);
// A distance in km rounded half away from zero to the step, with " km".
AnsiString KmText(double km, double step);
