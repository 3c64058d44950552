// The main window's commands that open the route dialogs: the route's properties, and
// opening and saving among the map's saved routes through the route list.

#include <QAction>
#include <QToolButton>

#include "platform/ui/qt_list_view.h"
#include "preferences/ui/settings_dialog.h"
#include "routing/marked_routes.h"
#include "routing/route_list.h"
#include "routing/ui/route_detail_dialog.h"
#include "routing/ui/route_list_dialog.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

// Opens the route dialogs and turns their results into the window's current route. Each command
// gives up quietly when its dialog, map or route is absent, and the two that open a route first
// let the user save or keep the present one. Both opening commands end in the same step, which
// takes a copy of the chosen route, so the lists shown in the dialog keep their own objects.
// Saving runs the other way: a copy goes into the map's list and another becomes the current
// route.
void TForm1::MVlastnostiTrasyClick() {
  if (FDetailTrasy == nullptr || Route == nullptr) return;
  if (!FDetailTrasy->Execute(Route.get(), 1, Names)) return;
  SetEnabledAll(true, MUlozitTrasu, BUlozitTrasu);
  RouteModified = true;
}

void TForm1::MOtevritTrasuClick() {
  if (FTrasa == nullptr || WorkingMap == nullptr) return;
  if (!ConfirmSaveRoute()) return;
  LoadSavedRoutes();
  if (!FTrasa->Execute(WorkingMap.get(), WorkingMap->SavedRoutes.get(), &ILItinerar, Names, IsEnabled(MUpravy), 0) ||
      FTrasa->ChosenRoute == nullptr)
    return;
  TakeChosenRoute(*FTrasa->ChosenRoute, true);
}

// Clones before clearing, while the chosen route surely still exists. ClearRoute(false) leaves the
// via list alone, so it is emptied here; otherwise ShowLoadedRoute would append the new stops
// after the old ones.
void TForm1::TakeChosenRoute(TTrasa& chosen, bool inMapList) {
  std::unique_ptr<TTrasa> copy = chosen.Clone(true);
  ClearRoute(false);
  LVPruchoziMista->List().Clear();
  Route = std::move(copy);
  RouteFileName.clear();
  ShowLoadedRoute();
  RouteInMapList = inMapList;
}

void TForm1::MOtevritZnaceneClick() {
  if (FTrasa == nullptr || WorkingMap == nullptr) return;
  if (!ConfirmSaveRoute()) return;
  TUkazateleNaTrasy routes;
  DeriveMarkedRoutes(*WorkingMap->Ways, routes);
  if (FTrasa->Execute(WorkingMap.get(), &routes, &ILItinerar, Names, false, 2) && FTrasa->ChosenRoute != nullptr)
    TakeChosenRoute(*FTrasa->ChosenRoute, false);
  // The derived routes go last, once TakeChosenRoute has made its own clone.
  routes.DeleteAll();
}

bool TForm1::SaveRouteToMapListAs() {
  if (FTrasa == nullptr || WorkingMap == nullptr || Route == nullptr) return false;
  std::unique_ptr<TTrasa> copy = Route->Clone(true);
  LoadSavedRoutes();
  if (!FTrasa->ExecuteSave(Route->DisplayName(RouteFileName), WorkingMap.get(), WorkingMap->SavedRoutes.get(), copy.get(),
                           &ILItinerar, Names))
    return false;
  // The list takes over the object passed to it, so the window needs a second clone, made before
  // the move empties copy.
  std::unique_ptr<TTrasa> current = copy->Clone(true);
  SaveRouteToMapList(FTrasa->ChosenRoute, std::move(copy));
  Route = std::move(current);
  return true;
}
