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
// main_window_routes.cpp (the route document). Further groups add their own files.
//
// A component that runs a command exists only while its command does: the pointers of
// commands whose code is not part of the program yet stay null, and every change of their
// state below passes them over.

#include <QMainWindow>
#include <memory>
#include <string_view>

#include "mapview/map_view.h"
#include "model/map_object_list.h"
#include "model/name_tables.h"
#include "model/place_list.h"
#include "model/way_list.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "regions/catalogue.h"
#include "regions/open_map_list.h"
#include "regions/region.h"
#include "routing/profile.h"
#include "routing/route.h"
#include "shell/splash_fade.h"

class QAction;
class QCloseEvent;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QScrollBar;
class QShowEvent;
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

class TForm1 : public QMainWindow {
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

  // Main menu. A menu item with a submenu is its QMenu.
  QMenu* MMapa;
  QMenu* MPripojitOblast;
  QMenu* MOdpojitOblast;
  QAction* MUlozitOblast;
  QAction* MKonec;
  QMenu* rasa1;
  QMenu* MOtevritTrasu;
  QAction* MOtevritSoub;
  QAction* MUlozitTrasu;
  QMenu* MUlozitTrasuJako;
  QAction* MUlozitSoub;
  // Tool buttons.
  QToolButton* BUlozitOblast;
  QToolButton* BOtevritSoub;
  QToolButton* BUlozitTrasu;

  // Commands of other groups, whose state the document operations keep: null until the
  // code of their command is there.
  QMenu* MUpravy = nullptr;
  QMenu* MStrankaOblasti = nullptr;
  QMenu* MImport = nullptr;
  QAction* MRezimUprav = nullptr;
  QAction* MZobrazovatOznaceni = nullptr;
  QAction* MExportMistDoWPT = nullptr;
  QAction* MExportCestDoGPX = nullptr;
  QAction* MExportCestDoPLT = nullptr;
  QMenu* MExportObjektuDoPLT = nullptr;
  QAction* MPripojitRychleOblast = nullptr;
  QAction* MOtevritReg = nullptr;
  QAction* MUlozitReg = nullptr;
  QAction* MNacistUpravy = nullptr;
  QAction* MOdstranit = nullptr;
  QAction* MNovaTrasa = nullptr;
  QAction* MZpet = nullptr;
  QAction* MVpred = nullptr;
  QAction* MGeocaching = nullptr;
  QAction* MGps = nullptr;
  QAction* MPravitko = nullptr;
  QAction* MVlastnostiTrasy = nullptr;
  QAction* MOtocitTrasu = nullptr;
  QAction* MUzavritTrasu = nullptr;
  QAction* MStejnouCestouZpet = nullptr;
  QAction* MVlastnostiCest = nullptr;
  QAction* MOdeslatTrasu = nullptr;
  QAction* MTrasaDoDeniku = nullptr;
  QMenu* MTisk = nullptr;
  QToolButton* BAdministrace = nullptr;
  QToolButton* BOtevritReg = nullptr;
  QToolButton* BNovaTrasa = nullptr;
  QToolButton* BZpet = nullptr;
  QToolButton* BVpred = nullptr;
  QToolButton* BGeocaching = nullptr;
  QToolButton* BGps = nullptr;
  QToolButton* BPravitko = nullptr;
  QToolButton* BCelaMapa = nullptr;
  QToolButton* BPriblizitMapu = nullptr;
  QToolButton* BOddalitMapu = nullptr;
  QToolButton* BZoomTrasa = nullptr;
  QToolButton* BZoomProfilu = nullptr;
  QToolButton* BPriblizitProfil = nullptr;
  QToolButton* BOddalitProfil = nullptr;
  QToolButton* BOtocitTrasu = nullptr;
  QToolButton* BUzavritTrasu = nullptr;
  QToolButton* BStejnouCestouZpet = nullptr;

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
  // the last run), then the start-up timer. Later shows do nothing.
  void FormShow();
  // One tick of TUvod: the splash's fade, then, once, the command-line file by its extension
  // or a map to start with.
  void TUvodTimer();
  // Whether folder holds a "*.obl" file other than "000.obl".
  static bool MapFilesPresent(const AnsiString& folder);
  // The window's saved state (section "Form1"), then the command-line route or map file, or
  // else the maps open at the last exit.
  void LoadFormSettings();
  void SaveFormSettings();
  // Until the open-map dialog exists: the sample region when it is installed, else the
  // catalogue's first map, after both save prompts.
  void OpenDefaultMap();
  // A region file named on the command line: its map when it is the installed one of the
  // maps folder. False when it is not.
  bool OpenRegionFile(const AnsiString& fileName);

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
  void OpenRouteFile(const AnsiString& fileName, bool temporary);
  void ShowLoadedRoute();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateMapPanel();
  void CreateRightPanel();
  void CreateRoutePanel();
  void CreateMainMenu();
  void CreateToolBar();
  void CreateDialogs();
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

  // The message box with a text of the window's section.
  int Ask(const AnsiString& text, int kind, int buttons) const;
  int AskMessage(std::string_view key, int kind, int buttons) const;
  // The chosen file of a dialog that was confirmed; false when it was cancelled.
  static bool ChosenFile(QFileDialog& dialog, AnsiString& fileName);
  void ApplyMapOptions();
  void AttachMapView();
  void LoadSavedRoutes();
  void RouteSaved();
};

extern TForm1* Form1;
