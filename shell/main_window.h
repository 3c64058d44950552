#pragma once
// The main window: the map, the route and places panel on the right, the tool bar, the route
// panel at the bottom and the main menu. It owns the documents of the whole program (the
// catalogue, the working map, its map view, the current route and its profile, the name
// tables) that the other windows receive from it.
//
// Its methods live by purpose: main_window.cpp (members, construction, the edition's
// switches), main_window_layout.cpp (panels and lists), main_window_menus.cpp (main menu and
// tool bar), main_window_startup.cpp (first show, start-up timer, saved state),
// main_window_close.cpp (close query, close, destroy), main_window_maps.cpp (the working map),
// main_window_routes.cpp (the route document), main_window_route_driver.cpp (planning and the
// route commands), main_window_stops.cpp (the via, avoid and places lists),
// main_window_profile.cpp (the profile on screen), main_window_map_mouse.cpp (the map's mouse
// tools and pop-up menu), main_window_events.cpp (Qt's events to the handlers),
// main_window_zoom.cpp (zoom, scale and scroll controls), main_window_language.cpp (the
// language file). Further groups add their own files.
//
// A component that runs a command exists only while its command does: the pointers of
// commands whose code is not part of the program yet stay null, and every change of their
// state below passes them over.

#include <QMainWindow>
#include <QPoint>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "editing/clipboard_text.h"
#include "mapview/map_view.h"
#include "model/map_object_list.h"
#include "model/name_tables.h"
#include "model/place_list.h"
#include "model/way_list.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/net/http_request.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "preferences/form_state_steps.h"
#include "regions/catalogue.h"
#include "regions/open_map_list.h"
#include "regions/region.h"
#include "routing/profile.h"
#include "routing/route.h"
#include "routing/route_window.h"
#include "shell/splash_fade.h"
#include "shell/zoom_box.h"

class QAction;
class QCloseEvent;
class QComboBox;
class QFileDialog;
class QEvent;
class QKeyEvent;
class QGroupBox;
class QMouseEvent;
class QPushButton;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QScrollBar;
class QResizeEvent;
class QShowEvent;
class QWheelEvent;
class QSplitter;
class QTabBar;
class QTimer;
class QToolButton;
class TBitmapView;
class TMessageTexts;
class TQtComboBinding;
class TQtListView;
class TQtProgressBinding;
class TQtScrollBinding;
class TQtShapeWidget;
class TListItem;
class TListView;
class TRouteDriver;
class TVyskySrtm;
class TTrack;
struct TWpt;

// The part of a place list's width, at ppi pixels per inch, that its one column leaves for the
// frame and a scroll bar.
inline int PlaceListFrame(int ppi) { return 22 * ppi / 96; }

class TForm1 : public QMainWindow, public TRouteWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // ---- Documents (owned).

  std::unique_ptr<TStat> Catalogue;
  std::unique_ptr<TOblast> WorkingMap;  // null while no map is open
  std::unique_ptr<TMapa> MapView;       // made anew by every rebuild of the working map
  std::unique_ptr<TProfil> Profile;
  std::unique_ptr<TTrasa> Route;  // null while there is none
  // Height requests for the shape points of the way being drawn with the way tool.
  std::unique_ptr<TVyskySrtm> NewWayHeights;
  // What the last right-click query on the map or the profile found; the map headers are
  // the catalogue's.
  std::unique_ptr<TVektorUzlu> PlacesUnderCursor;
  std::unique_ptr<TVektorHran> WaysUnderCursor;
  std::unique_ptr<TVektorEntit> ObjectsUnderCursor;
  std::unique_ptr<TVektorOblasti> MapsUnderCursor;

  // ---- State of the mouse tools and the documents.

  int MouseDownX = 0;
  int MouseDownY = 0;
  int MouseX = 0;
  int MouseY = 0;
  int HoverSurface = 0;  // 0 map, 1 profile, 2 statistics list
  bool ProfileDragging = false;
  bool ContextMenuOpen = false;
  bool ProfileDoubleClicked = false;
  bool ZoomBoxActive = false;
  bool MapPanning = false;
  bool MapDoubleClicked = false;  // the release after a double click starts no single click
  bool SkipNextMapPress = false;  // the press that belongs to a double click
  bool SeveralMapsOpen = false;
  bool RouteInMapList = false;  // the route belongs to the working map's saved routes
  bool RouteModified = false;   // changed since it was loaded or saved
  // Selection handlers of the place lists do nothing while it is set. Set from construction
  // to the end of the first show, which it also tells apart from later shows.
  bool IgnoreSelection = true;
  AnsiString RouteFileName;  // the stand-alone route file of the route; empty for none
  THrana* NewWay = nullptr;  // elements being drawn by the creation tools
  TEntita* NewObject = nullptr;
  THrana* WayToSplit = nullptr;
  // Every entry empty until the language file is read.
  TNazvyKonstant Names;
  // The texts of the window's messages (language-file section "Form1").
  TMessageTexts* Messages;
  // Initial folders of the open and save dialogs; empty: the dialog's own.
  AnsiString OpenFolder;
  AnsiString SaveFolder;
  // The about box while it fades out as the start-up splash.
  TSplashFade Splash;

  // ---- Components. Logic reads and sets the headless parts (lists, bars, shapes, combo
  // texts, progress); the widgets show them and carry the component names.

  // Map panel.
  QWidget* PMapa;
  TBitmapView* IMapa;  // the picture the map view draws into
  QWidget* PBMapa;     // the mouse surface over the picture
  TShape PuntikMapa;
  TScrollBar SBMapaHoriz;
  TScrollBar SBMapaVert;
  QScrollBar* SBMapaHorizWidget;
  QScrollBar* SBMapaVertWidget;
  // The right-hand panel.
  QSplitter* SPravy;
  QWidget* PLevy;
  TProgressBar Progress;
  QProgressBar* ProgressWidget;
  QGroupBox* GBTrasa;
  TQtListView* LVPruchoziMista;  // the stops; row data are places of the working map
  QWidget* PZakazanaMista;
  TQtListView* LVZakazanaMista;  // the places to avoid
  QGroupBox* GBMista;
  QLineEdit* EMisto;
  TQtListView* LVMista;
  // Under the places list; enabled while a row is selected.
  QPushButton* BZobrazInfo;
  QPushButton* BPridejMisto;
  QPushButton* BMapa;
  QWidget* PZemovid;
  QLabel* LPartner;
  QLabel* IZemovid;
  // The tool bar.
  QWidget* PHorni;
  QWidget* TB;
  TComboBox CMeritkoMapy;
  TComboBox CMeritkoProfilu;
  QComboBox* CMeritkoMapyWidget;
  QComboBox* CMeritkoProfiluWidget;
  // The route panel at the bottom, hidden while there is no route.
  QSplitter* SDolni;
  QWidget* PTrasa;
  QTabBar* TSTrasa;
  QWidget* PProfil;
  QWidget* Panel3;
  TBitmapView* IMeritkoY;
  TBitmapView* IProfil;
  TShape PuntikProfil;
  TScrollBar SBProfilHoriz;
  TScrollBar SBProfilVert;
  QScrollBar* SBProfilHorizWidget;
  QScrollBar* SBProfilVertWidget;
  TQtListView* LVItinerar;
  TQtListView* LVStatistika;
  // Place-type pictograms and the other icons of the lists and the map.
  TImageList ILItinerar;
  // The shared open and save dialogs of the file commands.
  QFileDialog* OD;
  QFileDialog* SD;
  // The start-up timer: single use, see TUvodTimer.
  QTimer* TUvod;
  // One-shot timers: a single click on the map and on the profile told from a double click,
  // the marker dots shown, the map drawn after a burst of zoom steps.
  QTimer* TMapaClick;
  QTimer* TProfilClick;
  QTimer* TPuntik;
  QTimer* TZoomMapa;
  QTimer* TBublina;  // the hover bubbles, 500 ms after the mouse came to rest
  // The stops' buttons.
  QPushButton* BNajdiTrasu;
  QToolButton* BPruchoziPred;
  QToolButton* BPruchoziZa;
  QToolButton* BPruchoziSmaz;
  // The pop-up menus. PopUpMapa serves the map and the profile; the submenus of places, ways
  // and maps are filled at every right click, and their items' tags index the under-cursor
  // results (map items: the map's ID).
  QMenu* PopUpMapa;
  QMenu* MLocalInformace;
  QMenu* MPridejDoTrasy;
  QMenu* MZakazatUzel;
  QMenu* MOtevritRychleOblast;
  QMenu* MPripojitRychleOblast;
  QMenu* MMnozstviCest;
  QAction* MMaloCest;
  QAction* MMeneCest;
  QAction* MStredneCest;
  QAction* MViceCest;
  QAction* MHodneCest;
  QMenu* PopUpPruchozi;
  QAction* MInformacePruchozi;
  QAction* MStartOkruhu;
  QAction* MPruchoziPred;
  QAction* MPruchoziZa;
  QAction* MOdstranitPruchozi;
  QAction* MZakazanyUzel3;
  QMenu* PopUpZakazana;
  QAction* MInformaceZakazane;
  QAction* MOznacitZakazane;
  QAction* MOdstranitZakazane;
  QMenu* PopUpMista;
  QAction* MInformaceMista;
  QAction* Pidatmstodotrasy1;
  QAction* MZakazanyUzel2;
  QMenu* PopUpItinerar;
  QAction* MInformace2;
  QAction* MOznacitVMape2;
  QAction* MZakazanyUzel4;
  QAction* MNepojmenovane;  // check marks of the itinerary settings
  QAction* MAutoNazev;
  // The hidden language-file generator and its save dialog.
  QMenu* MFunkce;
  QAction* MJazyk;
  QFileDialog* SDJazyk;
  QAction* MFotogalerie;  // hidden, and nothing runs it

  // Main menu. A menu item with a submenu is its QMenu.
  QMenu* MNapoveda;
  QAction* MVysvtlivky;
  QMenu* MMapa;
  QAction* MOtevritOblast;
  QMenu* MPripojitOblast;
  QMenu* MOdpojitOblast;
  QAction* MUlozitOblast;
  QAction* MAktualizace;
  QAction* MTemataNapovedy;
  QAction* MStrankyProduktu;
  QAction* MFAQ;
  QAction* MKontakt;
  QAction* MOAplikaci;
  QAction* MKonec;
  QMenu* rasa1;
  QMenu* MOtevritTrasu;
  QAction* MOtevritSoub;
  QAction* MUlozitTrasu;
  QMenu* MUlozitTrasuJako;
  QAction* MUlozitSoub;
  QAction* MExportOzi;
  QAction* MExportCSV;
  QAction* MExportHtml;
  QAction* MExportObrazku;
  QAction* MExportXml;
  QAction* MNovaTrasa;
  QAction* MOtocitTrasu;
  QAction* MUzavritTrasu;
  QAction* MStejnouCestouZpet;
  // Tool buttons.
  QToolButton* BOtevritOblast;
  QToolButton* BUlozitOblast;
  QToolButton* BNovaTrasa;
  QToolButton* BOtevritSoub;
  QToolButton* BUlozitTrasu;
  QToolButton* BOtocitTrasu;
  QToolButton* BUzavritTrasu;
  QToolButton* BStejnouCestouZpet;
  QToolButton* BCelaMapa;
  QToolButton* BPriblizitMapu;
  QToolButton* BOddalitMapu;
  QToolButton* BZoomTrasa;
  QToolButton* BPriblizitProfil;
  QToolButton* BOddalitProfil;
  QToolButton* BZoomProfilu;

  // Commands of other groups, whose state the document operations keep: null until the
  // code of their command is there.
  QMenu* MUpravy = nullptr;
  // The map page: with one open map the item itself, with several the items of its submenu.
  QAction* MStrankaOblasti = nullptr;
  QMenu* MStrankaOblastiMapy = nullptr;
  QMenu* MImport = nullptr;
  QAction* MRezimUprav = nullptr;
  QAction* MZobrazovatOznaceni = nullptr;
  QAction* MExportMistDoWPT = nullptr;
  QAction* MExportCestDoGPX = nullptr;
  QAction* MExportCestDoPLT = nullptr;
  QMenu* MExportObjektuDoPLT = nullptr;

  QAction* MOtevritReg = nullptr;
  QAction* MUlozitReg = nullptr;
  QAction* MNacistUpravy = nullptr;
  QAction* MOdstranit = nullptr;
  QAction* MZpet = nullptr;
  QAction* MVpred = nullptr;
  QAction* MGeocaching = nullptr;
  QAction* MGps = nullptr;
  QAction* MPravitko = nullptr;
  QAction* MVlastnostiTrasy = nullptr;
  QAction* MVlastnostiCest = nullptr;
  QAction* MOdeslatTrasu = nullptr;
  QAction* MHromadnyExport = nullptr;
  QAction* MTrasaDoDeniku = nullptr;
  QMenu* MTisk = nullptr;
  QAction* MTiskProfilu = nullptr;
  QAction* MTiskItinerare = nullptr;
  QAction* MTiskMapy = nullptr;
  QAction* MTiskStatistiky = nullptr;
  QToolButton* BAdministrace = nullptr;
  QToolButton* BOtevritReg = nullptr;
  QToolButton* BZpet = nullptr;
  QToolButton* BVpred = nullptr;
  QToolButton* BGeocaching = nullptr;
  QToolButton* BGps = nullptr;
  QToolButton* BPravitko = nullptr;

  // Whether the working map was changed since it was opened or saved: every edit of the map
  // sets it, saving or closing the map clears it. The map save command MUlozitOblast and its
  // button are enabled exactly while it is set; the flag is kept apart from them because a
  // hidden menu item reads as disabled, and edits made in the editing mode must not count as
  // saved once that mode hides the item.
  bool MapModified() const { return mapModified_; }
  void SetMapModified(bool modified);

  // ---- Construction (main_window.cpp).

  // The edition's switches: the administrator commands by the "Administrator" value of the
  // program's key, the caption.
  void FormCreate();
  // Edition title and version.
  static AnsiString BaseCaption();
  // Sets the window's caption (8-bit text).
  void SetCaption(const AnsiString& caption);
  AnsiString Caption() const;
  // Caption (a): the edition title and version, and the map's name when exactly one map is
  // open; each further part that is not empty follows after " : ".
  AnsiString MapCaption() const;
  static AnsiString WithCaptionPart(const AnsiString& caption, const AnsiString& part);

  // ---- Start-up (main_window_startup.cpp).

  // The first show: the catalogue of the maps folder, the world outline, the itinerary
  // columns, the saved state (which may open a file named on the command line or the maps of
  // the last run), then the start-up timer. Later shows do nothing. It runs once the window
  // is on screen (setVisible), so that the window can be painted before the long steps.
  void FormShow();
  void setVisible(bool visible) override;
  // The window (and the splash) painted on screen now, after waiting a little for the window
  // system to show them; before work that blocks the event loop.
  void PaintBeforeBlockingWork();
  // One tick of TUvod: the splash's fade, then, once, the command-line file by its extension
  // or a map to start with.
  void TUvodTimer();
  // Whether folder holds a "*.obl" file other than "000.obl".
  static bool MapFilesPresent(const AnsiString& folder);
  // The window's saved state (section "Form1"), then the command-line route file, or else
  // the maps open at the last exit.
  void LoadFormSettings();
  void SaveFormSettings();
  // The steps of every form's saved state, in their fixed orders; the main window's own are
  // "Form1", the preference keys its menus change, the dialogs' geometry and the open maps.
  TFormStateSteps StateSteps;
  // Where the start-up opens the map download dialog when no map is installed; until that
  // dialog exists, nothing happens there.
  void OpenMapDownloadAtStart();

  // ---- Closing (main_window_close.cpp).

  // Whether the window may close: never while a worker thread of a window runs (the close is
  // then tried again once none runs), else after the map and route save prompts.
  bool FormCloseQuery();
  // The column widths and the saved state, the documents freed, the e-mail package removed.
  void FormClose();
  // Frees what is left and removes the viewing copies; runs once, at the latest from the
  // destructor.
  void FormDestroy();

  // ---- The working map (main_window_maps.cpp). The maps folder is the preference's.

  // The working map made anew from the catalogue's open maps, with a new map view fitted to
  // it, drawn when asked. With no open map the previous one is released and none is open.
  void BuildWorkingMap(bool draw);
  // The maps chosen in the open-map dialog in place of the working map, after both save
  // prompts; a cancelled dialog changes nothing.
  void OpenMaps();
  void MOtevritOblastClick();
  // Drops the map view and the route, empties the lists and puts the map commands to rest;
  // the working map itself stays for the rebuild that follows.
  void CloseMap();
  // True when the caller may go on: no modified map, or it was saved, or the user dropped
  // the changes.
  bool ConfirmSaveMap();
  bool SaveMap();
  void BuildJoinMenu();
  void BuildDetachMenu();
  // Joins the map with this ID (none for -1) to the open maps, keeping the stops and the
  // avoided places by their positions.
  void RebuildMapKeepingStops(int mapId);
  static void RemoveOpenMap(TOpenHeaders& openMaps, int mapId);
  void MPripojOblastClick(int mapId);
  void MOdpojOblastClick(int mapId);
  void MUlozitOblastClick();
  // Map downloads and updates; an open map updated is rebuilt keeping the stops.
  void MAktualizaceClick();
  // The help menu (the help page in the program folder, the maker's pages) and the about box.
  void MOAplikaciClick();
  void MTemataNapovedyClick();
  void MStrankyProduktuClick();
  void MFAQClick();
  void MKontaktClick();
  // The partner logo: the partner's home page.
  void IZemovidClick();
  void MStrankaOblastiClick(int mapId);
  // The map-page items of the open maps, after each build of the working map.
  void PrepareMapPageItem();
  // No sub-items, no map of its own, disabled: the map page item while no map is open.
  void ClearMapPageItem();
  // What the desktop could not open is told in a message box from now until the window goes.
  void ReportUnopenedLinks();
  // The update dialog's sources and folder from the preferences.
  void PrepareUpdateDialog();
  // At start-up with the dialog's notice ticked: asks to install the updates found.
  void CheckForMapUpdates();
  // The map picture and the view follow the size of the map panel; the lists' first columns
  // their lists' widths.
  void ResizeMap();
  // The map drawn with the route (or none), and shown.
  void DrawMap(TTrasa* route);

  // ---- The route document (main_window_routes.cpp).

  void ClearRoute(bool clearLists);
  bool ConfirmSaveRoute();
  void MUlozitTrasuClick();
  bool SaveRouteFileAs();
  // route is a copy that the map's saved-route list takes over; replaced names the stored
  // route it replaces (by ID), or null.
  bool SaveRouteToMapList(const TTrasa* replaced, std::unique_ptr<TTrasa> route);
  void MImportTrasyClick();
  void MExportTrasyClick();
  // The route to a navigation file, in the format of the chosen filter entry
  // (shell/main_window_exports.cpp).
  void MExportOziClick();
  // The itinerary as a semicolon-separated table (shell/main_window_exports.cpp).
  void MExportCSVClick();
  // Every way of the working map as a route of one GPX file.
  void MExportCestDoGPXClick();
  // The administrator's exports of the working map's places, ways and objects of one type
  // (the object type: line types 0 to 14, area types 15 to 36, labels 37).
  void MExportMistDoWPTClick();
  void MExportCestDoPLTClick();
  void MExportObjektuDoPLTClick(int objectType);
  // The edit menu's export items (made in the edit menu, which is made when missing), and the
  // object-type submenu, filled when the administrator items are shown.
  void CreateAdministratorExports();
  void FillObjectExportMenu();
  // The route as a web page (shell/main_window_exports.cpp).
  void MExportHtmlClick();
  void MExportObrazkuClick();
  void MExportXmlClick();
  // The route by e-mail, and route files into pictures (shell/main_window_exports.cpp).
  void MOdeslatTrasuClick();
  void MHromadnyExportClick();
  void OpenRouteFile(const AnsiString& fileName, bool temporary);
  void ShowLoadedRoute();
  // A route file read in part: the places read become the stops, without a route, and the
  // message names the file and what was wrong with it.
  void ShowDamagedRouteStops(const AnsiString& fileName, TRegionFileState state, std::unique_ptr<TTrasa> partial);
  // Rows of the via list for the places, in order; missing places get none.
  void AddViaRows(TUkazateleNaUzly& places);

  // ---- The route driver (main_window_route_driver.cpp): thin forwards to the headless
  // driver, which works on the lists, the working map, the preferences and the route.

  TRouteDriver& Driver();
  void SearchRoute(bool showMessages, bool fit);
  void RefreshRoute(bool refill, bool redraw, bool fit, TProgressBar* bar, int share) override;
  void AddWayToRoute(THrana* way);
  void PlaceProfileMarker();
  void BNajdiTrasuClick();
  void MNovaTrasaClick();
  void MUzavritTrasuClick();
  void MStejnouCestouZpetClick();
  // The route's properties in the detail dialog; on OK the route counts as changed.
  void MVlastnostiTrasyClick();
  // A route of the map's saved routes chosen in the route list becomes the current route.
  void MOtevritTrasuClick();
  // The current route stored among the map's saved routes under a name chosen in the route
  // list; true when stored.
  bool SaveRouteToMapListAs();
  // One of the map's signposted routes, derived from the ways' marking names and chosen in the
  // route list, becomes the current route. The edition has no item for it.
  void MOtevritZnaceneClick();
  // One of the routes the on-line diary publishes for the working map, chosen in the route
  // list, becomes the current route (shell/main_window_online_routes.cpp). The edition has no
  // item for it.
  void BOtevritOnLineClick();
  // The requests to the on-line diary service; tests trust their own CA here.
  TNetOptions OnlineDiaryOptions;
  // A copy of a route chosen in the route list becomes the current route, shown as loaded.
  void TakeChosenRoute(TTrasa& chosen, bool inMapList);
  void MOtocitTrasuClick();
  void MStartOkruhuClick();
  // The double click on the map at a pixel of the map picture.
  void PBMapaDblClick(int x, int y);
  void PopUpMapaOblastClick(int mapId);

  // TRouteWindow.
  int ShowMessage(const AnsiString& text, int kind, int buttons) override;
  THrana* ChooseDirectWay(TOblast& map, TUkazateleNaHrany& ways) override;
  void RoutePlanned() override;
  void RouteReversed() override;
  void RouteDropped(bool listsCleared) override;
  void ViaListChanged(int focusRow) override;
  void AvoidListChanged() override;
  void ShowNewRouteCommands(bool enableProperties) override;
  void HideNewRouteCommands() override;

  // ---- Printing (main_window_printing.cpp), on the program's printer. PrintMap and
  // PrintProfile print one page each; false when it could not be delivered.

  void CreatePrintCommands();
  void MTiskProfiluClick();
  void MTiskItinerareClick();
  void MTiskMapyClick();
  void MTiskStatistikyClick();
  bool PrintMap(const AnsiString& heading);
  bool PrintProfile(const AnsiString& heading);

  // ---- The via, avoid and places lists (main_window_stops.cpp).

  bool InsertViaPlace(int index, TUzel* place);
  void RemoveSelectedViaPlaces();
  void MoveViaRow(int from, int to);
  void AddAvoidedPlaces(TUkazateleNaUzly& places);
  void RemoveSelectedAvoidedPlaces();
  void RefreshPlaceCaptions(TListView& list);
  void EMistoChange();
  // Backspace over the completion, Enter adds the selected place; false lets the box have
  // the key as usual.
  bool EMistoKeyPress(int key);
  void LVMistaKeyPress(int key);
  void LVMistaSelectItem();
  void BPruchoziPredClick();
  void BPruchoziZaClick();
  void BPruchoziSmazClick();
  void LVPruchoziMistaKeyUp(int key);
  void LVZakazanaMistaKeyUp(int key);
  // Whether a drag from source may drop on the via or avoid list.
  bool LVPruchoziMistaDragOver(const QObject* source) const;
  bool LVZakazanaMistaDragOver(const QObject* source) const;
  // A drop from source onto row target (-1: no row).
  void LVPruchoziMistaDragDrop(const QObject* source, int target);
  void LVZakazanaMistaDragDrop(const QObject* source);
  void LVPruchoziMistaSelectItem();
  void LVZakazanaMistaSelectItem();
  void MOznacitZakazaneClick();
  void MOznacitVMape2Click();
  void MOdstranitZakazaneClick();
  void MZakazanyUzel2Click();
  void MZakazanyUzel3Click();
  void MZakazanyUzel4Click();
  void PopUpMapaPridejUzelClick(int index);
  void PopUpMapaPridejHranuClick(int index);
  void PopUpMapaZakazClick(int index);

  // ---- The itinerary and statistics lists (main_window_itinerary.cpp).

  void MNepojmenovaneClick();
  void MAutoNazevClick();
  // The check marks of the itinerary's pop-up from the settings.
  void ShowItineraryChecks();
  void LVStatistikaSelectItem(TListItem* item, bool selected);
  // The mouse over any of the window's lists.
  void LVStatistikaMouseMove();

  // ---- The profile (main_window_profile.cpp); pixels of the profile image IProfil.

  void IProfilMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void IProfilMouseMove(int x, int y);
  void IProfilMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void IProfilDblClick();
  void TProfilClickTimer();
  void BPriblizitProfilClick();
  void BOddalitProfilClick();
  void ZoomProfileIn();
  void ZoomProfileOut();
  void SBProfilHorizChange();
  void SBProfilVertChange();
  void LayoutProfileScrollBars();
  // The horizontal profile scroll bar to its start or end, when it is in use.
  void ScrollProfileToEnd(bool end);

  // ---- The map's mouse tools (main_window_map_mouse.cpp); pixels of the map picture.

  void Image3MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void Image3MouseMove(int x, int y);
  void Image3MouseUp(Qt::MouseButton button, int x, int y);
  void TMapaClickTimer();
  // The way in the way editor: the view; editing it comes with map editing.
  void ShowWay(THrana* way);
  // ---- The place and object dialogs in view mode (main_window_element_info.cpp).
  void ShowPlace(TUzel* place);
  void ShowObject(TEntita* object);
  void PopUpMapaInfoUzelClick(int index);
  void PopUpMapaInfoHranaClick(int index);
  void PopUpMapaInfoEntitaClick(int index);
  // The items of the places, ways and (withObjects) objects under the cursor under "Informace".
  void AddInformationItems(bool withObjects);
  void LVItinerarDblClick();
  void BZobrazInfoClick();
  // The selected found place into the via list, after the selected stop or at the end.
  void BPridejMistoClick();
  void LVPruchoziMistaDblClick();
  void LVZakazanaMistaDblClick();
  // The itinerary pop-up's row items ("Informace", "Označit v mapě", "Nevést trasu přes") shown
  // only while a row is selected.
  void UpdateItineraryItems();
  void ConnectElementInfo();
  // The wheel at a point of the screen; true when it was taken.
  bool FormMouseWheel(int delta, QPoint screen);
  void TZoomMapaTimer();
  void TPuntikTimer();

  // ---- The ruler window (main_window_ruler.cpp).

  void CreateRulerCommands();
  void MPravitkoClick();
  bool RulerShown() const;
  // Ends an active measurement; the caller redraws.
  void CancelRuler();
  // The rubber band starts again at the last ruler point's new pixel.
  void SyncRulerAnchor();
  // The map view, or none, handed to the ruler window; it closes without a map.
  void HandRulerTheMap();
  // The working map, map view and catalogue as they are now handed to the GPS records,
  // geocaching and ruler windows; the route they ask for when they draw.
  void HandToolWindowsTheMap();
  // The following row and the rubber band at the cursor.
  void FollowRuler(int x, int y);
  // A click on the map while the ruler window is shown.
  void RulerClick(int x, int y);
  // The measurement ended and its line taken off the map.
  void EndRulerLine();
  // A clicked point of the ruler's line at the pixel (the rubber band's new start) and the
  // position; the first starts the measurement.
  void AddRulerPoint(int x, int y, double lon, double lat);
  void PaintRulerBand();

  // ---- After an edit of the working map; undo and redo (main_window_edit_refresh.cpp).

  // Each ends an active measurement, binds the map view to the changed map again and draws
  // it (searching the route again after a change of places or ways), keeps the places list
  // in step and marks the map edited.
  void RefreshAfterPlaceEdit(TUzel* place);
  // place is only compared: it may be freed.
  void RefreshAfterPlaceDelete(const TUzel* place);
  void RefreshAfterPlaceCreate(TUzel* place);
  void RefreshAfterWayEdit();
  void RefreshAfterObjectEdit();
  // The rows and query results of places leaving the working map go (its PlacesLeaving).
  void LetPlacesGo(std::span<const TUzel* const> places);
  // Undo and redo of one journal line or group and the replay of the saved journal file
  // (main_window_undo.cpp), in the edit menu, which is made when missing.
  void CreateUndoCommands();
  void MZpetClick();
  void MVpredClick();
  void MNacistUpravyClick();

  // ---- The geocaching window (main_window_geocaching.cpp).

  QAction* Geocache1 = nullptr;  // "&Geocaches..." of the import submenu
  void CreateGeocachingCommands();
  // Opens or closes the window; opened on an empty list it asks for files.
  void MGeocachingClick();
  // Asks for files; a window it opened closes again when the user cancels.
  void Geocache1Click();
  void PlaceGeocachingWindow();
  void OpenGeocaching();
  // A ".loc" file named on the command line: the window stays closed when it does not exist.
  void OpenGeocacheFileAtStart(const AnsiString& path);
  // The working map, map view, catalogue and route handed to the window; it closes without a map.
  void HandGeocachingTheMap();
  // A cache clicked on the map: its row selected in the window.
  void ShowGeocache(const TWpt* cache);

  // ---- The element dialogs to edit in edit mode, else to view (main_window_edit_dialogs.cpp):
  // an edit confirmed is followed by its refresh.

  void OpenPlace(TUzel* place);
  void OpenWay(THrana* way);
  void OpenObject(TEntita* object);

  // ---- The creation tools of the ruler window, modes 1 to 4 (main_window_creation_tools.cpp).

  // A click of the tool at a pixel of the map picture.
  void CreationToolClick(int x, int y);
  // A new place (position, altitude from the elevation lookup, type crossing) for tools 1 and 4.
  TUzel* NewPlaceAt(double lon, double lat);
  // Each ends the tool and hands the element to its dialog; OK adds it to the map and
  // refreshes, cancel leaves the map as it was. The place is the finisher's to keep or free.
  void FinishNewPlace(TUzel* place);
  void FinishNewWay();
  void FinishNewObject();
  void FinishWaySplit(TUzel* place);
  // The unfinished way and object of the tools are freed, their end places being the map's.
  void DropToolElements();

  // ---- The hover bubbles (main_window_bubbles.cpp).

  void TBublinaTimer();
  void HideBubbles();
  // A move to another pixel of the map (profile false) or the profile: the pending and the
  // shown bubbles go, and the timer starts again when the preference is on.
  void ArmBubbles(bool profile, int x, int y);
  // Strictly inside the visible form's rectangle.
  bool IsCursorOverForm(const QWidget* form) const;
  bool IsCursorOverMap() const;
  bool IsCursorOverProfile() const;
  // The standard redraw of the map, with the clipped ways made anew when rebuild.
  void RedrawMap(bool rebuild);

  // ---- Zoom, scale and scroll controls (main_window_zoom.cpp).

  void BPriblizitMapuClick();
  void BOddalitMapuClick();
  void BCelaMapaClick();
  void BZoomTrasaClick();
  void CMeritkoMapySelect(int index);
  void CMeritkoProfiluSelect(int index);
  void BZoomProfiluClick();
  void MHodneCestClick(int density);
  // Either map scroll bar; only the end of a scroll moves the view.
  void SBMapaVertScroll(bool endScroll);
  void FormResize();
  // A splitter moved to position (its top edge): re-laid out when it moved down.
  void SplitterMoved(QSplitter* splitter, int position);

  // ---- The settings commands (main_window_settings.cpp).

  // "Nastavení...": the main menu's item, the route panel's button, the map and profile
  // pop-up's item (Tag 2 on the map, 1 on the profile) and the itinerary pop-up's (Tag 3).
  QAction* MNastaveni;
  QPushButton* BNastaveni2;
  QAction* MLocalNastaveni;
  QAction* MNastaveniItinerare;
  // The settings dialog on the page of the sender's Tag (1 profile, 2 map, 3 itinerary,
  // else route search), after the itinerary's column widths went into the preferences.
  void MNastaveniClick(const QObject* sender);
  // The preferences applied to the window after the settings dialog's OK.
  void ApplySettings();
  void MZobrazovatOznaceniClick();
  // "Barevný motiv" of the profile pop-up: one item per theme file, filled at each right
  // click on the profile; an item applies its theme to the preferences of this run.
  QMenu* MMotivProfilu;
  void FillThemeMenu();
  void PopUpMotivProfiluClick(const QString& caption);
  // Checks the way-density item of the density.
  void ShowWayDensity(int density);

  // ---- The diary (main_window_diary.cpp).

  QAction* MDenik;
  QToolButton* BDenik;
  void MDenikClick();
  // The current route written as "trasa.t" in the temporary folder, then a trip added for it.
  void MTrasaDoDenikuClick();
  // The diary window, first adding a trip for routeFile when it is not empty; afterwards the
  // trip's ".t" route the user asked for opens as the current route.
  void OpenDiary(const AnsiString& routeFile);
  // The itinerary column preferences applied to the main window's itinerary and the diary's.
  void ApplyDiaryItineraryColumns();

  // ---- Map editing: the edit-mode switch and the edit menu (main_window_edit_mode.cpp).

  QAction* MVytvoritMisto = nullptr;
  QAction* MVytvoritCestu = nullptr;
  QAction* MVytvoritObjekt = nullptr;
  QAction* MPanelUprav = nullptr;
  QAction* MMedia = nullptr;
  QAction* MVlozit = nullptr;
  // The map was last drawn with a list place highlighted by HighlightPlaceOnMap.
  bool PlaceHighlighted = false;
  void CreateEditCommands();
  // Editing is possible: edit mode with exactly one map open (the edit menu is enabled).
  bool EditingEnabled() const;
  // The save, undo and redo commands, the edit menu and the workbench's button shown in edit mode.
  void ShowEditCommands(bool editMode);
  void MRezimUpravClick();
  void MPanelUpravClick();
  // The workbench run on the working map; true when it changed the map.
  bool RunWorkbench();
  void MMediaClick();
  // The route-ways dialog's change applied to every way of the route (main_window_route_ways.cpp).
  void MVlastnostiCestClick();
  // The route searched again (no messages, no fitting) or, without one, the map redrawn.
  void SearchOrRedraw();
  // A place of a list highlighted while it is on screen; a highlight drawn before goes once
  // the place is off screen. The view never moves.
  void HighlightPlaceOnMap(TUzel* place);
  QAction* MOznacitPruchozi = nullptr;
  QAction* MOznacitVMape1 = nullptr;
  // The place zoomed to with the far ends of its ways and highlighted; nothing for none.
  void ShowListPlace(TUzel* place);
  void BMapaClick();
  void MOznacitPruchoziClick();
  // The itinerary pop-up's row items, and the row's place scrolled into view and highlighted.
  void LVItinerarSelectItem(TListItem* item, bool selected);
  // The route panel's page of the tab; another index leaves all three pages hidden.
  void TSTrasaChange(int index);

  // ---- Edit commands on single elements (main_window_element_commands.cpp).

  // The pop-up's edit submenus, filled in edit mode at each right click; tags index the
  // under-cursor results.
  QMenu* MLocalOdstranit = nullptr;
  QMenu* MRozdelitCestuMistem = nullptr;
  QMenu* MLocalKopirovat = nullptr;
  // The hidden edit that carries element records to and from the clipboard.
  QLineEdit* ESchranka = nullptr;
  // The clipboard of the copy and paste commands; tests put an in-memory one here.
  std::unique_ptr<TClipboardText> ElementClipboard;
  // The delete commands' refusal and warning texts (language section "FAdmin").
  TMessageTexts* AdminTexts = nullptr;
  void CreateElementCommands();
  // A pop-up item with the icon list's image (none for -1) and the tag.
  static QAction* ElementItem(QMenu* menu, const AnsiString& caption, const TImageList* icons, int image, int tag);
  // The edit items of the places, ways and (withObjects) objects under the cursor.
  void AddEditItems(bool withObjects);
  // The last right click's results emptied, after an element they may hold was freed.
  void ForgetCursorResults();
  // The place deleted with its journal lines and the window refreshed; false when refused.
  bool DeletePlaceOfMap(TUzel* place);
  void PopUpMapaSmazUzelClick(int index);
  void PopUpMapaSmazHranuClick(int index);
  void PopUpMapaSmazEntituClick(int index);
  void PopUpMapaKopirujUzelClick(int index);
  void PopUpMapaKopirujHranuClick(int index);
  void PopUpMapaKopirujEntituClick(int index);
  void PopUpMapaRozdelHranuClick(int index);
  void MOdstranitClick();
  void MVlozitClick();
  // The one place under the cursor that may split the way directly, or null.
  TUzel* DirectSplitPlace(const THrana& way) const;
  // The tool window in mode 4: the next click on the map places the dividing place.
  void StartSplitTool();
  // The tool window of a creation tool (1 to 4) at the top right corner of the map.
  void ShowCreationTool(int mode);
  // The texts of the delete commands: the workbench's, or the window's own copy without it.
  const TMessageTexts& DeleteTexts() const;

  // ---- The window's own keys (main_window_keys.cpp).

  // The controls whose keys the window sees besides its own.
  std::vector<QWidget*> KeyControls() const;
  void ConnectKeys();
  // The edit menu's shortcuts live only while the menu is shown and enabled.
  void UpdateEditShortcuts();
  // A key pressed in one of the controls; true when it was consumed.
  bool KeyControlKeyPress(QObject* watched, QKeyEvent& event);
  // Zoom, scroll, Escape and Ctrl+1 to Ctrl+3; true when the key was consumed.
  bool FormKeyDown(int key, Qt::KeyboardModifiers shift);
  // The map drawn with the screen lists made anew, the ruler re-anchored, the bubbles hidden.
  void RedrawAtOnce();
  // A new empty element of the tool mode (1 place, 2 way, 3 object, 4 splitting place) created
  // through its editor alone, closing the tool window.
  void CreateElementByKey(int mode);

  // ---- The GPS records window (main_window_gps.cpp).

  QAction* GPSsouboru1 = nullptr;  // under MImport
  QAction* GPSsoubory1 = nullptr;  // under MOtevritTrasu
  void CreateGpsCommands();
  void MGpsClick();
  void GPSsouboru1Click();
  // A geocaching or GPS window at the main window's top left, below the tool bar.
  void PlaceToolWindow(QWidget& window);
  // The GPS records window placed and shown with the main window's documents.
  void OpenGpsWindow();
  // The file loaded into the GPS records window, opened first when hidden; with
  // closeWhenMissing the window closes again when the file does not exist.
  void OpenGpsFile(const AnsiString& file, bool closeWhenMissing);
  // The map view, working map, catalogue and route handed to the GPS records window; it
  // closes without a map view.
  void HandGpsWindowTheMap();
  // A click on a GPS waypoint or track of the map: its row selected in the window.
  void ShowGpsWaypoint(TWpt* waypoint);
  void ShowGpsTrack(TTrack* track);

  // ---- The language file (main_window_language.cpp).

  void LoadLanguage();
  void MJazykClick();

  // ---- The generator commands of "&Funkce" (main_window_generators.cpp): outputs for the
  // maker's pages, written below the output folder of section "Generatory". All are hidden
  // but "Vygeneruj všechna XML" until the "Administrator" value shows them. Those that
  // replace the map or the route ask the save prompts first.

  QAction* Vygenerujmapy1 = nullptr;
  QAction* VygenerujCSV1 = nullptr;
  QAction* Vygenerujinfoooblastech1 = nullptr;
  QAction* Vygenerujseznammst1 = nullptr;
  QAction* Vygenerujcelkovoumapu1 = nullptr;
  QAction* Vygenerujvechnytrasy1 = nullptr;
  QAction* VygenerujvechnaXML1 = nullptr;
  QAction* Vygenerujmapyaprofily1 = nullptr;
  QAction* Vygenerujmdiavechmap1 = nullptr;
  QAction* Vygenerujvechnyfotky1 = nullptr;
  QAction* NatidovechoblastTZ1 = nullptr;
  void CreateGeneratorCommands();
  void ShowGeneratorCommands(bool administrator);
  void Vygenerujmapy1Click();
  void VygenerujCSV1Click();
  void Vygenerujinfoooblastech1Click();
  void Vygenerujseznammst1Click();
  void Vygenerujcelkovoumapu1Click();
  void Vygenerujvechnytrasy1Click();
  void VygenerujvechnaXML1Click();
  void Vygenerujmapyaprofily1Click();
  void Vygenerujmdiavechmap1Click();
  void Vygenerujvechnyfotky1Click();
  void NatidovechoblastTZ1Click();
  // Each map of the catalogue but its first opened alone as the working map, in catalogue
  // order, and step run on it; a step returning false ends the walk. The maps opened.
  int ForEachMapAlone(const std::function<bool()>& step);
  // Whether the catalogue has a map after its first: else the runs over all maps do nothing,
  // and ask nothing.
  bool HasMapsToWalk() const;
  // After a run over saved routes: no route, the caption the map's.
  void FinishGeneratedRoutes();
  // The map prompt (when the run replaces the map) and the route prompt; false: cancelled.
  bool ConfirmGeneratorRun(bool replacesMap);
  // One message naming the files that could not be written, when there are any.
  void ReportUnwritten(const std::vector<AnsiString>& files);

  // ---- The legend (main_window_menus.cpp).

  // The legend window with the icon list and a copy of the name tables.
  void MVysvtlivkyClick();
  // The service records window. This edition offers no menu item or tool button for it.
  void MServisClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The mouse on the map and the profile, the keys and drops of the lists.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMapPanel();
  void CreateRightPanel();
  void CreateRoutePanel();
  void CreateMainMenu();
  void CreateToolBar();
  void CreateDialogs();
  void CreateSettingsCommands();
  // The main window's state steps (main_window_state.cpp), and its design size.
  void RegisterStateSteps();
  void ReadMainWindowState(const TRegIniFile& store);
  // The window's stored position, size and maximised state; before the first show too, so
  // that the window appears as it was left.
  void PlaceAsStored(const TRegIniFile& store);
  void WriteMainWindowState(TRegIniFile& store) const;
  void WritePreferenceKeys(TRegIniFile& store) const;
  // A window that would lie on no screen now is centred on the primary one, at most its size.
  void KeepOnScreen();
  // The maps open at the last exit (section "Form1", "OtevrenaOblast"), when the preference
  // asks for them, drawn.
  void ReopenLastMaps(const TRegIniFile& store);
  // The dialog of this name that keeps its geometry; null while it is not built.
  QWidget* GeometryDialog(std::string_view name) const;
  void ConnectCommands();

  std::unique_ptr<TQtScrollBinding> sbMapaHorizBinding_;
  std::unique_ptr<TQtScrollBinding> sbMapaVertBinding_;
  std::unique_ptr<TQtScrollBinding> sbProfilHorizBinding_;
  std::unique_ptr<TQtScrollBinding> sbProfilVertBinding_;
  std::unique_ptr<TQtProgressBinding> progressBinding_;
  std::unique_ptr<TQtComboBinding> cMeritkoMapyBinding_;
  std::unique_ptr<TQtComboBinding> cMeritkoProfiluBinding_;
  TQtShapeWidget* puntikMapaWidget_;
  TQtShapeWidget* puntikProfilWidget_;
  // The map's label font, for as long as the map view points at it.
  TFont mapLabelFont_;
  bool mapModified_ = false;
  bool startupFilesOpened_ = false;
  bool closeWaiting_ = false;
  bool destroyed_ = false;

  // The print dialog with the route's name; true when it was confirmed and a route is left
  // after the settings it changed were applied.
  bool AskPrintDialog(QWidget* page, TStat* catalogue);
  void ReportPrint(bool delivered);
  // The message box with a text of the window's section.
  int Ask(const AnsiString& text, int kind, int buttons) const;
  int AskMessage(std::string_view key, int kind, int buttons) const;
  // The chosen file of a dialog that was confirmed; false when it was cancelled.
  static bool ChosenFile(QFileDialog& dialog, AnsiString& fileName);
  bool ChooseAdministratorFile(const char* title, const char* filter, AnsiString& fileName);
  void ApplyMapOptions();
  void AttachMapView();
  void CreatePopUpMenus();
  void ConnectRouteCommands();
  void ConnectStopLists();
  void ConnectItineraryLists();
  // Both lists of the route filled anew after a switch of the itinerary's pop-up.
  void RefillItinerary();
  // The lists whose mouse moves count as the lists' hover surface.
  std::array<TQtListView*, 5> HoverLists() const;
  void ConnectMouseSurfaces();
  void ConnectZoomControls();
  // The window's part of dropping the route, once it is gone.
  void ShowRouteGone(bool zoomToRegion);
  // The via list's buttons and pop-up items from its rows and selection.
  void UpdateViaCommands();
  // The map drawn with the route and the place or way highlighted.
  void HighlightOnMap(TZakladniInfo* element);
  // Closes the working map and opens the map with this ID alone, after the save prompts.
  void OpenMapAlone(int mapId);
  void ShowMapPopUp(int x, int y);
  void ShowProfilePopUp(int x, int y);
  void ClearPopUpSubmenus();
  // The items of PlacesUnderCursor under "Nevést trasu přes", and "Přidat do trasy" when asked.
  void AddPlaceItems(bool addToRoute);
  void DrawZoomBox(int x, int y);
  // The profile's image and height scale placed by the scroll bars, the bars at the edges.
  void PlaceProfileImages();
  // The profile drawn again without the lists and the map.
  void RebuildProfile();
  // Lays the window out now, so that a panel just shown has its size.
  void LayOutNow();
  // A drag of a place list's row, and a drop on the via or avoid list; true when taken.
  bool PlaceDrag(QObject* watched, QEvent* event);
  bool PlaceDrop(QObject* watched, QEvent* event);
  void PaintZoomBox();
  // Typed characters go nowhere: a scale is picked from the list.
  static bool CMeritkoMapyKeyPress(QChar key);

  std::unique_ptr<TRouteDriver> driver_;
  TZoomBox zoomBox_;  // as drawn while ZoomBoxActive
  bool rulerBand_ = false;  // the line from the last ruler point to rulerBandTo_ is drawn
  QPoint rulerBandTo_;
  // The profile's label font, for as long as the profile points at it.
  TFont profileFont_;
  // The pixel of a press on a place list, from which a drag starts.
  QPoint dragStart_;
  int sDolniTag_ = 0;  // the splitter's top edge at its last move
  int sPravyTag_ = 0;
  void LoadSavedRoutes();
  void RouteSaved();
  // The measurement ended and the ruler window closed before a creation tool's dialog.
  void EndCreationTool();
  // The shared steps of the refreshes after an edit.
  void ReattachMapView();
  // The measurement ended, the view re-attached and its scroll bars set, then the route
  // searched again (when search and there is one) or the map redrawn.
  void RedrawEditedMap(bool search);
  void MarkMapEdited();
  void RefreshJoins();
  void RefreshAll();
  // The refresh a step of the journal asks for by its change kind.
  void RefreshAfterStep(int32_t kind, TUzel* place);
  // The bubbles and the query results, before a step frees what they show.
  void ForgetShownElements();
};

extern TForm1* Form1;
