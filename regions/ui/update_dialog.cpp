/*
 * Lists the map updates on offer, lets the user tick them and has a worker thread install the
 * ticked ones. FillUpdateList fetches the list, keeps the offers in offers_ and makes one row per
 * offer; BOKClick starts the worker, which reaches the widgets through TSteps, one blocking call
 * at a time. When it ends, ThreadTerminated clears Busy and fills the list afresh. Busy holds off
 * closing, re-sorting and a second start, while filling_ silences the tick handler during changes
 * made by the program. Rows can be sorted freely because each carries the index of its offer.
 */
#include "regions/ui/update_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "language/message_texts.h"
#include "model/ui/message_box.h"
#include "platform/graphics/qt_string.h"
#include "platform/net/waiting_get.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/numbers.h"
#include "platform/thread/worker_threads.h"
#include "platform/ui/modal.h"
#include "preferences/form_state_steps.h"
#include "regions/catalogue.h"

TFAktualizace* FAktualizace = nullptr;

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

void ShowMessage(const AnsiString& text, int kind) {
  // Without a message window the text is dropped silently. Callers here pass kind 2 for errors and
  // 3 for plain information.
  if (FZprava != nullptr) FZprava->Execute(text, kind, 0);
}

// Runs call on context's (the GUI) thread and waits for its result.
template <class Call>
auto OnGuiThread(QObject* context, Call call) {
  // The result starts out default-constructed, so call must return a value of such a type; a void
  // call would not compile, which is why steps with nothing to report return 0.
  decltype(call()) result{};
  // Capturing by reference works because the caller is blocked until the call has run. It must
  // come from another thread than context's: on the same one the blocking connection would wait
  // for itself for ever.
  QMetaObject::invokeMethod(context, [&] { result = call(); }, Qt::BlockingQueuedConnection);
  return result;
}

}  // namespace

// The dialog's side of the worker: every call runs on the GUI thread while the worker waits.
class TFAktualizace::TSteps : public TMapUpdateSteps {
 public:
  explicit TSteps(TFAktualizace& dialog) : dialog_(dialog) {}

  int RowCount() override { return OnGuiThread(&dialog_, [&] { return dialog_.LVOblasti->topLevelItemCount(); }); }
  // The tick is read when the worker asks, not when it was started, so ticks changed during a run
  // count for rows not yet asked about.
  bool RowTicked(int row) override { return OnGuiThread(&dialog_, [&] { return dialog_.Row(row)->checkState(0) == Qt::Checked; }); }
  AnsiString RowNumber(int row) override { return OnGuiThread(&dialog_, [&] { return FromQString(dialog_.Row(row)->text(1)); }); }
  void ShowRow(int row) override {
    OnGuiThread(&dialog_, [&] {
      dialog_.LVOblasti->setCurrentItem(dialog_.Row(row));
      dialog_.LVOblasti->scrollToItem(dialog_.Row(row));
      return 0;
    });
  }
  void UntickRow(int row) override {
    OnGuiThread(&dialog_, [&] {
      // This fires itemChanged like a click by the user, so LVOblastiChange recounts the ticks and
      // sets the buttons anew.
      dialog_.Row(row)->setCheckState(0, Qt::Unchecked);
      return 0;
    });
  }
  bool ReplayJournal() override { return OnGuiThread(&dialog_, [&] { return dialog_.CBNacistUpravy->isChecked(); }); }
  void SetProgress(int position) override {
    OnGuiThread(&dialog_, [&] {
      dialog_.Progress->setValue(position);
      return 0;
    });
  }
  void SetBusyCursor(bool busy) override {
    OnGuiThread(&dialog_, [&] {
      // Override cursors form a stack in Qt, so each set needs exactly one restore. Comparing with
      // busyCursor_ makes repeated calls with the same value harmless: busy, busy, idle sets once
      // and restores once.
      if (busy != dialog_.busyCursor_) {
        if (busy) {
          QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
          QApplication::restoreOverrideCursor();
        }
        dialog_.busyCursor_ = busy;
      }
      return 0;
    });
  }
  void MapInstalled(const AnsiString& number) override {
    OnGuiThread(&dialog_, [&] {
      // A number that does not parse is looked up as ID -1. The flag is only raised here, so one
      // open map among several installed is enough, and Execute lowers it for the next showing.
      if (dialog_.Catalogue != nullptr && dialog_.Catalogue->OpenHeaders->FindById(StrToIntDef(number, -1)) != nullptr)
        dialog_.OpenMapUpdated = true;
      return 0;
    });
  }
  void ShowError(const AnsiString& message) override {
    OnGuiThread(&dialog_, [&] {
      ShowMessage(message, 2);
      return 0;
    });
  }

 private:
  TFAktualizace& dialog_;
};

TFAktualizace::TFAktualizace(QWidget* parent)
    : QDialog(parent),
      LVOblasti(new QTreeWidget(this)),
      BOK(new QPushButton(Text("&Aktualizovat vybrané"), this)),
      BOznacVse(new QPushButton(Text("Označ vše"), this)),
      BZrusOznaceni(new QPushButton(Text("Zruš označení"), this)),
      CBNacistUpravy(new QCheckBox(Text("Při aktualizaci načítat automaticky uživatelské úpravy mapy"), this)),
      CBUpozorneniNaAktualizace(new QCheckBox(Text("Při spuštění programu upozorňovat na aktualizace map"), this)),
      Progress(new QProgressBar(this)),
      BStorno(new QPushButton(Text("&Zavřít"), this)),
      Messages(new TMessageTexts("FAktualizace", this)) {
  setObjectName("FAktualizace");
  setWindowTitle(Text("Aktualizace map"));
  Messages->Bind("MapyAktualni", AllCurrentMessage);
  LVOblasti->setObjectName("LVOblasti");
  BOK->setObjectName("BOK");
  BOznacVse->setObjectName("BOznacVse");
  BZrusOznaceni->setObjectName("BZrusOznaceni");
  CBNacistUpravy->setObjectName("CBNacistUpravy");
  CBUpozorneniNaAktualizace->setObjectName("CBUpozorneniNaAktualizace");
  Progress->setObjectName("Progress");
  BStorno->setObjectName("BStorno");

  LVOblasti->setRootIsDecorated(false);
  LVOblasti->setSelectionBehavior(QAbstractItemView::SelectRows);
  LVOblasti->setHeaderLabels({Text("Název mapy"), Text("Číslo"), Text("Stávající"), Text("Aktualizace"),
                              Text("Velikost [MB]")});
  LVOblasti->header()->setSectionsClickable(true);
  LVOblasti->setColumnWidth(0, 220);
  LVOblasti->setColumnWidth(1, 70);
  LVOblasti->setColumnWidth(2, 130);
  CBNacistUpravy->setChecked(true);
  Progress->setRange(0, 100);
  Progress->setValue(0);
  Progress->setTextVisible(false);
  // With no rows there is nothing to tick or install; LVOblastiChange enables the buttons after
  // the list is filled.
  BOK->setEnabled(false);
  BOznacVse->setEnabled(false);
  BZrusOznaceni->setEnabled(false);

  auto* ticks = new QHBoxLayout;
  ticks->addWidget(BOznacVse);
  ticks->addWidget(BZrusOznaceni);
  ticks->addStretch(1);
  ticks->addWidget(BOK);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Progress, 1);
  bottom->addWidget(BStorno);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LVOblasti, 1);
  layout->addLayout(ticks);
  layout->addWidget(CBNacistUpravy);
  layout->addWidget(CBUpozorneniNaAktualizace);
  layout->addLayout(bottom);
  resize(620, 420);

  connect(BOK, &QPushButton::clicked, this, &TFAktualizace::BOKClick);
  connect(BOznacVse, &QPushButton::clicked, this, &TFAktualizace::BOznacVseClick);
  connect(BZrusOznaceni, &QPushButton::clicked, this, &TFAktualizace::BZrusOznaceniClick);
  connect(BStorno, &QPushButton::clicked, this, &TFAktualizace::BStornoClick);
  // itemChanged also fires for changes made by code, hence the filling_ test in the handler.
  connect(LVOblasti, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int) { LVOblastiChange(); });
  connect(LVOblasti->header(), &QHeaderView::sectionClicked, this, &TFAktualizace::LVOblastiColumnClick);
  // Comes after setHeaderLabels, whose five labels would widen the tree to five columns again.
  FormCreate();
}

TFAktualizace::~TFAktualizace() {
  if (worker_.joinable()) worker_.join();
  // The global is cleared only if it points to this dialog, so destroying another instance leaves
  // it valid.
  if (FAktualizace == this) FAktualizace = nullptr;
}

void TFAktualizace::FormCreate() {
  // The published size is read but not shown.
  LVOblasti->setColumnCount(4);
}

bool TFAktualizace::Execute(TStat* catalogue) {
  Catalogue = catalogue;
  OpenMapUpdated = false;
  // The list is fetched before the dialog appears, so the user first sees it with its rows in
  // place.
  FillUpdateList(true);
  LVOblasti->setFocus();
  ExecuteModal(*this);
  return OpenMapUpdated;
}

bool TFAktualizace::FillUpdateList(bool dialogMode) {
  // Held until rows and offers_ match again; otherwise every setCheckState below would recount a
  // half-built list.
  filling_ = true;
  LVOblasti->clear();
  offers_.clear();
  BOK->setEnabled(false);
  // The offers are worked out against the catalogue's headers, so the folder is scanned first;
  // after a run this takes in the maps just installed.
  if (Catalogue != nullptr) Catalogue->ScanMapFolder(Settings.MapsFolder);

  // The fetch runs on a thread of its own, bounded by the network's time-outs; meanwhile
  // the screen is repainted but takes no input.
  setEnabled(false);
  const THttpReply reply = HttpGetWaiting(ProductHomePage + MapUpdateListPage, Settings.Net);
  setEnabled(true);

  if (!reply.Ok()) {
    // Must be lowered before LVOblastiChange, which returns at once while it is set. With 0 rows
    // and 0 ticks that call then disables all three list buttons.
    filling_ = false;
    if (!dialogMode) ShowMessage(ConnectionFailedMessage + AnsiString(reply.Message), 2);
    LVOblastiChange();
    return false;
  }
  if (Catalogue != nullptr) {
    offers_ = OfferedMapUpdates(ParseMapUpdateList(reply.Body), *Catalogue->Headers, Settings.MapsFolder);
  }
  for (size_t i = 0; i < offers_.size(); ++i) {
    const TMapUpdateOffer& offer = offers_[i];
    auto* item = new QTreeWidgetItem({ToQString(offer.Record.Name), ToQString(offer.Record.NumberText),
                                      ToQString(offer.InstalledText()), ToQString(offer.Record.PublishedText)});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Checked);
    // The index into offers_ travels with the item, and offers_ itself is not reordered, so Sort
    // and OfferOf find the right offer wherever the row ends up.
    item->setData(0, Qt::UserRole, static_cast<int>(i));
    LVOblasti->addTopLevelItem(item);
  }
  Sort();
  filling_ = false;
  LVOblastiChange();
  if (dialogMode && offers_.empty()) ShowMessage(AllCurrentMessage, 3);
  return !offers_.empty();
}

void TFAktualizace::BOKClick() {
  if (Busy) return;
  Busy = true;
  // A finished thread stays joinable, and assigning over a joinable std::thread ends the program.
  // The wait is short: Busy was cleared by a call the old worker posted as its last statement.
  if (worker_.joinable()) worker_.join();
  // The settings are copied into the thread, so changing the member during a run does not affect
  // the worker.
  worker_ = std::thread([this, settings = Settings] {
    const TRunningWorker running;
    TSteps steps(*this);
    RunMapUpdates(steps, settings);
    // The end handler always runs, on the GUI thread.
    QMetaObject::invokeMethod(this, [this] { ThreadTerminated(); }, Qt::QueuedConnection);
  });
}

void TFAktualizace::ThreadTerminated() {
  // The refill lists what is still on offer: rows left unticked come back ticked, and if nothing
  // remains the message that all maps are current appears.
  Busy = false;
  FillUpdateList(true);
}

void TFAktualizace::BStornoClick() { close(); }

void TFAktualizace::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery()) {
    QDialog::closeEvent(event);
  } else {
    event->ignore();
  }
}

// Escape reaches a QDialog through reject without a close event, so Busy has to be tested here as
// well as in closeEvent.
void TFAktualizace::reject() {
  if (FormCloseQuery()) QDialog::reject();
}

// Sets the buttons from the tick count. With 2 of 5 rows ticked all three are enabled; with 5 of 5
// BOznacVse goes grey, with 0 of 5 the other two do.
void TFAktualizace::LVOblastiChange() {
  if (filling_) return;
  const int rows = LVOblasti->topLevelItemCount();
  int ticked = 0;
  for (int row = 0; row < rows; ++row) ticked += Row(row)->checkState(0) == Qt::Checked ? 1 : 0;
  BOK->setEnabled(ticked > 0);
  BOznacVse->setEnabled(ticked < rows);
  BZrusOznaceni->setEnabled(ticked > 0);
}

void TFAktualizace::SetAllTicks(bool ticked) {
  // Without this each changed row would trigger a full recount: 100 rows would be counted up to
  // 100 times instead of once at the end.
  filling_ = true;
  for (int row = 0; row < LVOblasti->topLevelItemCount(); ++row) {
    Row(row)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
  }
  filling_ = false;
  LVOblastiChange();
}

void TFAktualizace::BOznacVseClick() { SetAllTicks(true); }

void TFAktualizace::BZrusOznaceniClick() { SetAllTicks(false); }

void TFAktualizace::LVOblastiColumnClick(int column) {
  // The worker walks the rows by position: they keep their order while it runs.
  if (Busy) return;
  // A second click on the same column turns the direction round; a new column starts ascending.
  if (column == SortColumn) {
    SortAscending = !SortAscending;
  } else {
    SortColumn = column;
    SortAscending = true;
  }
  Sort();
}

void TFAktualizace::Sort() {
  // Taking an item out of the tree hands its ownership to this vector until addTopLevelItem gives
  // it back, so nothing may leave the method in between.
  std::vector<QTreeWidgetItem*> rows;
  while (LVOblasti->topLevelItemCount() > 0) rows.push_back(LVOblasti->takeTopLevelItem(0));
  // Stable, so offers equal in the chosen column keep the order of the previous sort: by name,
  // then by date, leaves equal dates in name order.
  std::stable_sort(rows.begin(), rows.end(), [this](QTreeWidgetItem* a, QTreeWidgetItem* b) {
    return CompareMapUpdateOffers(offers_[static_cast<size_t>(a->data(0, Qt::UserRole).toInt())],
                                  offers_[static_cast<size_t>(b->data(0, Qt::UserRole).toInt())], SortColumn,
                                  SortAscending) < 0;
  });
  for (QTreeWidgetItem* row : rows) LVOblasti->addTopLevelItem(row);
}

// The registered steps capture this, so they may run only while the dialog exists.
void TFAktualizace::RegisterStateSteps(TFormStateSteps& steps) {
  static const AnsiString section = "FAktualizace";
  steps.RegisterRead("FAktualizace:1", [this](const TRegIniFile& store) {
    CBNacistUpravy->setChecked(store.ReadBool(section, "NacistUpravy", true));
    CBUpozorneniNaAktualizace->setChecked(store.ReadBool(section, "UpozorneniNaAktualizace", false));
  });
  steps.RegisterRead("FAktualizace:2", [this](const TRegIniFile& store) {
    // The stored column is forced into the four shown ones: 7 becomes 3, -1 becomes 0. Nothing is
    // re-sorted here; the next FillUpdateList applies the values.
    SortColumn = std::clamp(store.ReadInteger(section, "OblastiRaditSloupec", 0), 0, 3);
    SortAscending = store.ReadBool(section, "OblastiRaditVzestupne", true);
  });
  steps.RegisterWrite("FAktualizace", [this](TRegIniFile& store) {
    store.WriteBool(section, "NacistUpravy", CBNacistUpravy->isChecked());
    store.WriteBool(section, "UpozorneniNaAktualizace", CBUpozorneniNaAktualizace->isChecked());
    store.WriteInteger(section, "OblastiRaditSloupec", SortColumn);
    store.WriteBool(section, "OblastiRaditVzestupne", SortAscending);
  });
}

QTreeWidgetItem* TFAktualizace::Row(int row) const { return LVOblasti->topLevelItem(row); }

// The row must exist, as its item is used unchecked; an index outside offers_ throws from at().
const TMapUpdateOffer& TFAktualizace::OfferOf(int row) const {
  return offers_.at(static_cast<size_t>(Row(row)->data(0, Qt::UserRole).toInt()));
}
