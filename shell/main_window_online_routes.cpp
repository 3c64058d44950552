// Routes from the on-line diary: the service's list of routes published for the working map,
// chosen in the route list, which fetches the chosen route's file. This edition has no item or
// button for the command.

#include "platform/net/waiting_get.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/service_addresses.h"
#include "preferences/ui/settings_dialog.h"
#include "routing/online_route_list.h"
#include "routing/route_list.h"
#include "routing/ui/route_list_dialog.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

void TForm1::BOtevritOnLineClick() {
  if (FTrasa == nullptr || WorkingMap == nullptr) return;
  if (!ConfirmSaveRoute()) return;
  const std::string url = OnlineRouteListUrl(OnlineDiaryAddressOf(*FNast), WorkingMap->FileStem);
  // The CA file of the settings, when one is named, as for every other service.
  if (!FNast->ProstrediSouborCA.empty()) OnlineDiaryOptions.CaFile = FNast->ProstrediSouborCA;
  const THttpReply reply = HttpGetWaiting(url, OnlineDiaryOptions);
  if (!reply.Ok()) {
    Ask(reply.Message, 2, 0);
    return;
  }
  TUkazateleNaTrasy routes;
  AnsiString error;
  if (!ReadOnlineRouteList(reply.Body, routes, error)) {
    Ask(error, 2, 0);
    return;
  }
  FTrasa->NetOptions = OnlineDiaryOptions;
  if (FTrasa->Execute(WorkingMap.get(), &routes, &ILItinerar, Names, IsEnabled(MUpravy), 1) &&
      FTrasa->ChosenRoute != nullptr) {
    TTrasa& chosen = *FTrasa->ChosenRoute;
    if (chosen.LocalCopy.empty()) {
      TakeChosenRoute(chosen, false);
    } else {
      // A temporary file: the route gets no file name of its own.
      OpenRouteFile(chosen.LocalCopy, true);
    }
  }
  routes.DeleteAll();
}
