/*
 * Runs the modal window in which a region's places, ways, objects and joined maps are listed,
 * filtered, sorted and edited. Open stores the data it works on, fills and sorts the four lists
 * and calls Execute, which clears the filters, shows the window and returns Modified. User input
 * arrives through the list callbacks, Qt signals and event filter set up in ConnectHandlers. A
 * filter change narrows or refills its list, while selection changes and list resets decide which
 * buttons are enabled. The place rows carry a stamp of the region's JournalAppends, which tells
 * whether they can be reused or must be made again.
 */
#include "editing/ui/workbench_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "editing/ui/clipboard_edit.h"
#include "editing/ui/named_control.h"
#include "language/message_texts.h"
#include "model/ui/message_box.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/qt_progress_bar.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/catalogue.h"
#include "regions/region.h"

TFAdmin* FAdmin = nullptr;

namespace {

// Section of the settings store for the sort orders and the last folder. The read and write steps
// share it, and under another name the values already saved would not be found.
const AnsiString StateSection = "FAdmin";
// Sizes at 96 dpi.
constexpr int kMinimumWidth = 652;
constexpr int kMinimumHeight = 260;
constexpr int kDesignWidth = 900;
constexpr int kDesignHeight = 560;

struct TColumn {
  const char* Caption;
  int Width;
};

// Columns are appended to what the list has, so this is meant to run once for each list. Their
// order matters beyond the display: clicks and the saved sort orders refer to columns by index.
void SetUpList(TQtListView& view, std::initializer_list<TColumn> columns, bool multiSelect) {
  TListView& rows = view.List();
  for (const TColumn& column : columns) rows.AddColumn(FromQString(Utf8Text(column.Caption)), column.Width);
  rows.SetMultiSelect(multiSelect);
  // A tree view would otherwise open an editor in the cell on a double click, which here starts
  // the edit command instead.
  view.setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QPushButton* Button(const char* caption, const char* name, int tag = 0) {
  return Named(new QPushButton(Utf8Text(caption)), name, tag);
}

QToolButton* SpeedButton(const char* text, const char* hint, const char* name) {
  auto* button = Named(new QToolButton, name);
  button->setText(Utf8Text(text));
  button->setToolTip(Utf8Text(hint));
  return button;
}

// A tab: its filter row, its list, and its buttons in one row under the list.
QWidget* Page(const char* name, QWidget* filters, TQtListView* list, std::initializer_list<QWidget*> buttons) {
  auto* page = Named(new QWidget, name);
  auto* layout = new QVBoxLayout(page);
  if (filters != nullptr) layout->addWidget(filters);
  // The stretch factor gives the list all the spare height; the filter row and buttons keep
  // theirs.
  layout->addWidget(list, 1);
  auto* row = new QHBoxLayout;
  for (QWidget* button : buttons) {
    // A null entry stands for a stretch: the buttons before it stay on the left and those after it
    // move to the right edge.
    if (button == nullptr) {
      row->addStretch(1);
    } else {
      row->addWidget(button);
    }
  }
  layout->addLayout(row);
  return page;
}

QWidget* FilterRow(QLabel* label, std::initializer_list<QLineEdit*> edits) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);
  for (QLineEdit* edit : edits) layout->addWidget(edit);
  layout->addStretch(1);
  return row;
}

// Folds the keypad's Enter into Return, so that ListKey has one code to test.
int Key(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Qt::Key_Return;
    default: return event.key();
  }
}

}  // namespace

// The tab pages start as null because Page can build them only from finished lists and buttons.
// editClipboard_ is constructed from *ESchranka, and members are initialized in the order of their
// declaration, so ESchranka has to be declared before it.
TFAdmin::TFAdmin(QWidget* parent)
    : QDialog(parent),
      Messages(new TMessageTexts("FAdmin", this)),
      PC(Named(new QTabWidget, "PC")),
      TSMista(nullptr),
      TSCesty(nullptr),
      TabSheet1(nullptr),
      TabSheet2(nullptr),
      LVUzly(Named(new TQtListView, "LVUzly")),
      LVHrany(Named(new TQtListView, "LVHrany")),
      LVEntity(Named(new TQtListView, "LVEntity")),
      LVOblasti(Named(new TQtListView, "LVOblasti")),
      LFiltrUzlu(Named(new QLabel(Utf8Text("Filtr názvu")), "LFiltrUzlu")),
      EUzel(Named(new QLineEdit, "EUzel")),
      LFiltrHran(Named(new QLabel(Utf8Text("Filtr názvů")), "LFiltrHran")),
      EUzel1(Named(new QLineEdit, "EUzel1")),
      EUzel2(Named(new QLineEdit, "EUzel2")),
      LFiltrEntit(Named(new QLabel(Utf8Text("Filtr názvu")), "LFiltrEntit")),
      EObjekt(Named(new QLineEdit, "EObjekt")),
      BNovyUzel(Button("Vytvořit", "BNovyUzel")),
      BUpravUzel(Button("Upravit", "BUpravUzel")),
      BSmazUzel(Button("Odstranit", "BSmazUzel")),
      BKopirujUzel(SpeedButton("Kop.", "Kopírovat místo do schránky", "BKopirujUzel")),
      BVlozUzel(SpeedButton("Vlož", "Vložit místo ze schránky", "BVlozUzel")),
      BAdminMedii(Button("Média", "BAdminMedii")),
      BImportUzlu(Button("Import", "BImportUzlu")),
      BImportSvu(Button("Import švů", "BImportSvu")),
      BCVTZ(Button("CVTZ", "BCVTZ")),
      Button11(Button("SRTM", "Button11")),
      BNovaHrana(Button("Vytvořit", "BNovaHrana")),
      BUpravHranu(Button("Upravit", "BUpravHranu")),
      BSmazHranu(Button("Odstranit", "BSmazHranu")),
      BRozdelit(Button("Rozdělit místem", "BRozdelit")),
      BKopirujHranu(SpeedButton("Kop.", "Kopírovat hranu do schránky", "BKopirujHranu")),
      BVlozHranu(SpeedButton("Vlož", "Vložit hranu ze schránky", "BVlozHranu")),
      BImportHran(Button("Import", "BImportHran")),
      Button12(Button("SRTM", "Button12")),
      BNovaEntita(Button("Vytvořit", "BNovaEntita")),
      BUpravEntitu(Button("Upravit", "BUpravEntitu")),
      BSmazEntitu(Button("Odstranit", "BSmazEntitu")),
      BKopirujEntitu(SpeedButton("Kop.", "Kopírovat objekt do schránky", "BKopirujEntitu")),
      BVlozEntitu(SpeedButton("Vlož", "Vložit objekt ze schránky", "BVlozEntitu")),
      BImportEntit(Button("Hromadný import", "BImportEntit")),
      BNovaOblast(Button("Vytvořit", "BNovaOblast")),
      BUpravOblast(Button("Upravit", "BUpravOblast")),
      BSmazOblast(Button("Odstranit", "BSmazOblast")),
      PDole(Named(new QWidget, "PDole")),
      BitBtn2(Button("Kontrola", "BitBtn2")),
      BZavrit(Button("&Zavřít", "BZavrit")),
      Button1(Button("Odstraň vše", "Button1")),
      Button2(Button("Nastav už", "Button2")),
      Button3(Button("Nastav", "Button3")),
      Button4(Button("Ořízni", "Button4")),
      Button5(Button("Přihrej", "Button5")),
      Button6(Button("Pozn -> Číslo", "Button6")),
      Button7(Button("Posuň", "Button7")),
      Button8(Button("Rozšiř", "Button8")),
      Button9(Button("Media gen", "Button9")),
      Button10(Button("Setřes", "Button10")),
      Button13(Button("Test", "Button13")),
      Label1(Named(new QLabel(Utf8Text("Maska")), "Label1")),
      EMaska(Named(new QLineEdit(Utf8Text("Trasa č. #")), "EMaska")),
      ESchranka(TEditClipboard::NewCarrier(this)),
      Progress(Named(new QProgressBar, "Progress")),
      editClipboard_(std::make_unique<TEditClipboard>(*ESchranka)) {
  setObjectName("FAdmin");
  setWindowTitle(Utf8Text("Úpravy mapy"));
  setSizeGripEnabled(true);
  // Added to the flags the dialog already has, since a dialog does not get a maximize button on
  // every platform. Changing flags hides a visible window, so this belongs in the constructor.
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint);
  // FormCreate takes off columns that BuildLayout adds, so it has to run after it.
  BuildLayout();
  ConnectHandlers();
  FormCreate();
}

// Defined here, where the classes behind the unique_ptr members are complete; their deleters need
// the full type.
TFAdmin::~TFAdmin() = default;

void TFAdmin::BuildLayout() {
  SetUpList(*LVUzly,
            {{"Název", 160}, {"ID", 50}, {"Druh", 100}, {"Důležitost", 60}, {"Výška", 50}, {"Šířka", 70},
             {"Délka", 70}, {"Poznámka", 120}, {"Fotky", 40}, {"Texty", 40}, {"Švy", 60}, {"CV", 50}},
            false);
  // Designed with the times there and back at the end, which the form takes off when created.
  SetUpList(*LVHrany,
            {{"ID", 50}, {"Místo A", 140}, {"Místo B", 140}, {"Délka", 50}, {"Typ", 40}, {"Z1", 30}, {"Z2", 30},
             {"Označení", 70}, {"Název", 100}, {"Poznámka", 100}, {"Profil", 40}, {"Tvar", 40}, {"Čas tam", 50},
             {"Čas zpět", 50}},
            false);
  // Objects and joined maps allow several selected rows, places and ways just one. The select
  // handlers differ accordingly: two of them count rows, the other two only ask whether there is a
  // selected one.
  SetUpList(*LVEntity, {{"Nazev", 160}, {"ID", 50}, {"Typ", 80}, {"Druh", 120}, {"Tvar", 40}, {"Poznámka", 160}},
            true);
  SetUpList(*LVOblasti, {{"Mapa", 200}, {"Pozice", 100}}, true);

  TSMista = Page("TSMista", FilterRow(LFiltrUzlu, {EUzel}), LVUzly,
                 {BNovyUzel, BUpravUzel, BSmazUzel, BKopirujUzel, BVlozUzel, nullptr, BAdminMedii, BImportUzlu,
                  BImportSvu, BCVTZ, Button11});
  TSCesty = Page("TSCesty", FilterRow(LFiltrHran, {EUzel1, EUzel2}), LVHrany,
                 {BNovaHrana, BUpravHranu, BSmazHranu, BRozdelit, BKopirujHranu, BVlozHranu, nullptr, BImportHran,
                  Button12});
  TabSheet1 = Page("TabSheet1", FilterRow(LFiltrEntit, {EObjekt}), LVEntity,
                   {BNovaEntita, BUpravEntitu, BSmazEntitu, BKopirujEntitu, BVlozEntitu, nullptr, BImportEntit});
  // This tab has no filter, hence the null filter row. The closing null entry keeps the three
  // buttons together on the left.
  TabSheet2 = Page("TabSheet2", nullptr, LVOblasti, {BNovaOblast, BUpravOblast, BSmazOblast, nullptr});
  PC->addTab(TSMista, Utf8Text("Místa"));
  PC->addTab(TSCesty, Utf8Text("Cesty"));
  PC->addTab(TabSheet1, Utf8Text("Objekty"));
  PC->addTab(TabSheet2, Utf8Text("Připojitelné mapy"));

  auto* bottom = new QHBoxLayout(PDole);
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->addWidget(BitBtn2);
  for (QWidget* hidden : std::initializer_list<QWidget*>{Button1, Button2, Button3, Button4, Button5, Button6, Button7,
                                                         Button8, Button9, Button10, Button13, Label1, EMaska}) {
    // The hidden controls still go into the layout, which gives them an owner; while hidden they
    // take up no room.
    bottom->addWidget(hidden);
    // Maintenance for the map maker: no command of the program shows these.
    hidden->setVisible(false);
  }
  bottom->addStretch(1);
  bottom->addWidget(BZavrit);

  Progress->setTextVisible(false);
  // The fill methods report to ProgressBar, which knows nothing of the widget; the binding
  // connects the two and has to live as long as the window uses them.
  progressBinding_ = std::make_unique<TQtProgressBinding>(ProgressBar, *Progress);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PC, 1);
  layout->addWidget(PDole);
  layout->addWidget(Progress);

  // These commands act on a selected row and nothing is selected yet. The select handlers enable
  // them later.
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
           BUpravUzel, BSmazUzel, BKopirujUzel, BUpravHranu, BSmazHranu, BRozdelit, BKopirujHranu, BUpravEntitu,
           BSmazEntitu, BKopirujEntitu, BUpravOblast, BSmazOblast}) {
    button->setEnabled(false);
  }
  // Enter belongs to the lists and filters: no button of the form takes it.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  const int ppi = ScreenPixelsPerInch(this);
  // The constants are sizes at 96 dpi. At 144 pixels per inch the minimum width of 652 becomes
  // 978.
  setMinimumSize(ScaleFrom96(kMinimumWidth, ppi), ScaleFrom96(kMinimumHeight, ppi));
  resize(ScaleFrom96(kDesignWidth, ppi), ScaleFrom96(kDesignHeight, ppi));
}

void TFAdmin::ConnectHandlers() {
  LVUzly->List().OnColumnClick = [this](int column) { LVUzlyColumnClick(column); };
  LVHrany->List().OnColumnClick = [this](int column) { LVHranyColumnClick(column); };
  LVEntity->List().OnColumnClick = [this](int column) { LVEntityColumnClick(column); };
  LVOblasti->List().OnColumnClick = [this](int column) { LVOblastiColumnClick(column); };
  LVUzly->List().OnSelectItem = [this](TListItem*, bool) { LVUzlySelectItem(); };
  LVHrany->List().OnSelectItem = [this](TListItem*, bool) { LVHranySelectItem(); };
  LVEntity->List().OnSelectItem = [this](TListItem*, bool) { LVEntitySelectItem(); };
  LVOblasti->List().OnSelectItem = [this](TListItem*, bool) { LVOblastiSelectItem(); };
  for (TQtListView* list : {LVUzly, LVHrany, LVEntity, LVOblasti}) {
    // Puts eventFilter ahead of the list's own key handling, so that Enter, Insert and Delete can
    // act as commands.
    list->installEventFilter(this);
    // A rebuilt list has no selection any more: the buttons follow.
    connect(&list->Model(), &TListViewModel::ListReset, this, [this, list] {
      // The lambda is shared by the four lists, so it looks up which one was reset and runs that
      // list's select handler.
      if (list == LVUzly) LVUzlySelectItem();
      if (list == LVHrany) LVHranySelectItem();
      if (list == LVEntity) LVEntitySelectItem();
      if (list == LVOblasti) LVOblastiSelectItem();
    });
  }
  connect(LVUzly, &QTreeView::doubleClicked, this, [this] { EditPlace(); });
  connect(LVHrany, &QTreeView::doubleClicked, this, [this] { EditWay(); });
  connect(LVEntity, &QTreeView::doubleClicked, this, [this] { EditObject(); });
  connect(LVOblasti, &QTreeView::doubleClicked, this, [this] { EditJoin(); });
  connect(EUzel, &QLineEdit::textChanged, this, [this] { EUzelChange(); });
  connect(EUzel1, &QLineEdit::textChanged, this, [this] { EUzel1Change(); });
  // Both boxes filter the ways by their end places, so they share one handler, which reads the two
  // texts together.
  connect(EUzel2, &QLineEdit::textChanged, this, [this] { EUzel1Change(); });
  connect(EObjekt, &QLineEdit::textChanged, this, [this] { EObjektChange(); });
  // Wraps the member function in a lambda to drop the checked argument that clicked carries.
  const auto click = [this](QAbstractButton* button, void (TFAdmin::*handler)()) {
    connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
  };
  click(BNovyUzel, &TFAdmin::BNovyUzelClick);
  click(BUpravUzel, &TFAdmin::BUpravUzelClick);
  click(BSmazUzel, &TFAdmin::BSmazUzelClick);
  click(BKopirujUzel, &TFAdmin::BKopirujUzelClick);
  click(BVlozUzel, &TFAdmin::BVlozUzelClick);
  // The handler's name does not follow the button's here, nor for Button11 below, so look up the
  // connection rather than guess the handler.
  click(BAdminMedii, &TFAdmin::DoOziExploreru1Click);
  click(BImportUzlu, &TFAdmin::BImportUzluClick);
  click(BImportSvu, &TFAdmin::BImportSvuClick);
  click(BCVTZ, &TFAdmin::BCVTZClick);
  click(Button11, &TFAdmin::Button10Click);
  click(BNovaHrana, &TFAdmin::BNovaHranaClick);
  click(BUpravHranu, &TFAdmin::BUpravHranuClick);
  click(BSmazHranu, &TFAdmin::BSmazHranuClick);
  click(BRozdelit, &TFAdmin::BRozdelitClick);
  click(BKopirujHranu, &TFAdmin::BKopirujHranuClick);
  click(BVlozHranu, &TFAdmin::BVlozHranuClick);
  click(BImportHran, &TFAdmin::BImportHranClick);
  click(Button12, &TFAdmin::Button12Click);
  click(BNovaEntita, &TFAdmin::BNovaEntitaClick);
  click(BUpravEntitu, &TFAdmin::BUpravEntituClick);
  click(BSmazEntitu, &TFAdmin::BSmazEntituClick);
  click(BKopirujEntitu, &TFAdmin::BKopirujEntituClick);
  click(BVlozEntitu, &TFAdmin::BVlozEntituClick);
  click(BImportEntit, &TFAdmin::BImportEntitClick);
  click(BNovaOblast, &TFAdmin::BNovaOblastClick);
  click(BUpravOblast, &TFAdmin::BUpravOblastClick);
  click(BSmazOblast, &TFAdmin::BSmazOblastClick);
  click(BitBtn2, &TFAdmin::BitBtn2Click);
  click(BZavrit, &TFAdmin::BZavritClick);
  // The maintenance buttons are connected like the others, although BuildLayout has hidden them.
  click(Button1, &TFAdmin::Button1Click);
  click(Button2, &TFAdmin::Button2Click);
  click(Button3, &TFAdmin::Button3Click);
  click(Button4, &TFAdmin::Button4Click);
  click(Button5, &TFAdmin::Button5Click);
  click(Button6, &TFAdmin::Button6Click);
  click(Button7, &TFAdmin::Button7Click);
  click(Button8, &TFAdmin::Button8Click);
  click(Button9, &TFAdmin::Button9Click);
  click(Button13, &TFAdmin::Button13Click);
}

void TFAdmin::FormCreate() {
  TListView& ways = LVHrany->List();
  // BuildLayout sets up 14 columns, so the loop runs twice, 14 to 13 to 12, and takes off the two
  // times. Sort indexes of the remaining columns do not change.
  while (ways.ColumnCount() > 12) {
    // TListView keeps no way to take one column off; the list is rebuilt without the last.
    std::vector<TListColumn> kept;
    // The bound i + 1 leaves out the last column. The columns are copied because ClearColumns
    // drops the originals before they are added again.
    for (int i = 0; i + 1 < ways.ColumnCount(); ++i) kept.push_back(ways.Column(i));
    ways.ClearColumns();
    for (const TListColumn& column : kept) ways.AddColumn(column.Caption, column.Width);
  }
  BCVTZ->setText(Utf8Text("Import TZ"));
  PixelsPerInch = ScreenPixelsPerInch(this);
}

// The density is read again at each showing and resizing, because the window may have come to a
// screen with another one.
void TFAdmin::FormShow() { PixelsPerInch = ScreenPixelsPerInch(this); }

void TFAdmin::FormResize() { PixelsPerInch = ScreenPixelsPerInch(this); }

void TFAdmin::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TFAdmin::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FormResize();
}

void TFAdmin::BZavritClick() { reject(); }

// Keeps the pointers and copies nothing, so the objects must outlive the modal run. route is only
// stored here, region and names must not be null, and catalogue may be null, in which case the
// joined maps are listed without headers.
bool TFAdmin::Open(TTrasa* route, TOblast* region, TStat* catalogue, TNazvyKonstant* names, TProgressBar* progress) {
  Route = route;
  Region = region;
  Catalogue = catalogue;
  Names = names;
  // The caller's bar is used when given, else the window's own. The shares of the three fills, 30,
  // 50 and 20, add up to 100.
  TProgressBar* bar = progress != nullptr ? progress : &ProgressBar;
  bar->SetPosition(0);
  // Filled without a filter whatever the boxes still hold; Execute clears them before the window
  // appears.
  Region->FillPlaceList(LVUzly->List(), "", *Names, FullLists(), bar, 30);
  SortPlaces();
  // Stamps the rows as current, which lets the first filter change narrow them instead of making
  // them again.
  NotePlaceRowsFilled();
  Region->FillWayList(LVHrany->List(), "", "", FullLists(), bar, 50);
  SortWays();
  Region->FillObjectList(LVEntity->List(), "", *Names, FullLists(), bar, 20);
  SortObjects();
  FillConnectedMapsList(LVOblasti->List(), *Names);
  SortJoins();
  bar->SetPosition(0);
  return Execute();
}

bool TFAdmin::Execute() {
  // Only places and ways show images; without an image list they are shown as text alone.
  if (ListImages != nullptr) {
    LVUzly->List().SetSmallImages(ListImages);
    LVHrany->List().SetSmallImages(ListImages);
  }
  // Cleared before the window runs, so the result tells of this session alone.
  Modified = false;
  // textChanged fires only when the text really changes. A box that is already empty causes no
  // refill, while one with text left from an earlier run updates its list here.
  for (QLineEdit* filter : {EUzel, EUzel1, EUzel2, EObjekt}) filter->setText(QString());
  PC->setCurrentWidget(TSMista);
  EUzel->setFocus();
  // The plain caption is kept and put back after the run, or each opening would append another
  // region name to it.
  const QString caption = windowTitle();
  setWindowTitle(caption + " : " + ToQString(Region->Name));
  ExecuteModal(*this);
  setWindowTitle(caption);
  // The rows no longer count as current once the window is closed, so a filter change before the
  // next fill would make them anew.
  placeRowsFilled_ = false;
  return Modified;
}

// The call below needs its leading ::, since the plain name would find this member and not the
// free function that does the work.
void TFAdmin::FillConnectedMapsList(TListView& list, const TNazvyKonstant& names) {
  // An empty header list for a missing catalogue or one without headers. It is static, so the
  // reference passed on stays valid and nothing is built per call.
  static const THlavicky none;
  ::FillConnectedMapsList(*Region, Catalogue != nullptr && Catalogue->Headers != nullptr ? *Catalogue->Headers : none,
                          list, names);
}

// The window's own Settings come before the program-wide FNast. With neither, the lists are full.
bool TFAdmin::FullLists() const {
  const TNastaveni* settings = Settings != nullptr ? Settings : FNast;
  return settings == nullptr || settings->ProstrediUplneSeznamy;
}

// Looks for settings in the same order as FullLists, but without any the folder is empty.
AnsiString TFAdmin::MapsFolder() const {
  const TNastaveni* settings = Settings != nullptr ? Settings : FNast;
  return settings != nullptr ? settings->ProstrediSlozkaMap : AnsiString();
}

// A clipboard set from outside takes precedence over the one built on ESchranka.
TClipboardText& TFAdmin::ActiveClipboard() { return Clipboard != nullptr ? *Clipboard : *editClipboard_; }

int TFAdmin::Ask(const AnsiString& text, int kind, int buttons) {
  // Without the program's message box nobody can say Yes.
  return FZprava != nullptr ? FZprava->Execute(text, kind, buttons) : 1;
}

// The returned function holds this, so it must not be called after the window is gone.
std::function<int(const AnsiString& text, int kind, int buttons)> TFAdmin::MessageCall() {
  return [this](const AnsiString& text, int kind, int buttons) { return Ask(text, kind, buttons); };
}

// ---- Lists.

void TFAdmin::SortPlaces() { SortWorkbenchList(LVUzly->List(), TWorkbenchList::Places, PlaceSort); }
// Each list has its own sort state, which column clicks change and RegisterStateSteps saves.
// Filling does not apply it, so each fill is followed by the matching sort.
void TFAdmin::SortWays() { SortWorkbenchList(LVHrany->List(), TWorkbenchList::Ways, WaySort); }
void TFAdmin::SortObjects() { SortWorkbenchList(LVEntity->List(), TWorkbenchList::Objects, ObjectSort); }
void TFAdmin::SortJoins() { SortWorkbenchList(LVOblasti->List(), TWorkbenchList::Joins, JoinSort); }

// Needs Region and Names to be set, which EUzelChange checks before it calls. share is the part of
// the progress bar this fill may use: 100 when it runs alone, less when it is one of several.
void TFAdmin::RefillPlaces(int share) {
  Region->FillPlaceList(LVUzly->List(), FromQString(EUzel->text()), *Names, FullLists(), &ProgressBar, share);
  SortPlaces();
  NotePlaceRowsFilled();
}

void TFAdmin::NotePlaceRowsFilled() {
  // Must follow each fill of the place list. A missed stamp costs a needless refill, while a stamp
  // without a fill would let stale rows be narrowed.
  placeRowsFilled_ = true;
  placeRowsAppends_ = Region->JournalAppends;
}

// Rows filled at a count of 7 are current while JournalAppends is 7; once a change raises it to 8,
// the next filter change fills the list again.
bool TFAdmin::PlaceRowsCurrent() const { return placeRowsFilled_ && Region->JournalAppends == placeRowsAppends_; }

void TFAdmin::RefillWays(int share) {
  Region->FillWayList(LVHrany->List(), FromQString(EUzel1->text()), FromQString(EUzel2->text()), FullLists(),
                      &ProgressBar, share);
  SortWays();
}

void TFAdmin::RefillObjects(int share) {
  Region->FillObjectList(LVEntity->List(), FromQString(EObjekt->text()), *Names, FullLists(), &ProgressBar, share);
  SortObjects();
}

// Lists everything whatever the filter boxes hold, unlike the single refills above, which read
// them. The three shares divide one pass of the progress bar.
void TFAdmin::RefillUnfiltered(int placeShare, int wayShare, int objectShare) {
  Region->FillPlaceList(LVUzly->List(), "", *Names, FullLists(), &ProgressBar, placeShare);
  SortPlaces();
  NotePlaceRowsFilled();
  Region->FillWayList(LVHrany->List(), "", "", FullLists(), &ProgressBar, wayShare);
  SortWays();
  Region->FillObjectList(LVEntity->List(), "", *Names, FullLists(), &ProgressBar, objectShare);
  SortObjects();
}

void TFAdmin::EUzelChange() {
  // The boxes can change before Open has supplied the data, and then there is nothing to list.
  if (Region == nullptr || Names == nullptr) return;
  // Typing mostly narrows the list, and a row is costly to make: rows made from the map as it
  // stands are kept or dropped, and only a filter that lists a place without a row fills anew.
  if (!PlaceRowsCurrent() || !Region->NarrowPlaceList(LVUzly->List(), FromQString(EUzel->text()), FullLists()))
    RefillPlaces(100);
  // Puts the bar back to its start, whether the rows were narrowed or refilled.
  ProgressBar.SetPosition(0);
}

void TFAdmin::EUzel1Change() {
  // Names is not tested here because filling the ways does not use it.
  if (Region == nullptr) return;
  RefillWays(100);
  ProgressBar.SetPosition(0);
}

void TFAdmin::EObjektChange() {
  if (Region == nullptr || Names == nullptr) return;
  RefillObjects(100);
  ProgressBar.SetPosition(0);
}

void TFAdmin::LVUzlyColumnClick(int column) {
  // The sort state has to change first, since SortPlaces orders the rows by it. The other column
  // handlers work the same way.
  PlaceSort.Click(column);
  SortPlaces();
}

void TFAdmin::LVHranyColumnClick(int column) {
  WaySort.Click(column);
  SortWays();
}

void TFAdmin::LVEntityColumnClick(int column) {
  ObjectSort.Click(column);
  SortObjects();
}

void TFAdmin::LVOblastiColumnClick(int column) {
  JoinSort.Click(column);
  SortJoins();
}

// Runs on a selection change and after a list reset, when no row is selected and the three buttons
// go off.
void TFAdmin::LVUzlySelectItem() {
  const bool selected = LVUzly->List().Selected() != nullptr;
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{BUpravUzel, BSmazUzel, BKopirujUzel})
    button->setEnabled(selected);
}

void TFAdmin::LVHranySelectItem() {
  const bool selected = LVHrany->List().Selected() != nullptr;
  for (QAbstractButton* button :
       std::initializer_list<QAbstractButton*>{BUpravHranu, BSmazHranu, BRozdelit, BKopirujHranu})
    button->setEnabled(selected);
}

void TFAdmin::LVEntitySelectItem() {
  // Editing and copying need exactly one object, deleting at least one: with three rows selected,
  // only BSmazEntitu is enabled.
  const int count = LVEntity->List().SelCount();
  BSmazEntitu->setEnabled(count > 0);
  BUpravEntitu->setEnabled(count == 1);
  BKopirujEntitu->setEnabled(count == 1);
}

void TFAdmin::LVOblastiSelectItem() {
  const int count = LVOblasti->List().SelCount();
  BSmazOblast->setEnabled(count > 0);
  BUpravOblast->setEnabled(count == 1);
}

namespace {

// Enter edits and Delete deletes when their buttons allow it; Insert creates.
bool ListKey(int key, QAbstractButton& edit, QAbstractButton& remove, const std::function<void()>& create,
             const std::function<void()>& editCommand, const std::function<void()>& removeCommand) {
  // The key counts as handled even when the button is disabled, so Enter without a selection
  // neither edits nor travels on to the list or dialog. The buttons' state is thus the single rule
  // for mouse and keyboard.
  if (key == Qt::Key_Return) {
    if (edit.isEnabled()) editCommand();
    return true;
  }
  // Creating needs no selected row, so no button is asked.
  if (key == Qt::Key_Insert) {
    create();
    return true;
  }
  if (key == Qt::Key_Delete) {
    if (remove.isEnabled()) removeCommand();
    return true;
  }
  // Other keys, such as the arrows, are left to the list.
  return false;
}

}  // namespace

// Despite its name it runs on a key press, called from eventFilter. True means the key is used up.
bool TFAdmin::LVUzlyKeyUp(int key) {
  return ListKey(key, *BUpravUzel, *BSmazUzel, [this] { NewPlace(); }, [this] { EditPlace(); },
                 [this] { RemovePlace(); });
}

bool TFAdmin::LVHranyKeyUp(int key) {
  return ListKey(key, *BUpravHranu, *BSmazHranu, [this] { NewWay(); }, [this] { EditWay(); },
                 [this] { RemoveWay(); });
}

bool TFAdmin::LVEntityKeyUp(int key) {
  return ListKey(key, *BUpravEntitu, *BSmazEntitu, [this] { NewObject(); }, [this] { EditObject(); },
                 [this] { RemoveObjects(); });
}

bool TFAdmin::LVOblastiKeyDown(int key) {
  return ListKey(key, *BUpravOblast, *BSmazOblast, [this] { NewJoin(); }, [this] { EditJoin(); },
                 [this] { RemoveJoins(); });
}

bool TFAdmin::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    // The cast relies on the type test above; only key press events are QKeyEvent objects at this
    // point.
    const int key = Key(*static_cast<QKeyEvent*>(event));
    // The answer goes straight back to Qt: true stops the event, false lets the list handle the
    // key itself.
    if (watched == LVUzly) return LVUzlyKeyUp(key);
    if (watched == LVHrany) return LVHranyKeyUp(key);
    if (watched == LVEntity) return LVEntityKeyUp(key);
    if (watched == LVOblasti) return LVOblastiKeyDown(key);
  }
  return QDialog::eventFilter(watched, event);
}

// Both steps hold this, so they must not run after the window is destroyed. They use the same key
// names, and a key renamed in one step must be renamed in the other, or its value would no longer
// be restored.
void TFAdmin::RegisterStateSteps(TFormStateSteps& steps) {
  steps.RegisterRead("FAdmin", [this](const TRegIniFile& store) {
    const auto read = [&store](TListSort& sort, const char* column, const char* ascending) {
      // Without a saved value a list is sorted by its first column, ascending. The index is taken
      // as stored, with no check here against the number of columns.
      sort.Column = store.ReadInteger(StateSection, column, 0);
      sort.Ascending = store.ReadBool(StateSection, ascending, true);
    };
    read(PlaceSort, "MistaRaditSloupec", "MistaRaditVzestupne");
    read(WaySort, "CestyRaditSloupec", "CestyRaditVzestupne");
    read(ObjectSort, "ObjektyRaditSloupec", "ObjektyRaditVzestupne");
    OpenFolder = store.ReadString(StateSection, "AdresarOtevreni", "");
  });
  steps.RegisterWrite("FAdmin", [this](TRegIniFile& store) {
    // Captures the store by reference, which is enough because the lambda is used only within this
    // step.
    const auto write = [&store](const TListSort& sort, const char* column, const char* ascending) {
      store.WriteInteger(StateSection, column, sort.Column);
      store.WriteBool(StateSection, ascending, sort.Ascending);
    };
    write(PlaceSort, "MistaRaditSloupec", "MistaRaditVzestupne");
    write(WaySort, "CestyRaditSloupec", "CestyRaditVzestupne");
    write(ObjectSort, "ObjektyRaditSloupec", "ObjektyRaditVzestupne");
    // Saved along with the sort orders, so the folder carries over to the next session; on a first
    // start it reads as empty.
    store.WriteString(StateSection, "AdresarOtevreni", OpenFolder);
  });
}
