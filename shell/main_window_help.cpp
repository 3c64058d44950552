// The help menu: the help page, the maker's pages, the page of each open map, the about box.

#include <QAction>
#include <QMenu>

#include "language/message_texts.h"
#include "model/constants.h"
#include "model/program_folders.h"
#include "model/ui/message_box.h"
#include "platform/graphics/qt_string.h"
#include "platform/shell/desktop_shell.h"
#include "platform/text/numbers.h"
#include "preferences/service_addresses.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/catalogue.h"
#include "routing/route_planning_messages.h"
#include "shell/about_box.h"
#include "shell/about_box_language.h"
#include "shell/main_window.h"

namespace {

// Our own help page beside the program, for the desktop's viewer.
constexpr const char* HelpFileName = "napoveda.html";

// Callers append "index.php?..." directly, so the address has to end with a slash.
AnsiString HomePage() { return FNast != nullptr ? ProductHomePageOf(*FNast) : ProductHomePage; }

}  // namespace

void TForm1::MOAplikaciClick() {
  if (FAbout == nullptr) {
    // Built on first use and kept for later clicks, so it is translated once, into the language
    // set at that moment.
    FAbout = new TFAbout(this);
    if (FNast != nullptr) TranslateAboutBox(*FAbout, FNast->ProstrediJazyk);
  }
  FAbout->Execute(true, Catalogue.get());
}

void TForm1::ReportUnopenedLinks() {
  // The address or the file's path, in the program's own 8-bit text either way.
  SetOpenFailureReport([this](const std::string& what) {
    // Runs whenever a link fails to open, long after this method has returned, so the message box
    // is looked up at that time and not here.
    if (FZprava != nullptr) FZprava->Execute(WithValue(Messages->Text("NelzeOtevrit"), what), 2, 0);
  });
}

void TForm1::MTemataNapovedyClick() { DesktopShell().OpenDocument(ProgramFolder() + HelpFileName); }

void TForm1::MStrankyProduktuClick() { DesktopShell().OpenUrl(HomePage()); }

void TForm1::MFAQClick() { DesktopShell().OpenUrl(HomePage() + "index.php?stranka=faq"); }

void TForm1::MKontaktClick() { DesktopShell().OpenUrl(HomePage() + "index.php?stranka=kontakt"); }

void TForm1::IZemovidClick() {
  DesktopShell().OpenUrl(FNast != nullptr ? PartnerPageOf(*FNast) : "https://" + PartnerSiteHost + "/");
}

void TForm1::MStrankaOblastiClick(int mapId) {
  // A map 12 opens the home page's "index.php?stranka=oblast&id=12"; zero and negative IDs open
  // nothing.
  if (mapId > 0) DesktopShell().OpenUrl(HomePage() + "index.php?stranka=oblast&id=" + IntToStr(mapId));
}

void TForm1::ClearMapPageItem() {
  if (MStrankaOblasti == nullptr) return;
  // actions() returns a copy of the list, so removing items does not disturb the loop. deleteLater
  // puts off the deletion because the item may still be delivering its own click.
  for (QAction* item : MStrankaOblastiMapy->actions()) {
    MStrankaOblastiMapy->removeAction(item);
    item->deleteLater();
  }
  MStrankaOblasti->setMenu(nullptr);
  MStrankaOblasti->setProperty("Tag", 0);
  MStrankaOblasti->setEnabled(false);
}

void TForm1::PrepareMapPageItem() {
  if (MStrankaOblasti == nullptr) return;
  // Starting from the cleared, disabled state lets the early returns below simply leave, and keeps
  // entries from piling up on repeated calls.
  ClearMapPageItem();
  // The sample map (ID 0) has no page.
  if (Catalogue->OpenHeaders->Count() == 1) {
    // A single map needs no submenu: its ID goes into the item's Tag.
    const int id = Catalogue->OpenHeaders->Item(0)->ID;
    if (id <= 0) return;
    MStrankaOblasti->setProperty("Tag", id);
    MStrankaOblasti->setEnabled(true);
    return;
  }
  for (const THlavickaOblasti* header : *Catalogue->OpenHeaders) {
    // With maps 0 and 7 open, the submenu gets one entry, for 7.
    if (header->ID <= 0) continue;
    QAction* item = MStrankaOblastiMapy->addAction(ToQString(header->Name));
    item->setProperty("Tag", header->ID);
    // The click comes later, when the header may be gone, so the lambda keeps the number and not
    // the pointer.
    const int id = header->ID;
    connect(item, &QAction::triggered, this, [this, id] { MStrankaOblastiClick(id); });
  }
  // Reached with no entries when no map is open or none has a positive ID; the item then stays
  // disabled.
  if (MStrankaOblastiMapy->actions().isEmpty()) return;
  MStrankaOblasti->setMenu(MStrankaOblastiMapy);
  MStrankaOblasti->setEnabled(true);
}
