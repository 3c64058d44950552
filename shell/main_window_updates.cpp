// Map downloads and updates from the main window: the menu command and the check at start-up.

#include <QCheckBox>

#include "platform/ui/modal.h"
#include "preferences/service_addresses.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/ui/update_dialog.h"
#include "shell/about_box.h"
#include "shell/main_window.h"

void TForm1::PrepareUpdateDialog() {
  FAktualizace->ProductHomePage = ProductHomePageOf(*FNast);
  FAktualizace->Settings.MapServiceAddress = MapServiceAddressOf(*FNast);
  FAktualizace->Settings.MapsFolder = FNast->ProstrediSlozkaMap;
  FAktualizace->Settings.Net.CaFile = FNast->ProstrediSouborCA;
}

void TForm1::MAktualizaceClick() {
  if (FAktualizace == nullptr || !ConfirmSaveMap()) return;
  PrepareUpdateDialog();
  if (FAktualizace->Execute(Catalogue.get())) RebuildMapKeepingStops(-1);
}

void TForm1::CheckForMapUpdates() {
  if (FAktualizace == nullptr || !FAktualizace->CBUpozorneniNaAktualizace->isChecked()) return;
  PrepareUpdateDialog();
  FAktualizace->Catalogue = Catalogue.get();
  FAktualizace->OpenMapUpdated = false;
  if (!FAktualizace->FillUpdateList(false)) return;
  // The splash stays on top: the question and the dialog would open beneath it.
  QWidget* splash = Splash.Window();
  const bool splashShown = splash != nullptr && splash->isVisible();
  if (splashShown) splash->hide();
  if (AskMessage("NalezenyAktualizace", 3, 2) == 0) ExecuteModal(*FAktualizace);
  if (splashShown && FAbout != nullptr && Splash.Window() == FAbout) {
    FAbout->Execute(false, Catalogue.get());
    Splash.Start(FAbout);
  }
}
