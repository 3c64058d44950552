/*
 * Runs the window that lists geocaches loaded from files, keeps the catalogue's waypoints in step
 * with the rows and shows the selected cache on the map. Open hands in the map, catalogue and
 * progress bar, which the window uses without freeing. LoadFiles gives each cache to the catalogue
 * and ties a row to it; BOdstranitClick and BNovyClick undo both, the row first. The row observer
 * and the selection handler keep the buttons up to date, and quiet_ holds the handler back during
 * bulk removal. QuerySave stands between a changed list and its clearing.
 */
#include "gps/ui/geocaching_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gps/geocache_list.h"
#include "language/message_texts.h"
#include "mapview/map_view.h"
#include "model/ui/message_box.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/shell/desktop_shell.h"
#include "platform/text/encoding.h"
#include "platform/ui/modal.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/dialog_components.h"
#include "preferences/ui/dialog_start_folder.h"
#include "regions/catalogue.h"

TFGeocaching* FGeocaching = nullptr;

namespace {

const AnsiString Section = "FGeocaching";
constexpr int EscapeKey = Qt::Key_Escape;

QPushButton* Button(QWidget* owner, const char* name, const char* caption, const char* hint = nullptr) {
  auto* button = Named(new QPushButton(Utf8Text(caption), owner), name);
  if (hint != nullptr) button->setToolTip(Utf8Text(hint));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TFGeocaching::TFGeocaching(QWidget* parent)
    : QWidget(parent, Qt::Tool),
      LVKese(Named(new TQtListView(this), "LVKese")),
      BNacist(Button(this, "BNacist", "&Otevřít...", "Načíst cache do oblasti...")),
      BNovy(Button(this, "BNovy", "&Nový")),
      BOdstranit(Button(this, "BOdstranit", "&Odstranit", "Odstranit cache z oblasti")),
      BUlozit(Button(this, "BUlozit", "&Uložit...", "Načíst cache do oblasti...")),
      BWeb(Button(this, "BWeb", "&Info na webu")),
      OD(Named(new QFileDialog(this), "OD")),
      SD(Named(new QFileDialog(this), "SD")),
      SaveQuestion(Utf8ToAnsi("Seznam keší byl změněn, přejete si jej uložit?")),
      Messages(new TMessageTexts(Section, this)),
      observer_(std::make_unique<TRowChangeObserver>([this] { LVKeseInsert(); }, [this] { LVKeseDeletion(); })) {
  setObjectName("FGeocaching");
  setProperty("Tag", 0);
  setWindowTitle(QStringLiteral("Geocaching"));
  Messages->Bind("UlozitKese", SaveQuestion);
  // The list starts empty; LVKeseInsert and LVKeseSelectItem switch these on when there is
  // something to work with.
  for (QPushButton* button : {BNovy, BOdstranit, BUlozit, BWeb}) button->setEnabled(false);

  OD->setWindowTitle(Utf8Text("Otevřít cache"));
  OD->setOption(QFileDialog::DontUseNativeDialog);
  OD->setAcceptMode(QFileDialog::AcceptOpen);
  OD->setFileMode(QFileDialog::ExistingFiles);
  OD->setNameFilters({Utf8Text("Soubory geocachingu (*.loc *.gpx)"), Utf8Text("Geocaching (*.loc)"),
                      Utf8Text("GPS eXchange (*.gpx)")});
  SD->setWindowTitle(Utf8Text("Uložit cache"));
  SD->setOption(QFileDialog::DontUseNativeDialog);
  SD->setAcceptMode(QFileDialog::AcceptSave);
  SD->setFileMode(QFileDialog::AnyFile);
  // SaveFile turns the position in this list into the filter number, so the order must stay in
  // step with LocFilter and GpxFilter.
  SD->setNameFilters({Utf8Text("Geocaching (*.loc)"), Utf8Text("GPS eXchange (*.gpx)")});

  const int ppi = ScreenPixelsPerInch(this);
  // Sizes are written for 96 pixels an inch: at 144, a width of 120 becomes 180.
  const auto px = [ppi](int value) { return ScaleFrom96(value, ppi); };
  TListView& rows = LVKese->List();
  rows.AddColumn(Utf8ToAnsi("Název"), px(120));
  rows.AddColumn("Popis", px(250));
  rows.SetMultiSelect(true);
  // SetSort takes the opposite flag, true for descending, hence the negation here and in the later
  // calls.
  rows.SetSort(SortColumn, !SortAscending);
  rows.AddObserver(observer_.get());
  rows.OnCompare = [](const TListItem& a, const TListItem& b, int column) { return CompareCacheRows(a, b, column); };
  rows.OnColumnClick = [this](int column) { LVKeseColumnClick(column); };
  rows.OnSelectItem = [this](TListItem*, bool) {
    // During bulk removal the selection may change with each deleted row, and the map would be
    // zoomed and drawn for each.
    if (!quiet_) LVKeseSelectItem();
  };
  LVKese->installEventFilter(this);
  connect(LVKese, &QTreeView::doubleClicked, this, [this] { LVKeseDblClick(); });

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(px(4));
  for (QPushButton* button : {BNacist, BNovy, BOdstranit, BUlozit, BWeb}) {
    // The buttons are watched as well as the list, so Escape closes the window whichever of them
    // has the focus.
    button->installEventFilter(this);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(px(4), px(4), px(4), px(4));
  layout->addWidget(LVKese, 1);
  layout->addLayout(buttons);
  resize(px(460), px(300));

  connect(BNacist, &QPushButton::clicked, this, &TFGeocaching::BNacistClick);
  connect(BNovy, &QPushButton::clicked, this, &TFGeocaching::BNovyClick);
  connect(BOdstranit, &QPushButton::clicked, this, &TFGeocaching::BOdstranitClick);
  connect(BUlozit, &QPushButton::clicked, this, &TFGeocaching::BUlozitClick);
  connect(BWeb, &QPushButton::clicked, this, &TFGeocaching::BWebClick);
  FormCreate();
}

TFGeocaching::~TFGeocaching() {
  // Closing is set first, so a selection change during teardown returns at once from
  // LVKeseSelectItem.
  FormDestroy();
  // The list is a child widget and is freed only after this class's members, so it must forget the
  // observer before observer_ is destroyed.
  LVKese->List().RemoveObserver(observer_.get());
}

TListView& TFGeocaching::Rows() { return LVKese->List(); }

void TFGeocaching::SetIcons(const TImageList* icons) { Rows().SetSmallImages(icons); }

void TFGeocaching::RegisterStateSteps(TFormStateSteps& steps) {
  steps.RegisterRead("FGeocaching", [this](const TRegIniFile& store) {
    // The list has two columns, so a stored 5 becomes 1 and a negative number 0.
    SortColumn = std::clamp(store.ReadInteger(Section, "KeseRaditSloupec", 0), 0, 1);
    SortAscending = store.ReadBool(Section, "KeseRaditVzestupne", true);
    // Only a click on a header sorts; the list keeps the order for the next click.
    Rows().SetSort(SortColumn, !SortAscending);
    openFolder_ = store.ReadString(Section, "AdresarOtevreni", "");
    saveFolder_ = store.ReadString(Section, "AdresarUlozeni", "");
  });
  // Captures this, as the read step does, so the window must outlive the use of both steps.
  steps.RegisterWrite("FGeocaching", [this](TRegIniFile& store) {
    store.WriteInteger(Section, "KeseRaditSloupec", SortColumn);
    store.WriteBool(Section, "KeseRaditVzestupne", SortAscending);
    store.WriteString(Section, "AdresarOtevreni", openFolder_);
    store.WriteString(Section, "AdresarUlozeni", saveFolder_);
  });
}

// Keeps the pointers for later calls, so the objects must outlive their use here. The tool button
// is disabled while the window is open and FormClose settles it again; a null menu item or button
// is skipped.
void TFGeocaching::Open(TOblast* region, TMapa* mapView, TStat* catalogue, TTrasa* route, QAction* menuItem,
                        QAbstractButton* toolButton, TProgressBar* progressBar) {
  Region = region;
  Map = mapView;
  Catalogue = catalogue;
  Route = route;
  MenuItem = menuItem;
  ToolButton = toolButton;
  Progress = progressBar;
  if (MenuItem != nullptr) MenuItem->setChecked(true);
  if (ToolButton != nullptr) ToolButton->setEnabled(false);
  show();
}

bool TFGeocaching::ChooseFiles(std::vector<AnsiString>& paths) {
  OD->setDirectory(StartFolder(openFolder_));
  if (ExecuteModal(*OD) != QDialog::Accepted) return false;
  for (const QString& file : OD->selectedFiles()) {
    AnsiString path;
    // A name that cannot be converted is left out, so an accepted dialog may still yield no paths;
    // the remembered folder then stays as it was.
    if (TryFromNativePath(file.toUtf8().toStdString(), path)) paths.push_back(path);
  }
  if (!paths.empty()) openFolder_ = ExtractFilePath(paths.front());
  return true;
}

// An empty name asks the user for files, any other name loads that one file. False means that the
// dialog was cancelled or the named file does not exist; files that cannot be read do not turn the
// result false.
bool TFGeocaching::LoadFiles(const AnsiString& fileName) {
  std::vector<AnsiString> paths;
  if (fileName.empty()) {
    if (!ChooseFiles(paths)) return false;
  } else {
    if (!FileExists(fileName)) return false;
    paths.push_back(fileName);
  }
  TListView& rows = Rows();
  TCacheFileReader reader(ServiceAddress);
  TCacheLoadMark mark;
  TListItem* first = nullptr;
  std::vector<AnsiString> damaged;
  const int count = static_cast<int>(paths.size());
  for (int i = 0; i < count; ++i) {
    const AnsiString& path = paths[static_cast<size_t>(i)];
    TWpts caches;
    // An unreadable file is passed over and the rest are still loaded.
    if (!reader.Load(path, caches)) continue;
    // A damaged file is only noted here; the caches that were read from it are listed all the
    // same.
    if (reader.Damaged()) damaged.push_back(path);
    // The catalogue holds the listed caches; without one nothing can be listed.
    while (Catalogue != nullptr && caches.Count() > 0) {
      // Taking the first one each time keeps the file's order and empties the local list, so a
      // cache does not belong to it and the catalogue at once.
      TWpt* cache = caches.Extract(0);
      // Comes before the row is added, so the count does not include this cache: it is 0 for the
      // first one in an empty list.
      mark.Cache(path, rows.Count(), Changed);
      Catalogue->Waypoints->Add(cache);
      TListItem* row = rows.Add();
      FillCacheRow(*row, cache);
      if (first == nullptr) first = row;
    }
    // After the second of four files, a bar with a maximum of 100 stands at 50.
    if (Progress != nullptr) Progress->SetPosition(Progress->Max() * (i + 1) / count);
  }
  // Moves to the first cache of this load, not to the top of a list that already had rows.
  if (first != nullptr) rows.SetItemIndex(first->Index());
  if (Progress != nullptr) Progress->SetPosition(0);
  ReportDamaged(damaged);
  return true;
}

void TFGeocaching::ReportDamaged(const std::vector<AnsiString>& paths) {
  if (paths.empty() || FZprava == nullptr) return;
  AnsiString text = Messages->Text("KeseNeprecteny");
  // The paths are gathered into one message, so several damaged files interrupt the user once.
  for (const AnsiString& path : paths) text += "\n" + path;
  FZprava->Execute(text, 1, 0);
}

// True means that the caller may discard the list. Answer 0 saves first, 2 cancels, and any other
// answer gives up the changes.
bool TFGeocaching::QuerySave() {
  if (!Changed) return true;
  // With no message box to ask, the answer counts as cancel, so unsaved changes are not dropped
  // silently.
  const int answer = FZprava != nullptr ? FZprava->Execute(SaveQuestion, 0, 1) : 2;
  if (answer == 2) return false;
  // A cancelled or failed save also stops the caller, and Changed stays set.
  if (answer == 0 && !SaveFile()) return false;
  Changed = false;
  return true;
}

bool TFGeocaching::SaveFile() {
  SD->selectFile(QString());
  SD->setDirectory(StartFolder(saveFolder_));
  if (ExecuteModal(*SD) != QDialog::Accepted) return false;
  const QStringList files = SD->selectedFiles();
  AnsiString chosen;
  // Without a usable name nothing is written, and the remembered folder is left alone.
  if (files.isEmpty() || !TryFromNativePath(files.first().toUtf8().toStdString(), chosen)) return false;
  saveFolder_ = ExtractFilePath(chosen);
  // Positions count from 0 and the filter numbers from 1, so the second entry gives 2. A filter
  // not found gives -1 + 1 = 0, which is saved as LOC like everything other than GpxFilter.
  const int filter = SD->nameFilters().indexOf(SD->selectedNameFilter()) + 1;
  const AnsiString path = CacheFileName(chosen, filter == GpxFilter ? GpxFilter : LocFilter);
  // The file follows the order on screen, so sorting the list also changes the order of what is
  // saved.
  const std::vector<const TWpt*> caches = CachesInRowOrder(Rows());
  const bool written = filter == GpxFilter ? SaveCachesAsGpx(caches, path) : SaveCachesAsLoc(caches, path);
  // A save that did not happen must not pass for one: the list stays marked.
  if (!written && FZprava != nullptr) FZprava->Execute(Messages->Text("KeseNeulozeny") + "\n" + path, 2, 0);
  return written;
}

void TFGeocaching::LVKeseSelectItem() {
  if (Closing) return;
  TListView& rows = Rows();
  const int selected = rows.SelCount();
  // Removal works on any number of rows, the web page and the map on exactly one.
  BOdstranit->setEnabled(selected > 0);
  BWeb->setEnabled(selected == 1);
  if (Map == nullptr || selected != 1) return;
  TWpt* cache = CacheOfRow(*rows.Selected());
  Map->ZoomToPoint(cache);
  Map->SelectedWaypoint = cache;
  Map->Draw(DrawnRoute(), nullptr, true, 2);
  // The cache is marked only for this one drawing, so the map is not left pointing at a waypoint
  // that may be deleted later.
  Map->SelectedWaypoint = nullptr;
  if (Progress != nullptr) Progress->SetPosition(0);
}

// Finds the row by the cache's pointer; false when the cache is not in the list.
bool TFGeocaching::ShowCache(const TWpt* cache) {
  TListView& rows = Rows();
  TListItem* row = rows.FindData(cache);
  if (row == nullptr) return false;
  rows.SetItemIndex(row->Index());
  LVKese->scrollTo(LVKese->model()->index(row->Index(), 0));
  return true;
}

void TFGeocaching::LVKeseInsert() {
  BNovy->setEnabled(true);
  BUlozit->setEnabled(true);
}

// Called by the observer when rows go, and directly after a bulk removal to settle the buttons. It
// only switches BOdstranit and BWeb off; switching them on is left to LVKeseSelectItem.
void TFGeocaching::LVKeseDeletion() {
  const bool rowsLeft = Rows().Count() > 0;
  BNovy->setEnabled(rowsLeft);
  BUlozit->setEnabled(rowsLeft);
  if (Rows().SelCount() == 0) {
    BOdstranit->setEnabled(false);
    BWeb->setEnabled(false);
  }
}

void TFGeocaching::FreeCache(TWpt* cache) {
  if (Catalogue == nullptr) return;
  TWpts& waypoints = *Catalogue->Waypoints;
  for (int i = 0; i < waypoints.Count(); ++i) {
    // Compares addresses, so another waypoint with the same name or position is not taken for this
    // one.
    if (waypoints.Item(i) == cache) {
      waypoints.Delete(i);
      return;
    }
  }
}

void TFGeocaching::RedrawMap() {
  if (Map != nullptr) Map->Draw(DrawnRoute(), nullptr, true, 2);
  if (Progress != nullptr) Progress->SetPosition(0);
}

void TFGeocaching::BNacistClick() { LoadFiles(""); }

void TFGeocaching::BOdstranitClick() {
  TListView& rows = Rows();
  int last = -1;
  quiet_ = true;
  // Each deletion shifts the rows below, so the selection is asked for again every round instead
  // of being collected beforehand.
  while (TListItem* row = rows.Selected()) {
    last = row->Index();
    TWpt* cache = CacheOfRow(*row);
    rows.Delete(last);
    // The row is already gone, so no row points at a cache that the catalogue has dropped.
    FreeCache(cache);
  }
  // Lifted before the next row is selected, so that LVKeseSelectItem can respond to it.
  quiet_ = false;
  // Selects the row that moved into the gap, or the new last one: removing row 4 of rows 0 to 4
  // leaves four, and min(4, 3) picks row 3.
  if (rows.Count() > 0 && last >= 0) rows.SetItemIndex(std::min(last, rows.Count() - 1));
  LVKeseDeletion();
  RedrawMap();
}

void TFGeocaching::BNovyClick() {
  // Asked before anything is removed, so a cancel leaves the list whole.
  if (!QuerySave()) return;
  TListView& rows = Rows();
  quiet_ = true;
  // Goes from the end, so the remaining rows keep their indexes.
  while (rows.Count() > 0) {
    TWpt* cache = CacheOfRow(*rows.Item(rows.Count() - 1));
    rows.Delete(rows.Count() - 1);
    FreeCache(cache);
  }
  quiet_ = false;
  LVKeseDeletion();
  RedrawMap();
}

void TFGeocaching::BUlozitClick() { SaveFile(); }

void TFGeocaching::OpenWebPage(const TWpt* cache) {
  const std::string address = CacheWebAddress(cache->Link);
  // A cache whose link gives no address opens nothing.
  if (!address.empty()) DesktopShell().OpenUrl(address);
}

void TFGeocaching::BWebClick() {
  // Selected gives null when no row is chosen, which matters because a double click comes here
  // without passing the button's enabled state.
  if (const TListItem* row = Rows().Selected()) OpenWebPage(CacheOfRow(*row));
}

void TFGeocaching::LVKeseDblClick() { BWebClick(); }

void TFGeocaching::LVKeseColumnClick(int column) {
  // A second click on the same header turns the order round; a different header starts ascending.
  if (column == SortColumn) {
    SortAscending = !SortAscending;
  } else {
    SortColumn = column;
    SortAscending = true;
  }
  // The list sorts by this once the handler returns.
  Rows().SetSort(SortColumn, !SortAscending);
}

// Returns true when the key was used, which makes eventFilter swallow it.
bool TFGeocaching::LVKeseKeyPress(int key) {
  if (key != EscapeKey) return false;
  close();
  return true;
}

void TFGeocaching::LVKeseKeyUp(int key, Qt::KeyboardModifiers modifiers) {
  TListView& rows = Rows();
  if (key == Qt::Key_Insert) {
    BNacistClick();
  } else if (key == Qt::Key_Delete) {
    // Follows the button's state, so Delete does nothing while no row is selected.
    if (BOdstranit->isEnabled()) BOdstranitClick();
  } else if (key == Qt::Key_A && (modifiers & Qt::ControlModifier)) {
    // Holds the indexes 0 to Count - 1; an empty list gives an empty selection.
    std::vector<int> all(static_cast<size_t>(rows.Count()));
    for (int i = 0; i < rows.Count(); ++i) all[static_cast<size_t>(i)] = i;
    rows.SelectRows(all);
  }
}

// Undoes what Open did to the menu item and the tool button.
void TFGeocaching::FormClose() {
  if (MenuItem != nullptr) MenuItem->setChecked(false);
  // Without a map the button stays disabled, as the other map commands are.
  if (ToolButton != nullptr) ToolButton->setEnabled(Map != nullptr);
}

void TFGeocaching::FormCreate() { MonitorPpi = ScreenPixelsPerInch(this); }

// Called from the destructor; it frees nothing itself and only raises the flag.
void TFGeocaching::FormDestroy() { Closing = true; }

// Reads the density again, as the window may have come to a screen with another one.
void TFGeocaching::FormResize() { MonitorPpi = ScreenPixelsPerInch(this); }

void TFGeocaching::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

void TFGeocaching::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

bool TFGeocaching::eventFilter(QObject* watched, QEvent* event) {
  // Applies to the list and the five buttons alike, since all of them have this filter installed.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
    return LVKeseKeyPress(EscapeKey);
  // Other keys act on release and only in the list. The event is still passed on, so the list's
  // own handling goes ahead.
  if (watched == LVKese && event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    LVKeseKeyUp(key->key(), key->modifiers());
  }
  return QWidget::eventFilter(watched, event);
}
