// The working map document: building it from the open maps, joining and detaching maps,
// closing it, saving it and the save prompt that guards all of them.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <optional>
#include <vector>

#include "language/message_texts.h"
#include "mapview/ui/ruler_window.h"
#include "model/constants.h"
#include "model/number_functions.h"
#include "model/ui/message_box.h"
#include "platform/files/file_system.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/service_addresses.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/ui/open_map_dialog.h"
#include "routing/route_list.h"
#include "routing/route_search_graph.h"
#include "shell/bitmap_view.h"
#include "shell/component_state.h"
#include "shell/file_problem_texts.h"
#include "shell/main_window.h"

namespace {

// Carries the working map from opening to closing: the open headers in the catalogue are joined
// into one document, shown through a new view, then saved, extended or reduced. Each change of the
// open maps follows one order: ask about unsaved work, call CloseMap, alter
// Catalogue->OpenHeaders, call BuildWorkingMap. List rows, route and view point into the
// document's places, so they are dropped before the document is replaced. Stops that must survive
// a rebuild are carried over as coordinates and looked up again in the new map.
constexpr int MapMargin = 10;

// Removes a run-time submenu's items. They are deleted later: the item that was clicked is
// still delivering its signal.
void ClearRunTimeItems(QMenu* menu) {
  if (menu == nullptr) return;
  // actions() returns a copy of the list, so removing items does not disturb the loop.
  for (QAction* item : menu->actions()) {
    menu->removeAction(item);
    item->deleteLater();
  }
}

// The menu owns the returned item until ClearRunTimeItems takes it out. Callers connect the signal
// themselves.
QAction* AddMapItem(QMenu* menu, const THlavickaOblasti& header) {
  QAction* item = menu->addAction(ToQString(header.Name));
  item->setProperty("Tag", header.ID);
  return item;
}

// A place kept by its coordinates, because a pointer to it is of no use once the map has been
// rebuilt.
struct TRecordedPosition {
  double Longitude;
  double Latitude;
};

std::vector<TRecordedPosition> PlacePositions(const TListView& list) {
  std::vector<TRecordedPosition> positions;
  for (int i = 0; i < list.Count(); ++i) {
    // Rows without a place are left out, so the result can be shorter than the list. The order is
    // kept, which matters for the stops.
    if (const auto* place = static_cast<const TUzel*>(list.Item(i)->Data))
      positions.push_back({place->Longitude, place->Latitude});
  }
  return positions;
}

// The row only borrows the place through Data, so it has to be removed before the place goes.
void AddPlaceRow(TListView& list, TUzel* place) {
  TListItem* item = list.Add();
  item->Caption = place->DescriptiveName(true);
  item->ImageIndex = place->PlaceType;
  item->Data = place;
}

}  // namespace

// Returns the number of the chosen answer. Callers treat 0 as consent: SaveMap goes on only with
// 0, while ConfirmSaveMap also tells 1 from the rest.
int TForm1::Ask(const AnsiString& text, int kind, int buttons) const { return FZprava->Execute(text, kind, buttons); }

int TForm1::AskMessage(std::string_view key, int kind, int buttons) const {
  return Ask(Messages->Text(key), kind, buttons);
}

// Needs a MapView. MUpravy must already have its final state, since whether it is enabled is one
// of the options passed on.
void TForm1::ApplyMapOptions() {
  const TNastaveni& p = *FNast;
  // Starting from a fresh font leaves nothing over from an earlier call. It is a member because
  // its address goes to the view and has to stay valid after this method returns.
  mapLabelFont_ = TFont();
  mapLabelFont_.Name = p.MapaFont.Name;
  mapLabelFont_.Size = p.MapaFont.Size;
  mapLabelFont_.Color = p.MapaFont.Color;
  MapView->SetOptions(p.MapaPesiZnaceni, p.MapaCykloZnaceni, true, p.MapaMeritko, p.MapaCyklisteVitani,
                      p.MapaTuristickeZnamky, &mapLabelFont_, p.MapaPodkladNazvu, p.MapaCislaTras,
                      p.MapaBarvaPodkladuNazvu, p.MapaBarvaMista, p.MapaBarvaTrasy, p.MapaSirkaTrasy, p.MapaBarvaStopy,
                      p.MapaSirkaStopy, p.MapaBarvaBodu, p.MapaSirkaBodu, IsEnabled(MUpravy),
                      IsChecked(MZobrazovatOznaceni), p.MapaStartTrasy, p.MapaStartStopy, p.MapaStoupaniCest,
                      p.MapaMedia, false, p.MapaDetail, p.MapaAntialiasing);
}

// FitBitmap comes first, as the canvas and the size handed to the view are read from the bitmap it
// prepares.
void TForm1::AttachMapView() {
  IMapa->FitBitmap();
  TBitmap& picture = IMapa->Bitmap();
  // Dividing by 96.0 keeps the fraction: 144 dpi gives a scale of 1.5, where whole numbers would
  // give 1.
  MapView->Attach(WorkingMap.get(), Catalogue.get(), &picture.Canvas(), &ILItinerar, 0, 0, picture.Width(),
                  picture.Height(), MapMargin, ScreenPixelsPerInch(this) / 96.0, &SBMapaHoriz, &SBMapaVert,
                  &CMeritkoMapy, &LVPruchoziMista->List(), &PuntikMapa, &Progress);
}

// Unlike RedrawMap it draws the route it is given, null for none, and leaves the progress bar for
// the caller to reset.
void TForm1::DrawMap(TTrasa* route) {
  if (MapView == nullptr) return;
  MapView->Draw(route, nullptr, true, 2);
  IMapa->update();
}

// Makes the document and its view from whatever headers are open now. With none open WorkingMap
// ends up null, so callers have to test it afterwards. With draw false the view is set up but not
// painted.
void TForm1::BuildWorkingMap(bool draw) {
  // The previous map goes into the new one or is freed: no row or route may keep its places.
  if (WorkingMap != nullptr) ClearRoute(true);
  IMapa->show();
  PBMapa->show();
  if (Catalogue->OpenHeaders->Count() == 0) {
    // Building from no map would give an empty map that no file stands behind.
    WorkingMap.reset();
    return;
  }
  std::vector<TRegionFileProblem> problems;
  // The old document's ownership passes into the call, so WorkingMap must not be used until the
  // result is assigned. Files with trouble are collected in problems and reported at the end, once
  // the window is ready.
  WorkingMap =
      Catalogue->BuildJoinedMap(FNast->ProstrediSlozkaMap, std::move(WorkingMap), &Progress, &problems);
  // These settings belong to the document, so each newly built one needs them again.
  WorkingMap->KeepJournal = FNast->ProstrediUkladatReport;
  WorkingMap->BackupMap = FNast->ProstrediZalohovatOblast;
  WorkingMap->BackupRoutes = FNast->ProstrediZalohovatTrasy;
  WorkingMap->PlacesLeaving = [this](std::span<const TUzel* const> places) { LetPlacesGo(places); };
  // A large map's search graph is made while the view is set up and drawn, which only read the
  // map, and handed over before anything can change it.
  std::optional<TSearchGraphMaking> graphMaking;
  if (WorkingMap->Places->Count() >= TRouteSearchGraph::kPlacesForLandmarksAside) {
    graphMaking.emplace(*WorkingMap,
                        TRouteWayFilter{FNast->TrasaTyp, FNast->TrasaZnaceni, FNast->TrasaPouzeZnaceneCesty,
                                        FNast->TrasaZakaz},
                        FNast->TrasaPreference, FNast->TrasaSilaPreference);
  }

  // CloseMap switches these off again, all but MOtevritTrasu, so a new map tool belongs in both
  // lists.
  SetEnabledAll(true, MOtevritTrasu, MGeocaching, BGeocaching, MPravitko, BPravitko, MGps, BGps, MImport,
                CMeritkoMapyWidget, BCelaMapa, BPriblizitMapu, BOddalitMapu);

  SeveralMapsOpen = Catalogue->OpenHeaders->Count() > 1;
  // Editing is open to a single map only, and then follows MRezimUprav. With several maps joined
  // it is off whatever the mode. This has to be settled before ApplyMapOptions reads MUpravy.
  if (!SeveralMapsOpen) {
    const bool editing = IsChecked(MRezimUprav);
    SetEnabledAll(editing, MUpravy, BAdministrace);
    SetEnabledAll(true, MOtevritReg, BOtevritReg, MUlozitReg);
    // For the stem "abc" this looks for abc.txt in the maps folder. No separator is added, so the
    // folder setting has to end with one.
    SetEnabled(MNacistUpravy, FileExists(FNast->ProstrediSlozkaMap + WorkingMap->FileStem + ".txt"));
  } else {
    SetEnabledAll(false, MUpravy, BAdministrace);
    SetVisible(MOdstranit, false);
    SetEnabledAll(false, MOtevritReg, BOtevritReg, MUlozitReg);
    RouteInMapList = false;
  }
  SetCaption(SeveralMapsOpen ? BaseCaption() : WithCaptionPart(BaseCaption(), WorkingMap->Name));
  PrepareMapPageItem();

  LVMista->List().Clear();
  // Called by hand so that whatever depends on the selected place follows the emptied list.
  LVMistaSelectItem();

  // The bars scroll the map whether they are shown or not; the preference shows them.
  SBMapaHorizWidget->setVisible(FNast->MapaPosuvneListy);
  SBMapaVertWidget->setVisible(FNast->MapaPosuvneListy);
  CancelRuler();
  // The order counts: the tool windows get the new view as soon as it replaces the old one, and
  // options, map and picture size are in place before ZoomToRegion works out the scale.
  MapView = std::make_unique<TMapa>();
  HandToolWindowsTheMap();
  ApplyMapOptions();
  AttachMapView();
  MapView->ZoomToRegion();
  if (draw) DrawMap(nullptr);
  // The making was given this document by reference, so it is finished here, after the drawing and
  // before the user can edit or replace the map.
  if (graphMaking) graphMaking->HandOver(*WorkingMap);

  Progress.SetPosition(0);
  BuildJoinMenu();
  BuildDetachMenu();
  // Maps can be joined only outside edit mode, matching the rule that joined maps are not edited.
  const bool joining = !IsChecked(MRezimUprav);
  SetEnabledAll(joining, MPripojitOblast, MPripojitRychleOblast);
  // A map file read in part opens as far as it was read, and the user hears which.
  for (const TRegionFileProblem& problem : problems)
    Ask(FileProblemText(*Messages, problem.FileName, problem.State, "MapaCast"), 1, 0);
}

// Clears the window of the map but leaves WorkingMap and the open headers alone; the
// BuildWorkingMap call that follows takes over or frees the document. It asks nothing and drops
// the modified mark, so ConfirmSaveMap has to come first.
void TForm1::CloseMap() {
  HideBubbles();
  DropToolElements();
  MapView.reset();
  // Run straight after the reset, so the tool windows do not hold on to the freed view.
  HandToolWindowsTheMap();
  if (Route != nullptr) ClearRoute(true);
  SetMapModified(false);
  SetEnabledAll(false, MZpet, BZpet, MVpred, BVpred, MUpravy, BAdministrace,
                MGeocaching, BGeocaching, MOtevritReg, BOtevritReg, MGps, BGps, MImport, MPravitko, BPravitko,
                CMeritkoMapyWidget, BCelaMapa, BPriblizitMapu, BOddalitMapu);
  SetVisibleAll(false, MPripojitOblast, MOdpojitOblast);
  SetEnabled(MRezimUprav, true);
  ClearMapPageItem();

  EMisto->clear();
  SetCaption(BaseCaption());
  RouteFileName.clear();

  // These rows point at places of the old document and must be gone before it is handed over.
  LVPruchoziMista->List().Clear();
  LVZakazanaMista->List().Clear();
  PZakazanaMista->hide();
  IMapa->hide();
  PBMapa->hide();
  PuntikMapa.SetVisible(false);
  PuntikProfil.SetVisible(false);
  SBMapaVert.SetEnabled(false);
  SBMapaHoriz.SetEnabled(false);
}

// True means the caller may go on. Without a map or without changes nothing is asked.
bool TForm1::ConfirmSaveMap() {
  if (WorkingMap == nullptr || !MapModified()) return true;
  switch (Ask(ReplaceFirst(Messages->Text("UlozitOblast"), "#", WorkingMap->Name), 0, 1)) {
    case 0:
      // A declined overwrite or a failed write returns false here too, so it stops the action that
      // asked and the changes stay in memory.
      return SaveMap();
    case 1:
      // The next rebuild reads the map from its files again.
      return true;
    default:
      return false;
  }
}

// Needs a WorkingMap; the save commands are enabled only while it is modified. If the user
// declines or the write fails, the modified mark and the undo steps stay as they were.
bool TForm1::SaveMap() {
  if (AskMessage("PrepsatOblast", 0, 2) != 0) return false;
  if (!WorkingMap->Save(FNast->ProstrediSlozkaMap)) {
    AskMessage("SouborNeulozen", 2, 0);
    return false;
  }
  SetMapModified(false);
  // Undo and redo start afresh after a save, so their commands go off together with the modified
  // mark.
  SetEnabledAll(false, MZpet, BZpet, MVpred, BVpred);
  return true;
}

void TForm1::MUlozitOblastClick() { SaveMap(); }

// The flag and the save commands change together here; setting mapModified_ directly would let
// them drift apart.
void TForm1::SetMapModified(bool modified) {
  mapModified_ = modified;
  SetEnabledAll(modified, MUlozitOblast, BUlozitOblast);
}

void TForm1::BuildJoinMenu() {
  ClearRunTimeItems(MPripojitOblast);
  for (const TSpojOblast* join : *WorkingMap->Joins) {
    // A join names its neighbour by ID. Neighbours missing from the catalogue get no item, and if
    // none is left the whole submenu is hidden.
    const THlavickaOblasti* header = Catalogue->Headers->FindById(join->MapId);
    if (header == nullptr) continue;
    // The handler captures the ID, not the header, so it does not depend on the header object
    // still being there at the click.
    const int mapId = header->ID;
    connect(AddMapItem(MPripojitOblast, *header), &QAction::triggered, this, [this, mapId] { MPripojOblastClick(mapId); });
  }
  SetVisible(MPripojitOblast, !MPripojitOblast->actions().isEmpty());
}

void TForm1::BuildDetachMenu() {
  ClearRunTimeItems(MOdpojitOblast);
  // Offered only with two or more open maps, so a detach always leaves at least one.
  SetVisible(MOdpojitOblast, Catalogue->OpenHeaders->Count() > 1);
  if (Catalogue->OpenHeaders->Count() <= 1) return;
  for (const THlavickaOblasti* header : *Catalogue->OpenHeaders) {
    const int mapId = header->ID;
    connect(AddMapItem(MOdpojitOblast, *header), &QAction::triggered, this, [this, mapId] { MOdpojOblastClick(mapId); });
  }
}

void TForm1::RemoveOpenMap(TOpenHeaders& openMaps, int mapId) { openMaps.Remove(openMaps.FindById(mapId)); }

void TForm1::OpenMaps() {
  // Evaluated from left to right: a cancelled map prompt also skips the route prompt. Up to the
  // dialog's acceptance nothing has been closed, so cancelling keeps the present map.
  if (!ConfirmSaveMap() || !ConfirmSaveRoute() || FOblast == nullptr) return;
  FOblast->MapsFolder = FNast->ProstrediSlozkaMap;
  FOblast->MapServiceAddress = MapServiceAddressOf(*FNast);
  FOblast->SearchOptions.CaFile = FNast->ProstrediSouborCA;
  if (!FOblast->Execute(true, Catalogue->Headers.get())) return;
  if (WorkingMap != nullptr) CloseMap();
  Catalogue->OpenHeaders->Clear();
  for (THlavickaOblasti* header : FOblast->ChosenHeaders) Catalogue->OpenHeaders->Add(header);
  BuildWorkingMap(true);
}

void TForm1::MOtevritOblastClick() { OpenMaps(); }

void TForm1::MPripojOblastClick(int mapId) {
  // No route prompt here, unlike when detaching: the rebuild carries the stops and the route's
  // data over to the new map.
  if (ConfirmSaveMap()) RebuildMapKeepingStops(mapId);
}

void TForm1::MOdpojOblastClick(int mapId) {
  if (!ConfirmSaveMap() || !ConfirmSaveRoute()) return;
  if (WorkingMap != nullptr) CloseMap();
  RemoveOpenMap(*Catalogue->OpenHeaders, mapId);
  BuildWorkingMap(true);
}

// A negative mapId adds no map and rebuilds from the headers already open. The caller has to
// settle unsaved map changes first.
void TForm1::RebuildMapKeepingStops(int mapId) {
  // Recorded before CloseMap, which empties both lists.
  const std::vector<TRecordedPosition> stops = PlacePositions(LVPruchoziMista->List());
  const std::vector<TRecordedPosition> avoided = PlacePositions(LVZakazanaMista->List());
  // The route's own data go over to the route planned on the new map.
  const bool hadRoute = Route != nullptr;
  const AnsiString fileName = RouteFileName;
  const AnsiString name = hadRoute ? Route->Name : AnsiString();
  const AnsiString note = hadRoute ? Route->Note : AnsiString();
  const int32_t difficulty = hadRoute ? Route->Difficulty : 0;
  const int32_t routeType = hadRoute ? Route->RouteType : 0;
  if (WorkingMap != nullptr) CloseMap();
  if (mapId >= 0) Catalogue->OpenHeaders->Add(Catalogue->Headers->FindById(mapId));
  BuildWorkingMap(true);
  if (WorkingMap == nullptr) return;

  TListView& via = LVPruchoziMista->List();
  for (const TRecordedPosition& stop : stops) {
    // The nearest place stands in for the old one, so a stop whose place is gone moves to its
    // closest neighbour.
    TUzel* place = WorkingMap->Places->Nearest(stop.Longitude, stop.Latitude);
    if (place == nullptr) continue;
    // Two stops in a row can land on the same place, which would make an empty leg. Only the last
    // row is compared: A, A, B becomes A, B, while the round trip A, B, A stays whole.
    if (via.Count() > 0 && via.Item(via.Count() - 1)->Data == place) continue;
    AddPlaceRow(via, place);
  }
  TListView& avoid = LVZakazanaMista->List();
  for (const TRecordedPosition& position : avoided) {
    if (TUzel* place = WorkingMap->Places->Nearest(position.Longitude, position.Latitude)) AddPlaceRow(avoid, place);
  }
  PZakazanaMista->setVisible(avoid.Count() > 0);
  if (via.Count() > 0) SetVisibleAll(true, MNovaTrasa, BNovaTrasa);
  ViaListChanged(-1);
  // A route needs two ends. With fewer stops Route stays null, as CloseMap cleared it, and the
  // method ends below without restoring the name and note.
  if (via.Count() >= 2) {
    SearchRoute(false, false);
    SetEnabled(MVlastnostiTrasy, true);
  }
  if (Route == nullptr) return;
  if (hadRoute) {
    // CloseMap emptied RouteFileName. Putting it back lets the replanned route be saved under its
    // old file, which the save command depends on.
    RouteFileName = fileName;
    Route->Name = name;
    Route->Note = note;
    Route->Difficulty = difficulty;
    Route->RouteType = routeType;
  }
  SetEnabled(MUlozitTrasu, !RouteFileName.empty());
  if (!RouteFileName.empty()) SetCaption(WithCaptionPart(BaseCaption(), ExtractFileName(RouteFileName)));
}

void TForm1::ResizeMap() {
  if (MapView != nullptr) {
    // The picture changes size with the widget, so the view is attached again before the bars are
    // worked out from the new size. Nothing is drawn here.
    AttachMapView();
    MapView->UpdateScrollBars();
  }
  const int frame = PlaceListFrame(ScreenPixelsPerInch(this));
  if (LVMista->List().ColumnCount() > 0) LVMista->List().SetColumnWidth(0, LVMista->width() - frame);
  // The avoided places take their width from the stops list: while hidden they are not laid out,
  // so their own width can be out of date. With a list of 300 and a frame of 24 both columns
  // become 276.
  const int viaWidth = LVPruchoziMista->width();
  for (TQtListView* list : {LVPruchoziMista, LVZakazanaMista}) {
    if (list->List().ColumnCount() > 0) list->List().SetColumnWidth(0, viaWidth - frame);
  }
}
