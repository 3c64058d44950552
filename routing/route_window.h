#pragma once
// What the route driver asks of the main window: the message box, the choice among direct
// ways, the redisplay of the route, and keeping its panels and commands in step with the
// lists and the route. The main window implements it; tests answer it.

#include "platform/text/ansi_string.h"

class THrana;
class TOblast;
class TProgressBar;
class TUkazateleNaHrany;

// The message kinds and the button set the route driver uses.
inline constexpr int ErrorMessageKind = 2;
inline constexpr int InformationMessageKind = 3;
inline constexpr int OkButtonSet = 0;

class TRouteWindow {
 public:
  virtual ~TRouteWindow() = default;

  // The program's message box: kind 0 question, 1 warning, 2 error, 3 information; buttons
  // 0 OK, 1 Yes/No/Cancel, 2 Yes/No, 3 Yes/No/All; the answer's index.
  virtual int ShowMessage(const AnsiString& text, int kind, int buttons) = 0;
  // The user's choice among two or more ways that join two stops directly (TFViceCest);
  // one of them, never null.
  virtual THrana* ChooseDirectWay(TOblast& map, TUkazateleNaHrany& ways) = 0;
  // TForm1::RefreshRoute: itinerary and statistics (refill), profile, map (redraw, fitted to
  // the route with fit), within share of the bar.
  virtual void RefreshRoute(bool refill, bool redraw, bool fit, TProgressBar* bar, int share) = 0;

  // A planning has just shown the current route: the profile's horizontal scroll bar to its
  // end, the route commands enabled, the route marked modified and handed to the geocaching
  // and ruler windows.
  virtual void RoutePlanned() = 0;
  // Reversing has just shown the reversed route, a new object: "&Uložit" enabled, the route
  // marked modified and handed to the geocaching and ruler windows in place of the old one,
  // the profile's horizontal scroll bar to its end.
  virtual void RouteReversed() = 0;
  // The current route is gone (and with listsCleared the via and avoid lists are empty):
  // the windows that held it let go, the route panel hidden, menus and caption reset, the map
  // redrawn.
  virtual void RouteDropped(bool listsCleared) = 0;

  // The via list's rows changed; focusRow >= 0 is a row just inserted, to focus and scroll
  // into view. The list's buttons follow (ViaListCommands).
  virtual void ViaListChanged(int focusRow) = 0;
  // The avoid list's rows changed: its panel shows exactly while it has rows.
  virtual void AvoidListChanged() = 0;
  // The new-route commands ("&Nová" and its button) shown, and "&Vlastnosti..." enabled when
  // enableProperties (else left as it is).
  virtual void ShowNewRouteCommands(bool enableProperties) = 0;
  // Both lists empty and no route: the new-route commands hidden, "&Vlastnosti..." disabled.
  virtual void HideNewRouteCommands() = 0;
};
