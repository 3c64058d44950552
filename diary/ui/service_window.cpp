/*
 * Shows a service book as a sorted, filtered list with totals and lets its records be added,
 * edited and deleted. Book owns the records and each row's Data points at one of them, so a row
 * must go before its record does. A filter change runs through DTDoChange, which refills the list,
 * then the totals, then the order; changes to a record update their own row instead. Filling
 * silences the filter signals while code sets those fields. The enabled state of BUlozit doubles
 * as the mark of unsaved changes, so it must be set only with that meaning.
 */
#include "diary/ui/service_window.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <set>

#include "diary/diary.h"
#include "diary/service_book.h"
#include "diary/service_distances.h"
#include "diary/service_sort.h"
#include "diary/ui/qt_date.h"
#include "diary/ui/record_dialog.h"
#include "language/message_texts.h"
#include "model/program_folders.h"
#include "model/ui/message_box.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"

TFServis* FServis = nullptr;

namespace {

// Index of the distance column, added after the five columns of the constructor's loop.
constexpr int kDistanceColumn = 5;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QLabel* Caption(const char* name, const char* text, QWidget* parent) {
  auto* label = new QLabel(Text(text), parent);
  label->setObjectName(name);
  return label;
}

QAction* Command(QObject* owner, const char* name, const char* caption, const QKeySequence& shortcut = {}) {
  auto* action = new QAction(Text(caption), owner);
  action->setObjectName(name);
  action->setShortcut(shortcut);
  return action;
}

// The hint serves as both the caption and the tooltip, and the bar owns the action.
QAction* ToolCommand(QToolBar* bar, const char* name, const char* hint, QStyle::StandardPixmap icon) {
  QAction* action = Command(bar, name, hint);
  action->setToolTip(Text(hint));
  action->setIcon(bar->style()->standardIcon(icon));
  bar->addAction(action);
  return action;
}

// The chosen item of a filter box; item 0 and no choice are no filter.
AnsiString FilterText(const QComboBox& box) {
  return box.currentIndex() > 0 ? FromQString(box.itemText(box.currentIndex())) : AnsiString();
}

}  // namespace

TFServis::TFServis(QWidget* parent)
    : QDialog(parent),
      Book(std::make_unique<TServis>()),
      DiaryCopyPath(TempFolder() + "servis_denik.dnz"),
      Messages(new TMessageTexts("FServis", this)),
      MainMenu(new QMenuBar(this)),
      ToolBar1(new QToolBar(this)),
      PopUpZaznam(new QMenu(this)),
      LVZaznamy(new TQtListView(this)),
      DTOd(new QDateEdit(this)),
      DTDo(new QDateEdit(this)),
      CKolo(new QComboBox(this)),
      CKomponenta(new QComboBox(this)),
      PAgregace(new QWidget(this)),
      LCena1(Caption("LCena1", "Celková cena", PAgregace)),
      LCena2(Caption("LCena2", "0", PAgregace)),
      LPocet1(Caption("LPocet1", "Počet záznamů", PAgregace)),
      LPocet2(Caption("LPocet2", "0", PAgregace)),
      OD(new QFileDialog(this)),
      SD(new QFileDialog(this)) {
  setObjectName("FServis");
  // The texts are bound before the title is set from one of them just below.
  Messages->Bind("FServis", Title);
  Messages->Bind("OdstranitZaznam", DeleteQuestion);
  Messages->Bind("UlozitServis", SaveQuestion);
  Messages->Bind("ExportUspesny", ExportDone);
  Messages->Bind("KoloNevybrano", NoBike);
  Messages->Bind("KomponentaNevybrana", NoComponent);
  setWindowTitle(ToQString(Title));

  QMenu* file = MainMenu->addMenu(Text("&Soubor"));
  file->setObjectName("MSoubor");
  MNovy = Command(this, "MNovy", "&Nový", QKeySequence("Ctrl+N"));
  MOtevrit = Command(this, "MOtevrit", "&Otevřít...", QKeySequence("Ctrl+O"));
  MUlozit = Command(this, "MUlozit", "&Uložit", QKeySequence("Ctrl+S"));
  MUlozitJako = Command(this, "MUlozitJako", "Uložit &jako...");
  Exportdotabulky1 = Command(this, "Exportdotabulky1", "Tabulka...");
  Webovstrnka1 = Command(this, "Webovstrnka1", "Webová stránka...");
  MNacistKm = Command(this, "MNacistKm", "Načíst km z deníku...");
  MZavrit = Command(this, "MZavrit", "&Zavřít");
  file->addActions({MNovy, MOtevrit});
  file->addSeparator();
  file->addActions({MUlozit, MUlozitJako});
  MExport = file->addMenu(Text("Export"));
  MExport->setObjectName("MExport");
  MExport->addActions({Exportdotabulky1, Webovstrnka1});
  file->addSeparator();
  file->addAction(MNacistKm);
  file->addSeparator();
  file->addAction(MZavrit);
  QMenu* records = MainMenu->addMenu(Text("&Záznam"));
  records->setObjectName("MZaznam");
  MPridat = Command(this, "MPridat", "&Přidat...");
  MUpravit = Command(this, "MUpravit", "&Upravit...");
  MOdstranit = Command(this, "MOdstranit", "&Odstranit");
  records->addActions({MPridat, MUpravit, MOdstranit});
  // The context menu has its own two actions, so they must be enabled and connected along with
  // their twins in the main menu.
  MUpravit2 = Command(this, "MUpravit2", "&Upravit...");
  MSmazat2 = Command(this, "MSmazat2", "&Odstranit");
  PopUpZaznam->setObjectName("PopUpZaznam");
  PopUpZaznam->addActions({MUpravit2, MSmazat2});

  ToolBar1->setObjectName("ToolBar1");
  BNovy = ToolCommand(ToolBar1, "BNovy", "Nový servis (CTRL+N)", QStyle::SP_FileIcon);
  BOtevrit = ToolCommand(ToolBar1, "BOtevrit", "Otevřít servis... (CTRL+O)", QStyle::SP_DialogOpenButton);
  BUlozit = ToolCommand(ToolBar1, "BUlozit", "Uložit servis", QStyle::SP_DialogSaveButton);
  ToolBar1->addSeparator();
  BPridat = ToolCommand(ToolBar1, "BPridat", "Přidat záznam...", QStyle::SP_FileDialogNewFolder);
  BUpravit = ToolCommand(ToolBar1, "BUpravit", "Upravit záznam...", QStyle::SP_FileDialogDetailedView);
  BOdstranit = ToolCommand(ToolBar1, "BOdstranit", "Ostranit záznam", QStyle::SP_TrashIcon);
  // With no selection and no changes yet, saving, editing and deleting start disabled.
  for (QAction* off : {BUlozit, MUlozit, BUpravit, MUpravit, BOdstranit, MOdstranit}) off->setEnabled(false);

  LVZaznamy->setObjectName("LVZaznamy");
  // Only "Popis" begins with a P, so the description gets 120 pixels and the others 75.
  for (const char* column : {"Datum", "Kolo", "Komponenta", "Cena", "Popis"})
    List().AddColumn(FromQString(Text(column)), column[0] == 'P' ? 120 : 75);
  List().AddColumn(FromQString(Text("Vzdálenost")), 75);
  List().SetColumnAlignment(3, taRightJustify);
  List().SetColumnAlignment(kDistanceColumn, taRightJustify);
  LVZaznamy->setContextMenuPolicy(Qt::CustomContextMenu);
  // The list and the four filter fields send their keys through eventFilter, which gives Escape
  // one meaning in all of them.
  LVZaznamy->installEventFilter(this);
  DTOd->setObjectName("DTOd");
  DTDo->setObjectName("DTDo");
  CKolo->setObjectName("CKolo");
  CKomponenta->setObjectName("CKomponenta");
  for (QDateEdit* date : {DTOd, DTDo}) {
    date->setDisplayFormat("d.M.yyyy");
    date->setCalendarPopup(true);
    date->installEventFilter(this);
  }
  for (QComboBox* box : {CKolo, CKomponenta}) {
    // The width follows 16 characters and not the longest name, so a long bike name does not
    // stretch the window.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(16);
    box->installEventFilter(this);
  }
  PAgregace->setObjectName("PAgregace");
  PAgregace->hide();
  for (QFileDialog* dialog : {OD, SD}) dialog->setOption(QFileDialog::DontUseNativeDialog);
  OD->setObjectName("OD");
  OD->setFileMode(QFileDialog::ExistingFile);
  SD->setObjectName("SD");
  SD->setAcceptMode(QFileDialog::AcceptSave);

  auto* filters = new QGridLayout;
  filters->addWidget(Caption("LOd", "Pouze zásahy od data", this), 0, 0);
  filters->addWidget(DTOd, 0, 1);
  filters->addWidget(Caption("LDo", "do data", this), 0, 2);
  filters->addWidget(DTDo, 0, 3);
  filters->addWidget(Caption("LKolo", "Pouze zásahy na kole", this), 1, 0);
  filters->addWidget(CKolo, 1, 1, 1, 3);
  filters->addWidget(Caption("LKomponenta", "Pouze zásahy na komponentě", this), 2, 0);
  filters->addWidget(CKomponenta, 2, 1, 1, 3);
  filters->setColumnStretch(4, 1);
  auto* totals = new QGridLayout(PAgregace);
  totals->setContentsMargins(0, 0, 0, 0);
  totals->addWidget(LCena1, 0, 0);
  totals->addWidget(LCena2, 0, 1);
  totals->addWidget(LPocet1, 1, 0);
  totals->addWidget(LPocet2, 1, 1);
  totals->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(MainMenu);
  layout->addWidget(ToolBar1);
  layout->addWidget(LVZaznamy, 1);
  layout->addLayout(filters);
  layout->addWidget(PAgregace);
  resize(640, 480);

  connect(BNovy, &QAction::triggered, this, &TFServis::BNovyDenikClick);
  connect(MNovy, &QAction::triggered, this, &TFServis::BNovyDenikClick);
  connect(BOtevrit, &QAction::triggered, this, &TFServis::BOtevritClick);
  connect(MOtevrit, &QAction::triggered, this, &TFServis::BOtevritClick);
  connect(BUlozit, &QAction::triggered, this, &TFServis::BUlozitClick);
  connect(MUlozit, &QAction::triggered, this, &TFServis::BUlozitClick);
  connect(MUlozitJako, &QAction::triggered, this, &TFServis::BUlozitJakoClick);
  connect(Exportdotabulky1, &QAction::triggered, this, &TFServis::Exportdotabulky1Click);
  connect(Webovstrnka1, &QAction::triggered, this, &TFServis::Webovstrnka1Click);
  connect(MNacistKm, &QAction::triggered, this, &TFServis::MNacistKmClick);
  connect(MZavrit, &QAction::triggered, this, &TFServis::MZavritClick);
  for (QAction* add : {BPridat, MPridat}) connect(add, &QAction::triggered, this, &TFServis::BNovyClick);
  // Editing shares the double-click handler, which would add a record if nothing were selected;
  // LVZaznamySelectItem prevents that by disabling these actions without a selection.
  for (QAction* edit : {BUpravit, MUpravit, MUpravit2})
    connect(edit, &QAction::triggered, this, &TFServis::LVZaznamyDblClick);
  for (QAction* remove : {BOdstranit, MOdstranit, MSmazat2})
    connect(remove, &QAction::triggered, this, &TFServis::BOdstranitClick);
  connect(LVZaznamy, &QAbstractItemView::doubleClicked, this, [this] { LVZaznamyDblClick(); });
  connect(LVZaznamy, &QWidget::customContextMenuRequested, this, &TFServis::ShowContextMenu);
  for (QDateEdit* date : {DTOd, DTDo}) connect(date, &QDateEdit::dateChanged, this, [this] { DTDoChange(); });
  for (QComboBox* box : {CKolo, CKomponenta})
    connect(box, &QComboBox::currentIndexChanged, this, [this] { DTDoChange(); });
  List().OnSelectItem = [this](TListItem*, bool) { LVZaznamySelectItem(); };
  List().OnColumnClick = [this](int column) { LVZaznamyColumnClick(column); };
}

TFServis::~TFServis() = default;

TListView& TFServis::List() const { return LVZaznamy->List(); }

// The save button is enabled exactly while there are changes to save, so no separate flag is kept.
bool TFServis::Modified() const { return BUlozit->isEnabled(); }

// Resets the filters and totals, shows the window until it closes, then undoes what belonged to
// this showing.
void TFServis::Execute() {
  SetCaption();
  // Setting the dates would otherwise refill the list through DTDoChange before the book is ready.
  Filling = true;
  DTOd->setDate(QDate(1900, 1, 1));
  DTDo->setDate(QDate::currentDate());
  PAgregace->hide();
  LCena2->setText("0");
  LPocet2->setText("0");
  const int width = List().Column(kDistanceColumn).Width;
  // Remembers the width before the column is hidden. A width under 11 counts as hidden and gives
  // 75, while 90 stays 90.
  DistanceWidth = width < 11 ? 75 : width;
  List().SetColumnWidth(kDistanceColumn, 0);
  Filling = false;
  // Records already in the book are kept; the file is read only into an empty book.
  if (Book->Count() == 0 && !FileName.empty()) OpenFile();
  FillFilters();
  LVZaznamy->setFocus();
  if (List().Count() > 0) List().SetItemIndex(0);
  LVZaznamySelectItem();
  ExecuteModal(*this);
  // The diary serves one showing only. Once it is dropped, the count caption and the column width
  // are put back, so the next call measures a real width.
  Diary.reset();
  ShowCountCaption();
  List().SetColumnWidth(kDistanceColumn, DistanceWidth);
}

TServiceFilter TFServis::Filter() const {
  return {FromQDate(DTOd->date()), FromQDate(DTDo->date()), FilterText(*CKolo), FilterText(*CKomponenta)};
}

// Rebuilds both boxes from the names in the book, in the order of first appearance, and keeps the
// present choice if its name still occurs.
void TFServis::FillFilters() {
  Filling = true;
  const struct {
    QComboBox* box;
    const AnsiString& none;
    AnsiString TZaznam::*name;
  } filters[] = {{CKolo, NoBike, &TZaznam::Bike}, {CKomponenta, NoComponent, &TZaznam::Component}};
  for (const auto& f : filters) {
    // Read before clear() wipes it; item 0 is remembered as no choice.
    const QString chosen = f.box->currentIndex() > 0 ? f.box->currentText() : QString();
    f.box->clear();
    f.box->addItem(ToQString(f.none));
    // An empty name would only repeat "no filter".
    std::set<AnsiString> listed;
    for (int i = 0; i < Book->Count(); ++i) {
      const AnsiString& name = Book->Item(i)->*f.name;
      // insert() reports false in its second member for a name already listed, so three records of
      // one bike give one item.
      if (name.empty() || !listed.insert(name).second) continue;
      const QString item = ToQString(name);
      f.box->addItem(item);
      if (!chosen.isEmpty() && item == chosen) f.box->setCurrentIndex(f.box->count() - 1);
    }
    // Qt selects the first item added to an empty box, so a choice that is gone falls back to no
    // filter.
    if (f.box->currentIndex() < 0) f.box->setCurrentIndex(0);
  }
  Filling = false;
}

// The list is filled before the totals, because without a diary RefreshTotals counts the rows
// shown.
void TFServis::DTDoChange() {
  if (Filling) return;
  Book->FillList(Filter(), List());
  RefreshTotals();
  SortRows();
  LVZaznamySelectItem();
}

// The second total has two meanings: kilometres from the diary while one is loaded, otherwise the
// number of listed rows. Its caption changes with it.
void TFServis::RefreshTotals() {
  const TServiceFilter filter = Filter();
  LCena2->setText(ToQString(Book->PriceTotals(filter)));
  if (Diary != nullptr) {
    const double km = DiaryDistance(*Diary, filter.From, filter.To, filter.Bike);
    // Rounded to whole kilometres with halves going away from zero, so 12.5 is shown as "13 km".
    LPocet2->setText(ToQString(IntToStr(RoundHalfAway(km)) + " km"));
    // Saved only on the first switch; a second pass would store the distance caption as if it were
    // the count caption.
    if (!showingKm_) countCaption_ = LPocet1->text();
    showingKm_ = true;
    LPocet1->setText(ToQString(List().Column(kDistanceColumn).Caption));
  } else {
    LPocet2->setText(QString::number(List().Count()));
    ShowCountCaption();
  }
  // The panel hides only when both texts are exactly "0". With a diary the second reads "0 km" at
  // the least, so the panel stays visible.
  PAgregace->setVisible(!(LCena2->text() == "0" && LPocet2->text() == "0"));
}

// Does nothing unless a caption was saved, so it may be called at any time.
void TFServis::ShowCountCaption() {
  if (showingKm_) LPocet1->setText(countCaption_);
  showingKm_ = false;
}

void TFServis::SortRows() { SortServiceRows(List(), SortColumn, SortAscending); }

// The same column again reverses the order; a new column starts ascending. Both values stay for
// later sorting.
void TFServis::LVZaznamyColumnClick(int column) {
  if (column == SortColumn) {
    SortAscending = !SortAscending;
  } else {
    SortColumn = column;
    SortAscending = true;
  }
  SortRows();
}

void TFServis::LVZaznamySelectItem() {
  const bool selected = List().Selected() != nullptr;
  for (QAction* action : {BUpravit, MUpravit, BOdstranit, MOdstranit, MUpravit2, MSmazat2}) action->setEnabled(selected);
}

void TFServis::ShowContextMenu(const QPoint& at) {
  // The position arrives in the coordinates of the list's viewport, so that is what maps it to the
  // screen.
  if (List().Selected() != nullptr) PopUpZaznam->popup(LVZaznamy->viewport()->mapToGlobal(at));
}

// An unnamed book can be saved from the toolbar, but the menu's save command waits for a file
// name.
void TFServis::SetChanged() {
  BUlozit->setEnabled(true);
  MUlozit->setEnabled(!FileName.empty());
}

void TFServis::SetSaved() {
  BUlozit->setEnabled(false);
  MUlozit->setEnabled(false);
}

void TFServis::SetCaption() {
  setWindowTitle(ToQString(FileName.empty() ? Title : Title + " : " + ExtractFileName(FileName)));
}

void TFServis::AddRecord() {
  auto record = std::make_unique<TZaznam>();
  // A new record starts with the currency and bike of the last one confirmed here; a cancelled
  // dialog leaves both as they were.
  record->Currency = LastCurrency;
  record->Bike = LastBike;
  if (FZaznam != nullptr && FZaznam->Execute(record.get())) {
    LastCurrency = record->Currency;
    LastBike = record->Bike;
    // The book takes over ownership, so the row is filled through the pointer it returns.
    TZaznam* added = Book->Add(std::move(record));
    // Listed whatever the filters say, until they change.
    added->FillListItem(*List().Add());
    SortRows();
    SetChanged();
    // Must follow the new row, which the count includes.
    RefreshTotals();
  }
  FillFilters();
}

// The record is changed in place and its row refilled. The row stays listed even if the record no
// longer passes the filters, until one of them changes.
void TFServis::EditRecord() {
  TListItem* row = List().Selected();
  if (row == nullptr || FZaznam == nullptr) return;
  auto* record = static_cast<TZaznam*>(row->Data);
  if (FZaznam->Execute(record)) {
    record->FillListItem(*row);
    row->Update();
    SortRows();
    SetChanged();
    RefreshTotals();
  }
  FillFilters();
}

void TFServis::DeleteRecord() {
  TListItem* row = List().Selected();
  if (row == nullptr || FZprava == nullptr) return;
  // Only the answer 0 goes on to delete.
  if (FZprava->Execute(DeleteQuestion, 0, 2) != 0) return;
  // Read from the row first, as the row is gone after the next step. The row leaves before the
  // record, so the list holds no pointer to a removed record.
  auto* record = static_cast<TZaznam*>(row->Data);
  List().Delete(row->Index());
  Book->Remove(record);
  // Deleting the last record of an unnamed book leaves nothing to save; a named book can still be
  // saved empty.
  BUlozit->setEnabled(!FileName.empty() || Book->Count() > 0);
  MUlozit->setEnabled(!FileName.empty());
  RefreshTotals();
  FillFilters();
  LVZaznamySelectItem();
}

void TFServis::BNovyClick() { AddRecord(); }

void TFServis::LVZaznamyDblClick() {
  if (List().Selected() != nullptr)
    EditRecord();
  else
    AddRecord();
}

void TFServis::BOdstranitClick() { DeleteRecord(); }

void TFServis::MZavritClick() { close(); }

// Returns true for the keys it handles, even when the command is disabled, so that Enter without a
// selection does not travel on to the dialog. Unlike a double-click, Enter then adds nothing.
bool TFServis::LVZaznamyKeyDown(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (BUpravit->isEnabled()) EditRecord();
    return true;
  }
  if (key == Qt::Key_Insert) {
    AddRecord();
    return true;
  }
  if (key == Qt::Key_Delete) {
    if (BOdstranit->isEnabled()) DeleteRecord();
    return true;
  }
  return false;
}

bool TFServis::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key == Qt::Key_Escape) {
    close();
    return true;
  }
  // Enter, Insert and Delete act on records only in the list; in the date fields and boxes they
  // keep their usual effect.
  return watched == LVZaznamy && LVZaznamyKeyDown(key);
}

// A window that is not visible may close without the question about saving.
bool TFServis::FormCloseQuery() { return !isVisible() || QuerySave(); }

// QDialog passes the closing of a visible window through reject(), so close(), Escape and the
// window's own close button all meet the question here. If it is refused, the dialog stays open.
void TFServis::reject() {
  if (FormCloseQuery()) QDialog::reject();
}
