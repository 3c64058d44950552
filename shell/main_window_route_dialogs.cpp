// The main window's commands that open the route dialogs.

#include <QAction>
#include <QToolButton>

#include "routing/ui/route_detail_dialog.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

void TForm1::MVlastnostiTrasyClick() {
  if (FDetailTrasy == nullptr || Route == nullptr) return;
  if (!FDetailTrasy->Execute(Route.get(), 1, Names)) return;
  SetEnabledAll(true, MUlozitTrasu, BUlozitTrasu);
  RouteModified = true;
}
