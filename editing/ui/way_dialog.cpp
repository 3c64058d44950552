/*
 * Builds the way editor's window and ties it to its handlers. The constructor fixes the order:
 * CreateControls makes the widgets, LayOut places them, Connect joins their signals and event
 * filters to the handlers, and FormCreate loads the pictograms. The later steps use control
 * pointers that have no value before CreateControls has run, so it must come first. Preview
 * drawing reports to the dialog's Progress, and a binding ties that to the visible bar.
 * RegisterStateSteps stands apart: it hands over callbacks that load and store two settings.
 */
#include "editing/ui/way_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "editing/ui/editor_controls.h"
#include "editing/ui/place_combo_model.h"
#include "editing/ui/preview_map_view.h"
#include "language/message_texts.h"
#include "mapview/map_view.h"
#include "mapview/pictograms.h"
#include "model/constants.h"
#include "model/way.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/qt_progress_bar.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/form_state_steps.h"
#include "routing/profile.h"
#include "routing/route.h"

// Starts as null, and the constructor does not set it, so whoever creates the dialog has to assign
// it.
TFCesta* FCesta = nullptr;

namespace {

QString Text(const char* utf8) { return Utf8Text(utf8); }

// The single column has no caption, so the header is hidden. Mouse tracking makes the viewport
// send move events with no button held; without it, the event filter Connect installs there would
// see moves only during a press.
TQtListView* MarkingList(const char* name) {
  auto* view = Named(new TQtListView, name);
  view->List().AddColumn("", 160);
  view->setHeaderHidden(true);
  view->viewport()->setMouseTracking(true);
  return view;
}

// The form's minimum size at 96 dpi.
constexpr int kMinWidth = 660;
constexpr int kMinHeight = 515;
// Interval of THledani, the type-ahead timer, in milliseconds.
constexpr int kTypeAheadMs = 2000;
// Interval of TPreview, in milliseconds.
constexpr int kPreviewDelayMs = 1000;
constexpr int kMaxNoteLength = 256;

}  // namespace

// The base dialog is constructed before the image lists, so devicePixelRatioF() can already be
// asked here. The lists take the ratio of that moment.
TFCesta::TFCesta(QWidget* parent)
    : TPreviewEditorDialog(parent, "FCesta"),
      ILTypCesty(PictogramSize, PictogramSize, devicePixelRatioF()),
      ILZnaceniPesi(PictogramSize, PictogramSize, devicePixelRatioF()),
      ILZnaceniLyze(PictogramSize, PictogramSize, devicePixelRatioF()) {
  setObjectName("FCesta");
  setWindowTitle(Text("Informace o cestě"));
  CreateControls();
  LayOut();
  Connect();
  FormCreate();
}

// Deleting a child widget also takes it off its parent's list, so the later clean-up of the
// children does not delete it a second time.
TFCesta::~TFCesta() {
  // The profile's widget refers to a member, which goes before the children would.
  delete PBProfil;
}

// No parent is passed to the widgets here; they get theirs when LayOut adds them to layouts. The
// timers go into no layout, so they are given the dialog as owner directly.
void TFCesta::CreateControls() {
  EID = Named(new QLineEdit, "EID");
  BMinID = EditorButton("BMinID", "Min");
  BMaxID = EditorButton("BMaxID", "Max");
  CUzel1 = Named(new QComboBox, "CUzel1");
  CUzel2 = Named(new QComboBox, "CUzel2");
  for (QComboBox* box : {CUzel1, CUzel2}) {
    box->setModel(new TPlaceComboModel(box));
    // With uniform sizes the popup measures one row instead of every place, which matters in a
    // long list; it also obliges all rows to be equally high. The cast skips a popup view that is
    // not a QListView.
    if (auto* list = qobject_cast<QListView*>(box->view())) list->setUniformItemSizes(true);
  }
  BOtocMista = EditorSpeedButton("BOtocMista", "Vyměň první a druhé místo", QStyle::SP_BrowserReload);
  EDelka = Named(new QLineEdit, "EDelka");
  CTyp = Named(new QComboBox, "CTyp");
  CSpecialniCesta = Named(new QComboBox, "CSpecialniCesta");
  LVZnaceniPesi = MarkingList("LVZnaceniPesi");
  LVZnaceniSport = MarkingList("LVZnaceniSport");
  ECislaTras = Named(new QLineEdit, "ECislaTras");
  ENazev = Named(new QLineEdit, "ENazev");
  MPoznamka = Named(new QLineEdit, "MPoznamka");
  // The limit also applies to text set by code: of a 300-character note only the first 256 would
  // stay in the field.
  MPoznamka->setMaxLength(kMaxNoteLength);
  ECasTam = Named(new QLineEdit, "ECasTam");
  ECasZpet = Named(new QLineEdit, "ECasZpet");
  // These two captions are kept as members, unlike the ones LayOut makes on the spot, because
  // FormCreate hides them together with their fields.
  LCasTam = Named(EditorCaption("Čas tam [h:m]", ECasTam), "LCasTam");
  LCasZpet = Named(EditorCaption("Čas zpět [h:m]", ECasZpet), "LCasZpet");
  PCData = Named(new QTabWidget, "PCData");
  TSTvar = Named(new QWidget, "TSTvar");
  TSProfil = Named(new QWidget, "TSProfil");
  LVTvar = EditorPointList("LVTvar", "Šířka (Y)", "Délka (X)");
  LVProfil = EditorPointList("LVProfil", "Vzdálenost", "Výška");
  for (TQtListView* points : {LVTvar, LVProfil}) points->setMinimumWidth(230);
  PTvarOvladani = Named(new QWidget, "PTvarOvladani");
  BTvarPridej = EditorButton("BTvarPridej", "Přidej");
  BTvarUprav = EditorButton("BTvarUprav", "Uprav");
  BTvarOdstran = EditorButton("BTvarOdstran", "Odstraň");
  BTvarPred = EditorSpeedButton("BTvarPred", "", QStyle::SP_ArrowUp);
  BTvarZa = EditorSpeedButton("BTvarZa", "", QStyle::SP_ArrowDown);
  BTvarOtoc = EditorSpeedButton("BTvarOtoc", "Otoč tvar", QStyle::SP_BrowserReload);
  BTvarImport = EditorButton("BTvarImport", "Import");
  PProfilOvladani = Named(new QWidget, "PProfilOvladani");
  BProfilPridej = EditorButton("BProfilPridej", "Přidej");
  BProfilUprav = EditorButton("BProfilUprav", "Uprav");
  BProfilOdstran = EditorButton("BProfilOdstran", "Odstraň");
  BProfilPred = EditorSpeedButton("BProfilPred", "", QStyle::SP_ArrowUp);
  BProfilZa = EditorSpeedButton("BProfilZa", "", QStyle::SP_ArrowDown);
  BImportSrtm = EditorButton("BImportSrtm", "Import SRTM");
  PImport = Named(new QWidget, "PImport");
  SEKoeficientDelky = Named(new QSpinBox, "SEKoeficientDelky");
  SEKoeficientDelky->setRange(0, 10);
  BImportVseho = EditorButton("BImportVseho", "&Import tvaru a profilu");
  BOtocVse = EditorButton("BOtocVse", "&Otoč tvar a profil");
  IMapa = Named(new TPreviewMapView(Preview), "IMapa");
  PBProfil = Named(new TPreviewSurface(ProfileImage, ProfileRect, nullptr), "PBProfil");
  BOK = EditorButton("BOK", "OK");
  BStorno = EditorButton("BStorno", "Storno");
  ProgressWidget = Named(new QProgressBar, "Progress");
  ProgressWidget->setTextVisible(false);
  // The binding takes the widget by reference, so it can be made only once ProgressWidget exists.
  progressBinding_ = std::make_unique<TQtProgressBinding>(Progress, *ProgressWidget);
  // Only the intervals are set here; neither timer is started. They are not single shot, so once
  // started they fire again at each interval until stopped.
  THledani = new QTimer(this);
  THledani->setInterval(kTypeAheadMs);
  TPreview = new QTimer(this);
  TPreview->setInterval(kPreviewDelayMs);
  Preview.Progress = &Progress;
  // Mode, WayRoute and Way are read at each draw, not now, when no way has been given yet. Mode 2
  // hands the map both the route and the way; modes 0 and 1 pass null for both.
  Preview.Paint = [this](TMapa& map) {
    const bool view = Mode == 2;
    map.Draw(view ? WayRoute.get() : nullptr, view ? Way : nullptr, true, 2);
  };
}

// The fields go to the left grid, the tabs and the import row to the right. The row counter moves
// on with each line placed, so the order of the calls is the order on the form and a new line
// needs no renumbering.
void TFCesta::LayOut() {
  auto* fields = new QGridLayout;
  int row = 0;
  // Puts a caption in column 0 and the field in column 1, followed by up to two buttons. Only the
  // field stretches, so the buttons keep their size at its right end.
  const auto addField = [&](const char* label, const char* caption, QWidget* field, QWidget* extra = nullptr,
                            QWidget* extra2 = nullptr) {
    // The row is read here and advanced only when the field's line is added, which keeps both on
    // one row: the ID caption and field take row 0, the first place row 1.
    fields->addWidget(Named(EditorCaption(caption, field), label), row, 0);
    auto* line = new QHBoxLayout;
    line->addWidget(field, 1);
    if (extra != nullptr) line->addWidget(extra);
    if (extra2 != nullptr) line->addWidget(extra2);
    fields->addLayout(line, row++, 1);
  };
  addField("LID", "ID", EID, BMinID, BMaxID);
  addField("LUzel1", "První místo", CUzel1, BOtocMista);
  addField("LUzel2", "Druhé místo", CUzel2);
  addField("LDelka", "Délka [km]", EDelka);
  addField("LTyp", "Druh", CTyp);
  addField("LSpecialniCesta", "Speciální", CSpecialniCesta);
  // Marking lists span both columns with the caption above. The six fields before them used rows 0
  // to 5, so this caption lands on row 6 and its list on row 7.
  fields->addWidget(Named(EditorCaption("Pěší značení", LVZnaceniPesi), "LZnaceniPesi"), row++, 0, 1, 2);
  fields->addWidget(LVZnaceniPesi, row++, 0, 1, 2);
  fields->addWidget(Named(EditorCaption("Sportovní značení", LVZnaceniSport), "LZnaceniSport"), row++, 0, 1, 2);
  fields->addWidget(LVZnaceniSport, row++, 0, 1, 2);
  addField("LCislaTras", "Název značení (odděl mezerou)", ECislaTras);
  addField("LNazev", "Název cesty", ENazev);
  addField("LPoznamka", "Krátká poznámka", MPoznamka);
  // Not placed through addField, which would create a second caption. The row advances only with
  // the edit box, so the caption shares it.
  fields->addWidget(LCasTam, row, 0);
  fields->addWidget(ECasTam, row++, 1);
  fields->addWidget(LCasZpet, row, 0);
  fields->addWidget(ECasZpet, row++, 1);

  auto* shapeButtons = new QHBoxLayout(PTvarOvladani);
  shapeButtons->setContentsMargins(0, 0, 0, 0);
  // The element type is spelled out because the list mixes QPushButton and QToolButton pointers,
  // from which the loop could not deduce a common type.
  for (QWidget* w : std::initializer_list<QWidget*>{BTvarPridej, BTvarUprav, BTvarOdstran, BTvarPred, BTvarZa,
                                                    BTvarOtoc, BTvarImport})
    shapeButtons->addWidget(w);
  // The stretch takes the spare width, keeping the buttons together on the left.
  shapeButtons->addStretch(1);
  auto* shapeTab = new QGridLayout(TSTvar);
  shapeTab->addWidget(IMapa, 0, 0);
  shapeTab->addWidget(LVTvar, 0, 1);
  shapeTab->addWidget(PTvarOvladani, 1, 0, 1, 2);
  // Spare width is shared three to one in favour of the picture, but the list keeps its minimum of
  // 230 pixels: in a tab 600 wide its quarter would be 150, so the minimum wins.
  shapeTab->setColumnStretch(0, 3);
  shapeTab->setColumnStretch(1, 1);
  auto* profileButtons = new QHBoxLayout(PProfilOvladani);
  profileButtons->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : std::initializer_list<QWidget*>{BProfilPridej, BProfilUprav, BProfilOdstran, BProfilPred,
                                                    BProfilZa, BImportSrtm})
    profileButtons->addWidget(w);
  profileButtons->addStretch(1);
  auto* profileTab = new QGridLayout(TSProfil);
  profileTab->addWidget(PBProfil, 0, 0);
  profileTab->addWidget(LVProfil, 0, 1);
  profileTab->addWidget(PProfilOvladani, 1, 0, 1, 2);
  profileTab->setColumnStretch(0, 3);
  profileTab->setColumnStretch(1, 1);
  // The shape tab gets index 0 and the profile tab index 1. Adding the first tab already emits
  // currentChanged; Connect runs later, so PCDataChange is not called for it.
  PCData->addTab(TSTvar, Text("Tvar"));
  PCData->addTab(TSProfil, Text("Profil"));

  // The labels around the spin box make the row read as a percentage on top of the length, for
  // example "Koef. délky + 5 %".
  auto* import = new QHBoxLayout(PImport);
  import->setContentsMargins(0, 0, 0, 0);
  import->addWidget(BImportVseho);
  import->addWidget(BOtocVse);
  import->addStretch(1);
  import->addWidget(Named(new QLabel(Text("Koef.")), "LKoeficient1"));
  import->addWidget(Named(new QLabel(Text("délky")), "LKoeficient2"));
  import->addWidget(Named(new QLabel(Text("+")), "LKoeficient3"));
  import->addWidget(SEKoeficientDelky);
  import->addWidget(Named(new QLabel(Text("%")), "LKoeficient4"));

  auto* right = new QVBoxLayout;
  // The tabs take all spare height; the import row below stays as high as its controls.
  right->addWidget(PCData, 1);
  right->addWidget(PImport);
  LayOutBesideAndBelow(fields, right, ProgressWidget, kMinWidth, kMinHeight);
}

// Must run once only, as a second run would connect each signal twice and a click would then call
// its handler two times.
void TFCesta::Connect() {
  connect(BOK, &QPushButton::clicked, this, &TFCesta::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFCesta::BStornoClick);
  // textChanged is emitted for text set by code as well as for typing, so filling this or another
  // line edit also runs its change handler.
  connect(EID, &QLineEdit::textChanged, this, [this] { EIDChange(); });
  connect(BMinID, &QPushButton::clicked, this, &TFCesta::BMinIDClick);
  connect(BMaxID, &QPushButton::clicked, this, &TFCesta::BMaxIDClick);
  // activated comes only from the user's choice, so filling a box or setting its index by code
  // does not run the handler, unlike the line edits.
  connect(CUzel1, &QComboBox::activated, this, [this] { CUzel1Select(); });
  connect(CUzel2, &QComboBox::activated, this, [this] { CUzel2Select(); });
  connect(BOtocMista, &QToolButton::clicked, this, &TFCesta::BOtocMistaClick);
  connect(EDelka, &QLineEdit::textChanged, this, [this] { EDelkaChange(); });
  connect(CTyp, &QComboBox::activated, this, [this] { CTypSelect(); });
  connect(CSpecialniCesta, &QComboBox::activated, this, [this] { CSpecialniCestaSelect(); });
  // Ticking and selecting end in the same handler, which is not told the row or its new state.
  LVZnaceniPesi->List().OnItemChecked = [this](TListItem*) { LVZnaceniPesiChange(); };
  LVZnaceniPesi->List().OnSelectItem = [this](TListItem*, bool) { LVZnaceniPesiChange(); };
  LVZnaceniSport->List().OnItemChecked = [this](TListItem*) { LVZnaceniSportChange(); };
  LVZnaceniSport->List().OnSelectItem = [this](TListItem*, bool) { LVZnaceniSportChange(); };
  connect(ECislaTras, &QLineEdit::textChanged, this, [this] { ECislaTrasChange(); });
  connect(ENazev, &QLineEdit::textChanged, this, [this] { ENazevChange(); });
  connect(MPoznamka, &QLineEdit::textChanged, this, [this] { MPoznamkaChange(); });
  connect(ECasTam, &QLineEdit::textChanged, this, [this] { ECasTamChange(); });
  connect(ECasZpet, &QLineEdit::textChanged, this, [this] { ECasZpetChange(); });
  connect(PCData, &QTabWidget::currentChanged, this, [this] { PCDataChange(); });
  connect(THledani, &QTimer::timeout, this, &TFCesta::THledaniTimer);
  connect(TPreview, &QTimer::timeout, this, &TFCesta::TPreviewTimer);

  connect(BTvarPridej, &QPushButton::clicked, this, &TFCesta::BTvarPridejClick);
  connect(BTvarUprav, &QPushButton::clicked, this, &TFCesta::BTvarUpravClick);
  connect(BTvarOdstran, &QPushButton::clicked, this, &TFCesta::BTvarOdstranClick);
  connect(BProfilPridej, &QPushButton::clicked, this, &TFCesta::BProfilPridejClick);
  connect(BProfilUprav, &QPushButton::clicked, this, &TFCesta::BProfilUpravClick);
  connect(BProfilOdstran, &QPushButton::clicked, this, &TFCesta::BProfilOdstranClick);
  // One pair of handlers moves rows in both lists: the shape's buttons pass false, the profile's
  // pass true.
  connect(BTvarPred, &QToolButton::clicked, this, [this] { BProfilPredClick(false); });
  connect(BProfilPred, &QToolButton::clicked, this, [this] { BProfilPredClick(true); });
  connect(BTvarZa, &QToolButton::clicked, this, [this] { BProfilZaClick(false); });
  connect(BProfilZa, &QToolButton::clicked, this, [this] { BProfilZaClick(true); });
  connect(BTvarOtoc, &QToolButton::clicked, this, &TFCesta::BTvarOtocClick);
  connect(BOtocVse, &QPushButton::clicked, this, &TFCesta::BOtocVseClick);
  connect(BTvarImport, &QPushButton::clicked, this, &TFCesta::BTvarImportClick);
  connect(BImportVseho, &QPushButton::clicked, this, &TFCesta::BImportVsehoClick);
  connect(BImportSrtm, &QPushButton::clicked, this, &TFCesta::BImportSrtmClick);
  LVTvar->List().OnSelectItem = [this](TListItem* item, bool selected) { LVTvarSelectItem(item, selected); };
  LVProfil->List().OnSelectItem = [this](TListItem* item, bool selected) { LVProfilSelectItem(item, selected); };
  connect(LVTvar, &QAbstractItemView::doubleClicked, this, [this] { BTvarUpravClick(); });
  connect(LVProfil, &QAbstractItemView::doubleClicked, this, [this] { BProfilUpravClick(); });

  // The map's mouse events come from the surface inside IMapa, while PBProfil is itself such a
  // surface.
  TPreviewSurface* map = IMapa->PBMapa;
  map->OnMouseDown = [this](Qt::MouseButton b, int x, int y) { PBMapaMouseDown(b, x, y); };
  map->OnMouseMove = [this](int x, int y) { PBMapaMouseMove(x, y); };
  map->OnMouseUp = [this](Qt::MouseButton b, int x, int y) { PBMapaMouseUp(b, x, y); };
  map->OnDoubleClick = [this] { PBMapaDblClick(); };
  // Both pictures report their own resizing, since one on a hidden tab gets its resize event only
  // when that tab is shown, with the window's size unchanged.
  map->OnResize = [this] { FormResize(); };
  PBProfil->OnMouseDown = [this](Qt::MouseButton b, int x, int y) { IProfilMouseDown(b, x, y); };
  PBProfil->OnMouseMove = [this](int x, int y) { IProfilMouseMove(x, y); };
  PBProfil->OnMouseUp = [this](Qt::MouseButton b, int x, int y) { IProfilMouseUp(b, x, y); };
  PBProfil->OnDoubleClick = [this] { PBProfilDblClick(); };
  PBProfil->OnResize = [this] { FormResize(); };

  // The filter sees these widgets' events before they do, so eventFilter can change or swallow a
  // key before it reaches the field.
  for (QWidget* w : std::initializer_list<QWidget*>{EID, EDelka, ECislaTras, CTyp, CUzel1, CUzel2, CSpecialniCesta,
                                                    ENazev, SEKoeficientDelky})
    w->installEventFilter(this);
  // A list needs the filter twice: keys arrive at the view itself, mouse events at its viewport.
  for (TQtListView* list : {LVZnaceniPesi, LVZnaceniSport, LVTvar, LVProfil}) {
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
  }
}

// Each range starts at code 1, since code 0 has no pictogram in these lists, so a code's index is
// one less. With a count of 5, codes 1 to 4 would take indexes 0 to 3.
void TFCesta::FormCreate() {
  AddPictogramRange(ILTypCesty, WayTypeIconBase + 1, WayTypeIconBase + static_cast<int>(WayTypeCount) - 1);
  AddPictogramRange(ILZnaceniPesi, HikingMarkingIconBase + 1,
                    HikingMarkingIconBase + static_cast<int>(HikingMarkingCount) - 1);
  AddPictogramRange(ILZnaceniLyze, SkiMarkingIconBase + 1, SkiMarkingIconBase + static_cast<int>(SkiMarkingCount) - 1);
  // The lists are given the addresses of members, which have to stay in place while the lists
  // draw. The sport list shows the ski markings.
  LVZnaceniPesi->List().SetSmallImages(&ILZnaceniPesi);
  LVZnaceniSport->List().SetSmallImages(&ILZnaceniLyze);
  // Hidden widgets take no room in a layout, so the two time rows leave no gap at the bottom of
  // the grid.
  for (QWidget* w : std::initializer_list<QWidget*>{ECasTam, LCasTam, ECasZpet, LCasZpet}) w->hide();
}

// The callbacks capture this dialog, so it has to live for as long as the steps may still be run.
// Reading and writing must keep to the same section and key names, or a stored value would not be
// found again.
void TFCesta::RegisterStateSteps(TFormStateSteps& steps) {
  steps.RegisterRead("FCesta", [this](const TRegIniFile& store) {
    // The spin box pulls the value into its range of 0 to 10, so a stored 25 becomes 10; a missing
    // entry gives 0.
    SEKoeficientDelky->setValue(store.ReadInteger("FCesta", "KoeficientDelky", 0));
    // The present folder serves as the default, so a missing entry leaves it unchanged.
    OpenFolder = store.ReadString("FCesta", "AdresarOtevreni", OpenFolder);
  });
  steps.RegisterWrite("FCesta", [this](TRegIniFile& store) {
    store.WriteInteger("FCesta", "KoeficientDelky", SEKoeficientDelky->value());
    store.WriteString("FCesta", "AdresarOtevreni", OpenFolder);
  });
}
