// Routes from the on-line diary: the service's list of routes published for the working map,
// chosen in the route list, which fetches the chosen route's file. This edition has no item or
// button for the command.

#include <QApplication>
#include <QEventLoop>
#include <QMetaObject>

#include "platform/net/net_job.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/service_addresses.h"
#include "preferences/ui/settings_dialog.h"
#include "routing/online_route_list.h"
#include "routing/route_list.h"
#include "routing/ui/route_list_dialog.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

namespace {

// The request on a thread of its own, bounded by the network's time-outs; meanwhile the
// window is repainted but takes no input.
THttpReply GetWithoutBlocking(const std::string& url, const TNetOptions& options) {
  THttpReply reply;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  {
    QEventLoop wait;
    TNetJob job([url, options] { return HttpGet(url, options); },
                [&](THttpReply done) {
                  QMetaObject::invokeMethod(&wait, [&, done = std::move(done)]() mutable {
                    reply = std::move(done);
                    wait.quit();
                  }, Qt::QueuedConnection);
                });
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  }
  QApplication::restoreOverrideCursor();
  return reply;
}

}  // namespace

void TForm1::BOtevritOnLineClick() {
  if (FTrasa == nullptr || WorkingMap == nullptr) return;
  if (!ConfirmSaveRoute()) return;
  const std::string url = OnlineRouteListUrl(OnlineDiaryAddressOf(*FNast), WorkingMap->FileStem);
  // The CA file of the settings, when one is named, as for every other service.
  if (!FNast->ProstrediSouborCA.empty()) OnlineDiaryOptions.CaFile = FNast->ProstrediSouborCA;
  const THttpReply reply = GetWithoutBlocking(url, OnlineDiaryOptions);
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
