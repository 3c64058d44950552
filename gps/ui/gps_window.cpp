/*
 * Reads navigation files on a worker thread and shows their tracks, routes and waypoints in three
 * sortable lists, which stay tied to the catalogue and the open map. LoadFiles starts the thread;
 * ThreadTerminated takes its results over, lists them and reports what could not be used. Rows
 * point straight at catalogue records, so rows and records are removed together. Selecting one row
 * runs LVTracksSelectItem, which zooms, highlights and redraws through DrawMap. Open has to supply
 * the map and catalogue first, since without them selection, removal and listing do nothing.
 * Loading blocks a second load and closing until the thread has reported back.
 */
#include "gps/ui/gps_window.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gps/gps_loading_thread.h"
#include "gps/ui/import_dialog_support.h"
#include "gps/ui/import_file_list.h"
#include "language/message_texts.h"
#include "mapview/map_view.h"
#include "model/ui/message_box.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/encoding.h"
#include "platform/thread/worker_threads.h"
#include "platform/ui/modal.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/form_state_steps.h"
#include "preferences/preference_values.h"
#include "preferences/ui/dialog_components.h"
#include "preferences/ui/dialog_start_folder.h"
#include "regions/catalogue.h"
#include "regions/region.h"

TFGps* FGps = nullptr;

namespace {

// LVKeyPress compares with this character code, while the two keys below are Qt key codes;
// eventFilter translates Qt::Key_Escape into it.
constexpr int EscapeKey = 27;
constexpr int InsertKey = Qt::Key_Insert;
constexpr int DeleteKey = Qt::Key_Delete;
constexpr const char* kSection = "FGps";
// Labels and patterns alternate between the bars, and ImportNameFilters turns the string into the
// name filters of the Qt dialog.
const char* const kFilter =
    "Vše podporované (*.gpx;*.kml;*.kmz;*.plt)|*.gpx;*.kml;*.kmz;*.plt|GPS eXchange (*.gpx)|*.gpx|"
    "GoogleEarth (*.kml;*,kmz)|*.kml;*.kmz|OziExplorer (*.plt)|*.plt";

// Builds one list that fills its page. The widths are consumed in step with the columns, so there
// must be at least as many widths as columns; they are given for 96 ppi and scaled to the given
// one.
TQtListView* GpsList(QWidget* page, const char* name, std::initializer_list<const char*> columns,
                     std::initializer_list<int> widths, int ppi) {
  auto* view = Named(new TQtListView(page), name);
  TListView& list = view->List();
  auto width = widths.begin();
  for (const char* column : columns) list.AddColumn(Utf8ToAnsi(column), ScaleFrom96(*width++, ppi));
  list.SetMultiSelect(true);
  // With no stored order, column 0 ascending, so that its first click turns it round.
  list.SetSort(0, false);
  view->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view);
  return view;
}

}  // namespace

// The buttons and the tab widget are children of the form, so Qt deletes them with it. The three
// pages start without a parent and get one when addTab takes them in.
TFGps::TFGps(QWidget* parent)
    : QWidget(parent, Qt::Tool),
      BNacist(Named(new QPushButton(Utf8Text("&Otevřít..."), this), "BNacist")),
      BNovy(Named(new QPushButton(Utf8Text("&Nové"), this), "BNovy")),
      BOdstranit(Named(new QPushButton(Utf8Text("&Odstranit"), this), "BOdstranit")),
      BDetail(Named(new QPushButton(Utf8Text("&Detail..."), this), "BDetail")),
      PCGpx(Named(new QTabWidget(this), "PCGpx")),
      TSTracks(Named(new QWidget, "TSTracks")),
      TSRoutes(Named(new QWidget, "TSRoutes")),
      TSWpts(Named(new QWidget, "TSWpts")),
      Messages(new TMessageTexts(kSection, this)) {
  setObjectName(kSection);
  setWindowTitle(Utf8Text("GPS záznamy"));
  MonitorPpi = ScreenPixelsPerInch(this);
  const auto px = [this](int value) { return ScaleFrom96(value, MonitorPpi); };
  BNacist->setToolTip(Utf8Text("Načíst cache do oblasti..."));
  BOdstranit->setToolTip(Utf8Text("Odstranit cache z oblasti"));
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(px(4), px(4), px(4), 0);
  for (QPushButton* button : {BNacist, BNovy, BOdstranit, BDetail}) {
    button->setAutoDefault(false);
    // With the filter on the buttons too, Escape closes the window even when a button has the
    // focus.
    button->installEventFilter(this);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  // The order of these calls matters: UpdateTabCaptions uses the position of a page as the tab
  // number given to Lists().OnTab, so it must agree with GpsTracksTab, GpsRoutesTab and
  // GpsWaypointsTab.
  PCGpx->addTab(TSTracks, Utf8Text("Stopy"));
  PCGpx->addTab(TSRoutes, Utf8Text("Trasy"));
  PCGpx->addTab(TSWpts, Utf8Text("Body"));
  LVTracks = GpsList(TSTracks, "LVTracks", {"Název", "Bodů", "Datum", "Čas", "Soubor"}, {150, 50, 70, 60, 110}, MonitorPpi);
  LVRoutes = GpsList(TSRoutes, "LVRoutes", {"Název", "Bodů", "Datum", "Čas", "Soubor"}, {150, 50, 70, 60, 110}, MonitorPpi);
  LVWpts = GpsList(TSWpts, "LVWpts", {"Název", "Výška", "Šírka", "Délka", "Datum", "Čas", "Soubor"},
                   {120, 45, 90, 90, 70, 60, 100}, MonitorPpi);
  for (TQtListView* view : {LVTracks, LVRoutes}) {
    // Point count, date and time line up on the right; the name in column 0 and the file in column
    // 4 keep the default alignment.
    for (int column = 1; column <= 3; ++column) view->List().SetColumnAlignment(column, taRightJustify);
    view->List().OnCompare = CompareTrackRows;
  }
  for (int column = 1; column <= 5; ++column) LVWpts->List().SetColumnAlignment(column, taRightJustify);
  // Wide enough for a position in seconds in the system's font.
  const int coordinate =
      std::max(px(90), LVWpts->fontMetrics().horizontalAdvance(Utf8Text("179°59'59.99''W")) + px(16));
  // Columns 2 and 3 hold latitude and longitude. Both get the width of a longitude with three
  // degree digits, which replaces the 90 given above when the font needs more.
  LVWpts->List().SetColumnWidth(2, coordinate);
  LVWpts->List().SetColumnWidth(3, coordinate);
  LVWpts->List().OnCompare = CompareWaypointRows;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(buttons);
  layout->addWidget(PCGpx, 1);

  for (TQtListView* view : {LVTracks, LVRoutes, LVWpts}) {
    TListView& list = view->List();
    // The captured reference is to the list inside the view, not to the loop variable, so it stays
    // valid as long as the view does.
    list.OnSelectItem = [this, &list](TListItem*, bool) { LVTracksSelectItem(list); };
    view->installEventFilter(this);
    connect(&view->Model(), &QAbstractItemModel::rowsInserted, this, [this] { LVTracksInsert(); });
    // A reset is also signalled when a list is emptied, so the count is checked; otherwise
    // clearing the lists would enable BNovy again.
    connect(&view->Model(), &QAbstractItemModel::modelReset, this, [this, &list] {
      if (list.Count() > 0) LVTracksInsert();
    });
  }
  for (TQtListView* view : {LVTracks, LVRoutes})
    connect(view, &QAbstractItemView::doubleClicked, this, [this] { BDetailClick(); });
  connect(BNacist, &QPushButton::clicked, this, &TFGps::BNacistClick);
  connect(BNovy, &QPushButton::clicked, this, &TFGps::BNovyClick);
  connect(BOdstranit, &QPushButton::clicked, this, &TFGps::BOdstranitClick);
  connect(BDetail, &QPushButton::clicked, this, &TFGps::BDetailClick);
  // Connected only now because adding the first tab already emits currentChanged, and PCGpxChange
  // reads all three list pointers, which were not yet set at that time.
  connect(PCGpx, &QTabWidget::currentChanged, this, [this] { PCGpxChange(); });
  resize(px(520), px(300));
  // Comes last, since it uses the buttons and pages built above.
  FormCreate();
}

TFGps::~TFGps() {
  // Makes LVTracksSelectItem return at once, so that a selection change during destruction draws
  // nothing.
  Closing = true;
  LoadedFiles.clear();
}

void TFGps::FormCreate() {
  BNovy->setEnabled(false);
  BOdstranit->setEnabled(false);
  BDetail->setEnabled(false);
  PCGpx->setCurrentWidget(TSTracks);
  MonitorPpi = ScreenPixelsPerInch(this);
}

void TFGps::FormResize() { MonitorPpi = ScreenPixelsPerInch(this); }

// Stores the pointers without taking ownership. The menu item is checked and the tool button
// disabled while the window is shown; FormClose undoes both. Either may be null.
void TFGps::Open(TOblast* region, TMapa* map, TStat* catalogue, TTrasa* route, QAction* gpsMenuItem,
                 QAbstractButton* gpsToolButton, QAction* saveMapMenuItem, QAbstractButton* saveMapToolButton,
                 TProgressBar* progress, TImageList* icons, TNazvyKonstant* names) {
  Region = region;
  Map = map;
  Catalogue = catalogue;
  Route = route;
  GpsMenuItem = gpsMenuItem;
  GpsToolButton = gpsToolButton;
  SaveMapMenuItem = saveMapMenuItem;
  SaveMapToolButton = saveMapToolButton;
  Progress = progress;
  Icons = icons;
  Names = names;
  if (GpsMenuItem != nullptr) GpsMenuItem->setChecked(true);
  if (GpsToolButton != nullptr) GpsToolButton->setEnabled(false);
  show();
  raise();
}

bool TFGps::LoadFiles(const AnsiString& fileName) {
  // A request during a running load is dropped, yet it counts as success: the given file is not
  // queued.
  if (Loading) return true;
  std::vector<AnsiString> paths;
  if (fileName.empty()) {
    QFileDialog dialog(this, Utf8Text("Import GPS"), StartFolder(OpenFolder));
    dialog.setObjectName("OD");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(ImportNameFilters(Utf8ToAnsi(kFilter)));
    if (ExecuteModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    for (const QString& file : dialog.selectedFiles()) paths.push_back(FromQString(file));
    // Only a choice in the dialog moves the remembered folder; a file passed by name leaves it
    // alone.
    OpenFolder = ExtractFilePath(paths.front());
  } else {
    if (!FileExists(fileName)) return false;
    paths.push_back(fileName);
  }
  // Set before the thread starts and cleared only in ThreadTerminated; in between FormCloseQuery
  // refuses to close.
  Loading = true;
  auto* thread = new TThreadNacteni(std::move(paths), ElevationLookup);
  // The main window does not close under the thread; the form may go first, which then
  // takes nothing over.
  auto running = std::make_shared<TRunningWorker>();
  // Assigned before Start, because a short load could end before a later assignment. The QPointer
  // turns null if the form is destroyed first. The lambda is mutable so that it can let go of the
  // running worker before the results are listed.
  thread->OnTerminate = [form = QPointer<TFGps>(this), running](TThread* ended) mutable {
    running.reset();
    if (form != nullptr) form->ThreadTerminated(ended);
  };
  thread->Start();
  return true;
}

// Takes the results out of the loader by moving them, so the loader's lists must not be read
// afterwards. Without a catalogue nothing is listed and the files are freed by the second clear,
// but failures are still reported.
void TFGps::ThreadTerminated(TThread* thread) {
  Loading = false;
  auto* loader = static_cast<TThreadNacteni*>(thread);
  LoadedFiles = std::move(loader->Read.Files);
  FailedFiles = std::move(loader->Read.Failed);
  TooLargeFiles = std::move(loader->Read.TooLarge);
  EmptyFiles = std::move(loader->Read.Empty);
  // An exception that left no file name behind still has to give a message, so a placeholder name
  // stands in; with an empty list ReportFailedFiles could stay silent.
  if (thread->FatalException != nullptr && FailedFiles.empty()) FailedFiles.push_back("?");
  if (!LoadedFiles.empty() && Catalogue != nullptr) {
    const TGpsRowsAdded added = ListLoadedFiles(LoadedFiles, *Catalogue, Lists(), PositionNotation(), Progress,
                                                static_cast<int>(loader->Paths().size()));
    LoadedFiles.clear();
    BNovy->setEnabled(true);
    // The tab is switched before a row is selected, because LVTracksSelectItem asks ActiveTab
    // whether BDetail may be enabled.
    SetActiveTab(TabAfterLoad(ActiveTab(), added));
    TListView& list = Lists().OnTab(ActiveTab());
    list.ClearSelection();
    // The index is the row count less the number of rows added: with 12 rows of which 5 were
    // added, row 7 is selected. If the load added nothing to this tab, no row is selected.
    if (added.OnTab(ActiveTab()) > 0) list.SetItemIndex(list.Count() - added.OnTab(ActiveTab()));
    UpdateTabCaptions();
  }
  LoadedFiles.clear();
  if (Progress != nullptr) Progress->SetPosition(0);
  ReportFailedFiles();
}

// Joins up to three groups into one message, each a heading followed by one name per line, with a
// blank line between groups. Empty groups leave no heading, and with all three empty no message
// appears.
void TFGps::ReportFailedFiles() {
  if (FZprava == nullptr) return;
  AnsiString text;
  const auto section = [&text](const AnsiString& heading, const std::vector<AnsiString>& names) {
    if (names.empty()) return;
    if (!text.empty()) text += "\n\n";
    text += heading;
    for (const AnsiString& name : names) text += "\n" + name;
  };
  section(Messages->Text("SouboryNenacteny"), FailedFiles);
  section(Messages->Text("SouboryPrilisVelke"), TooLargeFiles);
  section(Messages->Text("SouboryPrazdne"), EmptyFiles);
  if (text.empty()) return;
  // A file that held nothing is a warning; one that could not be read is an error.
  FZprava->Execute(text, FailedFiles.empty() && TooLargeFiles.empty() ? 1 : 2, 0);
}

// Notation 2 applies as long as no preferences have been attached.
int TFGps::PositionNotation() const { return Settings != nullptr ? Settings->ProstrediZapisPolohy : 2; }

TGpsLists TFGps::Lists() const { return {LVTracks->List(), LVRoutes->List(), LVWpts->List()}; }

// Compares page widgets, not positions; anything other than the routes or waypoints page counts as
// the tracks tab.
int TFGps::ActiveTab() const {
  const QWidget* page = PCGpx->currentWidget();
  return page == TSRoutes ? GpsRoutesTab : page == TSWpts ? GpsWaypointsTab : GpsTracksTab;
}

void TFGps::SetActiveTab(int tab) {
  PCGpx->setCurrentWidget(tab == GpsRoutesTab ? TSRoutes : tab == GpsWaypointsTab ? TSWpts : TSTracks);
}

// The row is looked up before anything changes, so a record that is not listed leaves the tab and
// selection as they were. The tab then changes before the selection, since the selection handler
// depends on the active tab.
bool TFGps::SelectRecordRow(int tab, const void* record) {
  TListView& list = Lists().OnTab(tab);
  TListItem* row = list.FindData(record);
  if (row == nullptr) return false;
  SetActiveTab(tab);
  list.SetItemIndex(row->Index());
  TQtListView* view = tab == GpsTracksTab ? LVTracks : tab == GpsRoutesTab ? LVRoutes : LVWpts;
  view->scrollTo(view->Model().index(row->Index(), 0));
  return true;
}

std::vector<AnsiString> TFGps::BaseTabCaptions() const {
  std::vector<AnsiString> captions;
  for (int tab = 0; tab < PCGpx->count(); ++tab) captions.push_back(FromQString(PCGpx->tabText(tab)));
  return captions;
}

void TFGps::UpdateTabCaptions() {
  const std::vector<AnsiString> captions = BaseTabCaptions();
  const TGpsLists lists = Lists();
  for (int tab = 0; tab < PCGpx->count(); ++tab)
    PCGpx->setTabText(tab, ToQString(CaptionWithCount(captions[static_cast<size_t>(tab)], lists.OnTab(tab).Count())));
}

// The route is asked for anew at each drawing and not kept. Without a map OnMapDrawn does not run
// either.
void TFGps::DrawMap() {
  if (Map == nullptr) return;
  Map->Draw(DrawnRoute(), nullptr, true, 2);
  if (OnMapDrawn) OnMapDrawn();
}

// Sets the buttons for any selection, but touches the map only for exactly one row: with three
// rows selected, BOdstranit is enabled, BDetail is disabled and the view stays put.
void TFGps::LVTracksSelectItem(TListView& list) {
  if (Closing || Map == nullptr) return;
  const int selected = list.SelCount();
  // The type behind Data depends on the list: TWpt for waypoints, TTrack for tracks and routes.
  // The casts below rely on this.
  const bool waypoints = &list == &LVWpts->List();
  BOdstranit->setEnabled(selected > 0);
  BDetail->setEnabled(selected == 1 && ActiveTab() != GpsWaypointsTab);
  if (selected != 1) return;
  TListItem* row = list.Selected();
  // A record off the open map would move the view to an empty corner of it: the view stays.
  bool outside = false;
  if (waypoints) {
    auto* waypoint = static_cast<TWpt*>(row->Data);
    outside = Map->Region != nullptr && LiesOutsideMap(*waypoint, *Map->Region);
    if (!outside) Map->ZoomToPoint(waypoint);
    Map->SelectedWaypoint = waypoint;
  } else {
    auto* track = static_cast<TTrack*>(row->Data);
    outside = Map->Region != nullptr && LiesOutsideMap(*track, *Map->Region);
    if (!outside) Map->ZoomToTrack(track);
    Map->SelectedTrack = track;
  }
  DrawMap();
  // The highlight pointers are set just for the one drawing. Clearing them keeps the map from
  // holding a record that is later removed.
  Map->SelectedTrack = nullptr;
  Map->SelectedWaypoint = nullptr;
  if (Progress != nullptr) Progress->SetPosition(0);
  if (outside && FZprava != nullptr)
    FZprava->Execute(Messages->Text(waypoints ? "BodMimoMapu" : "StopaMimoMapu"), 3, 0);
}

void TFGps::LVTracksInsert() { BNovy->setEnabled(true); }

// Changing the tab changes no selection, so no selection handler runs; the buttons are set here
// from the list now shown.
void TFGps::PCGpxChange() {
  BOdstranit->setEnabled(Lists().OnTab(ActiveTab()).SelCount() > 0);
  BDetail->setEnabled(BOdstranit->isEnabled() && ActiveTab() != GpsWaypointsTab);
}

void TFGps::BNacistClick() { LoadFiles(""); }

void TFGps::BOdstranitClick() {
  if (Catalogue == nullptr) return;
  const int tab = ActiveTab();
  TListView& list = Lists().OnTab(tab);
  // Tracks and routes share the catalogue's Tracks, while waypoints are removed from Waypoints;
  // each helper gets the rows together with the container their records live in.
  const int last = tab == GpsWaypointsTab ? DeleteSelectedWaypointRows(list, *Catalogue->Waypoints)
                                          : DeleteSelectedTrackRows(list, *Catalogue->Tracks);
  // An emptied list has no row left to select, so the map is redrawn and the buttons are updated
  // directly.
  if (list.Count() == 0) {
    DrawMap();
    if (Progress != nullptr) Progress->SetPosition(0);
    PCGpxChange();
  } else if (last >= 0) {
    // Keeps the index inside the shortened list: if last is 9 and 9 rows remain, row 8 is
    // selected.
    list.SetItemIndex(std::min(last, list.Count() - 1));
  }
  // Stays enabled while at least one of the three lists has rows, not just the one shown.
  BNovy->setEnabled(!Lists().Empty());
  UpdateTabCaptions();
}

void TFGps::BNovyClick() {
  if (Catalogue == nullptr) return;
  // The tracks of the catalogue are all this window's; its waypoints also hold the caches.
  LVTracks->List().Clear();
  LVRoutes->List().Clear();
  // Runs after both lists are cleared, because their rows hold pointers to these tracks.
  Catalogue->Tracks->DeleteAll();
  DeleteAllWaypointRows(LVWpts->List(), *Catalogue->Waypoints);
  DrawMap();
  if (Progress != nullptr) Progress->SetPosition(0);
  BNovy->setEnabled(false);
  PCGpxChange();
  UpdateTabCaptions();
}

void TFGps::BDetailClick() {
  // A double click on a track or route arrives here too, whatever the state of the button, so the
  // state is checked again.
  if (!BDetail->isEnabled() || ActiveTab() == GpsWaypointsTab) return;
  TListItem* row = Lists().OnTab(ActiveTab()).Selected();
  if (row == nullptr) return;
  bool trackChanged = false;
  bool mapChanged = false;
  OpenTrackWindow(*static_cast<TTrack*>(row->Data), trackChanged, mapChanged);
  // The extent and scroll bars are brought up to date before the map is drawn below. OnMapChanged,
  // when set, replaces the direct enabling of the two save controls.
  if (mapChanged) {
    if (Map != nullptr) {
      Map->UpdateExtent();
      Map->UpdateScrollBars();
    }
    if (OnMapChanged) {
      OnMapChanged();
    } else {
      if (SaveMapMenuItem != nullptr) SaveMapMenuItem->setEnabled(true);
      if (SaveMapToolButton != nullptr) SaveMapToolButton->setEnabled(true);
    }
  }
  if (trackChanged) {
    RefreshTrackRow(*row, *static_cast<const TTrack*>(row->Data));
    // Zooms to the changed track and redraws, which covers a changed map as well; hence only one
    // of the two branches runs.
    LVTracksSelectItem(Lists().OnTab(ActiveTab()));
  } else if (mapChanged) {
    DrawMap();
    if (Progress != nullptr) Progress->SetPosition(0);
  }
}

void TFGps::LVTracksKeyUp(TListView& list, int key, bool control) {
  if (key == InsertKey) {
    BNacistClick();
  } else if (key == DeleteKey) {
    // The button state serves as the test for a selection, so Delete does nothing when no row is
    // selected.
    if (BOdstranit->isEnabled()) BOdstranitClick();
  } else if (control && key == Qt::Key_A) {
    // Selects everything by listing each row index: three rows give 0, 1, 2, and an empty list
    // gives an empty selection.
    std::vector<int> rows(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) rows[static_cast<size_t>(i)] = i;
    list.SelectRows(rows);
  }
}

void TFGps::LVKeyPress(int key) {
  if (key == EscapeKey) close();
}

bool TFGps::FormCloseQuery() { return !Loading; }

void TFGps::FormClose() {
  if (GpsMenuItem != nullptr) GpsMenuItem->setChecked(false);
  if (GpsToolButton != nullptr) GpsToolButton->setEnabled(true);
}

void TFGps::closeEvent(QCloseEvent* event) {
  // Refused while a load runs. The menu item and tool button are then left alone, since the window
  // stays open.
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  QWidget::closeEvent(event);
}

void TFGps::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

// Escape is taken from the watched buttons and lists alike and goes no further. Key releases are
// acted on only for the three lists and are still passed on.
bool TFGps::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
      LVKeyPress(EscapeKey);
      return true;
    }
  } else if (event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    for (TQtListView* view : {LVTracks, LVRoutes, LVWpts}) {
      // Repeats of a held key are skipped, so holding Delete removes rows once, on the final
      // release.
      if (watched == view && !key->isAutoRepeat())
        LVTracksKeyUp(view->List(), key->key(), (key->modifiers() & Qt::ControlModifier) != 0);
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Both steps keep this and the list pointers, so they must not run after the window is gone.
void TFGps::RegisterStateSteps(TFormStateSteps& steps) {
  const AnsiString section = kSection;
  const std::pair<const char*, TQtListView*> lists[] = {{"Wpts", LVWpts}, {"Routes", LVRoutes}, {"Tracks", LVTracks}};
  steps.RegisterRead(kSection, [this, section, lists](const TRegIniFile& store) {
    for (const auto& [prefix, view] : lists) {
      TListView& list = view->List();
      const AnsiString name(prefix);
      // The current order is the default, so a missing entry changes nothing. The store keeps the
      // direction as ascending while SetSort takes descending, hence the negation here and in the
      // write step: a stored false becomes SetSort(column, true).
      const int column = store.ReadInteger(section, name + "RaditSloupec", list.SortColumn());
      const bool ascending = store.ReadBool(section, name + "RaditVzestupne", !list.SortDescending());
      list.SetSort(column, !ascending);
    }
    OpenFolder = store.ReadString(section, "AdresarOtevreni", OpenFolder);
  });
  steps.RegisterWrite(kSection, [this, section, lists](TRegIniFile& store) {
    for (const auto& [prefix, view] : lists) {
      const TListView& list = view->List();
      const AnsiString name(prefix);
      store.WriteInteger(section, name + "RaditSloupec", list.SortColumn());
      store.WriteBool(section, name + "RaditVzestupne", !list.SortDescending());
    }
    store.WriteString(section, "AdresarOtevreni", OpenFolder);
  });
}
