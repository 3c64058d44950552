#pragma once
// The route driver on a small hand-made map, with a main window that records what it was
// asked and answers the message box and the choice among direct ways.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/place_list.h"
#include "model/way_list.h"
#include "platform/ui/list_view.h"
#include "platform/ui/progress_bar.h"
#include "preferences/preference_values.h"
#include "regions/region.h"
#include "routing/route_driver.h"
#include "routing/route_window.h"

class TRecordingRouteWindow : public TRouteWindow {
 public:
  struct TMessage {
    std::string Text;
    int Kind;
  };

  int ShowMessage(const AnsiString& text, int kind, int buttons) override;
  THrana* ChooseDirectWay(TOblast& map, TUkazateleNaHrany& ways) override;
  void RefreshRoute(bool refill, bool redraw, bool fit, TProgressBar* bar, int share) override;
  void RoutePlanned() override { Events.push_back("planned"); }
  void RouteReversed() override { Events.push_back("reversed"); }
  void RouteDropped(bool listsCleared) override { Events.push_back(listsCleared ? "dropped with lists" : "dropped"); }
  void ViaListChanged(int focusRow) override { LastFocusRow = focusRow; }
  void AvoidListChanged() override { ++AvoidListChanges; }
  void ShowNewRouteCommands(bool enableProperties) override {
    NewRouteCommands = true;
    PropertiesEnabled = PropertiesEnabled || enableProperties;
  }
  void HideNewRouteCommands() override { NewRouteCommands = PropertiesEnabled = false; }

  // The events of the route, in order: "refresh", "planned", "reversed", "dropped".
  std::vector<std::string> Events;
  std::vector<TMessage> Messages;
  // The index of the candidate the user takes; how often and among how many ways it was asked.
  int Choice = 0;
  std::vector<int> ChoicesAsked;
  int LastFocusRow = -2;
  int AvoidListChanges = 0;
  bool NewRouteCommands = false;
  bool PropertiesEnabled = false;
};

class RouteDriverTest : public testing::Test {
 protected:
  RouteDriverTest();

  // A place named name; IDs count from 1 in the order of adding.
  TUzel* Place(const char* name, double longitude = 16.0, double latitude = 49.0);
  // A way from a (end place 1) to b (end place 2), attached to both.
  THrana* Way(TUzel* a, TUzel* b, double length, int32_t wayType = 4);

  // The via list (or the avoid list) made of these places' rows, none selected.
  void SetStops(std::initializer_list<TUzel*> places) { SetRows(via, places); }
  static void SetRows(TListView& list, std::initializer_list<TUzel*> places);
  // The names of the rows' places, blank-separated.
  static std::string Names(const TListView& list);
  // The current route's places, blank-separated, with "|" for a gap; "none" without a route.
  std::string RouteWalk() const;
  std::vector<std::string> MessageTexts() const;

  std::unique_ptr<TOblast> map = std::make_unique<TOblast>();
  TNastaveni settings;
  TListView via;
  TListView avoid;
  std::unique_ptr<TTrasa> route;
  bool ignoreSelection = false;
  TProgressBar bar;
  TRecordingRouteWindow window;
  TRouteDriver driver{window, via, avoid, map, nullptr, settings, route, ignoreSelection, &bar};
};
