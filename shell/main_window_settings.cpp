// The settings commands of the main window: the settings dialog on the page of the command
// that opened it, and the preferences applied to the window after its OK.

#include <QAction>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/ui/settings_dialog.h"
#include "routing/itinerary_columns.h"
#include "routing/route_list.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

void TForm1::CreateSettingsCommands() {
  MNastaveni = Named(MFunkce->addAction(QString::fromUtf8("&Nastavení...")), "MNastaveni");
  // The menu has a command to show now.
  SetVisible(MFunkce, true);
  BNastaveni2 = Named(new QPushButton(QString::fromUtf8("Nastavení"), GBTrasa), "BNastaveni2");
  // Beside "Hledat".
  for (QBoxLayout* row : GBTrasa->findChildren<QBoxLayout*>()) {
    const int search = row->indexOf(BNajdiTrasu);
    if (search >= 0) row->insertWidget(search + 1, BNastaveni2);
  }
  MMotivProfilu = Named(PopUpMapa->addMenu(QString::fromUtf8("Barevný motiv")), "MMotivProfilu");
  SetVisible(MMotivProfilu, false);
  PopUpMapa->addSeparator();
  MLocalNastaveni = Named(PopUpMapa->addAction(QString::fromUtf8("Nastavení...")), "MLocalNastaveni");
  MNastaveniItinerare =
      Named(PopUpItinerar->addAction(QString::fromUtf8("Nastavení...")), "MNastaveniItinerare", 3);
  for (QAction* item : {MNastaveni, MLocalNastaveni, MNastaveniItinerare})
    connect(item, &QAction::triggered, this, [this, item] { MNastaveniClick(item); });
  connect(BNastaveni2, &QPushButton::clicked, this, [this] { MNastaveniClick(BNastaveni2); });
}

void TForm1::MNastaveniClick(const QObject* sender) {
  // A column dragged to no width is switched off; the others keep their widths.
  const TListView& itinerary = LVItinerar->List();
  const int ppi = ScreenPixelsPerInch(this);
  for (int i = 0; i < itinerary.ColumnCount() && static_cast<std::size_t>(i) < ItineraryColumnCount; ++i) {
    const auto column = static_cast<std::size_t>(i);
    const int width = itinerary.Column(i).Width;
    FNast->ItinerarSloupec[column] = width >= 1;
    if (width >= 1) FNast->ItinerarSirkaSloupce[column] = width * 96 / ppi;
  }
  const int tag = sender != nullptr ? sender->property("Tag").toInt() : 0;
  QWidget* page = tag == 1   ? FNast->TSProfil
                  : tag == 2 ? FNast->TSMapa
                  : tag == 3 ? FNast->TSItinerar
                             : FNast->TSTrasa;
  if (FNast->Execute(page, Catalogue.get(), Names)) ApplySettings();
}

void TForm1::ApplySettings() {
  CancelRuler();
  ApplyDiaryItineraryColumns();
  SBMapaHorizWidget->setVisible(FNast->MapaPosuvneListy);
  SBMapaVertWidget->setVisible(FNast->MapaPosuvneListy);
  ShowWayDensity(FNast->MapaDetail);
  // The itinerary pop-up's junction switches, where the window has them.
  if (auto* item = findChild<QAction*>("MNepojmenovane")) item->setChecked(FNast->ItinerarNepojmenovane);
  if (auto* item = findChild<QAction*>("MAutoNazev")) item->setChecked(FNast->ItinerarAutoNazev);
  if (FNast->LanguageChanged) LoadLanguage();
  if (WorkingMap != nullptr && MapView != nullptr) {
    ApplyMapOptions();
    WorkingMap->KeepJournal = FNast->ProstrediUkladatReport;
    WorkingMap->BackupMap = FNast->ProstrediZalohovatOblast;
    WorkingMap->BackupRoutes = FNast->ProstrediZalohovatTrasy;
    if (Route != nullptr) {
      if (FNast->RouteSettingsChanged) {
        // Legs found under the old settings may no longer be allowed.
        WorkingMap->LegCache->DeleteAll();
        SearchRoute(false, false);
      } else {
        RefreshRoute(true, true, false, &Progress, 100);
        ScrollProfileToEnd(true);
      }
    } else {
      RedrawMap(true);
    }
  }
  Progress.SetPosition(0);
}

void TForm1::MZobrazovatOznaceniClick() {
  if (MZobrazovatOznaceni == nullptr) return;
  MZobrazovatOznaceni->setChecked(!MZobrazovatOznaceni->isChecked());
  if (WorkingMap == nullptr || MapView == nullptr) return;
  CancelRuler();
  ApplyMapOptions();
  RedrawMap(false);
}
