// The hidden generator command exporting the XML of every complete saved route of every map
// through the XML export dialog, one map opened alone after another.

#include <QMenu>

#include "output/ui/export_xml_dialog.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/catalogue.h"
#include "regions/open_map_list.h"
#include "regions/region.h"
#include "regions/region_header_list.h"
#include "routing/route.h"
#include "routing/route_list.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

void TForm1::CreateGeneratorCommands() {
  VygenerujvechnaXML1 = Named(MFunkce->addAction(QString::fromUtf8("Vygeneruj všechna XML")), "VygenerujvechnaXML1", -1);
  VygenerujvechnaXML1->setVisible(false);
  connect(VygenerujvechnaXML1, &QAction::triggered, this, &TForm1::VygenerujvechnaXML1Click);
}

void TForm1::VygenerujvechnaXML1Click() {
  if (FExport == nullptr || Catalogue == nullptr) return;
  // Every map but the catalogue's first, each opened alone, without asking to save the last.
  for (int32_t i = 1; i < Catalogue->Headers->Count(); ++i) {
    ClearRoute(true);
    Route.reset();
    if (WorkingMap != nullptr) CloseMap();
    Catalogue->OpenHeaders->Clear();
    Catalogue->OpenHeaders->Add(Catalogue->Headers->Item(i));
    BuildWorkingMap(true);
    if (WorkingMap == nullptr) continue;
    WorkingMap->SavedRoutes.reset();
    LoadSavedRoutes();
    if (WorkingMap->SavedRoutes == nullptr) continue;
    const std::vector<TTrasa*> saved(WorkingMap->SavedRoutes->begin(), WorkingMap->SavedRoutes->end());
    for (TTrasa* route : saved) {
      if (route == nullptr || route->Length <= 0) continue;
      // A copy, so that the map's list keeps owning its routes.
      Route = route->Clone(true);
      RouteFileName.clear();
      RefreshRoute(true, true, true, &Progress, 100);
      Progress.SetPosition(0);
      if (Route->Complete)
        FExport->Execute(Route->DisplayName(RouteFileName), Route.get(), WorkingMap.get(), Catalogue.get(),
                         &ILItinerar, &LVStatistika->List(), &Names);
    }
  }
  ClearRoute(true);
  Route.reset();
}
