/*
 * Runs the diary's main window: menus and tool bar, the trip list, and below it the route views
 * with their progress bar. The constructor builds it in a fixed order, commands, layout, then
 * FormCreate, as each stage uses what the one before has made. Execute borrows the caller's map,
 * route, catalogue and names, opens the named diary file if no trips are loaded, and runs the
 * window modally. Menu items and their buttons share handlers, while the event filter adds the
 * lists' keys and the profile's mouse wheel.
 */
#include "diary/ui/diary_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedLayout>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>
#include <utility>

#include "diary/diary.h"
#include "diary/trip_list_order.h"
#include "diary/ui/diary_columns_dialog.h"
#include "diary/ui/diary_summary_window.h"
#include "diary/ui/statistics_window.h"
#include "diary/ui/weather_icons.h"
#include "language/message_texts.h"
#include "model/name_tables.h"
#include "model/ui/message_box.h"
#include "platform/files/file_system.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_file_dialogs.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/qt_progress_bar.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/ui/dialog_components.h"
#include "preferences/ui/dialog_start_folder.h"
#include "preferences/ui/profile_box.h"
#include "regions/region.h"
#include "routing/itinerary_columns.h"
#include "routing/route.h"
#include "routing/route_statistics.h"

TFDenik* FDenik = nullptr;

namespace {

// The window's design size and the lower panel's, at 96 dpi.
constexpr int MinimumWidth = 650;
// The trip list's columns at 96 dpi: wide enough for "27.12.2026", a trip name of 25 letters,
// "1 234.5 km" and "12:34".
constexpr std::pair<const char*, int> TripColumns[] = {{"Datum", 105}, {"Název", 210}, {"Popis", 220},
                                                       {"Délka", 85},  {"Počasí", 80}, {"Vítr", 80},
                                                       {"Od", 60},     {"Do", 60}};
constexpr int MinimumHeight = 370;
constexpr int SplitterMinimum = 100;

// The menu owns the action; Named sets the object name and hands the same object back, so the
// result can be stored at once.
QAction* Item(QMenu* menu, const char* name, const char* caption) {
  return Named(menu->addAction(Utf8Text(caption)), name);
}

QToolButton* Tool(QWidget* bar, const char* name, const char* hint, QStyle::StandardPixmap icon) {
  auto* button = Named(new QToolButton(bar), name);
  button->setToolTip(Utf8Text(hint));
  button->setIcon(bar->style()->standardIcon(icon));
  button->setAutoRaise(true);
  bar->layout()->addWidget(button);
  return button;
}

QLabel* Caption(const char* name, const char* text, QWidget* parent) {
  return Named(new QLabel(Utf8Text(text), parent), name);
}

// A value label: the trip's, which the language file leaves alone.
QLabel* Value(const char* name, QWidget* parent) { return Named(new QLabel(parent), name, -1); }

// Actions and widgets have no common base with setEnabled, so each object is tried as both; one
// that is neither, or null, is passed over.
void Enable(bool enabled, std::initializer_list<QObject*> components) {
  for (QObject* component : components) {
    if (auto* action = qobject_cast<QAction*>(component)) action->setEnabled(enabled);
    if (auto* widget = qobject_cast<QWidget*>(component)) widget->setEnabled(enabled);
  }
}

}  // namespace

TFDenik::TFDenik(QWidget* parent)
    : QDialog(parent),
      Diary(std::make_unique<TDenik>(DiaryWorkingCopyPath())),
      Messages(new TMessageTexts("FDenik", this)),
      defaultNames_(std::make_unique<TNazvyKonstant>()) {
  setObjectName("FDenik");
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  defaultNames_->FillFromFile("");
  // The window's own table serves until Execute is given another, so Names can be used before
  // that.
  Names = defaultNames_.get();
  CreateCommands();
  CreateLayout();
  FormCreate();
}

// Defined here, where the types held by the unique_ptr members are complete and can be deleted.
TFDenik::~TFDenik() = default;

void TFDenik::CreateCommands() {
  auto* bar = Named(new QMenuBar(this), "MainMenu1");
  MSoubor = Named(bar->addMenu(Utf8Text("&Soubor")), "MSoubor");
  MNovy = Item(MSoubor, "MNovy", "&Nový");
  // The shortcut belongs to the menu item alone and the button merely mentions it in its hint; the
  // same keys on both would be ambiguous.
  MNovy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  MOtevritDenik = Item(MSoubor, "MOtevrit", "&Otevřít...");
  MOtevritDenik->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  MUlozit = Item(MSoubor, "MUlozit", "&Uložit");
  MUlozit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  MUlozitJako = Item(MSoubor, "MUlozitJako", "Uložit &jako...");
  MExport = Named(MSoubor->addMenu(Utf8Text("&Export")), "MExport");
  MExportHTML = Item(MExport, "MExportHTML", "Deníku do &webové stránky...");
  MExportCSV = Item(MExport, "MExportCSV", "Deníku do &tabulky...");
  MExportOnLine = Item(MExport, "MExportOnLine", "Výletu do on-line deníku...");
  MSoubor->addSeparator();
  MZavrit = Item(MSoubor, "MZavrit", "&Zavřít");
  MDenik = Named(bar->addMenu(Utf8Text("&Deník")), "MDenik");
  MStatistika = Item(MDenik, "MStatistika", "&Statistika...");
  MSouhrn = Item(MDenik, "MSouhrn", "Souhrn deníku...");
  MNastaveni = Item(MDenik, "MNastaveni", "&Nastavení...");
  MVylet = Named(bar->addMenu(Utf8Text("&Výlet")), "MVylet");
  MPridat = Item(MVylet, "MPridat", "&Přidat...");
  MPridatVice = Item(MVylet, "MPridatVice", "Přidat &více...");
  MUpravit = Item(MVylet, "MUpravit", "&Upravit...");
  MOdstranit = Item(MVylet, "MOdstranit", "&Odstranit");
  MOtevritTrasu = Item(MVylet, "MOtevritTrasu", "Otevřít &trasu");
  // The context menu has actions of its own for three trip commands, so these must be enabled and
  // disabled together with the items of the menu bar and the buttons.
  PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
  PUpravit = Item(PopupMenu1, "PUpravit", "&Upravit...");
  POdstranit = Item(PopupMenu1, "POdstranit", "&Odstranit");
  POtevritTrasu = Item(PopupMenu1, "POtevritTrasu", "Otevřít &trasu");

  ToolBar1 = Named(new QWidget(this), "ToolBar1");
  // The layout must exist before the first button, because Tool adds each button to the bar's
  // layout.
  auto* tools = new QHBoxLayout(ToolBar1);
  tools->setContentsMargins(2, 1, 2, 1);
  tools->setSpacing(1);
  BNovy = Tool(ToolBar1, "BNovy", "Nový deník (CTRL+N)", QStyle::SP_FileIcon);
  BOtevrit = Tool(ToolBar1, "BOtevrit", "Otevřít deník... (CTRL+O)", QStyle::SP_DialogOpenButton);
  BUlozit = Tool(ToolBar1, "BUlozit", "Uložit deník", QStyle::SP_DialogSaveButton);
  BExportOnLine = Tool(ToolBar1, "BExportOnLine", "Export výletu do on-line deníku", QStyle::SP_DriveNetIcon);
  BStatistika = Tool(ToolBar1, "BStatistika", "Statistika deníku", QStyle::SP_FileDialogInfoView);
  BNastaveni = Tool(ToolBar1, "BNastaveni", "Nastavení...", QStyle::SP_FileDialogDetailedView);
  BPridat = Tool(ToolBar1, "BPridat", "Přidat výlet...", QStyle::SP_FileDialogNewFolder);
  BPridatVice = Tool(ToolBar1, "BPridatVice", "Přidat více výletů...", QStyle::SP_DirOpenIcon);
  BUpravit = Tool(ToolBar1, "BUpravit", "Upravit výlet...", QStyle::SP_FileDialogContentsView);
  BOdstranit = Tool(ToolBar1, "BOdstranit", "Ostranit výlet", QStyle::SP_TrashIcon);
  BOtevritTrasu = Tool(ToolBar1, "BOtevritTrasu", "Otevřít trasu", QStyle::SP_ArrowForward);
  tools->addStretch(1);

  // Joins a menu item and, where there is one, its button to the same handler. The signals'
  // checked argument is dropped, as the handlers take none.
  const auto both = [this](QAction* item, QToolButton* button, void (TFDenik::*handler)()) {
    connect(item, &QAction::triggered, this, handler);
    if (button != nullptr) connect(button, &QToolButton::clicked, this, handler);
  };
  both(MNovy, BNovy, &TFDenik::MNovyClick);
  both(MOtevritDenik, BOtevrit, &TFDenik::MOtevrit);
  both(MUlozit, BUlozit, &TFDenik::BUlozitClick);
  connect(MUlozitJako, &QAction::triggered, this, [this] { SaveAs(); });
  both(MExportHTML, nullptr, &TFDenik::MExportHtmlClick);
  both(MExportCSV, nullptr, &TFDenik::MExportCSVClick);
  both(MExportOnLine, BExportOnLine, &TFDenik::MExportOnLineClick);
  // Closing goes through closeEvent, so this way out also passes ConfirmSave.
  connect(MZavrit, &QAction::triggered, this, &QWidget::close);
  both(MStatistika, BStatistika, &TFDenik::MStatistikaClick);
  both(MSouhrn, nullptr, &TFDenik::MSouhrnClick);
  both(MNastaveni, BNastaveni, &TFDenik::MNastaveniClick);
  // AddTrip takes the name of a route file, which the handlers passed to both cannot supply, so a
  // lambda gives an empty one.
  connect(MPridat, &QAction::triggered, this, [this] { AddTrip(""); });
  connect(BPridat, &QToolButton::clicked, this, [this] { AddTrip(""); });
  both(MPridatVice, BPridatVice, &TFDenik::MPridatViceClick);
  both(MUpravit, BUpravit, &TFDenik::MUpravitClick);
  both(PUpravit, nullptr, &TFDenik::MUpravitClick);
  both(MOdstranit, BOdstranit, &TFDenik::DeleteTrip);
  both(POdstranit, nullptr, &TFDenik::DeleteTrip);
  both(MOtevritTrasu, BOtevritTrasu, &TFDenik::MOtevritTrasuClick);
  both(POtevritTrasu, nullptr, &TFDenik::MOtevritTrasuClick);

  CreateFileDialogs(*this, OD, SD);
  // CreateLayout adds the splitter to this layout later and counts on its being a QVBoxLayout.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(bar);
  layout->addWidget(ToolBar1);
}

// Fills the space below the tool bar with a splitter: above, the trip list and the labels of one
// trip; below, three route views stacked so that one shows at a time, with the tabs and the
// progress bar under them.
void TFDenik::CreateLayout() {
  SOddelovac = Named(new QSplitter(Qt::Vertical, this), "SOddelovac");
  // The route views are drawn again once, when a move ends.
  SOddelovac->setOpaqueResize(false);
  // Neither half can be dragged shut, so the list and the views stay within reach.
  SOddelovac->setChildrenCollapsible(false);
  auto* upper = new QWidget(SOddelovac);
  LVVylety = Named(new TQtListView(upper), "LVVylety");
  // This panel has no layout: its labels are placed by hand, and FormCreate sets its height.
  PVylet = Named(new QWidget(upper), "PVylet");
  LNazev = Caption("LNazev", "Název:", PVylet);
  LNazevVyletu = Value("LNazevVyletu", PVylet);
  LDatum = Caption("LDatum", "Datum:", PVylet);
  LDatumVyletu = Value("LDatumVyletu", PVylet);
  LPocasi = Caption("LPocasi", "Počasí:", PVylet);
  LPocasiVyletu = Value("LPocasiVyletu", PVylet);
  LPopis = Caption("LPopis", "Popis:", PVylet);
  LPopisVyletu = Value("LPopisVyletu", PVylet);
  auto* upperLayout = new QVBoxLayout(upper);
  upperLayout->setContentsMargins(0, 0, 0, 0);
  upperLayout->setSpacing(0);
  upperLayout->addWidget(LVVylety, 1);
  upperLayout->addWidget(PVylet);

  PDolni = Named(new QWidget(SOddelovac), "PDolni");
  SBProfil = CreateProfileBox(PDolni, IProfil);
  LVItinerar = Named(new TQtListView(PDolni), "LVItinerar", -1);
  LVStatistika = Named(new TQtListView(PDolni), "LVStatistika");
  TSTrasa = Named(new QTabBar(PDolni), "TSTrasa");
  // The tabs must keep the order in which the views are added to the stack below: 0 the profile, 1
  // the itinerary, 2 the statistics.
  for (const char* tab : {" Profil ", " Itinerář ", " Statistika "}) TSTrasa->addTab(Utf8Text(tab));
  TSTrasa->setShape(QTabBar::RoundedSouth);
  ProgressWidget = Named(new QProgressBar(PDolni), "Progress");
  ProgressWidget->setTextVisible(false);
  progressBinding_ = std::make_unique<TQtProgressBinding>(Progress, *ProgressWidget);
  auto* views = new QStackedLayout;
  views->addWidget(SBProfil);
  views->addWidget(LVItinerar);
  views->addWidget(LVStatistika);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(TSTrasa);
  bottom->addWidget(ProgressWidget, 1);
  auto* lower = new QVBoxLayout(PDolni);
  lower->setContentsMargins(0, 0, 0, 0);
  lower->setSpacing(0);
  lower->addLayout(views, 1);
  lower->addLayout(bottom);
  // The cast holds because CreateCommands has already made the window's layout. The stretch of 1
  // gives the splitter the height that the tool bar leaves.
  static_cast<QVBoxLayout*>(layout())->addWidget(SOddelovac, 1);

  // Sizes are given for 96 dpi and scaled to the screen: at 144 dpi the minimum of 650 by 370
  // becomes 975 by 555.
  const int ppi = ScreenPixelsPerInch(this);
  setMinimumSize(ScaleFrom96(MinimumWidth, ppi), ScaleFrom96(MinimumHeight, ppi));
  resize(ScaleFrom96(800, ppi), ScaleFrom96(560, ppi));
  PDolni->setMinimumHeight(ScaleFrom96(SplitterMinimum, ppi));
  // Only the upper half stretches, so added window height goes to the trip list and the lower
  // panel keeps its own.
  SOddelovac->setStretchFactor(0, 1);
  SOddelovac->setSizes({ScaleFrom96(320, ppi), LowerPanelHeight});

  TListView& trips = LVVylety->List();
  // The position in TripColumns is the column number that CompareTrips and SortTripList work by,
  // so the order here and there must agree.
  for (const auto& [caption, width] : TripColumns)
    trips.AddColumn(FromQString(Utf8Text(caption)), ScaleFrom96(width, ppi));
  // The distance and the two times are aligned right, so that their digits stand under each other.
  for (int column : {3, 6, 7}) trips.SetColumnAlignment(column, taRightJustify);
  trips.SetSmallImages(&WeatherIcons());
  trips.OnColumnClick = [this](int column) { LVVyletyColumnClick(column); };
  // The item is not passed on; the handler learns just whether a row was selected or deselected.
  trips.OnSelectItem = [this](TListItem*, bool selected) { LVVyletySelectItem(nullptr, selected); };
  LVVylety->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(LVVylety, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // A scroll area reports this position relative to its viewport; mapped from the list itself,
    // the menu would appear shifted by the header and frame.
    if (PopupMenu1->isEnabled()) PopupMenu1->popup(LVVylety->viewport()->mapToGlobal(at));
  });
  connect(LVVylety, &QAbstractItemView::doubleClicked, this, &TFDenik::MUpravitClick);
  AddItineraryColumns(LVItinerar->List(), false, ppi);
  AddStatisticsColumns(LVStatistika->List(), ppi);
  connect(TSTrasa, &QTabBar::currentChanged, this, &TFDenik::TSTrasaChange);
  connect(SOddelovac, &QSplitter::splitterMoved, this, [this] { SOddelovacMoved(); });
  // Keys arrive at the list itself but mouse moves and wheel turns at its viewport, so both are
  // watched.
  for (QObject* watched : std::initializer_list<QObject*>{LVVylety, LVItinerar, LVStatistika, IProfil,
                                                          SBProfil->viewport(), LVVylety->viewport(),
                                                          LVItinerar->viewport(), LVStatistika->viewport()})
    watched->installEventFilter(this);
}

void TFDenik::FormCreate() {
  // The on-line export keeps working but is not offered.
  MExportOnLine->setVisible(false);
  BExportOnLine->hide();
  LNazev->move(8, 4);
  // The second row starts below the first: with labels 16 high it stands at 4 + 16 + 4 = 24, and
  // the panel becomes 24 + 16 + 4 = 44 high.
  LPopis->move(8, 4 + LNazev->sizeHint().height() + 4);
  PVylet->setFixedHeight(LPopis->y() + LPopis->sizeHint().height() + LNazev->y());
  for (QLabel* label : PVylet->findChildren<QLabel*>()) label->hide();
  // Nothing is loaded or chosen yet, so saving and the commands on a trip are off, while new, open
  // and add stay on. The event filter reads these states too: Enter and Delete do nothing special
  // while editing and removing are off.
  Enable(false, {MUlozit, BUlozit, MExportOnLine, BExportOnLine, MUpravit, BUpravit, MOdstranit, BOdstranit,
                 MOtevritTrasu, BOtevritTrasu, PUpravit, POdstranit, POtevritTrasu});
  MExport->setEnabled(true);
  // Called directly because the first tab was already current when the signal was connected, so no
  // change will be reported for it.
  TSTrasaChange(0);
  MonitorPpi = ScreenPixelsPerInch(this);
  ShowCaption();
  ClearRouteView();
}

bool TFDenik::Execute(TOblast* workingMap, TTrasa* mainRoute, TStat* catalogue, const AnsiString& routeFile,
                      TImageList* iconList, const TNazvyKonstant* names) {
  // The window is used again, so a request left from an earlier run must not be returned by this
  // one.
  OpenRouteRequested = false;
  WorkingMap = workingMap;
  MainRoute = mainRoute;
  Catalogue = catalogue;
  IconList = iconList;
  LVItinerar->List().SetSmallImages(iconList);
  // Without names from the caller the window's own table is used, so Names is not null during the
  // run.
  Names = names != nullptr ? names : defaultNames_.get();
  NewTripRouteFile = routeFile;
  ShowCaption();
  LVVylety->setFocus();
  // A diary that still holds trips from an earlier run is kept and not read again from its file.
  if (Diary->Count() == 0 && !DiaryFileName.empty()) {
    // A file that cannot be read leaves an unnamed diary.
    if (!OpenDiaryFile(DiaryFileName)) DiaryFileName.clear();
    ShowCaption();
  }
  // With a route file the trip is added first; if AddTrip gives false, the diary window is not
  // shown at all.
  if (!routeFile.empty() && !AddTrip(routeFile)) return false;
  ExecuteModal(*this);
  return OpenRouteRequested;
}

void TFDenik::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TFDenik::FormShow() {
  TListView& trips = LVVylety->List();
  if (trips.Count() == 0) return;
  // Each showing starts at the first trip; the index is left alone when it is already there, to
  // avoid a needless selection.
  if (trips.ItemIndex() != 0) trips.SetItemIndex(0);
  LVVylety->setFocus();
}

void TFDenik::closeEvent(QCloseEvent* event) {
  // An invisible window always closes.
  if (isVisible() && !ConfirmSave()) {
    // An ignored close event keeps the window open with the diary unsaved.
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void TFDenik::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Read again at each resize, as the window may by then stand on a screen with another pixel
  // density.
  MonitorPpi = ScreenPixelsPerInch(this);
}

// Handles the keys of the lists and the mouse over the profile before the widgets themselves see
// them. True swallows the event; what is not handled here goes on to its widget.
bool TFDenik::eventFilter(QObject* watched, QEvent* event) {
  const bool list = watched == LVVylety || watched == LVItinerar || watched == LVStatistika;
  if (event->type() == QEvent::Resize && watched == SBProfil->viewport()) {
    // The viewport is watched rather than the box around it, since scroll bars change the visible
    // area without changing the box.
    ProfileAreaResized();
  } else if (event->type() == QEvent::MouseMove) {
    // A move over another watched widget clears the flag, which is why the viewports of the lists
    // are watched as well.
    MouseOverProfile = watched == IProfil || watched == SBProfil->viewport();
  } else if (event->type() == QEvent::Wheel && (watched == IProfil || watched == SBProfil->viewport())) {
    // A wheel turn tells where the pointer is even when no move came before it, as when the window
    // opened under a resting mouse.
    MouseOverProfile = true;
    // The angle is in eighths of a degree, so a usual notch gives 120 or -120. A turn that
    // FormMouseWheel does not use goes on to the scroll box.
    if (FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y())) return true;
  } else if (event->type() == QEvent::KeyPress && list) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
      // Uses close() so that Escape passes ConfirmSave like the menu's closing item.
      close();
      return true;
    }
    // Escape works in all three lists, the keys below in the trip list alone.
    if (watched != LVVylety) return false;
    // The main and the keypad Enter have different key codes. The filter bypasses the menu, so it
    // must test the enabled state itself.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && MUpravit->isEnabled()) {
      EditTrip();
      return true;
    }
    if (key == Qt::Key_Insert) {
      AddTrip("");
      return true;
    }
    if (key == Qt::Key_Delete && MOdstranit->isEnabled()) {
      DeleteTrip();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// An empty DiaryFileName stands for an unnamed diary and leaves the bare title. This must be
// called after each change of the name, as the title does not follow by itself.
void TFDenik::ShowCaption() {
  const AnsiString& base = Messages->Text("FDenik");
  setWindowTitle(ToQString(DiaryFileName.empty() ? base : base + " : " + ExtractFileName(DiaryFileName)));
}

void TFDenik::ShowMessage(const AnsiString& text, int kind) {
  // While the message window does not exist the text is dropped and the caller simply goes on.
  if (FZprava != nullptr) FZprava->Execute(text, kind, 0);
}

// Runs the open or save dialog and gives the chosen path. When it is cancelled, fileName and the
// remembered folder stay as they were.
bool TFDenik::ChosenFile(QFileDialog& dialog, AnsiString& fileName) {
  // The open diary's folder first, then the one the dialog last chose, then the maps folder.
  AnsiString& remembered = &dialog == OD ? OpenFolder : SaveFolder;
  const AnsiString own = ExtractFilePath(DiaryFileName);
  // The diary's folder may have gone since it was opened, for instance with a removed drive, so
  // its existence is checked first.
  dialog.setDirectory(StartFolder(!own.empty() && DirectoryExists(own) ? own : remembered));
  // An accepted dialog without a selection counts as cancelled, which keeps front() off an empty
  // list.
  if (ExecuteModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName = FromQString(dialog.selectedFiles().front());
  // The reference leads to OpenFolder or SaveFolder, so each dialog remembers its own folder.
  remembered = ExtractFilePath(fileName);
  return true;
}

void TFDenik::MStatistikaClick() {
  // The window works on the live diary, unsaved changes included, and does not own it.
  if (FStatistika != nullptr) FStatistika->Execute(Diary.get(), Names);
}

void TFDenik::MSouhrnClick() {
  if (FSouhrnDeniku != nullptr) FSouhrnDeniku->Execute(Diary.get());
}

// A column's width is also its visibility: 0 means hidden. The check list is filled from the
// widths, and after "&OK" the checks are turned back into widths.
void TFDenik::MNastaveniClick() {
  if (FNastDeniku == nullptr) return;
  TListView& trips = LVVylety->List();
  // The chooser is used again, so the rows of its last run must go first.
  FNastDeniku->CLBSloupce->clear();
  for (int i = 0; i < trips.ColumnCount(); ++i) {
    // The row belongs to the check list it is created in, which deletes it when cleared.
    auto* row = new QListWidgetItem(ToQString(trips.Column(i).Caption), FNastDeniku->CLBSloupce);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(trips.Column(i).Width > 0 ? Qt::Checked : Qt::Unchecked);
  }
  // Until here no width has been touched, so cancelling leaves the list as it was.
  if (!FNastDeniku->Execute()) return;
  for (int i = 0; i < trips.ColumnCount() && i < FNastDeniku->CLBSloupce->count(); ++i) {
    // A visible column that stays checked keeps the width the user gave it. One that was hidden
    // has lost its width and gets the design width again, for "Datum" 105 at 96 dpi.
    const bool shown = FNastDeniku->CLBSloupce->item(i)->checkState() == Qt::Checked;
    if (!shown)
      trips.SetColumnWidth(i, 0);
    else if (trips.Column(i).Width == 0 && i < static_cast<int>(std::size(TripColumns)))
      trips.SetColumnWidth(i, ScaleFrom96(TripColumns[i].second, ScreenPixelsPerInch(this)));
  }
}
