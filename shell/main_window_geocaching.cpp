// The geocaching window from the main window: its commands, placing and opening it, a ".loc"
// file named on the command line, a cache clicked on the map, and keeping the window in step
// with the working map.

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QToolButton>

#include "gps/ui/geocaching_window.h"
#include "mapview/pictograms.h"
#include "platform/graphics/qt_image_list.h"
#include "platform/ui/list_view.h"
#include "preferences/service_addresses.h"
#include "preferences/ui/settings_dialog.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

void TForm1::CreateGeocachingCommands() {
  MGeocaching = Named(new QAction(QString::fromUtf8("&Geocaching..."), MFunkce), "MGeocaching");
  MGeocaching->setCheckable(true);
  MGeocaching->setEnabled(false);
  // Before the ruler, as the menu lists its tool windows.
  MFunkce->insertAction(MPravitko, MGeocaching);
  connect(MGeocaching, &QAction::triggered, this, [this] {
    // The click toggled the mark; the command decides it.
    MGeocaching->setChecked(!MGeocaching->isChecked());
    MGeocachingClick();
  });

  BGeocaching = Named(new QToolButton(TB), "BGeocaching");
  BGeocaching->setToolTip(QStringLiteral("Geocaching..."));
  BGeocaching->setIcon(QIcon(ImageListPixmap(ILItinerar, GeocacheIcon(2))));
  BGeocaching->setAutoRaise(true);
  BGeocaching->setEnabled(false);
  if (auto* bar = qobject_cast<QBoxLayout*>(TB->layout())) bar->insertWidget(bar->indexOf(BPravitko), BGeocaching);
  connect(BGeocaching, &QToolButton::clicked, this, &TForm1::MGeocachingClick);

  if (MImport == nullptr) {
    MImport = Named(new QMenu(QString::fromUtf8("&Import"), MMapa), "MImport");
    // Above the closing items of the menu.
    const QList<QAction*> items = MMapa->actions();
    const qsizetype konec = items.indexOf(MKonec);
    QAction* before = konec > 0 && items[konec - 1]->isSeparator() ? items[konec - 1] : MKonec;
    MMapa->insertMenu(before, MImport);
    SetEnabled(MImport, false);
  }
  Geocache1 = Named(MImport->addAction(QString::fromUtf8("&Geocaches...")), "Geocache1");
  connect(Geocache1, &QAction::triggered, this, &TForm1::Geocache1Click);
}

void TForm1::PlaceGeocachingWindow() {
  // At the main window's top left, below the tool bar.
  FGeocaching->move(PHorni->mapToGlobal(QPoint(0, PHorni->height())));
}

void TForm1::OpenGeocaching() {
  PlaceGeocachingWindow();
  if (FNast != nullptr) FGeocaching->ServiceAddress = GeocachingAddressOf(*FNast);
  FGeocaching->CurrentRoute = [this] { return Route.get(); };
  FGeocaching->Open(WorkingMap.get(), MapView.get(), Catalogue.get(), nullptr, MGeocaching, BGeocaching,
                    &Progress);
}

void TForm1::MGeocachingClick() {
  if (FGeocaching == nullptr) return;
  if (MGeocaching->isChecked()) {
    FGeocaching->close();
    return;
  }
  OpenGeocaching();
  // The window stays open when the user cancels the file dialog.
  if (FGeocaching->Rows().Count() == 0) FGeocaching->LoadFiles("");
}

void TForm1::Geocache1Click() {
  if (FGeocaching == nullptr) return;
  const bool hidden = !FGeocaching->isVisible();
  if (hidden) OpenGeocaching();
  if (!FGeocaching->LoadFiles("") && hidden) FGeocaching->close();
}

void TForm1::OpenGeocacheFileAtStart(const AnsiString& path) {
  if (FGeocaching == nullptr) return;
  OpenGeocaching();
  if (!FGeocaching->LoadFiles(path)) FGeocaching->close();
}

void TForm1::HandGeocachingTheMap() {
  if (FGeocaching == nullptr) return;
  FGeocaching->Region = WorkingMap.get();
  FGeocaching->Map = MapView.get();
  FGeocaching->Catalogue = Catalogue.get();
  FGeocaching->Route = nullptr;
  FGeocaching->CurrentRoute = [this] { return Route.get(); };
  if (MapView == nullptr && FGeocaching->isVisible()) FGeocaching->close();
}

void TForm1::ShowGeocache(const TWpt* cache) {
  if (FGeocaching == nullptr) return;
  if (!MGeocaching->isChecked()) OpenGeocaching();
  FGeocaching->ShowCache(cache);
}
