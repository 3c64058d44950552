// The main window's pop-up menus: the map's and the profile's menu built from what lies
// under the mouse, and the fixed menus of the place lists.

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <tuple>

#include "language/message_texts.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "routing/route_driver.h"
#include "shell/bitmap_view.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

namespace {

// The captions are UTF-8 literals with Czech letters and must be decoded as such.
QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// Radius in pixels and the most elements of each kind the menu lists.
constexpr int MapPopUpRadius = 10;
constexpr int PopUpLimit = 5;
// Used along the horizontal axis only: the profile is searched by x, so the height of the click
// plays no part.
constexpr int ProfilePopUpRadius = 10;
// The first way-type pictogram of the icon list.
constexpr int WayTypeIcons = 133;

QMenu* Submenu(QMenu* menu, const char* name, const char* caption) {
  return Named(menu->addMenu(Text(caption)), name);
}

QAction* Item(QMenu* menu, const char* name, const char* caption) {
  return Named(menu->addAction(Text(caption)), name);
}

// Submenus' items go as the menu closes: the item clicked may still be delivering its signal.
void ClearItems(QMenu* menu) {
  // actions() returns the list by value, so removing items does not disturb the loop. Removal
  // empties the menu at once, which the later isEmpty tests rely on, while the deletion waits for
  // the event loop.
  for (QAction* item : menu->actions()) {
    menu->removeAction(item);
    item->deleteLater();
  }
}

}  // namespace

// Adds one item for a map element and returns it for the caller to connect. Without a picture
// list, or with an index outside it such as -1, the item simply has no icon. The tag is an index
// or a map number, depending on the caller.
QAction* TForm1::ElementItem(QMenu* menu, const AnsiString& caption, const TImageList* icons, int image, int tag) {
  QAction* item = menu->addAction(ToQString(caption));
  if (icons != nullptr && image >= 0 && image < icons->Count())
    item->setIcon(QIcon(QPixmap::fromImage(BitmapImage(icons->Image(image)))));
  item->setProperty("Tag", tag);
  return item;
}

// Creates the menus once. The submenus of PopUpMapa stay empty here and are filled at each right
// click by ShowMapPopUp or ShowProfilePopUp; the menus of the place lists have fixed items.
void TForm1::CreatePopUpMenus() {
  PopUpMapa = Named(new QMenu(this), "PopUpMapa");
  MLocalInformace = Submenu(PopUpMapa, "MLocalInformace", "Informace");
  MPridejDoTrasy = Submenu(PopUpMapa, "MPridejDoTrasy", "Přidat do trasy");
  MZakazatUzel = Submenu(PopUpMapa, "MZakazatUzel", "Nevést trasu přes");
  MOtevritRychleOblast = Submenu(PopUpMapa, "MOtevritRychleOblast", "Otevřít mapu");
  MPripojitRychleOblast = Submenu(PopUpMapa, "MPripojitRychleOblast", "Připojit mapu");
  Named(PopUpMapa->addSeparator(), "N1");
  MMnozstviCest = Submenu(PopUpMapa, "MMnozstviCest", "Množství cest");
  auto* density = new QActionGroup(this);
  // Numbers the five densities 1 to 5 in the order of the list. Each lambda captures its own copy,
  // so one handler serves all of them: MStredneCest, third in the list, passes 3.
  int value = 1;
  for (auto [item, name, caption] : {std::tuple{&MMaloCest, "MMaloCest", "&Málo cest"},
                                     std::tuple{&MMeneCest, "MMeneCest", "Méně &cest"},
                                     std::tuple{&MStredneCest, "MStredneCest", "&Středně cest"},
                                     std::tuple{&MViceCest, "MViceCest", "&Více cest"},
                                     std::tuple{&MHodneCest, "MHodneCest", "&Hodně cest"}}) {
    *item = Item(MMnozstviCest, name, caption);
    (*item)->setCheckable(true);
    // An action group is exclusive by default, so checking one density unchecks the previous one.
    density->addAction(*item);
    connect(*item, &QAction::triggered, this, [this, value] { MHodneCestClick(value); });
    ++value;
  }
  // Setting the check mark from code does not emit triggered, so the default is shown without
  // running MHodneCestClick.
  MStredneCest->setChecked(true);
  // A pop-up built from the map or the profile is closed: the hover state is the map's again.
  connect(PopUpMapa, &QMenu::aboutToHide, this, [this] { ContextMenuOpen = false; });

  PopUpPruchozi = Named(new QMenu(this), "PopUpPruchozi");
  MInformacePruchozi = Item(PopUpPruchozi, "MInformacePruchozi", "Informace");
  MStartOkruhu = Item(PopUpPruchozi, "MStartOkruhu", "Začít okruh zde");
  MPruchoziPred = Item(PopUpPruchozi, "MPruchoziPred", "Místo v trase dříve");
  MPruchoziZa = Item(PopUpPruchozi, "MPruchoziZa", "Místo v trase později");
  MOdstranitPruchozi = Item(PopUpPruchozi, "MOdstranitPruchozi", "Odstranit z trasy");
  MZakazanyUzel3 = Item(PopUpPruchozi, "MZakazanyUzel3", "Nevést tudy trasu");
  PopUpZakazana = Named(new QMenu(this), "PopUpZakazana");
  MInformaceZakazane = Item(PopUpZakazana, "MInformaceZakazane", "Informace");
  MOznacitZakazane = Item(PopUpZakazana, "MOznacitZakazane", "Označit v mapě");
  MOdstranitZakazane = Item(PopUpZakazana, "MOdstranitZakazane", "Odstranit");
  SetEnabled(PopUpZakazana, false);
  // These two are switched off separately from their menu, so enabling PopUpZakazana alone leaves
  // just the removal available.
  SetEnabledAll(false, MInformaceZakazane, MOznacitZakazane);
  PopUpMista = Named(new QMenu(this), "PopUpMista");
  MInformaceMista = Item(PopUpMista, "MInformaceMista", "Informace");
  Pidatmstodotrasy1 = Item(PopUpMista, "Pidatmstodotrasy1", "Přidat do trasy");
  MZakazanyUzel2 = Item(PopUpMista, "MZakazanyUzel2", "Nevést trasu přes");
  SetEnabled(PopUpMista, false);
  PopUpItinerar = Named(new QMenu(this), "PopUpItinerar");
  MInformace2 = Item(PopUpItinerar, "MInformace2", "Informace");
  MOznacitVMape2 = Item(PopUpItinerar, "MOznacitVMape2", "Označit v mapě");
  MZakazanyUzel4 = Item(PopUpItinerar, "MZakazanyUzel4", "Nevést trasu přes");
  MNepojmenovane = Item(PopUpItinerar, "MNepojmenovane", "Bezejmenné křižovatky");
  MAutoNazev = Item(PopUpItinerar, "MAutoNazev", "Pojmenovávat křižovatky");
  for (QAction* item : {MNepojmenovane, MAutoNazev}) item->setCheckable(true);
}

// Lists each submenu that is refilled on a right click. A new one has to be added here, or its
// items would pile up from one click to the next, and to the visibility loops of both Show
// methods.
void TForm1::ClearPopUpSubmenus() {
  for (QMenu* menu : {MLocalInformace, MPridejDoTrasy, MZakazatUzel, MOtevritRychleOblast, MPripojitRychleOblast})
    ClearItems(menu);
}

// Offers each place found for avoiding and, when asked, for adding to the route. The handlers get
// the position in PlacesUnderCursor, not the place, so that list must stay unchanged while the
// menu is open. In edit mode the caption is the display name, otherwise the descriptive name.
void TForm1::AddPlaceItems(bool addToRoute) {
  const bool editMode = IsEnabled(MUpravy);
  for (int i = 0; i < PlacesUnderCursor->Count(); ++i) {
    TUzel* place = PlacesUnderCursor->Item(i);
    const AnsiString caption = editMode ? place->DisplayName() : place->DescriptiveName(true);
    if (addToRoute) {
      connect(ElementItem(MPridejDoTrasy, caption, &ILItinerar, place->PlaceType, i), &QAction::triggered, this,
              [this, i] { PopUpMapaPridejUzelClick(i); });
    }
    connect(ElementItem(MZakazatUzel, caption, &ILItinerar, place->PlaceType, i), &QAction::triggered, this,
            [this, i] { PopUpMapaZakazClick(i); });
  }
}

// Clears the old items, then searches around the mouse and fills the submenus from what was found.
// A working map and the map view must exist, since both are used without a test. The lists found
// are kept in members because the items' handlers look elements up in them later.
void TForm1::ShowMapPopUp(int x, int y) {
  ContextMenuOpen = true;
  ClearPopUpSubmenus();

  PlacesUnderCursor = MapView->PlacesAt(x, y, MapPopUpRadius, PopUpLimit, true);
  AddPlaceItems(true);

  WaysUnderCursor = MapView->WaysAt(x, y, MapPopUpRadius, PopUpLimit);
  // A way can be added only to a route that already has a place in its list; otherwise no ways are
  // offered.
  if (LVPruchoziMista->List().Count() > 0) {
    for (int i = 0; i < WaysUnderCursor->Count(); ++i) {
      const THrana* way = WaysUnderCursor->Item(i);
      const AnsiString caption = way->DisplayName() + " [" + Messages->Text("Cesta") + "]";
      const int tag = i;
      // Way type 3, for example, takes picture 133 + 3 = 136. A type below 1 gives -1, for which
      // ElementItem sets no icon.
      const int image = way->WayType >= 1 ? WayTypeIcons + way->WayType : -1;
      connect(ElementItem(MPridejDoTrasy, caption, &ILItinerar, image, tag), &QAction::triggered, this,
              [this, tag] { PopUpMapaPridejHranuClick(tag); });
    }
  }
  ObjectsUnderCursor = MapView->ObjectsAt(x, y, MapPopUpRadius, PopUpLimit);

  // The catalogue's headers stay the catalogue's.
  AddInformationItems(true);
  AddEditItems(true);

  MapsUnderCursor->Clear();
  MapsUnderCursor = MapView->RegionsAt(x, y);
  for (const THlavickaOblasti* header : *MapsUnderCursor) {
    // The number is copied out so that the handlers carry the map's ID and do not depend on the
    // header.
    const int mapId = header->ID;
    // The working map is left out, as it is open already, unless several maps are open; then it is
    // offered too.
    if (SeveralMapsOpen || mapId != WorkingMap->ID) {
      connect(ElementItem(MOtevritRychleOblast, header->Name, nullptr, -1, mapId), &QAction::triggered, this,
              [this, mapId] { PopUpMapaOblastClick(mapId); });
    }
    // Counts the working map's joins to this map. Joining is offered for exactly one: with none
    // there is nothing to join by, and with two or more the map alone would not say which is
    // meant.
    int joins = 0;
    for (const TSpojOblast* join : *WorkingMap->Joins) joins += join->MapId == mapId ? 1 : 0;
    if (joins == 1) {
      connect(ElementItem(MPripojitRychleOblast, header->Name, nullptr, -1, mapId), &QAction::triggered, this,
              [this, mapId] {
                // Cleared before the join starts, so it does not matter whether the closing menu
                // has already reset it.
                ContextMenuOpen = false;
                MPripojOblastClick(mapId);
              });
    }
  }

  // PopUpMapa is shared with the profile, so each of the two Show methods sets again whatever the
  // other may have changed, including the Tag of MLocalNastaveni.
  SetVisible(MMnozstviCest, true);
  MLocalNastaveni->setProperty("Tag", 2);
  SetVisible(MMotivProfilu, false);
  for (QMenu* menu : {MLocalInformace, MPridejDoTrasy, MZakazatUzel, MOtevritRychleOblast, MPripojitRychleOblast})
    SetVisible(menu, !menu->actions().isEmpty());
  // popup returns at once, before a choice is made, so everything the handlers use has to outlive
  // this method.
  PopUpMapa->popup(PBMapa->mapToGlobal(QPoint(x, y)));
}

// Shows the same menu for the profile. Places are passed on with false, so MPridejDoTrasy stays
// empty, as do the submenus for opening and joining maps, and the loop at the end hides them.
void TForm1::ShowProfilePopUp(int x, int y) {
  ContextMenuOpen = true;
  ClearPopUpSubmenus();
  PlacesUnderCursor = Profile->PlacesNear(x, ProfilePopUpRadius, PopUpLimit);
  AddPlaceItems(false);
  // The ways' items are those of the element dialogs and map editing, which come later.
  WaysUnderCursor = Profile->WaysNear(x, ProfilePopUpRadius, PopUpLimit);
  AddInformationItems(false);
  AddEditItems(false);

  SetVisible(MMnozstviCest, false);
  MLocalNastaveni->setProperty("Tag", 1);
  FillThemeMenu();
  for (QMenu* menu : {MLocalInformace, MPridejDoTrasy, MZakazatUzel, MOtevritRychleOblast, MPripojitRychleOblast})
    SetVisible(menu, !menu->actions().isEmpty());
  PopUpMapa->popup(IProfil->mapToGlobal(QPoint(x, y)));
}
